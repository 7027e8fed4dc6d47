/*
 * Shows the battle modes as a two-row grid of entries, scrolling sideways, and sends a tap on one
 * to that mode's panel, request or event. onUpdataEntryState rebuilds the entries from the
 * configured modes and the player's state, then reloads the table; its callbacks fill the columns
 * and turn a touch into a column and row for toClickEntry. A timer counts the cooldowns down
 * between rebuilds. The siege and rank roads pass through server replies, which come back to this
 * page before going on. The guide's pointers rely on the columns the table has already shown, so
 * newTaskindex is of use only after the table has been filled.
 */
#include "campaign/FightPanel.h"

#include "arena/ArenaViewIds.h"
#include "boss/BossViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "campaign/CampaignViewIds.h"
#include "campaign/FightPanelCell.h"
#include "campaign/FightPanelCow.h"
#include "campaign/FightPanelModel.h"
#include "city/CityViewIds.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/RankFightModel.h"
#include "core/views/CommonFunc.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "tower/MushoudenController.h"
#include "tower/TowerViewIds.h"
#include "ui/CellRow.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/model/WarCostInfo.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
// Mode ids as WarCostInfo::getType gives them. They also end the text key of an entry's label:
// mode 3 reads "statusBarBtnLabel3".
constexpr int kCampaign = 1;
constexpr int kSiege = 2;
constexpr int kRank = 3;
constexpr int kTeam = 4;
constexpr int kWorldBoss = 5;
constexpr int kHeroTower = 6;
constexpr int kPacification = 8;
constexpr int kVassals = 101;
// Showing a column and handling a tap on it both find the row holder by this tag, so the two must
// use the same value.
constexpr int kCowTag = 9999;
constexpr int kTaskHandTag = 201;
constexpr int kPacificationLevel = 15;

int serverTime() {
    return Singleton<TimerManager>::instance()->getServerTime();
}
// Where a node stands on the screen (its position in its parent's space, in world space).
engine::Point worldOf(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
// Takes the difference of two times in 64 bits and limits it to the int range, so an end time of 0
// or a very distant one cannot wrap round into a false cooldown.
int clampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}
} // namespace

FightPanel::FightPanel()
    : m_modes{kCampaign, kSiege, kRank, kTeam, kWorldBoss, kHeroTower, kPacification, kVassals} {
    initView();
}

// The timer is known by this object and the selector together, so the pair must match the one
// registered in onUpdataEntryState.
FightPanel::~FightPanel() {
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(this,
                                                                 callfuncO_selector(FightPanel::cdTimer));
}

// Two entries share a column, rounded up, with four columns at least: 5 entries give 4 columns, 8
// give 4, 9 give 5. A negative count is taken as 0.
int FightPanel::columnsFor(int entries) {
    return std::max(4, (std::max(entries, 0) + 1) / 2);
}

// Binds the layout's tagged nodes to the members and puts the table into the grid frame. When it
// fails the table stays null, which is why the other methods test m_pTable before using it.
bool FightPanel::initView() {
    if (!BaseView::init()) return false;
    m_pRoot =
        build({"FightPanel",
               "FightPanel.ccbi",
               {label(m_pActionLabel, "0", nullptr, {16, 28}), node(m_pGridFrame, "1"),
                label(m_pActionCaption, "2", "actionPointLabel", {16, 26}), node(m_pColumnWidth, "4")}});
    if (!m_pRoot) {
        // The framed page size without its layout.
        setContentSize(engine::Size(800, 480));
        return false;
    }
    if (m_pGridFrame) {
        const engine::Size size = m_pGridFrame->getContentSize();
        const engine::Point at =
            panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pGridFrame->getPosition();
        m_pTable = ZZ_TableView::createTableView(engine::Rect(0, 0, size.width, size.height), at, 1,
                                                 engine::kScrollViewDirectionHorizontal,
                                                 engine::kTableViewFillTopDown);
        if (m_pTable) {
            // The table scrolls horizontally, so its "row height" is the width of one column.
            // Without the measuring node a quarter of the frame is used, which fits the minimum of
            // four columns.
            m_pTable->setRowHight(m_pColumnWidth ? m_pColumnWidth->getContentSize().width : size.width / 4);
            m_pGridFrame->addChild(m_pTable);
        }
    }
    return true;
}

