// MatchPannel: the matching dialog of a player-versus-player kind ("matching.ccbi", window-sized and
// modal: touches below it are claimed), with its cancel button at the layout's tag-2 place.
//
// Rules:
// - Made, it asks 30001 (no dialog is made when that cannot leave); only an accepted reply hands the
//   kind over to the city's player-versus-player login (which sends 98001 {"ArenaType"} and waits for
//   the fight's broadcast), and the dialog goes. A refusal or the time-out ends it too, with nothing
//   handed over.
// - Cancel forgets the 30001 reply (a late one starts nothing) and sends 98002 on the battle connection;
//   its reply, refusal or time-out ends the dialog, and so does a battle server out of reach.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

class XButton;

class MatchPannel : public BaseView {
public:
    static constexpr int kMatchRequest = 30001;
    static constexpr int kCancelRequest = 98002;

    static MatchPannel* create(int kind);
    using BaseView::init;
    bool init(int kind);
    void registerWithTouchDispatcher() override;
    void cancelMatching();
    void beginEnterPvpCallBack(engine::Object* reply);
    void onMatchEnded(engine::Object* reply);
    void cancelMatchingCallBack(engine::Object* reply);

    int getKind() const { return m_kind; }
    XButton* getCancelButton() const { return m_pCancel; }

private:
    void leave();

    int m_kind = 0;
    engine::Node* m_pCancelPlace = nullptr;
    XButton* m_pCancel = nullptr;
};
