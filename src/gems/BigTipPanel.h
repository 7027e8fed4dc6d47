// BigTipPanel: the reward preview pop-up ("rewardPanel1.ccbi": title tag 2, description tag 3, icon tag
// 5, list area tag 6, background tag 7) for a preview kind and group. The caller constructs it with new,
// marks it auto-released, adds it to a parent and places it by getCurPanelContentSize; then it sets the
// title, the description and the icon.
//
// Touches: targeted and swallowing at the grade-1 menu priority + 1; it claims every touch, and one that
// begins outside the layout closes it: the other buttons are enabled again, the panel leaves its parent,
// then the close callback (target and selector, both optional, the target held weakly) runs.
//
// So far without the strip of reward cells and its model (the panel shows its texts and icon); they join
// this same class. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "gems/model/BigTipModel.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class BigTipPanel : public engine::Layer {
public:
    BigTipPanel(BigTipModelType type, int groupNumber, engine::Dictionary* serverData, engine::Object* target,
                engine::SEL_CallFunc selector);

    void setTitle(const std::string& text, int colour);
    void setDesc(const std::string& text);
    void setIconByPath(const std::string& path, float scale);
    engine::Size getCurPanelContentSize() const;
    void setOtherBut(const std::vector<engine::Object*>& buttons);
    void closeMyself();

    BigTipModelType getModelType() const { return m_type; }
    int getGroupNumber() const { return m_groupNumber; }
    engine::Node* getLayoutRoot() const { return m_pRoot; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }
    engine::LabelTTF* getDescLabel() const { return m_pDesc; }
    engine::Sprite* getIcon() const { return m_pIcon; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    BigTipModelType m_type;
    int m_groupNumber = 0;
    engine::CallFunc m_close;
    // Held weakly: a button gone before the panel closes is skipped.
    std::vector<engine::WeakPtr<XCustomButton>> m_otherButtons;
};
