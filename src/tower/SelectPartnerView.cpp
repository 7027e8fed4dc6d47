/*
 * Runs the choice of helpers for a team battle: a paged candidate list comes from the server,
 * ticks are gathered by user id, and the choice goes out with a battle or a sweep request. After
 * init, updateView sets the instance and asks the first page; onMsgGetInfo stores each reply in
 * the shared MushoudenController, and the row callbacks read the candidates back from there, not
 * from a copy in the view. Ticks reach onBtnCheckBox, which keeps m_chosen and m_totalFighting in
 * step before the labels and buttons follow. A start runs through leaveForBattle, the battle login
 * and the battle request to onGetPVMinfo, and onPVMRefused undoes its lock on failure.
 */
#include "tower/SelectPartnerView.h"

#include "battle/scenes/BattleGlobal.h"
#include "campaign/CampaignViewIds.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/BattleServiceSceneType.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "tower/MushoudenController.h"
#include "tower/SelectPartnerListCell.h"
#include "tower/model/PartnerInfo.h"
#include "tower/model/SelectPartnerInfo.h"
#include "tower/model/TeamWardInfo.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
// Given to the table and used again to find the row inside a cell. The creation, the showing and
// the tap must agree on it, or a tapped cell yields no row.
constexpr int kCellTag = 1;

MushoudenController* keeper() {
    return Singleton<MushoudenController>::instance();
}

// Two layouts depend on this: the place of the total power and that of the boss's power line.
bool onPlatform5() {
    return engine::Application::getTargetPlatform() == 5;
}
} // namespace

// The total starts from the player's own power, so a tick has just a partner's share to add or
// take away. Clearing the operating flag matters to toCheckGotoCity, which does nothing while it
// is set.
SelectPartnerView::SelectPartnerView() : m_totalFighting(player()->getFightPower()) {
    Singleton<BattleGlobal>::instance()->setIsOperationing(false);
}

// The list is reference counted and may outlive the view, so it must not keep a destroyed object
// as its delegate.
SelectPartnerView::~SelectPartnerView() {
    if (m_pList) m_pList->setDelegate(nullptr);
}

SelectPartnerView* SelectPartnerView::create() {
    return engine::create<SelectPartnerView>(&SelectPartnerView::init);
}

