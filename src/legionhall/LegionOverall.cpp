/*
 * Draws the legion's hub and keeps its marks in step with the server. Opening it sends an
 * information request, and the reply is copied into LegionController and the legion record;
 * captions, blinking icons and prompts are then redrawn from those two. Tabs and entries open
 * other windows by view id and register a close callback where the hub has something to redraw
 * afterwards. A tap on an entry is handled in the touch methods, a tap on a tab by its button. The
 * member type from the last reply decides what the management tab does.
 */
#include "legionhall/LegionOverall.h"

#include "boss/BossViewIds.h"
#include "chat/model/ChatTool.h"
#include "config/base/TableRow.h"
#include "core/BattleServiceSceneType.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/LegionModel.h"
#include "core/scenes/CloudScene.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Create.h"
#include "engine/FadeIn.h"
#include "engine/LabelTTF.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "guide/TaskIndexController.h"
#include "legion/LegionController.h"
#include "legion/LegionViewIds.h"
#include "legionhall/LegionHallViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/FrameAnimation.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <string>

using namespace engine;

namespace {
// One tag for the endless animations started here, so isBlinking can find any of them on a node.
constexpr int kBlinkTag = 7215;
constexpr int kCaptionColour = 26;
constexpr int kChosenColour = 1005;
const char* const kTabIcons[4] = {"armyIcon.png", "ChatEntrance.png", "legionFightIcon.png", "setUpIcon.png"};
// Indexed by entry number, so the order must match the entry constants that openEntry switches on.
const char* const kEntryKeys[LegionOverall::kEntryCount] = {
    "legionOverallTile", "legionRewardTile", "legionShopTile", "legionBossTile", "legoinProduceTile"};

bool loadSheet(const char* name) {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(name));
}
// Finds a frame once its sheet is in the shared cache, so loadSheet has to come first; on null the
// callers leave the sprite out.
Sprite* frameSprite(const char* name) {
    SpriteFrame* f = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    return f ? Sprite::createWithSpriteFrame(f) : nullptr;
}
// Takes the first node's x from the end of the second, so the second needs its final text before
// the call. The y stays. A caption at x 40 that is 90 wide gives 130.
void placeAfter(Node* node, Node* after) {
    if (node && after)
        node->setPosition(
            Point(after->getPosition().x + after->getContentSize().width, node->getPosition().y));
}
Action* forever(ActionInterval* action, int tag) {
    Action* loop = RepeatForever::create(action);
    loop->setTag(tag);
    return loop;
}
} // namespace

LegionOverall* LegionOverall::create(LegionModel* model) {
    return engine::create<LegionOverall>(&LegionOverall::initWithModel, model);
}

// The model may be null; the methods below test for it, and the level is then drawn as 0. The
// layout has to be built before tabs and marks, which hang on its nodes, and the request goes last
// so that its reply finds a finished panel.
bool LegionOverall::initWithModel(LegionModel* model) {
    if (!BaseView::init()) return false;
    m_pModel = model;
    setPanelTouch(PanelTouchMode::Modal);
    std::vector<PanelRow> rows{node(m_pContainer, "1"),
                               label(m_pLevel, "1/1/2", nullptr, {18, 32}),
                               label(m_pStatic, "8", nullptr, {16, 26}),
                               label(m_pNotice, "9", nullptr, {16, 41}),
                               label(m_pName, "11", nullptr, {22, 32}),
                               node(m_pSpare, "12"),
                               node(m_pNoticeCaption, "17")};
    const char* tabKeys[4] = {"LegionnMemberBtnTile", "LegionChatBtnTile", "LegionFightBtnTile",
                              "LegionManageBtnTile"};
    // Tab i takes caption node 13 + i and holder 20 + i, so the second tab uses "14" and "21".
    for (int i = 0; i < 4; ++i) {
        rows.push_back(label(m_pTabCaptions[i], std::to_string(13 + i), tabKeys[i], {19, kCaptionColour}));
        rows.push_back(node(m_pTabHolders[i], std::to_string(20 + i)));
    }
    // An entry's title sits below it under the entry's own number: e = 2 gives node "1/3" and
    // title "1/3/3".
    for (int e = 0; e < kEntryCount; ++e) {
        const std::string at = "1/" + std::to_string(e + 1);
        rows.push_back(node(m_pEntries[e], at));
        rows.push_back(label(m_pEntryTitles[e], at + (e == kHall ? "/1" : "/" + std::to_string(e + 1)),
                             nullptr, {18, 28}));
    }
    if (!build({"LegionOverall", "LegionOverall.ccbi", rows})) return false;
    if (loadSheet("LegionOverall.plist") && loadSheet("MainUI.plist")) buildTabs();
    if (loadSheet("fightPanel.plist")) buildMarks();
    on("LEGION_SHOW_OVERALLREFRESH", callfuncO_selector(LegionOverall::refreshData));
    on("110", callfuncO_selector(LegionOverall::showChatFadein));
    writeTitles();
    refreshData();
    return true;
}

