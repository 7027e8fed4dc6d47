// ActivationPacks: the gift-code panel (view 345, activity 11 of the hub): a code field (letters, digits
// and underscore, at most 20) and a claim button that sends 23028 {"code"}. An accepted code's "Awards"
// go to the player once and a reward pop-up (tag 79798 on the pop-up layer) shows the gift-code icon,
// "Successful" and "ActivationPacksTipTitle"; the field keeps its text either way. Layout
// "ActivationPacks.ccbi": the field's place 1, the hint 2, the button's place 3, the description labels
// 4 to 7 (filled, kept hidden). The panel takes no touch of its own. Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class XButton;
class xTextField;

class ActivationPacks : public BaseView {
public:
    static constexpr int kCodeType = 23028;
    static constexpr int kPopupTag = 79798;
    static constexpr int kMaxChars = 20;

    static ActivationPacks* create();
    bool initView();
    void callFuncReward();
    void getReward(engine::Object* reply);
    void updatePlayInfo(engine::Dictionary* reply);
    void registerWithTouchDispatcher() override;

    xTextField* getCodeField() const { return m_pCodeField; }
    XButton* getClaimButton() const { return m_pClaim; }
    engine::LabelTTF* getHintLabel() const { return m_pHintLabel; }

private:
    engine::Node* m_pInputFrame = nullptr;
    engine::LabelTTF* m_pHintLabel = nullptr;
    engine::Node* m_pButtonAnchor = nullptr;
    engine::LabelTTF* m_pDescLabel1 = nullptr;
    engine::LabelTTF* m_pCardTypeLabel = nullptr;
    engine::LabelTTF* m_pCardDescLabel = nullptr;
    engine::LabelTTF* m_pDescLabel2 = nullptr;
    xTextField* m_pCodeField = nullptr;
    XButton* m_pClaim = nullptr;
};
