/*
 * Shows the timed war's countdown, rewards and fight button, and takes the player into the battle.
 * The reply to updateView and the start push fill the same fields, and refresh redraws the panel
 * from them. A one-second timer lowers m_remaining once either source has set m_counting; at zero
 * it turns waiting into fighting, or ends the fight. With a fight period set, a fight begun by the
 * timer still waits for the push, which sets m_live, before the button works. The button runs a
 * chain of callbacks: battle login, enter request, then the hand-over to BattleGlobal.
 */
#include "tower/LimitTimeWarView.h"

#include "battle/scenes/BattleGlobal.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "tower/TowerSheet.h"
#include "tower/model/LimitTimeRewardInfo.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {
constexpr const char* kPush = "219";
constexpr const char* kSheet = "limitTimeWar.plist";
constexpr int kIconTag = 1;
constexpr int kNameTag = 2;

// For pushes, whose message is read here as a plain dictionary; replies go through NetReply::body
// instead. Null when the message or its "body" is not a dictionary.
engine::Dictionary* bodyOf(engine::Object* message) {
    auto* dict = dynamic_cast<engine::Dictionary*>(message);
    return dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey("body")) : nullptr;
}

} // namespace

LimitTimeWarView::~LimitTimeWarView() {
    // The list may outlast the view if something else holds it, and must not call a destroyed
    // delegate.
    if (m_pList) m_pList->setDelegate(nullptr);
}

LimitTimeWarView* LimitTimeWarView::create() {
    return engine::create<LimitTimeWarView>(&LimitTimeWarView::init);
}

