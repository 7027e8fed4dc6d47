// NewBottom: the guide's bottom text strip: guide text <textId> typed out one character a frame, then a
// looping effect beside it and the text pulsing.
//
// Rules:
// - create(textId) builds the strip from "newBottom.ccbi" (node 0, the text label 1, or 3 for text 63,
//   the effect sprite 2) with an empty label; InitAction starts the typing.
// - After the last character the effect plays "text1".."text10" of "newTextEffect.plist" at 0.07 s
//   forever and the label, anchored at (0.25, 0.25), scales to 1.13 and back in 0.8 s each, forever.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class NewBottom : public engine::Layer {
public:
    static constexpr int kOtherLabelText = 63;

    static NewBottom* create(int textId);
    ~NewBottom() override;
    bool refreshview(int textId);
    void InitAction();
    void update(float dt) override;

    const std::string& getTypedText() const { return m_typed; }
    const std::string& getFullText() const { return m_full; }
    bool isTyping() const { return m_typing; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Sprite* getEffect() const { return m_pEffect; }

private:
    void finishTyping();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pNode0 = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    engine::Sprite* m_pEffect = nullptr;
    std::vector<std::string> m_chars;
    std::size_t m_next = 0;
    std::string m_typed;
    std::string m_full;
    bool m_typing = false;
};