void LegionOverall::buildTabs() {
    // Built in the order chat, war, members, management.
    for (int tab : {kTabChat, kTabWar, kTabMembers, kTabManage}) {
        XCustomButton* button =
            XCustomButton::create(this, callfuncO_selector(LegionOverall::clickSelctBtn), "btnUnSelect.png",
                                  "btnUnSelect.png", "", "LegionOverall.plist", 10);
        if (!button) continue;
        button->setButtonPriority(-1, true);
        button->setTag(tab);
        const Size size = button->getContentSize();
        // The highlight is a hidden child of the button, switched on by clickSelctBtn and off by
        // styleCaptions.
        if (Sprite* chosen = frameSprite("btnSelected.png")) {
            chosen->setPosition(Point(size.width / 2, size.height / 2));
            chosen->setVisible(false);
            button->addChild(chosen);
            m_pTabChosen[tab - 1] = chosen;
        }
        const Point iconAnchor = tab == kTabChat && onPad() ? Point(0.1f, -0.4f) : Point(0.1f, -0.15f);
        if (Sprite* icon = frameSprite(kTabIcons[tab - 1])) {
            icon->setAnchorPoint(iconAnchor);
            button->addChild(icon);
            m_pTabIcons[tab - 1] = icon;
        }
        if (m_pTabHolders[tab - 1]) m_pTabHolders[tab - 1]->addChild(button);
        m_pTabs[tab - 1] = button;
    }
}

// Runs after buildTabs because the chat marker is a child of the chat tab and copies its icon's
// position. The prompts start hidden and wait for showReward and showProduction to decide from
// server data.
void LegionOverall::buildMarks() {
    // The chat marker over the chat tab's icon, with the icon's anchor.
    if (XCustomButton* chat = m_pTabs[kTabChat - 1])
        if ((m_pChatMarker = frameSprite("UIPoint3.png"))) {
            m_pChatMarker->setAnchorPoint(onPad() ? Point(0.1f, -0.4f) : Point(0.1f, -0.15f));
            if (Sprite* icon = m_pTabIcons[kTabChat - 1]) m_pChatMarker->setPosition(icon->getPosition());
            chat->addChild(m_pChatMarker, 1);
        }
    if (Node* procurement = m_pEntries[kProcurement]) {
        const Size size = procurement->getContentSize();
        const Point corner(size.width * 0.85f, size.height * 0.85f);
        if ((m_pRewardPrompt = frameSprite("mainRoundPromptBox.png"))) {
            m_pRewardPrompt->setPosition(corner);
            m_pRewardPrompt->setVisible(false);
            procurement->addChild(m_pRewardPrompt, 1);
        }
        if ((m_pRewardTask = frameSprite("mainRoundPromptBoxTask.png"))) {
            m_pRewardTask->setPosition(corner);
            m_pRewardTask->setVisible(false);
            procurement->addChild(m_pRewardTask, 2);
        }
    }
    if (Node* workshop = m_pEntries[kWorkshop]) {
        const Size size = workshop->getContentSize();
        if ((m_pWorkshopPrompt = frameSprite("mainRoundPromptBox.png"))) {
            m_pWorkshopPrompt->setPosition(Point(size.width * 0.85f, size.height * 0.85f));
            m_pWorkshopPrompt->setVisible(false);
            workshop->addChild(m_pWorkshopPrompt, 1);
            const Size box = m_pWorkshopPrompt->getContentSize();
            const float size = static_cast<float>(style()->getFontSizeOf(14));
            if ((m_pWorkshopCount = LabelTTF::create("0", "FZZhunYuan-M02S", size))) {
                style()->setDefaultFont(m_pWorkshopCount, size, 45, "FZZhunYuan-M02S");
                m_pWorkshopCount->setPosition(Point(box.width / 2, box.height / 2));
                m_pWorkshopCount->setVisible(false);
                m_pWorkshopPrompt->addChild(m_pWorkshopCount);
            }
        }
        if ((m_pTreasure = frameSprite("jubaoIcon.png"))) {
            m_pTreasure->setPosition(Point(size.width / 4, size.height));
            m_pTreasure->setVisible(false);
            workshop->addChild(m_pTreasure, 2);
        }
    }
}

