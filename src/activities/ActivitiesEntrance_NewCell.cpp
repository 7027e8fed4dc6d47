/*
 * Shows up to two activities in one column of the hub and opens the one whose icon is released.
 * setInfo picks the column's entries by position, and showIcon draws each and keeps its id and
 * level in the members. The touch handlers test the finger against the icons and pass the kept id
 * and level to the static showPanel, which picks the road to the activity's panel. g_PanelID is
 * shared by all columns: its touch count tells a second finger from a first, and its view id names
 * the opened activity, which UnitycallBackFun closes before asking for the hub again.
 */
#include "activities/ActivitiesEntrance_NewCell.h"

#include "academy/AcademyViewIds.h"
#include "activities/ActivitiesEntrance_New.h"
#include "activities/ActivitiesViewIds.h"
#include "activities/RechargeMgr.h"
#include "activities/StarPlatformController.h"
#include "activities/TheAresListController.h"
#include "bridge/WebView.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "rewards/RewardsViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/BaseButton.h"

#include <string>

namespace {
constexpr float kPressedScale = 1.2f;
constexpr int kGuideTagOfNewPlayer = 8;

// What each activity opens: its view id (0: nothing of its own here), the row of a shared id, and
// whether its title is the activity's name.
struct ActivityRow {
    int id;
    // For the recharge entrance showPanel does not use this id but records the one setEntrance
    // returns; viewIdOf still answers with it.
    int viewId;
    // The catalog name looked up together with the view id, needed where several panels share one
    // id, as "SignIn_New" does under kSignInTabs. Null names no particular panel.
    const char* panel;
    // When false, showPanel leaves the title unset; the target system, for one, has a title key of
    // its own in its catalog row.
    bool activityTitle;
};
// Ids must be unique, since rowOf takes the first match. An id without a row can still be drawn by
// showIcon, but showPanel opens nothing for it.
constexpr ActivityRow kActivities[] = {
    {1, ViewIds::kResourcePurchase, nullptr, true}, // the recharge entrance
    {2, ViewIds::kSignInTabs, "SignIn_New", true},
    {3, ViewIds::kGrowUpReward, nullptr, true},
    {4, ViewIds::kActivityPacks, nullptr, true},
    {5, 332, nullptr, true}, // gold betting
    {6, ViewIds::kLotteryOL, nullptr, true},
    {7, 342, nullptr, true}, // login rewards
    {8, ViewIds::kStarPlatform, nullptr, true},
    {9, ViewIds::kTheAresList, nullptr, true},
    {10, ViewIds::kGallery, nullptr, true},
    {11, ViewIds::kActivationPacks, nullptr, true},
    {12, ViewIds::kInviteTabs, nullptr, false},
    {13, ViewIds::kVipGift, nullptr, true},
    {14, ViewIds::kRechargeGiftRecharge, nullptr, true},
    {15, ViewIds::kRechargeGiftSpend, nullptr, true},
    {16, ViewIds::kTargetSystem, nullptr, false},
    {17, 0, nullptr, false}, // the activity web page
    {18, ViewIds::kRewardByMonth, nullptr, true},
    {19, ViewIds::kDitan, nullptr, true},
    {20, ViewIds::kSkyAltar, nullptr, true},
    {21, ViewIds::kPlayerInfo, "JubaoPanel", true}, // treasure gathering, the player's own
    {22, ViewIds::kFortune, nullptr, true},
};

const ActivityRow* rowOf(int id) {
    for (const ActivityRow& row : kActivities)
        if (row.id == id) return &row;
    return nullptr;
}

} // namespace

// A column can go while a finger is still down on it. A count left above zero would make the next
// tap look like a second finger.
ActivitiesEntrance_NewCell::~ActivitiesEntrance_NewCell() {
    g_PanelID.m_touchCount = 0;
}

ActivitiesEntrance_NewCell* ActivitiesEntrance_NewCell::create(int useCode, engine::Node* container) {
    return engine::create<ActivitiesEntrance_NewCell>(&ActivitiesEntrance_NewCell::initWithCode, useCode,
                                                      container);
}

