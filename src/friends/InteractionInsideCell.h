// InteractionInsideCell: one friend of the interactions window ("InteractionInsideCell": frame 0, icon
// 1, name 2, state 3, level 4, the buttons' place 5), with a give button (19014) and a claim button
// (19015), at most one of them shown:
// - a gift to claim of a kind not full: "receiveLabel" + "giveLabelN", the claim button;
// - a gift of a full kind: the same text greyed, the give button while nothing was given;
// - nothing to claim: "notGiveLabel" and the give button, or "givedLabel" once given.
// An accepted give or claim announces "UPDATA_INTERACTION_BUTTON" (a claim with its reply); a claim of
// action points adds them to the player. Each acts on the friend's record it was sent with (the request's
// data: "Record", and "GiveId" for a give). In an open interactions window the entry asks through the
// window, which answers (the entry may show another friend or be gone by then); an entry outside one asks
// through its own desk, and its going drops its pending replies. Main thread only.
#pragma once

#include "engine/Node.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class InteractionInfoModel;
class RequestDesk;
class XButton;

class InteractionInsideCell : public engine::Node {
public:
    static constexpr int kGiveType = 19014;
    static constexpr int kReceiveType = 19015;

    static InteractionInsideCell* create(InteractionInfoModel* record);
    InteractionInsideCell();
    ~InteractionInsideCell() override;
    bool initCell(InteractionInfoModel* record);
    void initButtonAndLabel(InteractionInfoModel* record);
    void updataCell(InteractionInfoModel* record);
    void toClickReceiveBtn();
    void onClickReceiveBtn(engine::Object* reply);
    void toShowInteractionDlg();
    void onClickGiveBtn(engine::Object* reply);
    // What an accepted give or claim does to the friend it was sent for, wherever it is answered.
    static InteractionInfoModel* recordOf(engine::Object* reply);
    static void given(engine::Object* reply);
    static void received(engine::Object* reply);

    XButton* getGiveButton() const { return m_pGive; }
    engine::LabelTTF* getStatusLabel() const { return m_pStatus; }
    InteractionInfoModel* getRecord() const { return m_pRecord.get(); }

private:
    engine::Node* m_pFrame = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pStatus = nullptr;
    engine::Node* m_pPlace = nullptr;
    XButton* m_pGive = nullptr;
    XButton* m_pReceive = nullptr;
    engine::RefPtr<InteractionInfoModel> m_pRecord;
    int m_friendId = 0;
    float m_iconScale = 1;
    engine::RefPtr<RequestDesk> m_pDesk;
};
