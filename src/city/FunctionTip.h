// FunctionTip: the feature tip, an invisible panel (tag -12345 on Global's popup layer) that knows which
// tip to show and what its button does; its dialog (FunctionTipCallFunc, child tag 1) shows the text.
//
// Kind 1 tips come from "tips_dialog_cn" and lead to a feature by tip id (1-9); kind 2 notices come
// from "common_dialog_cn" and only close. The main interface asks the server which tip to show
// (callServer, 13011); the city scene gives the tip announced at login (setMsg(kind, id)).
//
// Rules:
// - Only "flag" 1 counts as success for 13011 and 24001; a refusal shows the server's message.
// - A tip left without a dialog and without a request of its own under way (a 13011 refused, unanswered
//   or not sent, no tip to show, an outside touch, an action done, a 24001 that ended) removes itself
//   from its parent, and the panel manager's
//   mark goes with it, so no empty tip stays on the popup layer raising the menu priority.
// - Requests go through the panel's request helper, so a tip that is gone gets no late reply; the
//   panels the tips lead to open by their view ids.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <string>

namespace engine {
class Layer;
}
class MainUI;

class FunctionTip : public BaseView {
public:
    static constexpr int kAskType = 13011;
    static constexpr int kRankFightType = 24001;
    static constexpr int kDialogTag = 1;

    // mainUI: the main interface that asked (null from the city scene).
    static FunctionTip* create(MainUI* mainUI);
    using BaseView::init;
    bool init(MainUI* mainUI);

    // Puts the tip on the popup layer under the panel manager's tag and tells the manager it is shown.
    void showOn(engine::Layer* popup);
    void callServer();
    // The accepted 13011 reply; a refusal's message shows for 2.0 s (onAskRefused).
    void getServer(engine::Object* reply);
    void onAskRefused(engine::Object* reply);
    void setMsg(int kind, int id);
    void setMsg();
    // The text of a tip: kind 2 from "common_dialog_cn", kind 1 from "tips_dialog_cn", by decimal id;
    // "" for a missing entry or any other kind.
    static std::string tipText(int kind, int id);
    void initDate(const std::string& text);
    void callFunc(engine::Object* sender);
    // The accepted 24001 reply fills the rank-fight model and opens the drill-ground window (view 401)
    // on its arena page; a refusal shows the server's message.
    void onGetRankFightInfo(engine::Object* reply);
    // Either request (13011, 24001) ended without a success: a tip with nothing to show goes.
    void onRequestEnded(engine::Object* reply);
    // Opens the drill-ground window (view 401) by its catalog row.
    void initRankFightView();
    // A roster reply that no request names: on "flag" 1 the roster is replaced from body "Generals" and
    // the training window (153) opens for the training hall.
    void toGetOwnUserGeneralMess(engine::Object* reply);
    static constexpr int kTrainingHallType = 18;

    // Takes this tip off its parent when it has no dialog and waits for no reply.
    void removeIfEmpty();

    int getTipsId() const { return m_nTipsId; }
    int getTipsType() const { return m_nTipsType; }

private:
    int m_nTipsId = 0;
    int m_nTipsType = 0;
    bool m_bWaitingRank = false;
    engine::WeakPtr<MainUI> m_pMainUI;
};
