/*
 * Lays out the arena screen, fills it from the server's reply and carries the player from the
 * match button to the match dialog. A match goes through two replies, first the city's and then
 * the battle server's, before the waiting look appears; the confirmation arrives separately
 * through updateOtherUserInfo. The waiting state is kept in Global, so it outlives the panel,
 * while the found and opened flags belong to one panel and make its dialog open once. The versus
 * animation depends on home positions that initView saves before it moves the parts away.
 */
#include "arena/ArenaPanel.h"

#include "arena/ArenaDialog.h"
#include "arena/ArenaRankCell.h"
#include "arena/ArenaViewIds.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "net/CAsyncSocket.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
// Shared by the three versus parts, so they arrive together.
constexpr float kVsMove = 0.3f;
// In the same order as the values in getArenaData and the info labels: index i captions value i,
// so a change of order must be made in all of them.
const char* const kLineKeys[ArenaPanel::kLines] = {"arenaDan", "myintegral", "arenaPoint", "arenawinning",
                                                   "seasonRank"};

std::string picture(const std::string& name) {
    return ResourcePath::resourcePath("logo/player/" + name);
}
} // namespace

ArenaPanel* ArenaPanel::create() {
    return engine::create<ArenaPanel>(&ArenaPanel::initView);
}

// The buttons and versus actions target this panel, so its children are cleaned up here, while its
// members still exist.
ArenaPanel::~ArenaPanel() {
    unschedule(schedule_selector(ArenaPanel::updateTime));
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

// Null for an index outside 0 to 4, and also for a line whose info label was missing.
HTMLLabelTTF* ArenaPanel::getLine(int index) const {
    return index >= 0 && index < kLines ? m_pLines[index] : nullptr;
}

bool ArenaPanel::initView() {
    if (!BaseView::init()) return false;
    const LabelLook line{16, 26};
    m_pRoot = build({"ArenaPanel",
                     "arena.ccbi",
                     {node(m_pBackground, "1"),
                      node(m_pInfo, "2"),
                      label(m_pInfoLabels[0], "2/2", nullptr, line),
                      label(m_pInfoLabels[1], "2/3", nullptr, line),
                      label(m_pInfoLabels[2], "2/4", nullptr, line),
                      label(m_pInfoLabels[3], "2/5", nullptr, line),
                      label(m_pInfoLabels[4], "2/6", nullptr, line),
                      label(m_pCaption, "2/7", nullptr, {18, 45}),
                      label(m_pTimeLeft, "2/8", nullptr, {16, 45}),
                      label(m_pRestTimes, "3/1", nullptr, {15, 28}),
                      node(m_pPortrait, "4"),
                      node(m_pOpponent, "5"),
                      label(m_pName, "6", nullptr, {18, 26}),
                      label(m_pOpponentName, "7", nullptr, {18, 26}),
                      node(m_pMatchPlace, "8"),
                      node(m_pVsTop, "10"),
                      node(m_pVsBottom, "11"),
                      node(m_pVsSide, "13"),
                      node(m_pRewardPlace, "2/1"),
                      node(m_pRankPlace, "2/9"),
                      node(m_pShopPlace, "2/10"),
                      node(m_pClosePlace, "9"),
                      node(m_pAddPlace, "12")}});
    if (!m_pRoot) return false;
    const Size win = Director::sharedDirector()->getWinSize();
    createHtml();
    // The root fills the window, standing by its centre at the window's centre.
    m_pRoot->ignoreAnchorPointForPosition(false);
    m_pRoot->setAnchorPoint(Point(0.5f, 0.5f));
    m_pRoot->setContentSize(win);
    m_pRoot->setPosition(Point(win.width / 2, win.height / 2));
    setContentSize(win);
    if (m_pBackground && m_pBackground->initWithFile(picture("arenabg.png"))) {
        const Size size = m_pBackground->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // Each axis is scaled by itself, so the picture fills the window without keeping its
            // proportions: 1024 by 768 in a window of 960 by 640 gives 0.9375 and about 0.833. The
            // size check keeps the division from a zero.
            m_pBackground->setScaleX(win.width / size.width);
            m_pBackground->setScaleY(win.height / size.height);
        }
        m_pBackground->setPosition(m_pRoot->getPosition());
    }
    // Keeps the box's left edge 30 from the window's, given a centred anchor: a box 400 wide
    // stands at x 230. This comes before inBox is worked out, which needs the final position.
    if (m_pInfo) m_pInfo->setPosition(Point(m_pInfo->getContentSize().width / 2 + 30, win.height / 2));
    // The versus parts start outside the window.
    if (m_pVsTop) m_vsTopHome = m_pVsTop->getPosition();
    if (m_pVsBottom) m_vsBottomHome = m_pVsBottom->getPosition();
    if (m_pOpponent) m_opponentHome = m_pOpponent->getPosition();
    // The homes must be saved before this loop. In a window 640 high, a part 200 high waits at y
    // 840, and StartAction brings it back.
    for (Node* n : {m_pVsTop, m_pVsBottom})
        if (n) n->setPositionY(win.height + n->getContentSize().height);
    // Uses the saved home height, since the bottom part itself has just been moved above the
    // window.
    if (m_pVsSide && m_pVsBottom)
        m_pVsSide->setPosition(Point(win.width + m_pVsBottom->getContentSize().width, m_vsBottomHome.y));
    if (m_pClosePlace) m_pClosePlace->setPosition(Point(win.width - 50, win.height - 50));
    // Places inside the info box are taken in the box's frame.
    const Point inBox = m_pInfo ? m_pInfo->getPosition() - Point(m_pInfo->getContentSize().width / 2,
                                                                 m_pInfo->getContentSize().height / 2)
                                : Point();
    // Buttons are children of the root, so a place in the box needs the box's lower left corner
    // added: with the box at (230, 320), sized 400 by 500, the corner is (30, 70) and a place at
    // (50, 60) becomes (80, 130). Without a place the button is still added, at its default
    // position.
    auto place = [&](Node* button, Node* at, bool boxed) {
        if (!button) return;
        button->ignoreAnchorPointForPosition(false);
        button->setAnchorPoint(Point(0.5f, 0.5f));
        if (at) button->setPosition(boxed ? at->getPosition() + inBox : at->getPosition());
        m_pRoot->addChild(button);
    };
    m_pRank = selectCallBack(callfunc_selector(ArenaPanel::searchBtn), "lookUpBtn.png", "component.plist");
    place(m_pRank, m_pRankPlace, true);
    m_pAdd = selectCallBack(callfunc_selector(ArenaPanel::addBtn), "icon_add.png", "arena.plist");
    place(m_pAdd, m_pAddPlace, false);
    m_pClose = selectCallBack(callfunc_selector(ArenaPanel::closeBtn), "btn_close.png", "icon.plist");
    place(m_pClose, m_pClosePlace, false);
    m_pShop = buttonselectCallBack(callfunc_selector(ArenaPanel::shopBtn), "arenashop", 1);
    place(m_pShop, m_pShopPlace, true);
    m_pMatch = selectCallBack(callfunc_selector(ArenaPanel::matchBtn), "startmatch.png", "arena.plist");
    place(m_pMatch, m_pMatchPlace, false);
    m_pCancel = selectCallBack(callfunc_selector(ArenaPanel::matchingBtn), "cancematch.png", "arena.plist");
    // Shares the match button's place; showMatching decides which of the two is seen.
    place(m_pCancel, m_pMatchPlace, false);
    m_pReward = selectCallBack(callfunc_selector(ArenaPanel::ArenaAwardBtn), "icon_award.png", "arena.plist");
    place(m_pReward, m_pRewardPlace, true);
    // Must follow the creation of both buttons. A state left in Global by an earlier panel brings
    // this one up already waiting.
    showMatching(global()->getMatchState() != 0);
    PlayerInfo* player = ::player();
    refreshNameLv(player->getHeadID(), player->getNickName(), m_pPortrait, m_pName, player->getLevel());
    // Stands in for the opponent until updateOtherUserInfo loads the real picture.
    if (m_pOpponent) m_pOpponent->initWithFile(picture("silhouette1.png"));
    // Asked last, when the labels and lines that getArenaData fills are in place.
    request(kDataType, nullptr, callfuncO_selector(ArenaPanel::getArenaData));
    return true;
}