bool ActivitiesEntrance_NewCell::initWithCode(int useCode, engine::Node* container) {
    if (!CellView::init()) return false;
    // The code flag is shared: closeInvited sets it to 1, and each new column writes over it with
    // the value it is given.
    g_PanelID.m_useCode = useCode;
    // Kept as a plain pointer without a reference, so the list area must outlive the column's last
    // touch.
    m_pContainer = container;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    const int nameSize = engine::Application::getTargetPlatform() == 4 ? 15 : 18;
    // Paths are tags from the root: "1/2" is the icon inside the first group. The badges and
    // counts lie outside the groups, so showIcon has to clear them separately from the group.
    m_pRoot = build({"ActivitiesEntrance_NewCell",
                     "ActivitiesEntrance_NewCell.ccbi",
                     {
                         node(m_pFirstGroup, "1"),
                         node(m_pFirstIcon, "1/2"),
                         label(m_pFirstName, "1/1", nullptr, {nameSize, 32}),
                         node(m_pFirstBadge, "3"),
                         label(m_pFirstCount, "4", nullptr, {18, 1005}),
                         node(m_pSecondGroup, "2"),
                         node(m_pSecondIcon, "2/2"),
                         label(m_pSecondName, "2/1", nullptr, {nameSize, 32}),
                         node(m_pSecondBadge, "5"),
                         label(m_pSecondCount, "6", nullptr, {18, 1005}),
                     }});
    return m_pRoot != nullptr;
}

// The references bind to one slot's members, so both slots share the code below and the values
// read stay in the column for the touch handlers. secondGroupShown matters only when the second
// slot is empty.
void ActivitiesEntrance_NewCell::showIcon(engine::Dictionary* entry, bool first, bool secondGroupShown) {
    engine::Sprite* icon = first ? m_pFirstIcon : m_pSecondIcon;
    engine::LabelTTF* name = first ? m_pFirstName : m_pSecondName;
    engine::Node* badge = first ? m_pFirstBadge : m_pSecondBadge;
    engine::LabelTTF* count = first ? m_pFirstCount : m_pSecondCount;
    int& id = first ? m_firstId : m_secondId;
    int& openLevel = first ? m_firstOpenLevel : m_secondOpenLevel;
    int& validNum = first ? m_firstValidNum : m_secondValidNum;
    bool& locked = first ? m_bFirstLocked : m_bSecondLocked;
    id = ReplyNumber::intOf(entry, "ActivityId");
    openLevel = ReplyNumber::intOf(entry, "OpenLevel");
    validNum = ReplyNumber::intOf(entry, "ValidNum");
    // The id of 0 is what keeps ccTouchEnded from opening an empty slot.
    if (id < 1) {
        // An empty slot: a reused column shows nothing of the activity it held before.
        id = 0;
        locked = false;
        if (icon) {
            icon->init();
            icon->setUserObject(nullptr);
        }
        if (name) name->setString("");
        if (badge) badge->setVisible(false);
        if (count) count->setString("");
        // In a long list the empty partner of a last odd entry is hidden; in a short list the
        // group stays visible.
        if (!first && m_pSecondGroup) m_pSecondGroup->setVisible(secondGroupShown);
        return;
    }
    const int level = player()->getLevel();
    // With "OpenLevel" 20 a player of level 15 gets the gray icon and one of level 20 the coloured
    // one; -1 is gray at any level. The picture is chosen here, at filling time, while showPanel
    // compares the level again at the tap.
    locked = openLevel == -1 || openLevel > level;
    const std::string frame =
        std::string(locked ? "Activities_Gray_" : "Activities_") + std::to_string(id) + ".png";
    if (icon) {
        if (!icon->initWithSpriteFrameName(frame))
            engine::log("ActivitiesEntrance_NewCell: no frame %s", frame.c_str());
        // The id is attached even when the frame is missing, so the icon can still be matched to
        // its activity.
        icon->setUserObject(engine::Integer::create(id));
    }
    if (name) name->setString(panelText("ActivitiesName" + std::to_string(id)).c_str());
    // With "OpenLevel" 10 and "ValidNum" 3, a player of level 9 sees no badge and one of level 10
    // sees a 3.
    const bool badged = validNum >= 1 && level >= openLevel;
    if (badge) badge->setVisible(badged);
    if (count) count->setString(badged ? std::to_string(validNum).c_str() : "");
    // A reused column may have hidden this group for an empty slot, so it has to be shown again.
    if (!first && m_pSecondGroup) m_pSecondGroup->setVisible(true);
}

void ActivitiesEntrance_NewCell::setInfo(int column, engine::Dictionary* info, int count) {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("ActivitiesEntrance.plist");
    // The frames must be in the cache before showIcon asks for them by name. Without the info or
    // the sheet the column keeps what it showed before.
    if (!info || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
        engine::log("ActivitiesEntrance_NewCell: no sheet ActivitiesEntrance.plist");
        return;
    }
    // Keys are decimal strings counted from "1". An entry that is not a dictionary comes out null,
    // as one past the count does, and its slot is treated as empty.
    auto entryAt = [&](int key) -> engine::Dictionary* {
        if (key < 1 || key > count) return nullptr; // never past the count
        return dynamic_cast<engine::Dictionary*>(info->objectForKey(std::to_string(key)));
    };
    // With 10 entries column 4 shows 9 and 10. With 6 entries column 1 shows 2 and 6, while column
    // 2 shows 3 above key 7, which is past the count and leaves the slot empty.
    if (count > ActivitiesEntrance_New::kShortList) {
        showIcon(entryAt(2 * column + 1), true, true);
        showIcon(entryAt(2 * column + 2), false, false);
    } else {
        showIcon(entryAt(column + 1), true, true);
        showIcon(entryAt(column + 5), false, true);
    }
}

