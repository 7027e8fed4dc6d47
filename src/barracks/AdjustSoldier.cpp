/*
 * Lets the player choose the soldier type a general leads. Opening the panel fills the general's
 * troop from the free soldiers, picks the row of the general's best sort and reports the result;
 * tapping another row changes the type and reports again. The general, the free pool and the
 * soldier records are shared with other panels and change before the server answers, so m_pAgreed
 * keeps the last agreed troop, and a failed request writes it back. Closing the panel leads back
 * to the formation window.
 */
#include "barracks/AdjustSoldier.h"

#include "barracks/AdjustSoldierCell.h"
#include "barracks/BarracksController.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleView.h"
#include "barracks/RowCells.h"
#include "barracks/SoldierInfoTip.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/SoldierBaseCfg.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/SoldierBase.h"
#include "core/model/GeneralModel.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <cstdio>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kVisibleRows = 4;

BarracksController* hub() {
    return Singleton<BarracksController>::instance();
}
} // namespace

// A snapshot of all that a change here can touch: the general's soldier type and count, the free
// pool and the count of each soldier type. It is an engine object so that it can travel as a
// request's data and come back with the reply.
class AdjustSoldier::Troop : public engine::Object {
public:
    int type = 0;
    int taken = 0;
    int free = 0;
    std::vector<std::pair<uint32_t, int>> counts; // every soldier type's count, in the soldier list's order

    // The counts are compared in list order, so two snapshots are equal only if the soldier list
    // kept its order between them.
    bool operator==(const Troop& o) const {
        return type == o.type && taken == o.taken && free == o.free && counts == o.counts;
    }
};

// initView has already changed the general's type and count by the time it returns true, so the
// server is told at once, without waiting for a tap.
AdjustSoldier::AdjustSoldier(int generalType, int buildId) : m_generalType(generalType), m_buildId(buildId) {
    engine::log("m_buildid====%d", buildId);
    if (initView()) informServer();
}

AdjustSoldier::~AdjustSoldier() {
    engine::log("关闭调兵");
}

void AdjustSoldier::showPanel(int generalType, int buildId) {
    // A record that a close of every panel left unrun belongs to a panel that has gone.
    panels()->removeCloseViewCallBack(ViewIds::kAdjustSoldier);
    panels()->open(ViewIds::kAdjustSoldier, {.first = generalType, .second = buildId});
}

int AdjustSoldier::partOfSort(int sort) {
    return GeneralConfigList::JudgeSort(sort);
}

// Part 2 weighs sort 2 against sort 4, any other part sort 1 against sort 3. The higher aptitude
// wins and a tie goes to the lower number: in part 1, aptitudes 3 and 5 give sort 3, while 4 and 4
// give sort 1.
int AdjustSoldier::bestSortOf(int part, int sort1, int sort2, int sort3, int sort4) {
    if (part == 2) return sort2 < sort4 ? 4 : 2;
    return sort1 < sort3 ? 3 : 1;
}

// Pools the led and the free soldiers, fills the general up to capacity and leaves the rest free.
// 300 led and 500 free with room for 600 give {600, 200}; with room for 1000 they give {800, 0}. A
// general over capacity gives soldiers back: 500 led, none free and room for 300 give {300, 200}.
// The sum is made in long long because two large ints could overflow.
std::pair<int, int> AdjustSoldier::share(int taken, int free, int capacity) {
    const long long pool = static_cast<long long>(taken) + free;
    if (pool - capacity > 0) return {capacity, ReplyNumber::saturated(pool - capacity)};
    return {ReplyNumber::saturated(pool), 0};
}

// Looked up afresh on each call and null when the roster has no general of this type, so callers
// check it before use.
GeneralModel* AdjustSoldier::general() const {
    return Singleton<GeneralListModel>::instance()->getGeneralInfoByGeneralType(m_generalType);
}

SoldierBase* AdjustSoldier::getSoldierInfo(int soldierType) const {
    return EmbattleView::getSoldierInfo(soldierType);
}