bool LimitTimeWarView::init() {
    if (!BaseView::init()) return false;
    // From here on the array is replaced but not set to null; refresh and the cell code read its
    // count without a test.
    m_pRewards = engine::Array::create();
    on(kPush, callfuncO_selector(LimitTimeWarView::onPushStartFight));
    if (!build({"LimitTimeWarView",
                "battle_module/LimitTimeWarView.ccbi",
                {named(node(m_pSpriteTimeBG, "m_pSpriteTimeBG")), named(node(m_pLabelTime, "m_pLabelTime")),
                 named(label(m_pLabelTime1, "m_pLabelTime1", nullptr, {17, 1006})),
                 named(label(m_pLabelTitleNext, "m_pLabelTitleNext", nullptr, {16, 45})),
                 named(node(m_pSpriteFigure, "m_pSpriteFigure")),
                 named(node(m_pSpriteWarName, "m_pSpriteWarName")),
                 named(node(m_pNodeRewardList, "m_pNodeRewardList")),
                 named(label(m_pLabelReward, "m_pLabelReward", nullptr, {16, 45})),
                 named(node(m_pNodeBtn, "m_pNodeBtn")),
                 named(label(m_pLabelCost, "m_pLabelCost", nullptr, {16, 41})),
                 named(node(m_pSpriteIcon, "m_pSpriteIcon")), named(node(m_pSpriteNameBG, "m_pSpriteNameBG")),
                 named(node(m_pSpriteFigureGray, "m_pSpriteFigureGray")),
                 named(label(m_pLabelNoBattle, "m_pLabelNoBattle", nullptr, {20, 1006})),
                 named(node(m_pSpriteNoWar, "m_pSpriteNoWar"))},
                PanelLayout::Load::Owned}))
        return false;
    m_pButton = XCustomButton::create(this, callfunc_selector(LimitTimeWarView::onBtnScouring), "bg_btn.png",
                                      "bg_btn.png", "bg_btn_gray.png", "component.plist", -25);
    if (m_pButton) {
        m_pButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Starts hidden and disabled; the refresh at the end of init chooses the first real state.
        m_pButton->setVisible(false);
        m_pButton->setEnabled(false);
        m_pButtonText = engine::LabelTTF::create("", SystemStyle::kDefFontName, 18);
        if (m_pButtonText) {
            m_pButtonText->setPosition(m_pButton->getContentSize().width / 2,
                                       m_pButton->getContentSize().height / 2);
            m_pButtonText->setScale(onPad() ? 1.24f : 1.0f);
            m_pButton->addChild(m_pButtonText);
        }
        if (m_pNodeBtn) m_pNodeBtn->addChild(m_pButton);
    }
    if (m_pNodeRewardList) {
        const engine::Size size = m_pNodeRewardList->getContentSize();
        // The area's x is taken as its middle and its y as its bottom: at x 400 with width 300 the
        // list starts at 250.
        const engine::Point origin(m_pNodeRewardList->getPositionX() - size.width / 2,
                                   m_pNodeRewardList->getPositionY());
        // Over the area's own rectangle: the list is the panel's child.
        m_pList = ZZ_TableView::createTableView(
            engine::Rect(origin, size), panels()->getTargetRelativeViewOffset(getContentSize()) + origin, 1,
            engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
        if (m_pList) {
            m_pList->setIsScroll(false);
            // The width is split into kSlots equal columns, the same number refresh pads the list
            // to, so the slots fill the area exactly.
            m_pList->setRowHight(size.width / kSlots);
            m_pList->setDelegate(this);
            addChild(m_pList.get());
        }
    }
    if (m_pLabelReward) m_pLabelReward->setString(text("scouring_reward").c_str());
    if (m_pLabelNoBattle) {
        m_pLabelNoBattle->setString(text("limit_time_no_battle").c_str());
        m_pLabelNoBattle->setVisible(false);
    }
    if (m_pLabelTime1) {
        m_pLabelTime1->setString(text("PINGLUANJJKS").c_str());
        m_pLabelTime1->setVisible(false);
    }
    if (m_pSpriteNoWar) m_pSpriteNoWar->setVisible(false);
    // Read before refresh starts the pulse; taken in mid-pulse, it would make later pulses start
    // from a wrong size.
    if (m_pSpriteTimeBG) m_baseScale = m_pSpriteTimeBG->getScale();
    TowerSheet::load(kSheet);
    refresh();
    schedule(schedule_selector(LimitTimeWarView::onScheduleCountDown), 1.0f);
    return true;
}

// Either outcome ends in refresh; after a refusal the panel is redrawn from the fields as they
// stood.
void LimitTimeWarView::updateView() {
    ++m_updates;
    request(kInfoRequest, nullptr, callfuncO_selector(LimitTimeWarView::onMsgGetInfo),
            {.refused = callfuncO_selector(LimitTimeWarView::onRefused), .quiet = true});
}

// Each level above 15 adds a sixteenth and each one below takes a sixteenth off: 100 becomes 200
// at level 31, stays 100 at 15 and falls to 50 at 7. Fractions are cut, so 10 at level 16 is
// 10.625 and gives 10. Without a fight period the count is returned unscaled.
int LimitTimeWarView::scaledCount(int count, int level, int fightPeriod) {
    if (fightPeriod <= 0) return count;
    // Done in double and kept inside int: a count near the top at a high level must not wrap.
    const double scaled = static_cast<double>(count) * (1.0 + (static_cast<double>(level) - 15) * 0.0625);
    // Converting a double outside the range of int is undefined in C++, so the clamp has to come
    // before the cast.
    return static_cast<int>(std::clamp(scaled, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// 3725 gives 01:02:05, and negative values read 00:00:00. Hours are not capped at two digits:
// 360000 gives 100:00:00, and the buffer has room for the largest int.
std::string LimitTimeWarView::timeText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

// Builds a new list instead of appending, so a repeated reply or push does not double the rewards;
// null rows leave it empty. The counts depend on m_fightPeriod, which must be up to date before
// the call.
void LimitTimeWarView::readRewards(engine::Array* rows) {
    m_pRewards = engine::Array::create();
    if (!rows) return;
    const int level = player()->getLevel();
    for (engine::Object* o : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(o);
        if (!row) continue;
        m_pRewards->addObject(LimitTimeRewardInfo::create(
            ReplyNumber::intOf(row, "GoodsId"),
            scaledCount(ReplyNumber::intOf(row, "GoodsNum"), level, m_fightPeriod),
            ReplyNumber::intOf(row, "RewardType")));
    }
}

void LimitTimeWarView::onRefused(engine::Object*) {
    refresh();
}

void LimitTimeWarView::onMsgGetInfo(engine::Object* reply) {
    // A reply without a body leaves the old fields alone, and the redraw below still runs.
    if (engine::Dictionary* body = NetReply::body(reply)) {
        m_warId = ReplyNumber::intOf(body, "WarId");
        // Counts towards the end of the fight when m_fighting is set, and otherwise towards its
        // start.
        m_remaining = ReplyNumber::intOf(body, "RestTime");
        m_fighting = ReplyNumber::intOf(body, "Fighting") != 0;
        m_fightPeriod = ReplyNumber::intOf(body, "FightTime");
        m_leader = ReplyNumber::intOf(body, "NpcLeader");
        m_finished = ReplyNumber::intOf(body, "Finish") != 0;
        m_cost = ReplyNumber::intOf(body, "NeedPoint");
        m_counting = true;
        // After "FightTime" has been stored, since the reward counts are scaled by it.
        readRewards(dynamic_cast<engine::Array*>(body->objectForKey("Rewards")));
        newTaskindex();
    }
    refresh();
    if (m_pSpriteIcon) {
        // The scale is read first because the next line overwrites it; the icon then shrinks from
        // 8 back to that size.
        const float scale = m_pSpriteIcon->getScale();
        m_pSpriteIcon->setScale(8);
        m_pSpriteIcon->runAction(engine::ScaleTo::create(0.2f, scale));
    }
}

// The push gives start and end, not a remaining time: 1000 to 1600 becomes 600 seconds. It brings
// no fight period, so the rewards are scaled by the period of the last info reply.
void LimitTimeWarView::onPushStartFight(engine::Object* push) {
    engine::Dictionary* body = bodyOf(push);
    m_warId = ReplyNumber::intOf(body, "WarId");
    m_remaining =
        ReplyNumber::subtract(ReplyNumber::intOf(body, "EndTime"), ReplyNumber::intOf(body, "StartTime"));
    m_leader = ReplyNumber::intOf(body, "NpcLeader");
    m_fighting = true;
    // Marks the fight as announced by the server; with a fight period set, refresh enables the
    // button only when this holds.
    m_live = true;
    m_counting = true;
    m_finished = false;
    readRewards(body ? dynamic_cast<engine::Array*>(body->objectForKey("Rewards")) : nullptr);
    // The timer may have been stopped by the countdown or by refresh, so it is started anew with a
    // full second ahead. refresh has to come after this, as it stops the timer again when the
    // remaining time is negative.
    unschedule(schedule_selector(LimitTimeWarView::onScheduleCountDown));
    schedule(schedule_selector(LimitTimeWarView::onScheduleCountDown), 1.0f);
    refresh();
}

// Redraws the panel from the fields and can be called at any time after init. It also tidies the
// state first, so the drawing below sees no finished mark without a fight and no war once the time
// is negative.
void LimitTimeWarView::refresh() {
    if (!m_fighting) m_finished = false;
    // Negative means there is no war, whereas 0 is a valid moment at the change of phase and keeps
    // the data.
    if (m_remaining < 0) {
        m_warId = 0;
        m_leader = 0;
        m_fighting = false;
        m_pRewards = engine::Array::create();
        unschedule(schedule_selector(LimitTimeWarView::onScheduleCountDown));
    }
    if (m_pList) {
        int rows = m_fighting ? static_cast<int>(m_pRewards->count()) : 0;
        // Padded so that empty slots are drawn too; the cell code gets indexes beyond the rewards
        // and clears those cells. While waiting, all slots are empty even if rewards are already
        // known.
        if (rows < kSlots) rows = kSlots;
        m_pList->setIsScroll(rows > kSlots);
        m_pList->setRowNumber(rows);
        m_pList->reloadData();
    }
    if (m_counting && m_pSpriteTimeBG) {
        // refresh runs repeatedly, so the old pulse is stopped or several would run at once.
        // Stopping can leave the node at any size, hence the reset. With a base of 1 it grows to
        // 1.2 and shrinks to 0.8.
        m_pSpriteTimeBG->stopAllActions();
        m_pSpriteTimeBG->setScale(m_baseScale);
        m_pSpriteTimeBG->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(0.4f, 1.2f * m_baseScale),
                                     engine::ScaleTo::create(0.8f, 0.8f * m_baseScale), nullptr)));
    }
    // Id 0 hides the name and swaps the figure for the grey one, so a coming war is not shown
    // before its fight begins.
    setWarName(m_fighting ? m_warId : 0);
    setFigure(m_fighting ? m_leader : 0);
    setTime(m_remaining);
    if (m_pLabelTime1) m_pLabelTime1->setVisible(false);
    if (m_pLabelTime) m_pLabelTime->setVisible(true);
    bool noWar = false;
    // The first matching case wins: no war, already finished, no fight period, announced by a
    // push, and last a wait for that push. Moving a case changes the button; a finished fight, for
    // example, must be caught before the cases that enable it.
    if (m_remaining < 0) {
        setScouringBtn(true, false);
        noWar = true;
    } else if (m_finished) {
        setScouringBtn(true, false);
    } else if (m_fightPeriod == 0) {
        setScouringBtn(true, true);
    } else if (m_live) {
        setScouringBtn(m_fighting, m_fighting);
        noWar = !m_fighting;
    } else {
        // Here the period is set but no push has come: the button is visible but disabled, and a
        // fixed text replaces the clock.
        setScouringBtn(true, false);
        if (m_pLabelTime1) m_pLabelTime1->setVisible(true);
        if (m_pLabelTime) m_pLabelTime->setVisible(false);
    }
    if (m_pSpriteNoWar) m_pSpriteNoWar->setVisible(noWar);
    if (m_pSpriteIcon) m_pSpriteIcon->setVisible(m_finished);
    if (m_pLabelCost) m_pLabelCost->setString(text("scouring_cost", {std::to_string(m_cost)}).c_str());
    if (m_pLabelTitleNext)
        m_pLabelTitleNext->setString(text(m_fighting ? "scouring_end" : "next_scouring").c_str());
}

// Above zero a tick only updates the clock. At zero a waiting phase becomes a fight and a running
// fight ends.
void LimitTimeWarView::onScheduleCountDown(float) {
    if (!m_counting) return;
    m_remaining = ReplyNumber::subtract(m_remaining, 1);
    if (m_remaining > 0) return setTime(m_remaining);
    if (!m_fighting) {
        m_fighting = true;
        m_live = false;
        if (m_pLabelTitleNext) m_pLabelTitleNext->setString(text("scouring_end").c_str());
        // With a wait at 1 and a period of 600, this tick sets 600 and stops the timer. As m_live
        // is false, refresh shows the disabled button until onPushStartFight sets the flag and
        // restarts the timer. With a period of 0 refresh enables the button at once.
        m_remaining = m_fightPeriod;
        unschedule(schedule_selector(LimitTimeWarView::onScheduleCountDown));
        refresh();
    } else {
        // The fight is over: later ticks do nothing until a reply or push sets m_counting again. A
        // period of 1 or more hides the button, and a period of 0 keeps it usable.
        m_counting = false;
        m_remaining = 0;
        if (m_fightPeriod == 0)
            setScouringBtn(true, true);
        else if (m_fightPeriod >= 1)
            setScouringBtn(false, false);
    }
    setTime(m_remaining);
}

void LimitTimeWarView::setTime(int seconds) {
    if (m_pLabelTime) m_pLabelTime->setString(timeText(seconds).c_str());
}

// Id 3 shows war_name_3.png. The cost label is switched here as well, so refresh may set its text
// without making it visible.
void LimitTimeWarView::setWarName(int id) {
    const bool shown = id > 0;
    if (m_pSpriteWarName) {
        m_pSpriteWarName->setVisible(shown);
        if (shown) TowerSheet::show(m_pSpriteWarName, "war_name_" + std::to_string(id) + ".png");
    }
    if (m_pSpriteNameBG) m_pSpriteNameBG->setVisible(shown);
    if (m_pLabelCost) m_pLabelCost->setVisible(shown);
}

// One of the two figures is visible at a time: the leader's picture from id 1 on, the grey one
// below that.
void LimitTimeWarView::setFigure(int generalId) {
    const bool shown = generalId >= 1;
    if (m_pSpriteFigure) {
        if (shown)
            showPicture(m_pSpriteFigure, Singleton<PathManager>::instance()->getGeneralTalkLogo(generalId));
        m_pSpriteFigure->setVisible(shown);
    }
    if (m_pSpriteFigureGray) m_pSpriteFigureGray->setVisible(!shown);
}

// The label is created empty and gets its text here. The font is applied on each call because its
// colour follows the enabled state.
void LimitTimeWarView::setScouringBtn(bool visible, bool enabled) {
    if (m_pButton) {
        m_pButton->setVisible(visible);
        m_pButton->setEnabled(enabled);
    }
    if (m_pButtonText) {
        m_pButtonText->setVisible(visible);
        m_pButtonText->setString(text("scouring_btn").c_str());
        style()->setDefaultFont(m_pButtonText, static_cast<float>(style()->getFontSizeOf(18)),
                                enabled ? 45 : 42, SystemStyle::kDefFontName);
    }
}

// Cells are reused: positions and fonts are set when a child is made, while the content is written
// on each call so that nothing of an earlier reward remains.
void LimitTimeWarView::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell || !m_pList) return;
    const float row = static_cast<float>(m_pList->getRowHeight());
    bool made = false;
    XItemIcon* icon = cellRowMade<XItemIcon>(cell, kIconTag, made);
    if (!icon) return;
    if (made)
        icon->setPosition(row / 2,
                          (m_pNodeRewardList ? m_pNodeRewardList->getContentSize().height : 0) * 0.6f);
    engine::LabelTTF* name =
        cellRowMade<engine::LabelTTF>(cell, kNameTag, made, "", SystemStyle::kDefFontName, 16);
    if (!name) return;
    if (made) {
        name->setAnchorPoint(engine::Point(0.5f, 0));
        name->setPosition(row / 2, 5);
        style()->setDefaultFont(name, -1, 28, SystemStyle::kDefFontName);
    }
    // Null while waiting and for padded slots, which are then emptied. The test for a negative
    // index precedes the cast, which would turn it into a huge number.
    auto* reward =
        m_fighting && index >= 0 && static_cast<unsigned>(index) < m_pRewards->count()
            ? dynamic_cast<LimitTimeRewardInfo*>(m_pRewards->objectAtIndex(static_cast<unsigned>(index)))
            : nullptr;
    if (!reward) {
        icon->setEmpty();
        name->setString("");
        return;
    }
    // Comes before the name is set, as getName is read from the icon.
    icon->setReward(reward->RewardType, reward->GoodsId);
    if (reward->GoodsNum < 2)
        icon->setNumber(0, "");
    else
        icon->setNumber(reward->GoodsNum, "x");
    // Switched both ways, since a reused icon may have been hidden by a single item and now need
    // its number.
    if (engine::LabelTTF* number = icon->getNumberLabel()) number->setVisible(reward->GoodsNum >= 2);
    name->setString(icon->getName().c_str());
}