bool ActivitiesEntrance_NewCell::onIcon(engine::Touch* touch, engine::Sprite* icon) const {
    if (!icon || !icon->getParent() || !icon->isVisible()) return false;
    if (icon->getParent() && !icon->getParent()->isVisible()) return false;
    // The box is in the parent's coordinates, so the touch is converted to the parent's space and
    // not to the icon's own.
    return icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch));
}

void ActivitiesEntrance_NewCell::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

bool ActivitiesEntrance_NewCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // Columns scrolled partly out of the list area still have icons there; this test keeps them
    // from taking touches outside it.
    if (!m_pContainer || !m_pContainer->getParent() ||
        !m_pContainer->boundingBox().containsPoint(m_pContainer->getParent()->convertTouchToNodeSpace(touch)))
        return false;
    const bool first = onIcon(touch, m_pFirstIcon);
    const bool second = onIcon(touch, m_pSecondIcon);
    if (!first && !second) {
        m_bPressed = false;
        return false;
    }
    m_bPressed = true;
    // Counted only once the touch is taken, and over all columns together, so fingers on two
    // different columns also make 2.
    ++g_PanelID.m_touchCount;
    if (first) m_pFirstIcon->setScale(kPressedScale);
    if (second) m_pSecondIcon->setScale(kPressedScale);
    return true;
}

// Only the count is reset. m_bPressed and the enlarged icon stay, so a release after a move still
// goes through the icon test in ccTouchEnded.
void ActivitiesEntrance_NewCell::ccTouchMoved(engine::Touch*, engine::Event*) {
    g_PanelID.m_touchCount = 0;
}

// The system took the touch back: the icons' look returns, and the press no longer counts, so that the
// next tap is a first finger again.
void ActivitiesEntrance_NewCell::ccTouchCancelled(engine::Touch*, engine::Event*) {
    if (m_pFirstIcon) m_pFirstIcon->setScale(1.0f);
    if (m_pSecondIcon) m_pSecondIcon->setScale(1.0f);
    m_bPressed = false;
    // A move may already have set the count to 0, and it must not fall below that.
    if (g_PanelID.m_touchCount > 0) --g_PanelID.m_touchCount;
}

void ActivitiesEntrance_NewCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // Two fingers on one column make 2. The first to lift lowers it to 1 and leaves m_bPressed
    // set, so the last one restores the icons and may open an activity.
    if (g_PanelID.m_touchCount >= 2) {
        --g_PanelID.m_touchCount; // a second finger's release opens nothing
        return;
    }
    // The scale goes back before the icon tests below, so the release is measured against the
    // normal size and not the enlarged one.
    if (m_pFirstIcon) m_pFirstIcon->setScale(1.0f);
    if (m_pSecondIcon) m_pSecondIcon->setScale(1.0f);
    if (!m_bPressed) return;
    m_bPressed = false;
    // The hub and this column go with the opening.
    engine::RefPtr<ActivitiesEntrance_NewCell> hold(this);
    // The second slot's values and its hit test are taken while the column is still in place,
    // because the first showPanel call may close the hub.
    const int secondId = m_secondId;
    const int secondLevel = m_secondOpenLevel;
    const bool onSecond = onIcon(touch, m_pSecondIcon);
    // A false from showPanel, as for a locked activity, lets the second icon have its turn if the
    // release lies on it too.
    if (onIcon(touch, m_pFirstIcon) && m_firstId >= 1 && showPanel(m_firstId, m_firstOpenLevel, this)) return;
    if (onSecond && secondId >= 1) showPanel(secondId, secondLevel, this);
}

int ActivitiesEntrance_NewCell::viewIdOf(int activityId) {
    const ActivityRow* row = rowOf(activityId);
    return row ? row->viewId : 0;
}

// The view to close is not closed here; its id travels to the tabs' catalog road as the first
// argument.
void ActivitiesEntrance_NewCell::callFuncInvitePanel(engine::Object* owner, int closing) {
    panels()->open(
        ViewIds::kInviteTabs,
        {.first = closing, .obj = owner, .returnAction = &ActivitiesEntrance_NewCell::UnitycallBackFun});
}