// Success and refusal share one handler, so the titles are written and a pending wish to open the
// hall is honoured in both cases.
void LegionOverall::refreshData(Object*) {
    request(kInfoType, nullptr, callfuncO_selector(LegionOverall::showLegionInfo),
            {.refused = callfuncO_selector(LegionOverall::showLegionInfo), .spinner = true, .quiet = true});
}

// Splits the reply between the controller, which other legion windows read, and the record. Rank
// and contribution are stored first because they do not need a record; with no record the
// remaining fields keep their former values.
void LegionOverall::applyInfo(Dictionary* body) {
    LegionController* legion = Singleton<LegionController>::instance();
    TableRow club(TableRow::child(body, "Club")), mine(TableRow::child(body, "MyInfo")),
        war(TableRow::child(body, "ClubWarOpen")), row(body);
    Dictionary* cityWar = TableRow::child(war.dictionary(), "ClubWar");
    TableRow city(cityWar);
    m_memberType = ReplyNumber::intOf(mine.dictionary(), "MemberType");
    legion->setColonel(m_memberType);
    legion->setCurContribution(ReplyNumber::intOf(mine.dictionary(), "DevoteCurrent"));
    // The reply carries the gold already given, and the controller keeps what is left of 1000: 300
    // given leaves 700. The donation panel takes its gold allowance from the controller.
    legion->setCurContributionGold(
        ReplyNumber::subtract(1000, ReplyNumber::intOf(row.dictionary(), "DevoteGold")));
    legion->setCurContributionCopper(ReplyNumber::intOf(row.dictionary(), "DevoteValue"));
    if (!m_pModel) return;
    LegionModel* record = m_pModel.get();
    // The legion's own fields (base, members, leader, the player's contribution).
    record->applyInfo(body);
    record->setFightStartTime(ReplyNumber::intOf(city.dictionary(), "FightTime"));
    record->setFightEndTime(ReplyNumber::intOf(city.dictionary(), "FightEndTime"));
    record->setHasSoldier(ReplyNumber::intOf(war.dictionary(), "HasSoldier"));
    // The war's city id becomes the record's fight value; warUnderWay treats 0 or less as no war.
    record->setLeginFight(ReplyNumber::intOf(city.dictionary(), "CityId"));
    legion->setIsCrop(ReplyNumber::intOf(club.dictionary(), "IsCrop"));
    legion->setProductionNum(ReplyNumber::intOf(club.dictionary(), "ProductRest"));
    legion->setRewardState1(ReplyNumber::intOf(club.dictionary(), "IsAccPost1"));
    legion->setRewardState2(ReplyNumber::intOf(club.dictionary(), "IsAccPost2"));
    legion->setRewardState3(ReplyNumber::intOf(club.dictionary(), "IsAccPost3"));
    legion->setRewardComplete1(ReplyNumber::intOf(club.dictionary(), "IsFinPost1"));
    legion->setRewardComplete2(ReplyNumber::intOf(club.dictionary(), "IsFinPost2"));
    legion->setRewardComplete3(ReplyNumber::intOf(club.dictionary(), "IsFinPost3"));
    legion->setPurchaseState(ReplyNumber::intOf(club.dictionary(), "IsAccProcure"));
    legion->setPurchaseComplete(ReplyNumber::intOf(club.dictionary(), "IsFinProcure"));
}