void LimitTimeWarView::newTaskindex() {
    NewIndexController* guide = ::guide();
    // The parent is needed below to convert the button's position, which is relative to it, into
    // world space.
    if (guide->getNewTaskProcessid() != 9 || !m_pButton || !m_pButton->getParent()) return;
    const engine::Size size = m_pButton->getContentSize();
    guide->CreateClipNewindexCell(m_pButton->getParent()->convertToWorldSpace(m_pButton->getPosition()),
                                  engine::Size(size.width - 10, size.height - 10), 2, 74, 0);
}

void LimitTimeWarView::onBtnScouring() {
    // A refused or unanswered login ends as a refusal; a battle server out of reach holds nothing.
    battleLogin(callfuncO_selector(LimitTimeWarView::onLoginBattle),
                {.refused = callfuncO_selector(LimitTimeWarView::onLoginBattle), .spinner = true});
}

void LimitTimeWarView::onLoginBattle(engine::Object* reply) {
    // Without a login there is no fight to be guided into, so the guide's clip is taken down and
    // no request is sent.
    if (!NetReply::succeeded(reply)) {
        NewIndexController* guide = ::guide();
        guide->removeClipAndNewindexCell();
        guide->updateNewTask(0, 0);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_warId), "WarId");
    // The war asked for goes with the request: a push of the next war may come before the reply.
    request(kEnterRequest, params, callfuncO_selector(LimitTimeWarView::onReceiveEnterBattle),
            {.spinner = true, .data = engine::Integer::create(m_warId), .battle = true});
}

void LimitTimeWarView::onReceiveEnterBattle(engine::Object* reply) {
    // Entering the battle may release the view before the call returns.
    engine::RefPtr<LimitTimeWarView> hold(this);
    if (engine::Dictionary* body = NetReply::body(reply))
        body->setObject(engine::String::create(std::to_string(NetReply::dataInt(reply, m_warId))),
                        "LimitTimeWarId");
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneLimitTime, reply, "timed war");
}
