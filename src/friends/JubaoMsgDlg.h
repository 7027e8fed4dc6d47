// JubaoMsgDlg: the modal dialog of a treasure just drawn ("JubaoMsgDlg"): the treasure's name, the
// redraws left of 5, the redraw price; confirm sends 19032 {"CollectId"}, redraw 19031 {"OpType": 2,
// "CollectId"}. It talks back to the treasure-gathering panel only over the bus: "SURE_JUBAO" (the
// gatherings left), "RESTART_JUBAO" (the redraw reply), "CLOSE_MESSAGE_DLG".
//
// Rules:
// - A confirmation, accepted or not, closes the dialog; an accepted one starts the slot's countdown
//   from "EndTime" - "retime", taken wide and kept within an int as the state reply takes it.
// - A redraw is checked in this order: too little gold closes the dialog and opens the shortage prompt
//   (even when no redraw is left), no redraw left gives the "canNotReselecct" tip, else the request goes
//   with the redraw button off until its reply. An accepted redraw takes
//   the reply's "Pay" from the gold and closes the dialog before "RESTART_JUBAO"; a refused one leaves
//   it open.
// - Every touch that reaches it is swallowed (grade-1 priority + 1): nothing behind it can be touched.
// Holds its slot. Main thread only.
#pragma once

#include "engine/Object.h"
#include "friends/model/JubaoModel.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class XButton;

class JubaoMsgDlg : public BaseView {
public:
    static constexpr int kDrawType = 19031;
    static constexpr int kConfirmType = 19032;
    static constexpr int kTag = -123456;

    static JubaoMsgDlg* create(JubaoModel* slot);
    bool initView(JubaoModel* slot);

    void toTouchSure();
    void toTouchReSelect();
    void onSureJubao(engine::Object* reply);
    void onReSelectJubao(engine::Object* reply);
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    JubaoModel* getSlot() const { return m_pSlot.get(); }
    XButton* getSureButton() const { return m_pSure; }
    XButton* getReSelectButton() const { return m_pReSelect; }
    engine::LabelTTF* getTimesLabel() const { return m_pTimes; }

private:
    engine::RefPtr<JubaoModel> m_pSlot;
    XButton* m_pSure = nullptr;
    XButton* m_pReSelect = nullptr;
    engine::LabelTTF* m_pTimes = nullptr;
};
