// GeneralsInfoControl: the one way other subsystems open a window about generals, in one of four layouts:
// 1 nothing; 2 the exclusive skill page alone (view 100004); 3 the details and exclusive skill pages as
// tabs (view 553); 4 the exclusive skill page and the user-skill list as tabs (view 553). It is never
// shown itself: it owns the window's request (15013 {"UserId"} for a player named, 15017 for the
// player's own) and hands the reply to the pages.
//
// Rules:
// - The player's own id counts as 0: his generals, his roster, his pages unlocked.
// - Another player's generals never touch the player's roster: the container keeps them for its pages,
//   which it locks (no rising star, no re-roll, no slot opening).
// - Only a reply with "flag" 1 feeds the pages; a refusal shows the server's message.
// - When the window closes the container drops its request, so a late reply reaches no page; a page
//   already gone is never called.
// - It also reloads the player's roster (15013) on "UPDATA_GENERALLISTIFNO_FROM_SERVER".
// A controller, not a panel. Reached as GeneralsInfoControl::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Object.h"
#include "generals/GeneralsViewIds.h"
#include "ui/RequestDesk.h"

enum eOpenPanelType {
    kOpenPanelInfo = 1,
    kOpenPanelSkill = 2,
    kOpenPanelInfoAndSkill = 3,
    kOpenPanelDetailAndSkill = 4,
};

class GeneralDetailsInfo;
class GeneralExclusiveSkill;

class GeneralsInfoControl : public engine::Object, public Singleton<GeneralsInfoControl> {
public:
    static constexpr int kOwnType = 15017;
    static constexpr int kOtherType = 15013;

    static GeneralsInfoControl* instance() { return Singleton<GeneralsInfoControl>::instance(); }
    GeneralsInfoControl();
    ~GeneralsInfoControl() override;

    // Subscribes the roster's reload (a second subscription is ignored).
    void registerReload();
    // Opens the window of the layout by its view id (closing every panel first when asked); layout 1
    // only records the call.
    void openPanel(eOpenPanelType type, int userId, bool closeAll);
    // What the window's catalog row does: records the layout and the player asked for, then, once the
    // pages are framed, takes them and asks for the generals.
    void prepare(eOpenPanelType type, int userId);
    void showPages(GeneralDetailsInfo* details, GeneralExclusiveSkill* skill);
    void callGeneralInfo();
    void getGeneralInfo(engine::Object* reply);
    void updateGeneralListFromServe(engine::Object* = nullptr);
    void onGeneralListFromServeBack(engine::Object* reply);
    void onWindowClosed(engine::Object* = nullptr);
    void onTabClosed();

    // The layout of the last request (0 before any) and the number of requests.
    int getOpenedType() const { return m_openedType; }
    int getOpenRequests() const { return m_openRequests; }
    int getUserId() const { return m_userId; }
    GeneralDetailsInfo* getDetailsPanel() const { return m_pDetails.get(); }
    GeneralExclusiveSkill* getSkillPanel() const { return m_pSkill.get(); }
    // Another player's generals as the last reply gave them (empty for the player's own).
    engine::Array* getShownGenerals() const { return m_pShown.get(); }

    static int viewIdOf(int type) {
        return type == kOpenPanelSkill ? ViewIds::kGeneralExclusiveSkill : ViewIds::kGeneralsInfoControl;
    }

private:
    int m_userId = 0;
    int m_openedType = 0;
    int m_openRequests = 0;
    engine::WeakPtr<GeneralExclusiveSkill> m_pSkill;
    engine::WeakPtr<GeneralDetailsInfo> m_pDetails;
    engine::RefPtr<engine::Array> m_pShown;
    // The window's request and the roster's reload, each on its own helper.
    engine::RefPtr<RequestDesk> m_pDesk;
    engine::RefPtr<RequestDesk> m_pReloadDesk;
};
