// VisitsController: the visits to friends' cities. It asks for a visit (21001 for one friend, 21010
// for all friends at once), fills the visit data from the accepted reply and starts the change into
// the visited city (the cloud curtain of TransitionScene, which builds the city in visit mode and
// cross-fades into VisitsScene). It also shows and hides the talk dialogue of a visited general.
//
// Rules:
// - Asking to visit the player the visit scene shows right now sends nothing.
// - Only an accepted reply changes anything: the old visit data goes, the task guide's state is
//   released and the new data is filled; a refusal shows the server's message and keeps everything.
// - Starting the change drops the visit's own pending requests (this controller's), never the other
//   callbacks of the connection, and tells the one who asked. When the transition cannot be made, the
//   city stays as it was.
// - A one-key visit clears the player's one-key flag as it goes (takeOneKeyVisit) and gives it back
//   when it ends without a success: refused, unanswered or not sent (giveBackOneKeyVisit), unless the
//   flag has been set again since; giving it back announces kOneKeyBackEvent (no object).
// - hideGeneralDialog removes the talk dialogue alone, not the rest of the popup layer.
// Reached as Singleton<VisitsController>::instance(); released when a visit goes home. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "core/model/VisitsModel.h"
#include "engine/Callback.h"
#include "engine/Object.h"

class RequestDesk;
class GeneralTalkDialog;

class VisitsController : public Singleton<VisitsController>, public engine::Object {
public:
    static constexpr int kVisitType = 21001;
    static constexpr int kOneKeyVisitType = 21010;
    static constexpr const char* kOneKeyBackEvent = "ONE_KEY_VISIT_BACK";

    VisitsController();
    ~VisitsController() override;

    // False when nothing was sent (the player is being visited now, or a visit request is under way).
    // accepted (held weakly) is told once the visit is accepted and the change of scene starts.
    bool VisitsPlayer(unsigned int userId, bool oneKey, const engine::CallFunc& accepted = {});
    void getOtherPlayerInfo(engine::Object* reply);
    // A visit that ended without a success: a one-key visit's flag comes back.
    void onVisitFailed(engine::Object* reply);
    // The one-key flag before, cleared now; and given back (the value taken) while it reads 0.
    static int takeOneKeyVisit();
    static void giveBackOneKeyVisit(int before);
    VisitsModel* getVisitsModel();
    void removeVisitsModel();
    bool isRequestPending() const;

    void showGeneralDialog(int generalType, int gainFavor, int gainMcoin);
    void hideGeneralDialog();
    GeneralTalkDialog* getGeneralDialog() const { return m_pDialog.get(); }

private:
    engine::RefPtr<VisitsModel> m_pModel;
    engine::RefPtr<RequestDesk> m_pDesk;
    engine::WeakPtr<GeneralTalkDialog> m_pDialog;
};
