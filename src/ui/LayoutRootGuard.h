// LayoutRootGuard: kept alive around a layout read by the dialog kit (XUILoader, XUIPopDialog); it holds
// an empty name and stores neither the reader nor the root name it is made with.
#pragma once

#include <string>

namespace engine {
class LayoutReader;
}

class LayoutRootGuard {
public:
    LayoutRootGuard() = default;
    LayoutRootGuard(engine::LayoutReader*, const std::string&) {}
    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};