bool AdjustSoldier::initView() {
    if (!BaseView::init()) return false;
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    m_pCells = Dictionary::create();
    m_pSoldiers = Array::create();
    std::vector<PanelRow> rows = {
        node(m_pListArea, "1"), node(m_pQuality, "2"), node(m_pPortraitFrame, "3"),
        node(m_pPortrait, "4"), node(m_pAdvance, "5"), label(m_pName, "6", nullptr, {16, 26}),
        node(m_pPosition, "7"), node(m_pStar, "8"),
    };
    // Takes the captions, whose text is set once from a language key and not changed later, so
    // their pointers are not kept.
    LabelTTF* unused = nullptr;
    rows.push_back(label(unused, "9", "ArmsProperty", {15, 32}));
    rows.push_back(label(unused, "10", "ArmsShuxing", {15, 32}));
    static const char* const kSorts[] = {"soldierSort1", "soldierSort2", "soldierSort3", "soldierSort4"};
    static const char* const kProps[] = {"soldierlife1", "soldierlife2", "soldierlife3", "soldierlife4"};
    // Each pass adds four nodes whose layout numbers lie four apart: for i = 2 they are "12" (sort
    // caption), "16" (aptitude icon), "20" (property caption) and "24" (property value).
    for (int i = 1; i <= 4; ++i) {
        rows.push_back(label(unused, std::to_string(10 + i), kSorts[i - 1], {15, 26}));
        rows.push_back(node(m_pAptitudes[static_cast<std::size_t>(i - 1)], std::to_string(14 + i)));
        rows.push_back(label(unused, std::to_string(18 + i), kProps[i - 1], {15, 26}));
        rows.push_back(
            label(m_pProps[static_cast<std::size_t>(i - 1)], std::to_string(22 + i), nullptr, {15, 26}));
    }
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    m_pRoot = build({"AdjustSoldier", "AdjustSoldier.ccbi", rows});
    cache->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("dianjiangtai.plist"));
    // Until the server agrees to a troop, a 15103 that fails puts back what the panel found.
    m_pAgreed = troopNow();
    fillCard();
    // Has to follow the snapshot above: it moves soldiers between the pool and the general, and a
    // snapshot taken afterwards would hold the new figures as the ones to go back to.
    fillSoldierNumber();
    GeneralModel* g = general();
    GeneralConfig* cfg = Singleton<GeneralConfigList>::instance()->getGeneralFromType(m_generalType);
    // The part comes from the type the general leads now, so it is read before
    // getIndexbySoldierType below can overwrite that type.
    SoldierBaseCfg* base = g ? hub()->getCfgBySoldiertype(g->getTakeType()) : nullptr;
    m_part = partOfSort(base ? base->getSoldierSort() : 0);
    // Without a configuration there are no aptitudes to compare, and the first sort of the part is
    // used: 2 for part 2, otherwise 1.
    m_bestSort = cfg ? bestSortOf(m_part, cfg->getSoldSort1(), cfg->getSoldSort2(), cfg->getSoldSort3(),
                                  cfg->getSoldSort4())
                     : (m_part == 2 ? 2 : 1);
    RefPtr<Array> offered = hub()->GetAllSoldierPart(m_part);
    if (offered) m_pSoldiers->addObjectsFromArray(offered.get());
    // Needs m_pSoldiers and m_bestSort set. Besides finding the row it may change the general's
    // type, which the constructor then reports.
    m_selected = getIndexbySoldierType(0);
    initTableView();
    guide()->removeNewIndex();
    if (Layer* guide = global()->getGuideLayer()) guide->removeChildByTag(200, true);
    TaskIndexController* task = tasks();
    // The task moves on only when both tags match, 100 and 102; opening the panel at any other
    // step leaves it alone.
    if (task->getNumbyTag("markflag") == 100 && task->getNumbyTag("t_tag") == 102) {
        // From the barracks' own step, closing the formation later points at the task icon.
        if (task->getNumbyTag("BuildId") == 1) task->setFirstTempValue(103);
        task->removeAndUpdate();
    }
    return true;
}

// The frame follows the configured quality, so 3 shows "star_3.png". A type without a
// configuration keeps the frame from the layout.
void AdjustSoldier::setgStar(int generalType) {
    GeneralConfig* cfg = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    if (m_pStar && cfg)
        m_pStar->initWithSpriteFrameName("star_" + std::to_string(cfg->getQuality()) + ".png");
}