void ActivitiesEntrance_NewCell::UnitycallBackFun() {
    const int shown = g_PanelID.m_viewId;
    if (shown == 0) return;
    panels()->close(shown);
    // A panel that is still there has refused to close. Its id stays recorded, so a later return
    // can try again.
    if (panels()->getPanelById(shown)) return;
    // Cleared before the hub opens, so that a repeated return finds no activity to close.
    g_PanelID.m_viewId = 0;
    // Opened by id alone, the hub asks 23001 again for the page named (ActivitiesPanels.cpp).
    panels()->open(ViewIds::kActivities, {.first = 1});
}

void ActivitiesEntrance_NewCell::closeInvited(engine::Object* owner) {
    g_PanelID.m_useCode = 1;
    callFuncInvitePanel(owner, 0);
}

// The guide's hand, the click sound and the touch count are dealt with before the lock is checked,
// so a tap on a locked activity has these effects too.
bool ActivitiesEntrance_NewCell::showPanel(int id, int openLevel, engine::Object* owner) {
    TaskIndexController* tasks = ::tasks();
    if (tasks->getNumbyTag("t_tag") == kGuideTagOfNewPlayer) {
        guide()->removeClipAndNewindexCell();
        tasks->removeTaskHand();
    } else {
        tasks->removeAndUpdate();
    }
    Singleton<MusicController>::instance()->playEffect(kClickSound);
    // A plain tap arrives with the count at 1, which ccTouchEnded leaves as it is. Without this
    // reset the next tap would make 2 and open nothing.
    g_PanelID.m_touchCount = 0;
    // Tested before the level, because no player's level is below -1 and the comparison that
    // follows would let the locked activity through.
    if (openLevel == -1) {
        panelToast("YetOpen");
        return false;
    }
    if (player()->getLevel() < openLevel) {
        toastText(std::to_string(openLevel) + panelText("OpenLevel"));
        return false;
    }
    const ActivityRow* row = rowOf(id);
    if (!row) return false;
    if (id == kWebActivity) {
        panels()->close(ViewIds::kActivities);
        const engine::Size win = engine::Director::sharedDirector()->getWinSize();
        const bool android = engine::Application::getTargetPlatform() == 3;
        // A window of 960 by 640 gives a page of 960 by 640 on Android and of 640 by 960
        // elsewhere.
        const int width = static_cast<int>(android ? win.width : win.height);
        const int height = static_cast<int>(android ? win.height : win.width);
        const std::string& link = global()->getActLink();
        if (!WebView::isOpenableUrl(link)) {
            engine::log("ActivitiesEntrance_NewCell: the activity link is not an http(s) address");
            return true;
        }
        Singleton<WebView>::instance()->callWeb(link, 0, 0, width, height);
        return true;
    }
    if (id == kRechargeActivity) {
        panels()->close(ViewIds::kActivities);
        engine::RefPtr<RechargeMgr> recharge(new RechargeMgr());
        // Gives up the reference held since new, leaving the RefPtr as the owner until this block
        // ends.
        recharge->release();
        // The return action is a static function, so it does not depend on the column, which may
        // be gone by then.
        g_PanelID.m_viewId = recharge->setEntrance({.action = &ActivitiesEntrance_NewCell::UnitycallBackFun});
        return true;
    }
    // These two controllers open their panels themselves, so the hub is not closed here, and the
    // view id is recorded only if they report success.
    if (id == kStarPlatformActivity || id == kHonourRankingActivity) {
        const bool opened = id == kStarPlatformActivity
                                ? Singleton<StarPlatformController>::instance()->enter()
                                : Singleton<TheAresListController>::instance()->enter();
        if (opened) g_PanelID.m_viewId = row->viewId;
        return opened;
    }
    // The hub stays up for an activity whose panel is not in the catalog.
    if (row->viewId == 0 || !PanelCatalog::shared().find(row->viewId, row->panel)) {
        engine::log("ActivitiesEntrance_NewCell: activity %d has no panel", id);
        return false;
    }
    panels()->close(ViewIds::kActivities);
    PanelArgs args;
    if (row->activityTitle) args.title = panelText("ActivitiesName" + std::to_string(id));
    args.panel = row->panel;
    // The owner is the touched column, whose hub has just been closed. The hold in ccTouchEnded
    // keeps it alive through the opening; any other caller passing an owner must do the same.
    if (id == kInviteActivity) args.obj = owner;
    // Its return button brings the hub back on its own page, with fresh data.
    args.returnAction = &ActivitiesEntrance_NewCell::UnitycallBackFun;
    if (!panels()->open(row->viewId, args)) return false;
    // Recorded only after a successful opening, since UnitycallBackFun closes whatever panel this
    // names.
    g_PanelID.m_viewId = row->viewId;
    // The main interface's action for the target system stops only once that panel is open; a
    // failed opening has already returned and leaves it running.
    if (id == 16)
        if (MainUI* main = Singleton<CityContext>::instance()->getMainUI()) main->stopTargSysAction();
    return true;
}