// Without a body, or with HasClub other than 1, no marks are redrawn. applyInfo has to run before
// the calls after it, since they read the member type, war times and reward flags it stores.
void LegionOverall::showLegionInfo(Object* reply) {
    if (Dictionary* body = NetReply::body(reply)) {
        const bool has = ReplyNumber::intOf(body, "HasClub") == 1;
        Singleton<LegionController>::instance()->setHasLegion(has);
        player()->setHasLegion(has);
        if (has) {
            applyInfo(body);
            setNotice();
            if (m_pModel) showFadein(m_pModel->getLegionFight());
            showProduction();
            showReward();
            // Member types 1 and 2 are alerted to waiting applications; one is enough to make the
            // members icon blink.
            if ((m_memberType == 1 || m_memberType == 2) &&
                ReplyNumber::intOf(TableRow::child(body, "Club"), "ApplyNum") >= 1)
                showMembersFadein();
        }
    }
    writeTitles();
    openLegionAudience(m_openAudience);
}

void LegionOverall::openLegionAudience(int flag) {
    if (!flag) return;
    // Once: a later refresh does not open the hall again.
    m_openAudience = 0;
    openEntry(kHall);
}

void LegionOverall::setNotice() {
    if (!m_pModel) return;
    if (m_pName) m_pName->setString(m_pModel->getLegionName());
    const std::string notice = m_pModel->getNotice();
    if (m_pNotice) {
        placeAfter(m_pNotice, m_pNoticeCaption);
        m_pNotice->setString(notice.c_str());
    }
    if (m_pNoticeCaption) m_pNoticeCaption->setVisible(!notice.empty());
    // Needs the member type from applyInfo: type 3 sees the exit caption, matching the leave
    // dialog that clickManageHander opens for it.
    if (m_pTabCaptions[kTabManage - 1])
        m_pTabCaptions[kTabManage - 1]->setString(
            text(m_memberType == 3 ? "LegionExitBtnTile" : "LegionManageBtnTile").c_str());
}

void LegionOverall::writeTitles() {
    for (int e = 0; e < kEntryCount; ++e)
        if (m_pEntryTitles[e]) m_pEntryTitles[e]->setString(text(kEntryKeys[e]).c_str());
    writeHallCaption(" Lv.");
}

void LegionOverall::refreshLegionLevel(Object*) {
    writeHallCaption(" Lv");
}

// The title is written before the level is placed, because the level starts where the title's text
// ends.
void LegionOverall::writeHallCaption(const char* levelPrefix) {
    if (m_pEntryTitles[kHall]) m_pEntryTitles[kHall]->setString(text("legionOverallTile").c_str());
    if (!m_pLevel) return;
    m_pLevel->setString((levelPrefix + std::to_string(m_pModel ? m_pModel->getLegonLevel() : 0)).c_str());
    placeAfter(m_pLevel, m_pEntryTitles[kHall]);
}

// Both ends are excluded: for a war from 1000 to 2000, 1001 and 1999 count, 1000 and 2000 do not.
bool LegionOverall::warUnderWay(int cityId, int start, int end, long long now) {
    return cityId >= 1 && now > start && now < end;
}

// Stops running actions first, since a second loop on the same node would fight over its opacity.
// One second in and the reverse one second out make a two second cycle.
void LegionOverall::blink(Node* node) {
    if (!node) return;
    node->stopAllActions();
    FadeIn* in = FadeIn::create(1.0f);
    node->runAction(forever(Sequence::createWithTwoActions(in, static_cast<FiniteTimeAction*>(in->reverse())),
                            kBlinkTag));
}

// A fade can be stopped while the icon is nearly transparent, so the opacity is put back by hand.
void LegionOverall::still(Node* node) {
    if (!node) return;
    node->stopAllActions();
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setOpacity(254);
}

// True for any loop carrying the shared tag, a frame animation or a bob as well as a fade.
bool LegionOverall::isBlinking(Node* node) const {
    return node && node->getActionByTag(kBlinkTag) != nullptr;
}

// Decides afresh on each call, so a war that has ended since the last look stills the icon. The
// city comes from the caller, the times from the record.
void LegionOverall::showFadein(int cityId) {
    Sprite* icon = m_pTabIcons[kTabWar - 1];
    const long long now = Singleton<TimerManager>::instance()->getServerTime();
    if (m_pModel && warUnderWay(cityId, m_pModel->getFightStartTime(), m_pModel->getFightEndTime(), now))
        blink(icon);
    else
        still(icon);
}

void LegionOverall::showMembersFadein() {
    blink(m_pTabIcons[kTabMembers - 1]);
}