void AdjustSoldier::fillCard() {
    GeneralModel* g = general();
    GeneralConfig* cfg = Singleton<GeneralConfigList>::instance()->getGeneralFromType(m_generalType);
    // No general of that type: an empty card.
    if (!cfg || !g) return;
    const int quality = cfg->getQuality();
    if (m_pQuality) {
        // The size is read before the frame changes and set again afterwards, so the border keeps
        // its layout size whatever the new frame measures.
        const Size size = m_pQuality->getPreferredSize();
        if (m_pQuality->initWithSpriteFrameName(PathManager::getPropQualityUnselected(quality),
                                                m_pQuality->getCapInsets()))
            m_pQuality->setPreferredSize(size);
    }
    if (m_pPortrait) {
        // Scales the portrait to the width of its frame: 240 wide in a frame of 120 gives 0.5. The
        // width check in the condition avoids a division by zero.
        const std::string file = Singleton<PathManager>::instance()->getGeneralLogoFile(m_generalType, false);
        if (!file.empty() && m_pPortrait->initWithFile(file) && m_pPortraitFrame &&
            m_pPortrait->getContentSize().width > 0)
            m_pPortrait->setScale(m_pPortraitFrame->getContentSize().width /
                                  m_pPortrait->getContentSize().width);
    }
    setgStar(m_generalType);
    if (m_pPosition)
        m_pPosition->initWithSpriteFrameName("Armsskill" + std::to_string(cfg->getWorkPos()) + ".png");
    const int sorts[] = {cfg->getSoldSort1(), cfg->getSoldSort2(), cfg->getSoldSort3(), cfg->getSoldSort4()};
    for (std::size_t i = 0; i < 4; ++i)
        if (m_pAptitudes[i])
            m_pAptitudes[i]->initWithSpriteFrameName("Armslevel_" + std::to_string(sorts[i]) + ".png");
    // All that follows concerns the name and the advance badge beside it, so a layout without a
    // name label ends here.
    if (!m_pName) return;
    const std::string name = texts()->getGeneralNameByType(m_generalType);
    const int level = g->getGeneralLevel();
    SystemStyle* style = ::style();
    style->setColor(m_pName, style->getQualityDefColor(quality));
    const int advance = g->getAdvanceNum();
    if (advance >= 1 && m_pAdvance) {
        m_pAdvance->setVisible(true);
        m_pAdvance->initWithSpriteFrameName(Singleton<PathManager>::instance()->getAdvanceIcon(advance));
        m_pName->setString((name + "LV." + std::to_string(level)).c_str());
        // Puts the name half a badge width to the right of the badge's position: at x 100 with a
        // width of 40, the name goes to 120.
        m_pName->setPosition(Point(m_pAdvance->getPositionX() + m_pAdvance->getContentSize().width / 2,
                                   m_pAdvance->getPositionY()));
    } else {
        if (m_pAdvance) m_pAdvance->setVisible(false);
        m_pName->setString((name + " LV." + std::to_string(level)).c_str());
    }
}

// Opening the panel tops the general up from the free pool. What is left is written both to the
// hub and to the record of the type now led, so that the two agree. This changes local records
// only; informServer reports it later.
void AdjustSoldier::fillSoldierNumber() {
    GeneralModel* g = general();
    if (!g) return;
    const int capacity = EmbattleView::capacityOf(g);
    SoldierBase* s = getSoldierInfo(g->getTakeType());
    const auto [leading, free] = share(g->getTakeNum(), hub()->getNewRetainSoldieSum(), capacity);
    if (s) s->setsoldierNum(free);
    hub()->setNewRetainSoldieSum(free);
    g->setTakeNum(leading);
    updateLeaderSoldierNum(leading, capacity);
}

// The first row of the best sort wins and its type is given to the general at once. When no row
// matches, or the list is empty, the general keeps its type and the result is 0.
int AdjustSoldier::getIndexbySoldierType(int) {
    GeneralModel* g = general();
    for (unsigned int row = 0; row < m_pSoldiers->count(); ++row) {
        auto* s = static_cast<SoldierBase*>(m_pSoldiers->objectAtIndex(row));
        if (s->getSoldierSort() != m_bestSort) continue;
        if (g) g->setTakeType(static_cast<int>(s->getsoldierType()));
        return static_cast<int>(row);
    }
    return 0;
}