bool SelectPartnerView::init() {
    if (!BaseView::init()) return false;
    // The code after this tests each bound member for null before using it; keep to that when
    // adding one.
    if (!build({"SelectPartnerView",
                "SelectPartnerPanel.ccbi",
                {named(node(layerReferList, "layerReferList")),
                 named(label(labelStaticCount, "labelStaticCount", nullptr, {16, 26})),
                 named(label(labelCount, "labelCount", nullptr, {16, 28})),
                 named(label(labelStaticTotalFighting, "labelStaticTotalFighting", nullptr, {18, 45})),
                 named(node(labelTotalFighting, "labelTotalFighting")),
                 named(node(nodeBtnStart, "nodeBtnStart")),
                 named(label(labelRemark, "labelRemark", nullptr, {16, 41})),
                 named(node(labelBossFighting, "labelBossFighting")),
                 named(label(labelFBName, "labelFBName", nullptr, {16, 45})),
                 named(node(spriteBossLogo, "spriteBossLogo")), named(node(nodeBossLogo, "nodeBossLogo")),
                 named(label(labelBossName, "labelBossName", nullptr, {16, 26})),
                 named(node(spriteBossFight, "spriteBossFight"))},
                PanelLayout::Load::Owned}))
        return false;
    if (layerReferList) {
        const engine::Size size = layerReferList->getContentSize();
        const engine::Point at =
            layerReferList->getPosition() + panels()->getTargetRelativeViewOffset(getContentSize());
        // Over the area's own rectangle: the list is the panel's child.
        m_pList = ZZ_TableView::createTableView(engine::Rect(layerReferList->getPosition(), size), at,
                                                kCellTag, engine::kScrollViewDirectionVertical,
                                                engine::kTableViewFillTopDown);
        if (m_pList) {
            m_pList->setIsScroll(true);
            // Three rows fill the view: an area 360 high gives rows of 120.
            m_pList->setRowHight(size.height / 3);
            m_pList->setDelegate(this);
            addChild(m_pList);
        }
    }
    m_pStart = XButton::create(text("beginbattle"), this, callfunc_selector(SelectPartnerView::onBtnStart), 0,
                               50, 49, 1, 0);
    m_pSweep = XButton::create(text("saoDang"), this, callfunc_selector(SelectPartnerView::onBtnSaoDang), 0,
                               50, 49, 1, 0);
    if (m_pStart) {
        const engine::Size s = m_pStart->getContentSize();
        // With the anchor in the middle, this puts the button's top right corner on the origin of
        // nodeBtnStart. A button of 100 by 40 has its centre at (-50, -20).
        m_pStart->setPosition(-s.width / 2, -s.height / 2);
        m_pStart->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Both buttons stay off until updateButtons finds enough partners chosen.
        m_pStart->setEnabled(false);
        if (nodeBtnStart) nodeBtnStart->addChild(m_pStart);
        // The sweep button is placed by the start button's width: at 100 wide its centre lies at
        // -180, which leaves a gap of 30 between two buttons of equal width.
        if (m_pSweep) m_pSweep->setPosition(-1.8f * s.width, -s.height / 2);
    }
    if (m_pSweep) {
        m_pSweep->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pSweep->setEnabled(false);
        if (nodeBtnStart) nodeBtnStart->addChild(m_pSweep);
    }
    if (labelStaticCount) {
        // The text is set before the count is placed, since the caption's width depends on it. The
        // total's caption below follows the same order.
        labelStaticCount->setString(text("HadSelected").c_str());
        if (labelCount)
            labelCount->setPositionX(labelStaticCount->getPositionX() +
                                     labelStaticCount->boundingBox().size.width);
    }
    if (labelStaticTotalFighting) {
        labelStaticTotalFighting->setString(text("TotalFighting").c_str());
        if (labelTotalFighting)
            labelTotalFighting->setPositionX(labelStaticTotalFighting->getPositionX() +
                                             labelStaticTotalFighting->boundingBox().size.width -
                                             (onPlatform5() ? 3 : 0));
    }
    if (labelRemark) labelRemark->setString(text("MutilPlayerRemark").c_str());
    if (labelFBName) labelFBName->setString(text("MutilPlayerFB").c_str());
    // The width of the frame is the target to which setBossLogo scales each portrait.
    if (nodeBossLogo) m_bossLogoWidth = nodeBossLogo->getContentSize().width;
    setCount(0, m_needed);
    setTotalFighting(m_totalFighting);
    return true;
}

// Resetting m_askedPage lets page 1 be asked again for a new instance, whatever was asked before.
// With a null ward the view keeps none, and askPage, the start and the sweep then do nothing.
void SelectPartnerView::updateView(TeamWardInfo* ward) {
    m_pWard = ward;
    if (!ward) return;
    setFBName(texts()->getMulBattleName(ward->m_teamWardId));
    m_askedPage = 0;
    askPage(1);
}

void SelectPartnerView::askPage(int page) {
    if (!m_pWard) return;
    // Holds the highest page asked so far, which nextPage compares with the page it is about to
    // ask.
    m_askedPage = std::max(m_askedPage, page);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_pWard->m_teamWardId), "TeamWardId");
    params->setObject(engine::Integer::create(page), "PageNum");
    // A page refused, unanswered or that did not go is asked again, and the list scrolls again.
    request(kInfoRequest, params, callfuncO_selector(SelectPartnerView::onMsgGetInfo),
            {.spinner = true, .failed = callfuncO_selector(SelectPartnerView::onMsgGetInfoRefused)});
}