// The catalog's reload callback for this page, run when its tab is chosen.
void FightPanel::toUpdataEntryState(engine::Object*) {
    ++m_entryUpdates;
    onUpdataEntryState(nullptr);
}

// The pointers are borrowed from m_entries and must not be kept past the next onUpdataEntryState,
// which clears that list.
std::vector<FightPanelModel*> FightPanel::entryList() const {
    std::vector<FightPanelModel*> out;
    for (const auto& e : m_entries)
        out.push_back(e.get());
    return out;
}

// Starts from an empty list each time, so entries taken from an earlier list are out of date
// afterwards. The order of the rows becomes the order of the grid, and toClickEntry and
// seachFameBattle both count on it.
void FightPanel::onUpdataEntryState(engine::Object*) {
    m_entries.clear();
    if (m_pActionLabel)
        m_pActionLabel->setString(text("trainNumLabel", {std::to_string(player()->getActionPoint()),
                                                         std::to_string(player()->getActionPointLimit())})
                                      .c_str());
    engine::Array* rows = global()->getWarInfoCgf(m_modes);
    const int now = serverTime();
    for (engine::Object* o : *rows) {
        auto* info = dynamic_cast<WarCostInfo*>(o);
        if (!info) continue;
        const int mode = info->getType();
        FightPanelModel* entry = FightPanelModel::create();
        entry->setEntryLable(text("statusBarBtnLabel" + std::to_string(mode)));
        entry->setFightType(mode);
        entry->setOpenLevel(info->getOpenLevel());
        entry->setRemainTimes(-1);
        if (mode == kSiege) {
            // The stored value is the server time at which the cooldown ends; the entry holds what
            // is left. An end of 1000 at time 940 gives 60, and an end already past gives a
            // negative number, which counts as no cooldown because the tests ask for more than 0.
            entry->setCdValue(clampToInt(static_cast<long long>(global()->getCastleCdValue()) - now));
            entry->setRemainTimes(global()->getCastleTimesValue());
        } else if (mode == kRank) {
            entry->setCdValue(clampToInt(static_cast<long long>(global()->getArmsCdValue()) - now));
            // This cooldown is shown only from level 15 on and while getPingLuanFight is 0;
            // otherwise the entry's value is not set here.
            entry->setRemainTimes(global()->getArmsTimesValue());
        } else if (mode == kPacification && player()->getLevel() >= kPacificationLevel &&
                   player()->getPingLuanFight() == 0) {
            entry->setCdValue(clampToInt(static_cast<long long>(player()->getPingLuanCD()) - now));
        }
        m_entries.emplace_back(entry);
        // One timer serves the whole page. m_bTicking keeps later rebuilds, or a second entry with
        // a cooldown, from registering it again.
        if (entry->getCdValue() > 0 && !m_bTicking) {
            Singleton<TimerManager>::instance()->addTimerObjectForKey(
                this, callfuncO_selector(FightPanel::cdTimer));
            m_bTicking = true;
        }
    }
    // The array comes with a reference owned by the caller, given back here once the rows have
    // been read; seachFameBattle does the same.
    rows->release();
    m_columns = columnsFor(static_cast<int>(m_entries.size()));
    // The count and the delegate must be in place before reloadData, which asks for the cells. Up
    // to 8 entries fit in four columns and stand still; a ninth makes a fifth column and turns
    // scrolling on.
    if (m_pTable) {
        m_pTable->setRowNumber(m_columns);
        m_pTable->setDelegate(this);
        m_pTable->setIsScroll(m_columns > 4);
        m_pTable->reloadData();
    }
}