// An earlier table is removed first, so calling this again replaces the list and does not stack a
// second one over it.
void AdjustSoldier::initTableView() {
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (!m_pListArea) return;
    const int n = static_cast<int>(m_pSoldiers->count());
    const Rect frame =
        EmbattleView::listFrameFor(Rect(m_pListArea->getPosition(), m_pListArea->getContentSize()), n);
    // Four rows fill the area: a height of 400 gives rows of 100. A list of four or fewer
    // therefore fits and is not made scrollable below.
    const float rowHeight = m_pListArea->getContentSize().height / kVisibleRows;
    const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    // Over the area's own rectangle: the table is the panel's child, drawn and hit where the area is.
    m_pTable = ZZ_TableView::createTable(frame, Point(offset.x + frame.origin.x, offset.y + frame.origin.y),
                                         kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(n);
    m_pTable->setIsScroll(n > kVisibleRows);
    m_pTable->setRowHight(rowHeight);
    addChild(m_pTable);
    m_pTable->reloadData();
    m_pTable->offsetByIndex(m_selected + 1, false);
}

// Null when no cell is on record for the row, so callers have to check.
AdjustSoldierCell* AdjustSoldier::cellOfRow(int row) const {
    return dynamic_cast<AdjustSoldierCell*>(m_pCells->objectForKey(row));
}

// Fills a cell when the table shows a row. The index is checked against the list first, because
// objectAtIndex takes it as unsigned and a negative one would turn into a huge number.
void AdjustSoldier::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell || index < 0 || index >= static_cast<int>(m_pSoldiers->count())) return;
    auto* record = static_cast<SoldierBase*>(m_pSoldiers->objectAtIndex(static_cast<unsigned int>(index)));
    auto* row = cellRowTagged<AdjustSoldierCell>(cell, kCellTag, index);
    if (!row) return;
    row->updatefreeNumNameLevel(index, record);
    // Type, level and row number are what checkSoldierInfoBack needs to fill and place the tip; it
    // reads them as "1", "2" and "index".
    row->setObjectBack(this, callfuncO_selector(AdjustSoldier::checkSoldierInfoBack),
                       static_cast<int>(record->getsoldierType()),
                       static_cast<int>(record->getsoldierLevel()), index);
    // Set either way, so a cell marked earlier does not keep its mark once another row is chosen.
    row->setIsSelected(index == m_selected);
    rowcells::keepUnderRow(m_pCells.get(), row, index);
}

// Clears every cell on record, then marks the chosen one. A row without a cell gets its mark from
// tableListCellWithShowed when it is shown.
void AdjustSoldier::unselectAllSoldierCell() {
    for (DictElement* entry : *m_pCells)
        if (auto* cell = dynamic_cast<AdjustSoldierCell*>(entry->getObject())) cell->setIsSelected(false);
    if (AdjustSoldierCell* cell = cellOfRow(m_selected)) cell->setIsSelected(true);
}

void AdjustSoldier::TableListCellWithSelected(TableViewCell*, int index) {
    if (index < 0 || index >= static_cast<int>(m_pSoldiers->count())) return;
    auto* record = static_cast<SoldierBase*>(m_pSoldiers->objectAtIndex(static_cast<unsigned int>(index)));
    // Leaves before the selection moves, so tapping such a row changes nothing.
    if (record->getClickFlag() == 1) return;
    m_selected = index;
    unselectAllSoldierCell();
    GeneralModel* g = general();
    if (!g) return;
    // The mark has been refreshed above, but the type is the one already led, so no request goes
    // out.
    if (static_cast<int>(record->getsoldierType()) == g->getTakeType()) {
        engine::log("点到自己不给点了！");
        return;
    }
    // Changed before the server answers; the soldier count stays as it is and is sent with the new
    // type. If the request fails, onTroopFailed puts the agreed type back.
    g->setTakeType(static_cast<int>(record->getsoldierType()));
    informServer();
}

RefPtr<AdjustSoldier::Troop> AdjustSoldier::troopNow() const {
    // adopt takes over the one reference that new gives, so the snapshot goes away with its last
    // RefPtr. Without a general, type and count stay 0 and the rest is still filled.
    auto troop = RefPtr<Troop>::adopt(new Troop());
    if (GeneralModel* g = general()) {
        troop->type = g->getTakeType();
        troop->taken = g->getTakeNum();
    }
    troop->free = hub()->getNewRetainSoldieSum();
    if (Array* list = hub()->getSoldierLevelDic())
        for (Object* item : *list)
            if (auto* s = dynamic_cast<SoldierBase*>(item))
                troop->counts.emplace_back(s->getsoldierType(), s->getsoldierNum());
    return troop;
}