void ArenaPanel::createHtml() {
    for (int i = 0; i < kLines; ++i) {
        // A missing label leaves its line null, which getArenaData skips. The emptied label stays
        // as the parent that gives the line its place.
        if (!m_pInfoLabels[i]) continue;
        m_pInfoLabels[i]->setString("");
        m_pLines[i] = HTMLLabelTTF::create();
        m_pLines[i]->ignoreAnchorPointForPosition(false);
        m_pLines[i]->setAnchorPoint(m_pInfoLabels[i]->getAnchorPoint());
        m_pInfoLabels[i]->addChild(m_pLines[i]);
    }
}

XCustomButton* ArenaPanel::selectCallBack(SEL_CallFunc selector, const char* frame, const char* sheet) {
    return XCustomButton::create(this, selector, frame, frame, frame, sheet, -25);
}

XButton* ArenaPanel::buttonselectCallBack(SEL_CallFunc selector, const char* key, int style) {
    return style == 1 ? XButton::create(text(key), this, selector, 0, 50, 49, 1, 0)
                      : XButton::create(text(key), this, selector, 0, 50, 37, 3, 0);
}

// Enabling and visibility switch together because both buttons occupy one spot: exactly one is
// shown and takes presses.
void ArenaPanel::showMatching(bool waiting) {
    if (m_pMatch) {
        m_pMatch->setEnabled(!waiting);
        m_pMatch->setVisible(!waiting);
    }
    if (m_pCancel) {
        m_pCancel->setEnabled(waiting);
        m_pCancel->setVisible(waiting);
    }
}