// Searches from the end, so if a mode occurred twice the later entry would be returned. Null when
// the mode is not in the list.
FightPanelModel* FightPanel::getFightPanelModel(int mode) const {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if ((*it)->getFightType() == mode) return it->get();
    return nullptr;
}

void FightPanel::tableListCellWithShowed(engine::TableViewCell* cell, int column, bool) {
    if (!cell) return;
    FightPanelCow* cow = cellRowTagged<FightPanelCow>(cell, kCowTag, 0);
    if (!cow) return;
    // Each holder is recorded once, in the order of first showing. getCellLogoByindex uses that
    // order as the column number.
    if (std::find(m_cows.begin(), m_cows.end(), cow) == m_cows.end()) m_cows.push_back(cow);
    cow->updataCowInfo(column, entryList(), m_columns);
    if (tasks()->getNumbyTag("markflag") == 102) removeChildByTag(kTaskHandTag, true);
}

// The table reports only the column, so the row is found from the height of the touch within the
// holder. Hidden cells are passed over, which keeps an unfilled place from reacting.
void FightPanel::TableListCellWithSelected(engine::TableViewCell* cell, int column) {
    Singleton<MusicController>::instance()->playEffect(22);
    guide()->removeClipAndNewindexCell();
    tasks()->removeTaskHand();
    auto* cow = cell ? dynamic_cast<FightPanelCow*>(cell->getChildByTag(kCowTag)) : nullptr;
    if (!cow || !m_pTable) return;
    engine::Node* container = m_pTable->getContainer();
    engine::Node* view = container ? container->getParent() : nullptr;
    const engine::Point touch = m_pTable->getTouchPos();
    // The touch is taken in the space of the container's parent, so it goes through world space to
    // reach the holder's own space, where the cells' positions are given.
    const engine::Point local = cow->convertToNodeSpace(view ? view->convertToWorldSpace(touch) : touch);
    for (int row = 0; row < 2; ++row) {
        FightPanelCell* entry = cow->getCell(row);
        if (!entry || !entry->isVisible()) continue;
        const engine::Point origin = entry->getPosition();
        const float height = entry->getContentSize().height;
        // Both edges count as inside, and the first match ends the loop, so a touch on a shared
        // edge goes to row 0.
        if (local.y >= origin.y && local.y <= origin.y + height) {
            if (guide()->getNewTaskProcessid() == 9) guide()->removeClipAndNewindexCell();
            toClickEntry(column, row);
            break;
        }
    }
    if (tasks()->getNumbyTag("markflag") == 102) removeChildByTag(kTaskHandTag, true);
}

void FightPanel::closeHub() {
    panels()->close(ViewIds::kBattleEntry);
}