void LegionOverall::styleCaptions() {
    SystemStyle* style = ::style();
    for (LabelTTF* caption : m_pTabCaptions)
        if (caption)
            style->setDefaultFont(caption, style->getFontSize19(), kCaptionColour, "FZZhunYuan-M02S");
    for (Sprite* chosen : m_pTabChosen)
        if (chosen) chosen->setVisible(false);
}

void LegionOverall::clickSelctBtn(Object* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    styleCaptions();
    const int tab = button->getTag();
    if (tab < kTabMembers || tab > kTabManage) return;
    switch (tab) {
    case kTabMembers:
        // Opening the list answers the alert. cancelSelectBtn does not start it again;
        // showLegionInfo does, on a later reply with applications waiting.
        still(m_pTabIcons[kTabMembers - 1]);
        showMembers();
        break;
    case kTabChat:
        // The animation may stop on any of its frames, so the resting picture is set again.
        if (m_pChatMarker) {
            m_pChatMarker->stopAllActions();
            showFrame(m_pChatMarker, "UIPoint3.png");
        }
        showChatWindow();
        break;
    case kTabWar:
        still(m_pTabIcons[kTabWar - 1]);
        openLegionFight();
        break;
    default:
        clickManageHander();
        break;
    }
    // Set after the switch, because a close callback running during it would call styleCaptions
    // and wipe an earlier highlight.
    if (m_pTabChosen[tab - 1]) m_pTabChosen[tab - 1]->setVisible(true);
    if (LabelTTF* caption = m_pTabCaptions[tab - 1]) style()->setColor(caption, kChosenColour);
}

// Close callback of the tab windows. The war icon was stilled by the click, so its blinking is
// decided anew from the current time.
void LegionOverall::cancelSelectBtn(Object*) {
    if (m_pModel) showFadein(m_pModel->getLegionFight());
    styleCaptions();
}

// During a war the tab leads to the battle map, or to a message when the record shows no soldiers;
// otherwise it opens the war window. The time is checked again here because a war can start or end
// while the hub is open.
void LegionOverall::openLegionFight() {
    LegionModel* record = m_pModel.get();
    const long long now = Singleton<TimerManager>::instance()->getServerTime();
    if (record && record->getLegionFight() != 0 &&
        warUnderWay(record->getLegionFight(), record->getFightStartTime(), record->getFightEndTime(), now)) {
        if (record->getHasSoldier() != 0) {
            Dictionary* data = Dictionary::create();
            data->setObject(String::create(std::to_string(record->getLegionFight())), "CityId");
            data->setObject(String::create("0"), "AfterWin");
            CloudScene::transToCloudScene(kBattleServiceSceneFortressMap, data, false);
        } else {
            toast("NoGeneralsOrNoSoldiers");
        }
        return;
    }
    panels()->addCloseViewCallBack(ViewIds::kLegionFighting, this,
                                   callfuncO_selector(LegionOverall::cancelSelectBtn), nullptr);
    panels()->open(ViewIds::kLegionFighting, PanelArgs{.title = text("statusBarBtnLabel7")});
}

// Type 3 members are asked about leaving; other types get the management window, and the
// information window is closed first.
void LegionOverall::clickManageHander() {
    if (m_memberType == 3) {
        Tip::showTip(text("legiontuichujuntuanerchitip"), this,
                     callfunc_selector(LegionOverall::sureExitLegion),
                     callfunc_selector(LegionOverall::cancelTab), nullptr, false);
        return;
    }
    PopUpViewManager* views = panels();
    views->close(ViewIds::kLegionInfo);
    views->addCloseViewCallBack(ViewIds::kLegionManagement, this,
                                callfuncO_selector(LegionOverall::cancelSelectBtn), nullptr);
    views->open(ViewIds::kLegionManagement, PanelArgs{});
}

void LegionOverall::sureExitLegion() {
    request(kLeaveType, nullptr, callfuncO_selector(LegionOverall::onExitLegionBack),
            {.spinner = true, .quiet = true});
}

void LegionOverall::onExitLegionBack(Object*) {
    // Only a leave the server took counts: a refused one keeps the player in the legion.
    Singleton<LegionController>::instance()->leftLegion();
    // Stays last, as the hub is itself one of the windows shown through this manager.
    panels()->removeAllView();
}