// On page 1 of 3 with page 1 asked, page 2 is due: 1 is below 3 and 2 is above 1. Once asked, 2 is
// no longer above m_askedPage and further calls stop here. Before the first reply both page
// numbers are 0, so nothing is asked.
void SelectPartnerView::nextPage() {
    // Each page is asked once: a reply that does not move on (or a list that fits the view, whose last
    // row shows with every reload) never asks the same page again.
    if (m_currentPage >= m_lastPage || m_currentPage + 1 <= m_askedPage || isRequestPending()) return;
    if (m_pList) {
        // The list stands still while the page is under way; the reply and the refusal both turn
        // scrolling on again.
        m_pList->setIsScroll(false);
        const engine::Node* content = m_pList->getContainer();
        // The offset counts from the bottom, so adding the content height gives a figure that does
        // not depend on the number of rows. Content 1000 high at offset -600 saves 400; if the
        // next page is 500 high, onMsgGetInfo sets -100, the same distance from the top.
        m_savedDistance = (content ? content->getContentSize().height : 0) + m_pList->getContentOffset().y;
    }
    // Set before the request goes out, so that a failure reported at once would still find the
    // flag and clear it.
    m_nextPage = true;
    askPage(m_currentPage + 1);
}

// The reply is stored in the controller first because everything after reads it from there. Page
// numbers and row count must be in place before reloadData, as its row callbacks compare their
// index with m_rowCount and may call nextPage.
void SelectPartnerView::onMsgGetInfo(engine::Object* reply) {
    keeper()->setSelectPartnerViewInfo(reply);
    SelectPartnerInfo* info = keeper()->getSelectPartnerViewInfo();
    m_canSweep = info->m_canSweep;
    m_lastPage = info->m_maxPage;
    m_currentPage = info->m_pageNum;
    m_rowCount = static_cast<int>(info->m_partners->count());
    if (m_pList) {
        m_pList->setRowNumber(m_rowCount);
        m_pList->reloadData();
        const engine::Node* content = m_pList->getContainer();
        const float height = content ? content->getContentSize().height : 0;
        if (m_nextPage) {
            // Turns the saved distance back into an offset for the new content height. It must
            // follow reloadData, which settles that height.
            m_pList->setContentOffset(engine::Point(0, m_savedDistance - height), false);
            m_nextPage = false;
        } else {
            m_pList->setContentOffset(engine::Point(0, m_pList->getContentSize().height - height), false);
        }
        m_pList->setIsScroll(true);
        m_pList->stopScrolling();
    }
    setCount(getChosenCount(), m_needed);
    setTotalFighting(m_totalFighting);
    setBossFighting(info->m_fighting);
    setBossLogo();
    // Needed after each page, since the reply may change m_canSweep even when the selection stays
    // the same.
    updateButtons();
}

// With page 1 shown and page 2 refused, m_askedPage falls from 2 to 1, so the test in nextPage
// lets page 2 through again. The saved distance is dropped with the flag.
void SelectPartnerView::onMsgGetInfoRefused(engine::Object*) {
    // The page not given is asked again at the next showing of the last row.
    m_askedPage = m_currentPage;
    m_nextPage = false;
    if (m_pList) {
        m_pList->setIsScroll(true);
        m_pList->stopScrolling();
    }
}

// Gives null for a negative index, one past the page or a missing array, and callers rely on that.
// The sign is tested before the cast, which would turn -1 into a huge number. The partner belongs
// to the controller's array, so do not keep the pointer across a page load.
PartnerInfo* SelectPartnerView::partnerAt(int index) const {
    engine::Array* partners = keeper()->getSelectPartnerViewInfo()->m_partners.get();
    return partners && index >= 0 && static_cast<unsigned>(index) < partners->count()
               ? static_cast<PartnerInfo*>(partners->objectAtIndex(static_cast<unsigned>(index)))
               : nullptr;
}

// Sets the row up afresh from the partner and from m_chosen, so a cell used for another candidate
// before carries over neither its tick nor its grey box. Kind 2 gives the disabled row, which
// TableListCellWithSelected answers with a message.
void SelectPartnerView::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* row = cellRowTagged<SelectPartnerListCell>(cell, kCellTag);
    if (!row) return;
    if (PartnerInfo* partner = partnerAt(index)) {
        row->setLogo(partner->m_userIcon);
        row->setLevel(partner->m_userLevel);
        row->setPlayerInfo(partner->m_nickName, partner->m_friendGrade, partner->m_mCoin, partner->m_fighting,
                           partner->m_kind == 1);
        row->setClickCB(this, callfuncO_selector(SelectPartnerView::onBtnCheckBox));
        row->setSelected(isChosen(partner->m_userId));
        row->setEnabled(partner->m_kind != 2);
        // Taps come through the table instead and reach the box by clickCheckBox; a row that also
        // took touches itself could flip the box twice for one tap.
        row->setIsTouchabled(false);
    }
    // Showing the last row is what drives paging: with 10 rows, index 9 asks for more.
    if (index == m_rowCount - 1) nextPage();
}