// The grid is filled row by row: with 4 columns, column 2 of row 1 is index 2 + 1 * 4 = 6, the
// seventh entry. An index outside the list does nothing. The reply handlers of the siege also call
// this to repeat the remembered tap.
void FightPanel::toClickEntry(int column, int row) {
    const long long index = static_cast<long long>(column) + static_cast<long long>(row) * m_columns;
    if (index < 0 || index >= static_cast<long long>(m_entries.size())) return;
    FightPanelModel* entry = m_entries[static_cast<size_t>(index)].get();
    const int mode = entry->getFightType();
    // During this part of the guide only the campaign entry answers, and choosing it takes the
    // guide's pointer away.
    if (texts()->isNewIndex("hand3", "hand4")) {
        if (mode != kCampaign) return;
        guide()->removeNewIndex();
    }
    // closeHub closes the window this page stands in, which may drop the last reference to it. The
    // hold keeps the object alive until the method returns.
    engine::RefPtr<FightPanel> hold(this);
    const bool locked = player()->getLevel() < entry->getOpenLevel();
    const std::string level = std::to_string(entry->getOpenLevel());
    switch (mode) {
    case kCampaign: {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(1), "mapId");
        params->setObject(engine::Integer::create(1), "storyId");
        params->setObject(engine::Integer::create(1), "campaignModel");
        closeHub();
        // The first argument is handed on as the return argument and the dictionary as the map's
        // data. As it has no "hideReturn", the map's return leads back to the battle entry.
        panels()->open(ViewIds::kWorldMap, PanelArgs{0, ViewIds::kBattleEntry, 0, params});
        return;
    }
    case kSiege:
        if (locked) return toast("snatchopen", {level});
        if (entry->getCdValue() > 0) {
            // Remembered so that onSpeedUpSiege can repeat this tap once the cooldown has been
            // paid off.
            m_clickedColumn = column;
            m_clickedRow = row;
            WarCostInfo* cost = global()->getWarCostInfoByType(kSiege);
            const int price = global()->getGoldPrice(static_cast<float>(cost ? cost->getSpeedUpCost() : 0));
            panels()->showPayGoldMsg(price, this, callfunc_selector(FightPanel::speedUpSiege), nullptr,
                                     text("speedUpSiegeTip"), MessagePrompt::kPayGold);
            return;
        }
        if (player()->getLevel() < player()->getFightLevel())
            return toast("noGongChengTip", {std::to_string(player()->getFightLevel())});
        return clickOkButton();
    case kRank:
        if (locked) return toast("snatchopen", {level});
        // The arena opens only from the reply, so the battle window stays up until then.
        request(kRankInfoType, nullptr, callfuncO_selector(FightPanel::onGetRankFightInfo),
                {.spinner = true});
        return;
    case kTeam:
        if (locked) return toast("snatchopen", {level});
        closeHub();
        Singleton<MushoudenController>::instance()->enter(false);
        return;
    case kWorldBoss:
        // While the boss is open, an event leads into its room and this method leaves the battle
        // window alone; otherwise the window gives way to the boss page.
        if (global()->getWorldBossIsOpen()) {
            GameEventListener::shareGameEventListener()->dispatcherEvent("ENTER_WORLD_BOSS_ROOM", nullptr);
            return;
        }
        closeHub();
        panels()->open(ViewIds::kWorldBoss);
        return;
    case kHeroTower:
        if (locked) return toast("openLevel", {text("herobattle"), level});
        closeHub();
        panels()->open(ViewIds::kHeroTower, PanelArgs{.first = 1});
        return;
    case kPacification:
        closeHub();
        panels()->open(ViewIds::kLimitTimeWar);
        return;
    case kVassals: {
        // Both pages for building 1; a task of the vassals names its tab (counted from 1).
        TaskIndexController* task = tasks();
        const int tab = task->getNumbyTag("tabtag");
        // All the conditions must hold for the task's tab to be used: a "tabtag" of 3 then opens
        // tab 2 counted from 0. In other cases the first tab opens.
        const bool named =
            task->getNumbyTag("markflag") == 102 && task->getNumbyTag("t_tag") == kVassals && tab >= 1;
        closeHub();
        panels()->open(ViewIds::kMyVassal, PanelArgs{.first = 1, .second = named ? tab - 1 : 0});
        return;
    }
    default:
        return;
    }
}

// The last step of a siege tap, reached without a cooldown. A missing cost row counts as a cost of
// 0 action points.
void FightPanel::clickOkButton() {
    WarCostInfo* cost = global()->getWarCostInfoByType(kSiege);
    if (player()->getActionPoint() < (cost ? cost->getExpendActionPow() : 0))
        return toast("xingdonglibugouTip0");
    // Keeps a second call from opening the siege again; onLoginBattlePVC lifts the block.
    if (m_bSiegeOpened) return;
    // The flag below is written after the window has closed, so this object has to outlive
    // closeHub.
    engine::RefPtr<FightPanel> hold(this);
    closeHub();
    panels()->open(ViewIds::kSiegeAttack);
    m_bSiegeOpened = true;
}

