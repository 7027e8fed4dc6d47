// BattleTip: the battle's confirmation dialog: a text, a confirm and a cancel button over a screen mask,
// from "BattleTipBg.ccbi" (root child 1 the body: 1 the text, 3 and 4 the places of the buttons).
//
// Rules:
// - Modal at the grade-1 menu priority minus 65535, so it comes before every menu; it claims every
//   touch while open.
// - Each button runs its callback on the target (when both are given), then removes the dialog.
// - Without a parent the dialog (tag 103) goes on Global's top layer.
// - The battle sheet "skin1024_768/battle_ui.plist" must load; a dialog without it is not shown (logged).
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/LabelTTF.h"
#include "ui/BaseView.h"

class HTMLLabelTTF;
class XCustomButton;

class BattleTip : public BaseView {
public:
    static constexpr int kTopTag = 103;
    static constexpr int kPriorityOffset = -65535;
    static constexpr const char* kSheet = "skin1024_768/battle_ui.plist";

    // Null (logged) when the dialog cannot be built.
    static BattleTip* showTip(const char* text, engine::Object* target, engine::SEL_CallFunc sure,
                              engine::SEL_CallFunc cancel, engine::Node* parent, bool richText);

    // The dialog without its text and buttons: false when the layout or the sheet does not load.
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool initTip(const char* text, engine::Object* target, engine::SEL_CallFunc sure,
                 engine::SEL_CallFunc cancel, bool richText);
    void sureHandler();
    void cancelHandler();
    void closeHandler();
    // The same as a menu action (the sender is not used).
    using BaseView::closePanel;
    void closePanel(engine::Object* sender);
    // Points the guide's hand at the confirm button and disables cancel.
    void PointSureBtn();

    XCustomButton* getSureButton() const { return m_pSureBtn; }
    XCustomButton* getCancelButton() const { return m_pCancelBtn; }
    engine::LabelTTF* getTextLabel() const { return m_pText; }
    HTMLLabelTTF* getRichLabel() const { return m_pRich; }

private:
    engine::LabelTTF* m_pText = nullptr;
    engine::Object* m_pTarget = nullptr;
    XCustomButton* m_pSureBtn = nullptr;
    XCustomButton* m_pCancelBtn = nullptr;
    engine::Node* m_pSurePlace = nullptr;
    engine::Node* m_pCancelPlace = nullptr;
    HTMLLabelTTF* m_pRich = nullptr;
    engine::Node* m_pBody = nullptr;
    engine::SEL_CallFunc m_sure = nullptr;
    engine::SEL_CallFunc m_cancel = nullptr;
};