// An enabled row flips its own box and reports back to onBtnCheckBox, so the selection is not
// touched here.
void SelectPartnerView::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    auto* row = cell ? dynamic_cast<SelectPartnerListCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!row || !partnerAt(index)) return;
    if (row->isEnabled()) return row->clickCheckBox();
    toast("countOfPerDay", {std::to_string(keeper()->getSelectPartnerViewInfo()->m_friendInviteCount)});
}

// The box has already flipped when this is called, so a refused choice has to be unticked again. A
// dictionary without a matching partner changes nothing.
void SelectPartnerView::onBtnCheckBox(engine::Object* object) {
    auto* choice = dynamic_cast<engine::Dictionary*>(object);
    if (!choice) return;
    const int index = ReplyNumber::intOf(choice, "index");
    const bool selected = ReplyNumber::intOf(choice, "isSelected") == 1;
    PartnerInfo* partner = partnerAt(index);
    if (!partner) return;
    // Must come before the count is tested. With one partner needed, 7 chosen on an earlier page
    // and 12 ticked now, 7 is dropped first and 12 is accepted; if 7 is still listed, the count
    // stays at 1 and 12 is refused.
    dropChosenNotShown();
    if (selected && !isChosen(partner->m_userId) && getChosenCount() >= m_needed) {
        toast("TeamFulled");
        engine::TableViewCell* shown = m_pList ? m_pList->cellAtIndex(static_cast<unsigned>(index)) : nullptr;
        // The row is fetched from the table because the dictionary carries just its index; a cell
        // no longer shown has no box to untick.
        if (auto* row =
                shown ? dynamic_cast<SelectPartnerListCell*>(shown->getChildByTag(kCellTag)) : nullptr)
            row->setSelected(false);
        return;
    }
    // A partner already chosen is not added again, as that would count the same power twice.
    if (selected && !isChosen(partner->m_userId)) {
        m_chosen[partner->m_userId] = partner->m_fighting;
        m_totalFighting = ReplyNumber::add(m_totalFighting, partner->m_fighting);
    } else if (!selected) {
        auto it = m_chosen.find(partner->m_userId);
        if (it != m_chosen.end()) {
            // Takes off the power noted at the tick, not the one the partner shows now: a page
            // loaded since may give another figure, and the total would drift.
            m_totalFighting = ReplyNumber::subtract(m_totalFighting, it->second);
            m_chosen.erase(it);
        }
    }
    setCount(getChosenCount(), m_needed);
    setTotalFighting(m_totalFighting);
    updateButtons();
}

// Compares each chosen id with the rows of the current page. With no rows, everything chosen goes.
void SelectPartnerView::dropChosenNotShown() {
    for (auto it = m_chosen.begin(); it != m_chosen.end();) {
        bool shown = false;
        for (int i = 0; i < m_rowCount && !shown; ++i)
            if (PartnerInfo* partner = partnerAt(i)) shown = partner->m_userId == it->first;
        if (shown) {
            ++it;
            continue;
        }
        m_totalFighting = ReplyNumber::subtract(m_totalFighting, it->second);
        // erase returns the next element, so the iterator moves on by itself here and is advanced
        // by hand just for a partner that stays.
        it = m_chosen.erase(it);
    }
}

void SelectPartnerView::updateButtons() {
    const bool full = getChosenCount() >= m_needed;
    if (m_pStart) m_pStart->setEnabled(full);
    if (m_pSweep) m_pSweep->setEnabled(full && m_canSweep >= 1);
}

// The ids come out in ascending order, as the map is sorted by user id, not in the order of the
// ticks.
std::vector<int> SelectPartnerView::chosenUserIds() const {
    std::vector<int> ids;
    for (const auto& [id, fighting] : m_chosen)
        ids.push_back(id);
    return ids;
}