// Writes a snapshot back to the shared records, then moves the mark to match. Without a general
// nothing is written, not even the pool, so the figures cannot end up half restored.
void AdjustSoldier::restore(const Troop& troop) {
    GeneralModel* g = general();
    if (!g) return;
    g->setTakeType(troop.type);
    g->setTakeNum(troop.taken);
    hub()->setNewRetainSoldieSum(troop.free);
    for (const auto& [type, count] : troop.counts)
        if (SoldierBase* s = getSoldierInfo(static_cast<int>(type))) s->setsoldierNum(count);
    m_leading = troop.taken;
    // The row is found again by type, since a snapshot holds no row number. If the list does not
    // offer that type, the mark stays where it was.
    for (unsigned int row = 0; row < m_pSoldiers->count(); ++row)
        if (static_cast<int>(static_cast<SoldierBase*>(m_pSoldiers->objectAtIndex(row))->getsoldierType()) ==
            troop.type)
            m_selected = static_cast<int>(row);
    unselectAllSoldierCell();
}

void AdjustSoldier::informServer() {
    GeneralModel* g = general();
    if (!g) return;
    if (g->getTakeNum() < 0) g->setTakeNum(0);
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(g->getGeneralId()), "GeneralId");
    params->setObject(Integer::create(g->getTakeNum()), "SoldierNum");
    params->setObject(Integer::create(g->getTakeType()), "SoldierType");
    // What is told travels with the request: a late agreement knows what it agreed to.
    request(kSoldierType, params, callfuncO_selector(AdjustSoldier::onChangeSoldierTypeCallBack),
            {.spinner = true,
             .data = troopNow().get(),
             .failed = callfuncO_selector(AdjustSoldier::onTroopFailed)});
}

void AdjustSoldier::onChangeSoldierTypeCallBack(Object* reply) {
    if (!NetReply::accepted(reply)) return;
    // Taken over even while a newer change is pending. If type 3 is agreed while type 5 is on its
    // way and 5 then fails, the panel goes back to 3, not to the troop it opened with.
    if (auto* told = NetReply::dataAs<Troop>(reply)) m_pAgreed = told;
    // Another change is out: its own reply shows the army.
    if (isRequestPending()) return;
    // After the time-out the records went back: the server has them as told after all.
    if (m_pAgreed && !(*troopNow() == *m_pAgreed)) restore(*m_pAgreed);
    Dictionary* body = NetReply::body(reply);
    auto* armies = body ? dynamic_cast<Dictionary*>(body->objectForKey("GeneralArmys")) : nullptr;
    bool shown = false;
    if (armies)
        for (DictElement* entry : *armies) {
            // Empty entries are passed over. With several filled ones, each overwrites the figures
            // before it and the last remains.
            auto* army = dynamic_cast<Dictionary*>(entry->getObject());
            if (!army || !army->count()) continue;
            updatesoldierProp(
                ReplyNumber::intOf(army, "armyLife"), ReplyNumber::intOf(army, "armyInitAttack"),
                ReplyNumber::intOf(army, "armyDefense"), army->valueForKey("armyAttackFre")->floatValue());
            shown = true;
        }
    // Without any army in the reply the figures go to 0, so those of the previous troop do not
    // stay on show.
    if (!shown) updatesoldierProp(0, 0, 0, 0);
}

void AdjustSoldier::onTroopFailed(Object*) {
    // A refusal's message has shown (the request helper's toast).
    if (m_pAgreed) restore(*m_pAgreed);
    // A snapshot does not hold the four figures, so they are cleared rather than restored.
    updatesoldierProp(0, 0, 0, 0);
}

void AdjustSoldier::updatesoldierProp(int life, int attack, int defence, float frequency) {
    showProgress(static_cast<float>(life), m_pProps[0], 1);
    showProgress(static_cast<float>(attack), m_pProps[1], 2);
    showProgress(static_cast<float>(defence), m_pProps[2], 3);
    showProgress(frequency, m_pProps[3], 4);
}

