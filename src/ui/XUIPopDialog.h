// XUIPopDialog: a colour-layer popup holding a layout read from a file as its child layer, shown in the
// middle of the running scene (926 x 580, z 10000).
//
// - openCCBI registers, when a class name and a loader are given, the loader under the name and an
//   XPopLayerLoader under "XPopLayer", then reads the file (the loader as owner) at the given parent size.
// - PopDialog gives null without a running scene or when the layout cannot be read.
// - setChildLayer keeps the node it is given (a counted reference) and drops the one before.
// Main thread only.
#pragma once

#include "engine/LayerColor.h"

#include <string>

namespace engine {
class NodeLoader;
}

class XUIPopDialog : public engine::LayerColor {
public:
    static constexpr float kWidth = 926;
    static constexpr float kHeight = 580;
    static constexpr int kZOrder = 10000;

    static XUIPopDialog* create();
    ~XUIPopDialog() override;

    static XUIPopDialog* PopDialog(const std::string& rootName, const std::string& file,
                                   const std::string& className, engine::NodeLoader* loader);
    static engine::Node* openCCBI(const std::string& rootName, const std::string& file,
                                  const std::string& className, engine::NodeLoader* loader,
                                  const engine::Size& size);

    virtual engine::Node* getChildLayer() const { return m_pChildLayer.get(); }
    virtual void setChildLayer(engine::Node* layer);

private:
    engine::RefPtr<engine::Node> m_pChildLayer;
};