// Runs when the payment prompt is confirmed. The action points are checked before the request, so
// no gold goes on a siege the player could not then begin.
void FightPanel::speedUpSiege() {
    WarCostInfo* cost = global()->getWarCostInfoByType(kSiege);
    if (player()->getActionPoint() < (cost ? cost->getExpendActionPow() : 0))
        return toast("xingdonglibugouTip0");
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(2), "CdType");
    request(kSpeedUpType, params, callfuncO_selector(FightPanel::onSpeedUpSiege), {.stores = true});
}

void FightPanel::onSpeedUpSiege(engine::Object*) {
    WarCostInfo* cost = global()->getWarCostInfoByType(kSiege);
    player()->setGoldSub(global()->getGoldPrice(static_cast<float>(cost ? cost->getSpeedUpCost() : 0)));
    // Cleared in both places: the shared value so that the next rebuild does not bring the
    // cooldown back, the entry so that the repeated tap below passes the cooldown test.
    global()->setCastleCdValue(0);
    if (FightPanelModel* siege = getFightPanelModel(kSiege)) siege->setCdValue(0);
    // The payment is booked even if the page has left the stage; only the repeated tap is dropped
    // then.
    if (isRunning()) toClickEntry(m_clickedColumn, m_clickedRow);
}

// The model is filled before the arena opens, and also when this page is no longer running, in
// which case nothing is opened.
void FightPanel::onGetRankFightInfo(engine::Object* reply) {
    Singleton<RankFightModel>::instance()->getModelInfo(reply);
    if (isRunning()) initRankFightView();
}

void FightPanel::initRankFightView() {
    engine::RefPtr<FightPanel> hold(this);
    closeHub();
    // The arena's window on its arena page, the store inside the frame (second 1); its return comes
    // back to the battle window.
    panels()->open(ViewIds::kPlayPorce, PanelArgs{.second = 1, .returnViewId = ViewIds::kBattleEntry});
}

void FightPanel::toBuySiegeTimes() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(2), "CdType");
    request(kBuySiegeTimesType, params, callfuncO_selector(FightPanel::onBuySiegeTimes), {.stores = true});
}

// Without a cost row neither gold nor attempts change. Otherwise the price is taken off, the entry
// gets the count from the cost row, and the remembered tap is repeated, meeting the same level and
// cooldown tests as before.
void FightPanel::onBuySiegeTimes(engine::Object*) {
    WarCostInfo* cost = global()->getWarCostInfoByType(kSiege);
    if (!cost) return;
    player()->setGoldSub(global()->getGoldPrice(static_cast<float>(cost->getBuyCost())));
    if (FightPanelModel* siege = getFightPanelModel(kSiege)) siege->setRemainTimes(cost->getPreBuyCount());
    if (isRunning()) toClickEntry(m_clickedColumn, m_clickedRow);
}

void FightPanel::speedUpRob() {
    request(kSpeedUpRobType, nullptr, callfuncO_selector(FightPanel::onSpeedUpRob));
}

void FightPanel::enterPVPScene(engine::Object* object) {
    CJsonPrintObject::Print(object);
}

void FightPanel::onLoginBattlePVC(engine::Object* reply) {
    // Lifted whatever the result, so that after a refusal the siege can be opened again.
    m_bSiegeOpened = false;
    if (NetReply::succeeded(reply)) {
        engine::RefPtr<engine::Dictionary> params(engine::Dictionary::create());
        params->setObject(engine::Integer::create(0), "targetUserId");
        params->setObject(engine::Integer::create(0), "targetServerId");
        params->setObject(engine::Integer::create(1), "fromType");
        cityPort().enterBattlePVCScene(params.get());
        return;
    }
    // Of the unsuccessful replies only flag 2 is handled, by dropping the spinner and showing the
    // server's message.
    if (NetReply::flagOf(reply) != 2) return;
    releaseSpinner();
    if (auto* dict = dynamic_cast<engine::Dictionary*>(reply)) CommonFunc::showErrorMessage(dict);
}

