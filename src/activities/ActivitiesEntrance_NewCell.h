// ActivitiesEntrance_NewCell: one column of the activities hub ("ActivitiesEntrance_NewCell.ccbi": the
// first icon group, tag 1, and the second, tag 2, each a name label 1 and an icon 2; the badges 3 and 5
// with their counts 4 and 6). Icons come from "ActivitiesEntrance.plist" ("Activities_<id>.png", gray
// "Activities_Gray_<id>.png" while locked), each carrying its activity id as its user object.
//
// Rules:
// - Locked: "OpenLevel" -1 or above the player's level. A badge shows "ValidNum" from 1, when the player
//   has the level.
// - Touch: targeted and swallowing at (menu priority of grade 1) - 100, taken only inside the list area
//   and on an icon; a second finger's release opens nothing (g_PanelID counts the presses), a move resets
//   the count. The release on an icon opens its activity (showPanel). A cancelled touch puts the icons'
//   scale back and takes its press off the count, opening nothing.
// - showPanel: a locked activity toasts "YetOpen" or its level; an open one closes the hub and opens its
//   panel by view id, its frame's return UnitycallBackFun (the activity shown closes and the hub is
//   asked again, 23001, on its activities page); 17 opens the activity link
//   (http(s) with a host only); the invitation tabs (12) get the column as their owner. The tabs'
//   catalog road (RewardsPanels.cpp) closes a shown 344 and the view PanelArgs::first names.
// Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class ActivitiesEntrance_NewCell : public CellView {
public:
    static constexpr int kClickSound = 22;
    static constexpr int kWebActivity = 17;
    // Opened through their own entrances: the recharge entrance (its return brings the hub back), the
    // star platform and the honour ranking (their closing brings the hub back).
    static constexpr int kRechargeActivity = 1;
    static constexpr int kStarPlatformActivity = 8;
    static constexpr int kHonourRankingActivity = 9;
    static constexpr int kInviteActivity = 12;

    ~ActivitiesEntrance_NewCell() override;
    static ActivitiesEntrance_NewCell* create(int useCode, engine::Node* container);
    bool initWithCode(int useCode, engine::Node* container);

    void setInfo(int column, engine::Dictionary* info, int count);
    // Opens an activity (or says why not); false when nothing opened. The owner (the column touched) is
    // handed to the panels that keep one: the invitation tabs.
    static bool showPanel(int activityId, int openLevel, engine::Object* owner = nullptr);
    // The view id an activity opens under; 0 for none.
    static int viewIdOf(int activityId);
    // The invitation tabs (344) for an owner (the column that opened them, or null once it has gone),
    // after closing the view closing names (0 for none); their return brings the hub back.
    static void callFuncInvitePanel(engine::Object* owner, int closing);
    // A code was accepted: the code is marked used and the tabs open again without the code entry.
    static void closeInvited(engine::Object* owner);
    // The return of every panel opened from the hub (its frame's return button): the activity shown
    // (g_PanelID) closes and the hub comes back on its activities page. Nothing without one shown, or
    // while that panel refuses to close.
    static void UnitycallBackFun();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* getIconObj1() const { return m_pFirstIcon; }
    engine::Sprite* getIconObj2() const { return m_pSecondIcon; }
    engine::LabelTTF* getName(int which) const { return which == 0 ? m_pFirstName : m_pSecondName; }
    engine::Node* getBadge(int which) const { return which == 0 ? m_pFirstBadge : m_pSecondBadge; }
    engine::LabelTTF* getCount(int which) const { return which == 0 ? m_pFirstCount : m_pSecondCount; }
    engine::Node* getSecondGroup() const { return m_pSecondGroup; }
    int getId(int which) const { return which == 0 ? m_firstId : m_secondId; }
    bool isLocked(int which) const { return which == 0 ? m_bFirstLocked : m_bSecondLocked; }

private:
    struct Slot;
    void showIcon(engine::Dictionary* entry, bool first, bool secondGroupShown);
    bool onIcon(engine::Touch* touch, engine::Sprite* icon) const;

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFirstGroup = nullptr;
    engine::Sprite* m_pFirstIcon = nullptr;
    engine::LabelTTF* m_pFirstName = nullptr;
    engine::Node* m_pFirstBadge = nullptr;
    engine::LabelTTF* m_pFirstCount = nullptr;
    engine::Node* m_pSecondGroup = nullptr;
    engine::Sprite* m_pSecondIcon = nullptr;
    engine::LabelTTF* m_pSecondName = nullptr;
    engine::Node* m_pSecondBadge = nullptr;
    engine::LabelTTF* m_pSecondCount = nullptr;
    bool m_bPressed = false;
    int m_firstId = 0;
    int m_secondId = 0;
    int m_firstOpenLevel = 0;
    int m_secondOpenLevel = 0;
    int m_firstValidNum = 0;
    int m_secondValidNum = 0;
    bool m_bFirstLocked = false;
    bool m_bSecondLocked = false;
    engine::Node* m_pContainer = nullptr;
};