void ArenaPanel::getArenaData(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // Without a body everything stays as it was, and the countdown is not started.
    if (!body) return;
    LanguageManager* language = texts();
    const int size = style()->getFontSize15();
    // Kept for the shop and reward buttons, which pass it to their windows; it is 0 until a reply
    // arrives.
    m_dan = ReplyNumber::intOf(body, "PvpGrade");
    const int coins = ReplyNumber::intOf(body, "Acoin");
    const std::string ratio = ArenaRankCell::ratioText(body->valueForKey("WinRatio")->doubleValue());
    const std::string values[kLines] = {
        std::to_string(m_dan), std::to_string(ReplyNumber::intOf(body, "Apoint")), std::to_string(coins),
        ratio, std::to_string(ReplyNumber::intOf(body, "Rank"))};
    for (int i = 0; i < kLines; ++i) {
        if (i == 3) global()->setAcoin(coins);
        if (m_pLines[i])
            m_pLines[i]->setString((language->getHTMLText(text(kLineKeys[i]), 26, size) +
                                    language->getHTMLText(values[i], 28, size))
                                       .c_str());
    }
    if (m_pRestTimes)
        m_pRestTimes->setString(
            (text("ArenaRestTimes") + std::to_string(ReplyNumber::intOf(body, "RestTimes"))).c_str());
    const int left = ReplyNumber::intOf(body, "TimeLeft");
    refreshTimeLabel(left);
    // The remaining time becomes a fixed end on the server clock, so late or missed ticks add no
    // drift: 300 left at time 1000 gives 1300, and a tick at 1060 finds 240.
    m_deadline = ReplyNumber::add(left, Singleton<TimerManager>::instance()->getServerTime());
    schedule(schedule_selector(ArenaPanel::updateTime), 1.0f);
}

void ArenaPanel::updateTime(float) {
    const int left = ReplyNumber::subtract(m_deadline, Singleton<TimerManager>::instance()->getServerTime());
    if (left > 0) {
        refreshTimeLabel(left);
        return;
    }
    // The label needs no last refresh: below 60 seconds it already reads zero days, hours and
    // minutes.
    unschedule(schedule_selector(ArenaPanel::updateTime));
}

// For 93784 seconds: 1 day leaves 7384, 2 hours leave 184, 3 minutes leave 4, and those seconds
// are dropped.
std::string ArenaPanel::timeLeftText(int seconds) {
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 86400 % 3600 / 60;
    return panelText("dateTime", {std::to_string(days), std::to_string(hours), std::to_string(minutes)});
}

void ArenaPanel::refreshTimeLabel(int seconds) {
    if (m_pTimeLeft) m_pTimeLeft->setString(timeLeftText(seconds).c_str());
}

void ArenaPanel::refreshNameLv(int icon, const std::string& name, Sprite* portrait, LabelTTF* label,
                               int level) {
    // Icon 0 changes neither picture nor name, so the silhouette stays. Icon 7 with level 12 loads
    // "arenaRole7.png" and adds " Lv12" to the name.
    if (icon == 0) return;
    if (portrait) portrait->initWithFile(picture("arenaRole" + std::to_string(icon) + ".png"));
    if (label) label->setString((name + " Lv" + std::to_string(level)).c_str());
}

