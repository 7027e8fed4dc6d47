// GeneralsInfoControl: the one way other subsystems open a window about generals, in one of four layouts:
// 1 nothing; 2 the exclusive skill page alone (view 100004); 3 the details and exclusive skill pages as
// tabs (view 553); 4 the exclusive skill page and the user-skill list as tabs (view 553). It is never
// shown itself: it owns the window's request (15013 {"UserId"} for a player named, 15017 for the
// player's own) and hands the reply to the pages.
//
// Rules:
// - The reply goes to the pages by layout: 1 setGeneralInfo (the details page), 2 and 4 setGeneralSkill
//   (the exclusive skill page), 3 both, the details page first. Each, on "flag" 1, makes the reply's
//   "Generals" the roster and hands the reply to its page; any other reply shows the server's message.
//   The layout, the player named and the pages are those of the window the request was sent for (they
//   travel with it), whatever window was opened since.
// - Any user id but 0 (the player's own id too) locks the pages: the details page's rising star, the
//   exclusive skill page's re-rolls and slot opening.
// - Another player's generals replace the roster while the window is up; the player's own are kept
//   when they are first replaced and put back when it closes, then asked again (15013): a refused or
//   unanswered reload leaves the player's own.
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
    // The four layouts, each opened through its catalog row for the user id stored: layout 1 has no
    // window; 2 the exclusive skill page alone; 3 the details and exclusive skill pages; 4 the exclusive
    // skill page and the specialist skills.
    void initInfoView() {}
    void initSkillView();
    void initInfoAndSkillView();
    void initDetailsAndSkillView();
    void showPages(GeneralDetailsInfo* details, GeneralExclusiveSkill* skill);
    void callGeneralInfo();
    void getGeneralInfo(engine::Object* reply);
    void setGeneralInfo(engine::Object* reply);
    void setGeneralSkill(engine::Object* reply);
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

    static int viewIdOf(int type) {
        return type == kOpenPanelSkill ? ViewIds::kGeneralExclusiveSkill : ViewIds::kGeneralsInfoControl;
    }

private:
    // On "flag" 1 the reply's generals become the roster (true); otherwise the server's message shows.
    bool takeRoster(engine::Object* reply);
    // The window a reply is for, as its request carried it: the layout, the player named and the pages.
    static constexpr const char* kLayoutKey = "layout";
    static constexpr const char* kUserKey = "UserId";
    static constexpr const char* kDetailsKey = "details";
    static constexpr const char* kSkillKey = "skill";
    static int userOf(engine::Object* reply);
    template <class Page> static Page* pageOf(engine::Object* reply, const char* key);

    int m_userId = 0;
    int m_openedType = 0;
    int m_openRequests = 0;
    engine::WeakPtr<GeneralExclusiveSkill> m_pSkill;
    engine::WeakPtr<GeneralDetailsInfo> m_pDetails;
    // The player's own roster back from the kept records.
    void giveRosterBack();

    // A named player's generals were made the roster since the window opened.
    bool m_rosterLent = false;
    // The player's own records, by id in roster order, while the roster is lent.
    engine::RefPtr<engine::Dictionary> m_pOwnRoster;
    // The window's request and the roster's reload, each on its own helper.
    engine::RefPtr<RequestDesk> m_pDesk;
    engine::RefPtr<RequestDesk> m_pReloadDesk;
};