// Each tick takes one off every cooldown still running and stops at 0, without asking for the
// server time again. The event goes out on every tick, even when no cooldown is left.
void FightPanel::cdTimer(engine::Object*) {
    for (const auto& e : m_entries)
        if (e->getCdValue() > 0) e->setCdValue(e->getCdValue() - 1);
    GameEventListener::shareGameEventListener()->dispatcherEvent("UPDATA_FIGHT_CD", nullptr);
}

void FightPanel::close() {
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(this,
                                                                 callfuncO_selector(FightPanel::cdTimer));
    // Without this reset a later onUpdataEntryState would believe the timer still registered and
    // the cooldowns would stand still.
    m_bTicking = false;
}

// Gives the position counted from 1, or 0 when the mode is absent. Rows of another type are
// skipped just as in onUpdataEntryState, so position p belongs to entry p - 1.
int FightPanel::seachFameBattle(int mode) const {
    engine::Array* rows = global()->getWarInfoCgf(m_modes);
    int position = 0;
    int at = 0;
    for (engine::Object* o : *rows) {
        auto* info = dynamic_cast<WarCostInfo*>(o);
        if (!info) continue;
        ++at;
        if (info->getType() == mode) {
            position = at;
            break;
        }
    }
    rows->release();
    return position;
}

engine::Node* FightPanel::getCellLogoByindex(int mode) {
    // Scrolling is stopped so that the icon stays where the guide points; the next
    // onUpdataEntryState sets it anew.
    if (m_pTable) m_pTable->setIsScroll(false);
    const int p = seachFameBattle(mode);
    if (p < 1) return nullptr;
    // Positions 1-4 are the first row of columns 1-4, later ones the second row from column 1.
    const int row = p <= 4 ? 0 : 1;
    // Position 6 gives row 1 and column 1. This holds for a grid of four columns, which columnsFor
    // gives for up to eight entries.
    const std::size_t column = static_cast<std::size_t>(p <= 4 ? p - 1 : p - 5);
    // A column the table has not shown yet has no holder, so there is no icon to point at.
    if (column >= m_cows.size()) return nullptr;
    FightPanelCell* cell = m_cows[column]->getCell(row);
    return cell ? cell->getIcon() : nullptr;
}

// Called by the catalog once the page is shown. The pointer can come from a task (mark flag 102)
// or from guide steps 3 and 9; where the icon cannot be found, nothing is pointed at.
void FightPanel::newTaskindex() {
    ++m_guideCalls;
    NewIndexController* guide = ::guide();
    TaskIndexController* task = tasks();
    // The guide draws in screen coordinates, so the icon's position is converted to world space
    // first.
    auto pointAt = [guide](engine::Node* icon, int kind, int tip) {
        guide->CreateClipNewindexCell(worldOf(icon), icon->getContentSize(), kind, tip, 0);
    };
    if (task->getNumbyTag("markflag") == 102) {
        removeChildByTag(kTaskHandTag, true);
        const int mode = task->getNumbyTag("t_tag");
        engine::Node* icon = mode > 0 ? getCellLogoByindex(mode) : nullptr;
        if (icon) {
            // The level is tested first: below level 6 each mode gets the same clipped pointer,
            // and the rank mode's own tip appears only from level 6 on. The remaining modes get
            // the task's hand instead.
            if (player()->getLevel() < 6)
                pointAt(icon, 6, 24);
            else if (mode == kRank)
                pointAt(icon, 2, 80);
            else
                task->setBuildOtBattleItemPos(2, worldOf(icon), 102, nullptr);
        }
    }
    if (guide->getNewTaskProcessid() == 3)
        if (engine::Node* icon = getCellLogoByindex(kCampaign)) pointAt(icon, 6, 24);
    if (guide->getNewTaskProcessid() == 9)
        if (engine::Node* icon = getCellLogoByindex(kPacification)) pointAt(icon, 2, 74);
}