// First step of the match: this reply leads to CityServiceCallBack, which logs in to the battle
// server, and that answer goes to MatchCallBack. The button keeps its look until then.
void ArenaPanel::matchBtn() {
    request(kMatchType, nullptr, callfuncO_selector(ArenaPanel::CityServiceCallBack));
}

void ArenaPanel::CityServiceCallBack(Object*) {
    Singleton<CAsyncSocket>::instance()->loginPVP(this, callfuncO_selector(ArenaPanel::MatchCallBack), 1);
}

void ArenaPanel::MatchCallBack(Object* reply) {
    if (!NetReply::succeeded(reply)) {
        // The battle server's answer comes past the request helper: told here, once.
        if (auto* dict = dynamic_cast<Dictionary*>(reply)) texts()->printMessageByServerMsg(dict);
        // Neither the buttons nor the match state have changed yet, so the player can press match
        // again.
        return;
    }
    showMatching(true);
    // Stored outside the panel so that initView of a later one can restore the waiting look.
    global()->setMatchState(1);
}

void ArenaPanel::matchingBtn() {
    Singleton<CAsyncSocket>::instance()->Disconnect();
    showMatching(false);
    // No longer waiting: a panel built after the cancel shows the match button.
    global()->setMatchState(0);
}

void ArenaPanel::updateOtherUserInfo(int icon, const std::string& name, int level) {
    // Set before the animation starts, so that a close in the middle of it still opens the dialog.
    m_bMatchFound = true;
    refreshNameLv(icon, name, m_pOpponent, m_pOpponentName, level);
    StartAction();
}

void ArenaPanel::StartAction() {
    if (m_pOpponent) m_pOpponent->setVisible(true);
    if (m_pVsBottom) m_pVsBottom->runAction(MoveTo::create(kVsMove, m_vsBottomHome));
    if (m_pVsTop) m_pVsTop->runAction(MoveTo::create(kVsMove, m_vsTopHome));
    // Only the side part's move carries the callback; without that part the next step runs at
    // once.
    if (m_pVsSide)
        m_pVsSide->runAction(Sequence::create(
            MoveTo::create(kVsMove, m_opponentHome),
            CallFuncAction::create(this, callfunc_selector(ArenaPanel::callback1)), nullptr));
    else
        callback1();
}

void ArenaPanel::callback1() {
    if (!m_pVsTop) {
        endVsActionCallBack();
        return;
    }
    // The first 30 degrees take 1 second, after the 0.3 of the move, so the dialog opens at 1.3
    // seconds. The other 360 in 12 seconds keep the same speed. The loop repeats the call every 13
    // seconds, and the flag in endVsActionCallBack lets only the first through.
    m_pVsTop->runAction(RepeatForever::create(
        Sequence::create(RotateBy::create(1.0f, 30),
                         CallFuncAction::create(this, callfunc_selector(ArenaPanel::endVsActionCallBack)),
                         RotateBy::create(12.0f, 360), nullptr)));
}

void ArenaPanel::endVsActionCallBack() {
    if (m_bDialogOpened) return;
    m_bDialogOpened = true;
    ArenaDialog::create(nullptr, nullptr);
}

// The dialog hangs on Global's top layer, not on this panel, so it stays when the panel goes. With
// no match found this is a plain close.
void ArenaPanel::close() {
    if (m_bMatchFound) endVsActionCallBack(); // once: the animation's own turn opens nothing more
    BaseView::close();
}

void ArenaPanel::searchBtn() {
    RefPtr<ArenaPanel> hold(this);
    closePanel();
    panels()->open(ViewIds::kArenaRank);
}

void ArenaPanel::shopBtn() {
    // Closing may release the panel, and m_dan is still read afterwards, so the reference must be
    // held across both calls.
    RefPtr<ArenaPanel> hold(this);
    closePanel();
    panels()->open(ViewIds::kArenaShop, {.first = m_dan});
}

void ArenaPanel::ArenaAwardBtn() {
    RefPtr<ArenaPanel> hold(this);
    closePanel();
    panels()->open(ViewIds::kWeekReward, {.first = m_dan});
}

// The other buttons that leave the panel do not restore the city's menu, as their windows lead
// back to the arena.
void ArenaPanel::closeBtn() {
    RefPtr<ArenaPanel> hold(this);
    closePanel();
    cityPort().showRoleButtomMenuItem();
}

// Static, since the panel that opened the window has closed by then. The new one requests its data
// again in initView.
void ArenaPanel::backFrom(int viewId) {
    panels()->close(viewId);
    panels()->open(ViewIds::kArena);
}