// Shared by the battle and the sweep, which adds its own key to the result. Each call builds a new
// dictionary, so that addition does not reach the battle request.
engine::Dictionary* SelectPartnerView::battleParams() const {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_pWard ? m_pWard->m_teamWardId : 0), "WarId");
    engine::Array* friends = engine::Array::create();
    for (int id : chosenUserIds())
        friends->addObject(engine::Integer::create(id));
    params->setObject(friends, "FriendUserIdList");
    return params;
}

// Puts back the close callback that leaveForBattle removed. In the city there is nowhere to return
// to, so none is added.
void SelectPartnerView::keepWayToCity() {
    if (player()->getCurrScene() != kSceneCity)
        panels()->addCloseViewCallBack(ViewIds::kTeamInstanceSecond, this,
                                       callfuncO_selector(SelectPartnerView::toCheckGotoCity), nullptr);
}

void SelectPartnerView::leaveForBattle() {
    PopUpViewManager* manager = panels();
    // The callbacks go before the battle can close the panels, or closing this one could send the
    // player to the city instead. The flag set below holds back toCheckGotoCity as well.
    manager->removeCloseViewCallBack(ViewIds::kTeamInstanceFirst);
    manager->removeCloseViewCallBack(ViewIds::kTeamInstanceSecond);
    Singleton<BattleGlobal>::instance()->setIsOperationing(true);
    if (m_pStart) m_pStart->setEnabled(false);
}

// The pending test stops a second tap from starting a second login. The lock is set before the
// login is sent, so that a failure finds it in place to undo.
void SelectPartnerView::onBtnStart() {
    if (!m_pWard || getChosenCount() < m_needed || isRequestPending()) return;
    leaveForBattle();
    // A login or a battle request refused, unanswered or not sent gives the start back (onPVMRefused).
    battleLogin(callfuncO_selector(SelectPartnerView::onLoginBattlePVM),
                {.spinner = true, .failed = callfuncO_selector(SelectPartnerView::onPVMRefused)});
}

void SelectPartnerView::onLoginBattlePVM(engine::Object*) {
    // A login answered after its time-out finds the start given back: it leaves for the battle again.
    leaveForBattle();
    // The parameters are built here and not at the tap, so they carry the partners chosen when the
    // login is answered.
    request(kBattleRequest, battleParams(), callfuncO_selector(SelectPartnerView::onGetPVMinfo),
            {.spinner = true, .battle = true, .failed = callfuncO_selector(SelectPartnerView::onPVMRefused)});
}

// Start comes back through updateButtons, not by being switched on outright, so it still depends
// on the number chosen.
void SelectPartnerView::onPVMRefused(engine::Object*) {
    Singleton<BattleGlobal>::instance()->setIsOperationing(false);
    keepWayToCity();
    updateButtons();
}

void SelectPartnerView::onGetPVMinfo(engine::Object* reply) {
    // Entering the battle may take the panels down and let go of this view and the reply. Both are
    // held to the end of the method, because onPVMRefused may still have to run on the view.
    engine::RefPtr<SelectPartnerView> hold(this);
    engine::RefPtr<engine::Object> setup(reply);
    // The attempt is spent only once the server has set up its battle.
    PlayerInfo* player = ::player();
    if (m_pWard)
        player->setActionPoint(ReplyNumber::subtract(player->getActionPoint(), m_pWard->m_actPointNeed));
    // The battle could not be entered, so the panel remains and must be unlocked as after a
    // refusal.
    if (!BattleGlobal::enterBattleOnReply(kBattleServiceSceneTeamInstance, reply, "team instance"))
        onPVMRefused(nullptr);
}

// A sweep needs no battle login, so it goes straight on to the next step.
void SelectPartnerView::onBtnSaoDang() {
    onLoginBattlePVM1(nullptr);
}

