// CommonCell: a generic one-label row ("commomCell"), its label (tag 2) the given text; nothing in the
// city makes one. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}

class CommonCell : public engine::Layer {
public:
    static CommonCell* create(const std::string& first, const std::string& labelText);
    void setLable(const std::string& text);
    void setLogo(const std::string&) {}
    engine::LabelTTF* getsumLvText() const { return m_pLabel; }

private:
    bool initCell(const std::string& labelText);
    engine::LabelTTF* m_pLabel = nullptr;
};