// Starts the chat marker for a message when dealInfo returns a result and either channel field is
// 3. The player's own messages are left out by comparing nicknames. The animation then runs until
// the chat tab is pressed.
void LegionOverall::showChatFadein(Object* push) {
    Dictionary* body = TableRow::child(push, "body");
    if (!body || !m_pChatMarker) return;
    Dictionary* shown = Singleton<ChatTool>::instance()->dealInfo(body, 1);
    if (!shown) return;
    TableRow r(shown);
    if (ReplyNumber::intOf(r.dictionary(), "Channel") != 3 &&
        ReplyNumber::intOf(r.dictionary(), "ShowChannel") != 3)
        return;
    if (TableRow(body).text("PlayerName") == player()->getNickName()) return;
    m_pChatMarker->stopAllActions();
    if (!loadSheet("MainUI.plist")) return;
    // Four frames of 0.3 seconds make a loop of 1.2 seconds; a missing frame is skipped.
    Animation* frames = Animation::create();
    for (int i = 0; i < 4; ++i)
        if (SpriteFrame* f = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                "UIPoint" + std::to_string(i) + ".png"))
            frames->addSpriteFrame(f);
    frames->setDelayPerUnit(0.3f);
    m_pChatMarker->runAction(forever(Animate::create(frames), kBlinkTag));
}

void LegionOverall::showMembers() {
    panels()->addCloseViewCallBack(ViewIds::kLegionMembers, this,
                                   callfuncO_selector(LegionOverall::cancelSelectBtn), nullptr);
    panels()->open(ViewIds::kLegionMembers, PanelArgs{});
}

void LegionOverall::showChatWindow() {
    panels()->addCloseViewCallBack(ViewIds::kLegionChat, this,
                                   callfuncO_selector(LegionOverall::cancelSelectBtn), nullptr);
    panels()->open(ViewIds::kLegionChat, PanelArgs{});
}

void LegionOverall::removeReward() {
    if (!m_pRewardTask) return;
    m_pRewardTask->stopAllActions();
    if (loadSheet("MainUI.plist")) showFrame(m_pRewardTask, "mainRoundPromptBoxTask.png");
}

// Also runs as the close callback of the task window, so it relies on flags in the controller and
// not on a reply. removeReward clears the old animation before the new state is drawn.
void LegionOverall::showReward(Object*) {
    LegionController* legion = Singleton<LegionController>::instance();
    removeReward();
    const int finished[4] = {legion->getRewardComplete1(), legion->getRewardComplete2(),
                             legion->getRewardComplete3(), legion->getPurchaseComplete()};
    const int taken[4] = {legion->getRewardState1(), legion->getRewardState2(), legion->getRewardState3(),
                          legion->getPurchaseState()};
    // The two arrays share one order: three posts, then procurement. A task with complete 1 and
    // state 0 is waiting and animates the mark. With none waiting but something unfinished the
    // mark stands still, and with both flags set for all four it disappears.
    bool waiting = false, allDone = true;
    for (int i = 0; i < 4; ++i) {
        waiting = waiting || (finished[i] && !taken[i]);
        allDone = allDone && finished[i] && taken[i];
    }
    const bool show = waiting || !allDone;
    if (m_pRewardPrompt) m_pRewardPrompt->setVisible(show);
    if (m_pRewardTask) m_pRewardTask->setVisible(show);
    if (waiting) showRewardAni();
}

void LegionOverall::showRewardAni() {
    if (!m_pRewardTask) return;
    m_pRewardTask->stopAllActions();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        ResourcePath::getResourcePath("skin1024_768/newtask.plist"));
    Animation* frames = frameAnimation("newtask_", 14, 0.1f);
    if (frames) m_pRewardTask->runAction(forever(Animate::create(frames), kBlinkTag));
}

void LegionOverall::showProduction(Object*) {
    LegionController* legion = Singleton<LegionController>::instance();
    if (m_pTreasure) {
        // Hidden and stopped first, so a treasure that is gone vanishes and a present one carries
        // a single loop.
        m_pTreasure->setVisible(false);
        m_pTreasure->stopAllActions();
        if (legion->getIsCrop() != 0) {
            m_pTreasure->setVisible(true);
            MoveBy* up = MoveBy::create(1.0f, Point(0, 15));
            m_pTreasure->runAction(
                forever(Sequence::createWithTwoActions(up, static_cast<FiniteTimeAction*>(up->reverse())),
                        kBlinkTag));
        }
    }
    if (m_pWorkshopPrompt) m_pWorkshopPrompt->setVisible(true);
    // A negative count is corrected in the controller itself, not just on the label; the prompt
    // shows even at 0.
    if (legion->getProductionNum() < 0) legion->setProductionNum(0);
    if (m_pWorkshopCount) {
        m_pWorkshopCount->setString(std::to_string(legion->getProductionNum()).c_str());
        m_pWorkshopCount->setVisible(true);
    }
}