void SelectPartnerView::onLoginBattlePVM1(engine::Object*) {
    if (!m_pWard || getChosenCount() < m_needed || m_canSweep < 1) return;
    engine::Dictionary* params = battleParams();
    // The same count sets the request and the cost shown: 3 attempts at 5 action points each give
    // SweepTimes 3 and a cost of 15.
    params->setObject(engine::Integer::create(m_pWard->m_count), "SweepTimes");
    // The campaign's sweep, begun at once for the attempts left with the chosen partners; leaving it
    // comes back to the instance tabs.
    panels()->lay(ViewIds::kBattleSweep,
                  {.operation = kBattleServiceSceneTeamInstance,
                   .first = m_pWard->m_teamWardId,
                   .second = ReplyNumber::multiply(m_pWard->m_actPointNeed, m_pWard->m_count),
                   .obj = params,
                   .third = m_pWard->m_count,
                   .tag = kSweepTag,
                   .under = LayerUnder::Replaced});
}

void SelectPartnerView::setFBName(const std::string& name) {
    if (labelFBName) labelFBName->setString(name.c_str());
}

void SelectPartnerView::setCount(int chosen, int needed) {
    if (labelCount) labelCount->setString((std::to_string(chosen) + "/" + std::to_string(needed)).c_str());
}

void SelectPartnerView::setTotalFighting(int total) {
    if (labelTotalFighting) labelTotalFighting->setString(std::to_string(total).c_str());
}

// Centres the sprite and the number as one line on the x of labelFBName. The text is set first
// because its width counts. With x 200, a sprite 40 wide and a number 60 wide, the line starts at
// 150, the sprite stands at 170 and the number at 190; on platform 5 the sprite is set to 150.
void SelectPartnerView::setBossFighting(int fighting) {
    if (labelBossFighting) labelBossFighting->setString(std::to_string(fighting).c_str());
    if (!spriteBossFight || !labelBossFighting || !labelFBName) return;
    const float w = spriteBossFight->boundingBox().size.width;
    const float t = w + labelBossFighting->boundingBox().size.width;
    const float x = labelFBName->getPositionX();
    if (onPlatform5()) {
        spriteBossFight->setPositionX(x - t / 2);
        labelBossFighting->setPositionX(x - t / 2 + w);
    } else {
        spriteBossFight->setPositionX(x - t / 2 + w / 2);
        labelBossFighting->setPositionX(x - t / 2 + w);
    }
}

void SelectPartnerView::setBossLogo() {
    if (!m_pWard) return;
    const int type = m_pWard->m_generalType;
    if (labelBossName) {
        labelBossName->setString(texts()->getGeneralNameByType(type).c_str());
        // A type without a configuration row keeps the label's present colour.
        if (GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type)) {
            SystemStyle* s = style();
            s->setColor(labelBossName, s->getQualityDefColor(row->getQuality()));
        }
    }
    if (!spriteBossLogo) return;
    // The picture is changed before the width is read, since the scale depends on the new one: 200
    // wide in a frame of 100 gives 0.5. The test for zero guards the division.
    showPicture(spriteBossLogo, Singleton<PathManager>::instance()->getGeneralLogoFile(type, false));
    spriteBossLogo->setVisible(true);
    const float own = spriteBossLogo->getContentSize().width;
    if (own > 0 && m_bossLogoWidth > 0) spriteBossLogo->setScale(m_bossLogoWidth / own);
}

// Runs when the panel closes, and backs out in the city or while a battle is being entered.
void SelectPartnerView::toCheckGotoCity(engine::Object*) {
    if (player()->getCurrScene() == kSceneCity || Singleton<BattleGlobal>::instance()->getIsOperationing())
        return;
    // Removed before the scene change is announced, so that closing the panel during the change
    // does not bring control back here.
    panels()->removeCloseViewCallBack(ViewIds::kTeamInstanceSecond);
    BattleGlobal::restoreMusic();
    unscheduleAllSelectors();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

// The sweep panel hangs on the pop-up layer and not under this view, so it would stay on screen if
// it were not removed by its tag.
void SelectPartnerView::close() {
    if (engine::Layer* layer = global()->getPopupLayer())
        if (engine::Node* sweep = layer->getChildByTag(kSweepTag)) sweep->removeFromParentAndCleanup(true);
    BaseView::close();
}

void SelectPartnerView::returnToInstances() {
    // Going back may close this view, which is held until the call has returned.
    engine::RefPtr<SelectPartnerView> hold(this);
    keeper()->onPanelCBBack();
}