void AdjustSoldier::showProgress(float value, LabelTTF* label, int number) {
    // Room enough for any float: the largest has 39 digits, to which a sign, two decimals and the
    // end mark are added.
    char text[64];
    // Only number 4, the attack frequency, keeps decimals: 1.5 shows as "1.50", while a life of
    // 350 shows as "350".
    std::snprintf(text, sizeof text, number == 4 ? "%0.2f" : "%0.0f", static_cast<double>(value));
    // The text is kept even when the layout has no label for it. Numbers run from 1 to 4, the
    // array from 0 to 3.
    if (number >= 1 && number <= 4) m_props[static_cast<std::size_t>(number - 1)] = text;
    if (label) label->setString(text);
}

void AdjustSoldier::updateLeaderSoldierNum(int leading, int capacity) {
    m_leading = leading;
    m_capacity = capacity;
}

// The pointer is cleared with the removal, because it would otherwise be used again on the next
// touch after the tip has gone.
void AdjustSoldier::closeTip() {
    if (!m_pTip) return;
    m_pTip->removeFromParentAndCleanup(true);
    m_pTip = nullptr;
}

void AdjustSoldier::checkSoldierInfoBack(Object* info) {
    // Done before the payload is checked, so there is never more than one tip and a bad payload
    // still closes the old one.
    closeTip();
    auto* d = dynamic_cast<Dictionary*>(info);
    if (!d) return;
    const int type = ReplyNumber::intOf(d, "1");
    const int level = ReplyNumber::intOf(d, "2");
    const int row = ReplyNumber::intOf(d, "index");
    const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    // Turns the given position into the panel's own coordinates by taking off the panel's offset:
    // x 500 with an offset of 120 becomes 380.
    const Point at(d->valueForKey("x")->floatValue() - offset.x,
                   d->valueForKey("y")->floatValue() - offset.y);
    m_pTip = SoldierInfoTip::create();
    if (!m_pTip) return;
    m_pTip->ignoreAnchorPointForPosition(false);
    // Rows 2 and 3, counted from 0, hang the tip by its bottom right corner so that it opens
    // upwards; other rows use the top right corner and open downwards. The anchor counts only
    // because ignoring it was switched off above.
    m_pTip->setAnchorPoint(row == 2 || row == 3 ? Point(1, 0) : Point(1, 1));
    m_pTip->setPosition(at);
    addChild(m_pTip);
    m_pTip->setInfo(type, level);
}

void AdjustSoldier::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// A touch that reaches the panel closes the tip. Returning false leaves the touch unclaimed, so it
// can go on to others.
bool AdjustSoldier::ccTouchBegan(Touch*, Event*) {
    closeTip();
    return false;
}

void AdjustSoldier::reopenWindow(Object*) {
    // The formation window may already be open again by the time this runs, and a second one is
    // not wanted.
    if (panels()->getPanelById(ViewIds::kEmbattle)) return;
    // The city hub rebuilds the window from the roster already loaded.
    cityPort().openSelectSoilder();
}

void AdjustSoldier::backtoembattleView() {
    // Set before the panel closes, because close() reads it to decide whether to leave a record
    // for reopenWindow.
    m_returning = true;
    engine::log("AdjustSoldier==%d", m_buildId);
    const int buildId = m_buildId;
    // Keeps the panel alive until this method ends, even if closing drops its last other
    // reference.
    RefPtr<AdjustSoldier> hold(this);
    closePanel();
    // The roster holds what this panel changed: nothing is asked again.
    EmbattleView::showFromRoster(buildId, 0);
}

// The formation window comes back in one of two ways, not both: backtoembattleView opens it
// directly, and any other close leaves a record that runs reopenWindow.
void AdjustSoldier::close() {
    BaseView::close();
    PopUpViewManager* manager = panels();
    // Closed by id, the manager runs this record once the frame has gone. Closing every panel at once
    // has already dropped the records and runs none, so the window stays closed; the record left behind
    // is dropped when the next one opens.
    if (m_returning)
        manager->removeCloseViewCallBack(ViewIds::kAdjustSoldier);
    else
        manager->addCloseViewCallBack(ViewIds::kAdjustSoldier, this,
                                      callfuncO_selector(AdjustSoldier::reopenWindow), nullptr);
}