// Registers a close callback for the three entries whose caption or marks the hub draws. Store and
// boss have nothing here to refresh. Entry numbers outside the list are ignored.
void LegionOverall::openEntry(int entry) {
    PopUpViewManager* views = panels();
    switch (entry) {
    case kHall:
        views->addCloseViewCallBack(ViewIds::kLegionAudience, this,
                                    callfuncO_selector(LegionOverall::refreshLegionLevel), nullptr);
        views->open(ViewIds::kLegionAudience, PanelArgs{});
        break;
    case kProcurement:
        views->addCloseViewCallBack(ViewIds::kLegionReward, this,
                                    callfuncO_selector(LegionOverall::showReward), nullptr);
        views->open(ViewIds::kLegionReward, PanelArgs{});
        break;
    case kStore:
        views->open(ViewIds::kLegionStore, PanelArgs{});
        break;
    case kBoss:
        views->open(ViewIds::kLegionBoss1, PanelArgs{});
        break;
    case kWorkshop:
        views->addCloseViewCallBack(ViewIds::kArmsProduction, this,
                                    callfuncO_selector(LegionOverall::showProduction), nullptr);
        views->open(ViewIds::kArmsProduction, PanelArgs{});
        break;
    default:
        break;
    }
}

void LegionOverall::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool LegionOverall::ccTouchBegan(Touch* touch, Event* event) {
    ++m_pendingTouches;
    // Smaller than the resting scale of restEntries, 1.0 on a pad and 0.85 elsewhere, so the press
    // is visible.
    const float pressed = onPad() ? 0.95f : 0.8f;
    // boundingBox is in the parent's space, so the touch is converted there and not into the
    // entry's own.
    for (Node* entry : m_pEntries)
        if (entry && entry->getParent() &&
            entry->boundingBox().containsPoint(entry->getParent()->convertTouchToNodeSpace(touch)))
            entry->setScale(pressed);
    return BaseView::ccTouchBegan(touch, event);
}

void LegionOverall::restEntries() {
    for (Node* entry : m_pEntries)
        if (entry) entry->setScale(onPad() ? 1.0f : 0.85f);
}

void LegionOverall::ccTouchCancelled(Touch*, Event*) {
    restEntries();
}

// Opens the entry under the finger at release, whichever one was pressed. restEntries runs before
// the test, so the box has its resting size.
void LegionOverall::ccTouchEnded(Touch* touch, Event*) {
    TaskIndexController* guide = tasks();
    const int tag = guide->getNumbyTag("t_tag");
    if (tag == 2 || tag == 3) guide->removeTaskHand();
    restEntries();
    for (int e = 0; e < kEntryCount; ++e) {
        Node* entry = m_pEntries[e];
        if (!entry || !entry->getParent() ||
            !entry->boundingBox().containsPoint(entry->getParent()->convertTouchToNodeSpace(touch)))
            continue;
        // Two fingers raise the count to 2; the first release over an entry sets it to 0 and opens
        // the window, and the second finds 0 and does nothing.
        if (m_pendingTouches <= 0) return;
        m_pendingTouches = 0;
        openEntry(e);
        return;
    }
}

// Acts on guide tags 2 and 3, the ones whose hand ccTouchEnded removes. The hub should already be
// in the scene, because the world position depends on its parents.
void LegionOverall::pointToDadian() {
    TaskIndexController* guide = tasks();
    const int tag = guide->getNumbyTag("t_tag");
    if ((tag != 2 && tag != 3) || !m_pEntries[kHall]) return;
    Node* hall = m_pEntries[kHall];
    const Size size = hall->getContentSize();
    const Point anchor(size.width * hall->getAnchorPoint().x, size.height * hall->getAnchorPoint().y);
    guide->setButtonPos(hall->convertToWorldSpace(anchor), 15, 6, nullptr);
}
