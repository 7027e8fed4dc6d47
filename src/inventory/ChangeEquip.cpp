/*
 * Runs the equipment panel: a strip of generals, a grid of owned pieces, and slots and stat bars
 * for the current general. m_current picks him from m_pGenerals, and updateprop copies what he
 * wears into the slot records and cells. Touching a slot or a bag entry opens a tip whose handler
 * sends a take-off or put-on request with a memo of general, part and piece. The reply changes the
 * models by that memo, then rebuilds the bag and grid. refresh draws from the models, but asks the
 * server first when the panel's bag is empty.
 */
#include "inventory/ChangeEquip.h"

#include "config/EquipConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GeneralLimitConfig.h"
#include "config/GoodsConfig.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "core/views/ShopTip.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "generals/FightPower.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "inventory/BagGridTables.h"
#include "inventory/EquipForgeTip.h"
#include "inventory/InventoryViewIds.h"
#include "inventory/model/EquipGridOrder.h"
#include "inventory/model/EquipPosModel.h"
#include "inventory/model/EquipReplyReader.h"
#include "inventory/views/ChangeEquipCell.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "smithy/SmithyViewIds.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace engine;

namespace {
constexpr int kEquipKind = 1;
constexpr int kGuideBuildType = 18;
constexpr int kPutOnSound = 26;
// Base of the tags given to the stat bars: rows 1 to 4 become tags 101 to 104 in the property
// layer.
constexpr int kStatTag = 100;
// Same order as the value and limit arrays in showStatsOf: force, wit, leader, speed. The index
// ties a text to its number.
constexpr const char* kStatKeys[4] = {"mForceLabel", "mWitLabel", "mLeaderLabel", "mSpeedLabel"};

EquipListModel* equips() {
    return Singleton<EquipListModel>::instance();
}
EquipConfig* rowOf(int type) {
    return goods()->getEquipCfgByType(static_cast<unsigned int>(type));
}
Dictionary* ids(int generalId, int equipId) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(generalId), "GeneralId");
    params->setObject(Integer::create(equipId), "EquipId");
    return params;
}
// Both conditions must hold; the guide steps of this panel are skipped otherwise.
bool guideOnEquipment() {
    TaskIndexController* guide = tasks();
    return guide->getNumbyTag("markflag") == 0 && guide->getbuildType() == kGuideBuildType;
}
} // namespace

ChangeEquip* ChangeEquip::create(long buildingId) {
    return engine::create<ChangeEquip>(&ChangeEquip::initView, buildingId);
}

// A reply without a body changes nothing. Otherwise the bag is stored first and the generals from
// the same body after it.
void ChangeEquip::storeBagReply(Object* reply) {
    if (Dictionary* body = NetReply::body(reply)) {
        bag()->setBackPackListInfo(body);
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<Array*>(body->objectForKey("Generals")));
    }
}

ChangeEquip::~ChangeEquip() {
    // Fight power is refreshed once, when the panel goes away, and not after each piece put on or
    // taken off.
    FightPower::refresh();
}

bool ChangeEquip::initView(long buildingId) {
    if (!BaseView::init()) return false;
    m_buildingId = buildingId;
    // Starts empty on purpose: refresh takes an empty bag as the sign to ask the server.
    m_pBag = Array::create();
    Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    // A missing list is replaced by an empty array here and wherever the list is read again, so
    // m_pGenerals->count() needs no null check.
    m_pGenerals = all ? all : Array::create();
    m_pRoot = build({"ChangeEquip",
                     "equipView.ccbi",
                     {
                         label(m_pName, "0", nullptr, {18, 32}),
                         node(m_pEquipLayer, "1"),
                         node(m_pGeneralHead, "2"),
                         node(m_pGeneralLayer, "3"),
                         node(m_pBagLayer, "4"),
                         node(m_pPropLayer, "5"),
                         node(m_pStrengthNode, "6"),
                         node(m_pStar, "7"),
                         node(m_pLevelFont, "9"),
                         node(m_pSmallLv, "10"),
                         node(m_pAdvance, "11"),
                         node(m_pPosition, "50"),
                         nodes(m_slotLayers, "1/", 1),
                         labels(m_statLabels, "5/", 1, {16, 41}),
                         nodes(m_statNodes, "5/", 5),
                     }});
    if (!m_pRoot) return false;
    m_pRoot->setTag(101);
    m_pStrengthBtn = XButton::create(text("strengthenLable"), this,
                                     callfunc_selector(ChangeEquip::gotoStrength), 0, 50, 37, 3, 0);
    if (m_pStrengthBtn) {
        // Makes the anchor count for the position, so the button's lower left corner lands on the
        // point of the strength node.
        m_pStrengthBtn->ignoreAnchorPointForPosition(false);
        m_pStrengthBtn->setAnchorPoint(Point(0, 0));
        if (m_pStrengthNode) m_pStrengthBtn->setPosition(m_pStrengthNode->getPosition());
        m_pRoot->addChild(m_pStrengthBtn, 1);
    }
    // Handed to the put-on and take-off requests through lockedWith.
    m_pShield = ShieldingLayer::create();
    if (m_pShield) addChild(m_pShield);
    if (m_pGeneralHead) m_pGeneralHead->setScale(0.7f);
    // Recorded before updateNamelv first runs, so each later refresh passes the same starting
    // point and not one left by the previous refresh.
    if (m_pName) m_namePosition = m_pName->getPosition();
    // The records have to exist before anything is drawn or touched: updateprop, selectGeneral and
    // ccTouchBegan use them without a null check.
    setPosInfo();
    Changerefresh(buildingId);
    PanelTouch::follow(this);
    setTouchEnabled(true);
    return true;
}

void ChangeEquip::setPosInfo() {
    // One record per slot, created once and then cleared or refilled in place. toChangeEquip
    // relies on this when it finds the part by comparing pointers.
    for (auto& slot : m_slots)
        slot = EquipPosModel::create();
}

void ChangeEquip::Changerefresh(long buildingId) {
    // There is no break, so the last match wins: generals at indexes 2 and 5 in this building give
    // 5. With no match m_current stays as it was.
    for (int i = 0; i < static_cast<int>(m_pGenerals->count()); ++i)
        if (auto* g = dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(i))))
            if (g->getLocation() == buildingId) m_current = i;
    m_viewOffset = panels()->getTargetRelativeViewOffset(getContentSize());
    // refresh reads this index back and lets it replace m_current; without this line the general
    // chosen above would be lost there.
    player()->setGeneralCurIndex(m_current);
}

GeneralModel* ChangeEquip::getCurrentGeneral() const {
    // Covers an empty roster and an index left over from a longer list. Callers treat null as
    // nobody being shown.
    if (m_current < 0 || m_current >= static_cast<int>(m_pGenerals->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(m_current)));
}

EquipPosModel* ChangeEquip::getSlot(int index) const {
    return index >= 0 && index < kSlots ? m_slots[static_cast<size_t>(index)].get() : nullptr;
}

ChangeEquipCell* ChangeEquip::getequipcell(int index) const {
    return index >= 0 && index < kSlots ? m_cells[static_cast<size_t>(index)] : nullptr;
}

void ChangeEquip::setequipcell(int index, ChangeEquipCell* cell) {
    if (index >= 0 && index < kSlots) m_cells[static_cast<size_t>(index)] = cell;
}

namespace {
// N comes from the array passed in, so each array is checked against its own length. A bad index
// reads as null, and holdAt ignores it.
template <std::size_t N> Node* heldAt(const std::array<RefPtr<Node>, N>& held, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? held[static_cast<std::size_t>(index)].get()
                                                             : nullptr;
}
template <std::size_t N> void holdAt(std::array<RefPtr<Node>, N>& held, int index, Node* node) {
    if (index >= 0 && static_cast<std::size_t>(index) < N) held[static_cast<std::size_t>(index)] = node;
}
} // namespace

Node* ChangeEquip::getNewequip(int index) const {
    return heldAt(m_newEquip, index);
}
void ChangeEquip::setNewequip(int index, Node* node) {
    holdAt(m_newEquip, index, node);
}
Node* ChangeEquip::getTrainGeneralicon(int index) const {
    return heldAt(m_trainGeneralIcons, index);
}
void ChangeEquip::setTrainGeneralicon(int index, Node* node) {
    holdAt(m_trainGeneralIcons, index, node);
}
Node* ChangeEquip::getHead(int index) const {
    return heldAt(m_heads, index);
}
void ChangeEquip::setHead(int index, Node* node) {
    holdAt(m_heads, index, node);
}

// The references are dropped in both cases; hide also makes the nodes invisible first, but only
// where the slot layer exists.
void ChangeEquip::clearNewequip(bool hide) {
    for (int i = 0; i < kSlots; ++i) {
        RefPtr<Node>& entry = m_newEquip[static_cast<size_t>(i)];
        if (hide && entry && m_slotLayers[static_cast<size_t>(i)]) entry->setVisible(false);
        entry = nullptr;
    }
}

Node* ChangeEquip::gete_layer(int index) const {
    return index >= 0 && index < kSlots ? m_slotLayers[static_cast<size_t>(index)] : nullptr;
}

void ChangeEquip::sete_layer(int index, Node* layer) {
    if (index >= 0 && index < kSlots) m_slotLayers[static_cast<size_t>(index)] = layer;
}

// Ordinary tips are children of the panel and forge tips are children of the top layer, both under
// the same tag, so both parents are searched.
Node* ChangeEquip::getOpenTip() const {
    if (Node* tip = getChildByTag(kTipTag)) return tip;
    Layer* top = global()->getTopLayer();
    return top ? top->getChildByTag(kTipTag) : nullptr;
}

void ChangeEquip::refresh() {
    const int shown = player()->getGeneralCurIndex();
    // A negative index means none has been stored, and the panel keeps its own choice.
    if (shown >= 0) m_current = shown;
    // With an empty bag the method ends after sending the request; the drawing is then done by the
    // reply handler, which repeats these steps on the models of that moment.
    if (m_pBag->count() == 0) {
        global()->setequipValue(1);
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(kEquipKind), "GoodsType");
        params->setObject(Integer::create(1), "GetGenerals");
        // Any reply rebuilds the panel from the models as they are; a refusal shows nothing.
        request(kBagType, params, callfuncO_selector(ChangeEquip::toGetOwnUserGeneralOrbagMess),
                {.refused = callfuncO_selector(ChangeEquip::toGetOwnUserGeneralOrbagMess),
                 .spinner = true,
                 .quiet = true});
        return;
    }
    Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    m_pGenerals = all ? all : Array::create();
    // The bag is filled before reloadEquipData below, which sorts it and takes the row count from
    // it.
    rebuildBag();
    initGeneralTableView();
    // The cells must exist before updateprop, which passes over a slot whose cell is missing and
    // would leave a worn piece undrawn.
    initEquipCell();
    updateprop();
    clearNewequip(false);
    reloadEquipData();
}

// Serves as both the answer and the refusal handler. Without a body the storing step is skipped
// and the panel is still drawn.
void ChangeEquip::toGetOwnUserGeneralOrbagMess(Object* reply) {
    if (Dictionary* body = NetReply::body(reply)) {
        bag()->setNewEquipOrTreasureData(body);
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<Array*>(body->objectForKey("Generals")));
    }
    Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    m_pGenerals = all ? all : Array::create();
    m_pBag->removeAllObjects();
    // While the guide is on this panel, the list model chooses the general. This comes before the
    // strip and slots are drawn, so that they show him.
    if (guideOnEquipment()) m_current = Singleton<GeneralListModel>::instance()->pointToHightQultGeneral();
    rebuildBag();
    // Makes a new grid, where refresh reuses an existing one through reloadEquipData.
    initTableView();
    initGeneralTableView();
    initEquipCell();
    updateprop();
    clearNewequip(false);
    // Comes last because it measures a row of the grid made above.
    pointFirstEquip();
}

void ChangeEquip::pointFirstEquip() {
    TaskIndexController* guide = tasks();
    // Beyond the equipment step itself, the guide has to be on its tab value 0 and at upgrade
    // value 3 or more.
    if (!guideOnEquipment() || guide->getNumbyTag("tabtag") != 0 || guide->getupgradeTag() < 3) return;
    if (m_pBag->count() == 0 || !m_pBagTable) return;
    // The second row's origin lifted by one and a half rows is the middle of the first row.
    Node* row = BagGridTables::bagRow(m_pBagTable, 1, kBagCellTag);
    if (!row) return;
    const Size size = row->getContentSize();
    Point point = row->convertToWorldSpace(Point(0, 0));
    // An eighth of the width is the middle of the row's first quarter: a row 400 wide gives 50.
    point.x += size.width / 8;
    point.y += size.height * 1.5f;
    guide->setButtonPos(point, kGuideBuildType, 2, nullptr);
}

void ChangeEquip::gotoStrength() {
    // Closing the panel may drop the last reference to it, so this one keeps the object alive
    // until the method returns.
    RefPtr<ChangeEquip> hold(this);
    TaskIndexController* guide = tasks();
    if (guideOnEquipment()) guide->removeAndUpdate();
    long building = m_buildingId;
    // Building id 1 is swapped for the id of the platform building, and the guide's temporary
    // value is set to 1 to record that; other ids go on unchanged with 0.
    if (building == 1) {
        guide->setTempValue(1);
        building = Singleton<BuildListModel>::instance()->getBuildIDBybuildType(kPlatformType);
    } else {
        guide->setTempValue(0);
    }
    GeneralModel* general = getCurrentGeneral();
    // Read before the panel closes. With no general selected, 0 is passed on.
    const int generalId = general ? general->getGeneralId() : 0;
    panels()->close(ViewIds::kArtTreasures);
    cityPort().openViewByViewId(ViewIds::kArtTreasures, ViewIds::kStrengthen, static_cast<int>(building),
                                generalId, nullptr);
}

void ChangeEquip::returnTiejiangpu() {
    BuildListModel* buildings = Singleton<BuildListModel>::instance();
    // Tested before anything closes, so without a smithy the panel stays open. It also makes sure
    // that there is a first building to take below.
    if (buildings->getBuildSumByType(kSmithyType) < 1) return;
    RefPtr<ChangeEquip> hold(this);
    auto* smithy = dynamic_cast<BuildingModel*>(buildings->getBuildsByType(kSmithyType)->objectAtIndex(0));
    Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    // Takes the general from the index kept in the player model, which selectGeneral updates, and
    // not from m_current. An index outside the list gives no general, sent as id 0.
    const int shown = player()->getGeneralCurIndex();
    auto* general = all && shown >= 0 && shown < static_cast<int>(all->count())
                        ? dynamic_cast<GeneralModel*>(all->objectAtIndex(static_cast<unsigned>(shown)))
                        : nullptr;
    panels()->close(ViewIds::kArtTreasures);
    if (!cityPort().hubUp() || !smithy) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(12), "operateType");
    params->setObject(Integer::create(smithy->getBuildId()), "buildingId");
    params->setObject(Integer::create(1), "viewindex");
    params->setObject(Integer::create(general ? general->getGeneralId() : 0), "generalId");
    cityPort().openView(params);
}

// Adds the bonuses of the pieces worn to the four stats of the general at this index and keeps the
// totals in m_progressTotals. An unknown index leaves the old totals in place.
void ChangeEquip::updateProgeress(int index) {
    if (index < 0 || index >= static_cast<int>(m_pGenerals->count())) return;
    auto* general = dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index)));
    if (!general) return;
    // Summed in 64 bits so that the additions cannot wrap, then cut to the range of int:
    // 2147483000 plus 1000 is stored as 2147483647.
    long long sums[4] = {general->getForceValue(), general->getWitvalue(), general->getLeaderValue(),
                         general->getSpeedValue()};
    for (int slot = 0; slot < kSlots; ++slot) {
        // Parts are numbered from 1 and slots from 0, so slot 0 asks for part 1. A part with no
        // piece, or with no record of it, adds nothing.
        const int id = general->getEquipIdOfPart(slot + 1);
        EquipModel* piece = id > 0 ? equips()->getEquipModelById(id) : nullptr;
        if (!piece) continue;
        sums[0] += piece->getAddForce();
        sums[1] += piece->getAddWit();
        sums[2] += piece->getAddLeader();
        sums[3] += piece->getAddSpeed();
    }
    for (int i = 0; i < 4; ++i)
        m_progressTotals[static_cast<size_t>(i)] =
            static_cast<int>(std::clamp<long long>(sums[i], INT32_MIN, INT32_MAX));
}

void ChangeEquip::BacktoEmbattle() {
    RefPtr<ChangeEquip> keep(this);
    panels()->close(ViewIds::kArtTreasures);
    // When the hub is not up the panel is still closed, but no other window opens.
    if (!cityPort().hubUp()) return;
    // The formation window of the hub (operation 7).
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(7), "operateType");
    params->setObject(Integer::create(0), "buildingId");
    params->setObject(Integer::create(1), "viewindex");
    cityPort().openView(params);
}

void ChangeEquip::close() {
    BaseView::close();
    removeChildByTag(kLoadingTag, true);
    clearNewequip(true);
}

// Common to put-on and take-off: each caller names its own refusal handler and then adds its memo
// as data.
RequestOptions ChangeEquip::lockedWith(SEL_CallFuncO failed) {
    // Refused, unanswered or not sent: the tip takes touches again.
    return {.shield = m_pShield, .failed = failed};
}

void ChangeEquip::rebuildBag() {
    m_pBag->removeAllObjects();
    Array* entries = bag()->getGoodsInfobyGoodType(kEquipKind);
    // Without entries the bag stays empty, since it was cleared first.
    if (!entries) return;
    // The entries are the bag model's own objects, so the flags, level and quality written here
    // are written to that model too.
    for (Object* item : *entries) {
        auto* entry = static_cast<BackPackModel*>(item);
        entry->setIsGou(false);
        entry->setIsShowIcon(false);
        // An entry without an equipment record is still added; it just keeps the level and quality
        // it had.
        if (EquipModel* record = equips()->getEquipModelById(entry->getGoodsId())) {
            // The bag entry's level is 16 bits: a higher level shows as the top, never wrapped.
            entry->setStrengthenLv(
                static_cast<int16_t>(std::clamp(record->getStrengthenLv(), int{INT16_MIN}, int{INT16_MAX})));
            if (EquipConfig* row = rowOf(record->getEquipType())) entry->setQuality(row->getQuality());
        }
        m_pBag->addObject(entry);
    }
}

// The sorted array replaces m_pBag, so row contents change with it. Both callers make or reload
// the grid straight afterwards, or the rows on screen would no longer match the array.
void ChangeEquip::sortBag() {
    Array* sorted = EquipGridOrder::sortByQualityAndLevel(m_pBag.get(), m_focusPart);
    m_pBag = sorted;
}

void ChangeEquip::initTableView() {
    sortBag();
    // The old grid leaves the panel before the new one is made, so two never lie on top of each
    // other.
    if (m_pBagTable) {
        m_pBagTable->removeFromParentAndCleanup(true);
        m_pBagTable = nullptr;
    }
    m_pBagTable = BagGridTables::makeGrid(this, this, m_pBagLayer, m_viewOffset, kBagCellTag,
                                          static_cast<int>(m_pBag->count()));
}

void ChangeEquip::reloadEquipData() {
    // The first call makes the grid, and initTableView does its own sorting; later calls keep the
    // table and only reload its rows.
    if (!m_pBagTable) {
        initTableView();
        return;
    }
    sortBag();
    BagGridTables::reloadGrid(m_pBagTable, static_cast<int>(m_pBag->count()));
}

void ChangeEquip::initGeneralTableView() {
    // The strip is always rebuilt whole, because the number of generals may have changed;
    // m_current tells it which one to show as chosen.
    if (m_pStrip) {
        m_pStrip->removeFromParentAndCleanup(true);
        m_pStrip = nullptr;
    }
    m_pStrip = BagGridTables::makeStrip(this, this, m_pGeneralLayer, m_viewOffset, kStripCellTag,
                                        static_cast<int>(m_pGenerals->count()), 4, m_current);
}

void ChangeEquip::initEquipCell() {
    for (int i = 0; i < kSlots; ++i) {
        // Cells made earlier are kept, so refresh can call this each time without stacking a
        // second cell in a slot. A slot whose layer or cell was missing gets another try.
        if (m_cells[static_cast<size_t>(i)]) continue;
        Node* holder = m_slotLayers[static_cast<size_t>(i)];
        if (!holder) continue;
        ChangeEquipCell* cell =
            ChangeEquipCell::create(i + 1, 0, this, callfuncO_selector(ChangeEquip::toClickEquipCell));
        if (!cell) continue;
        holder->addChild(cell, 0, 1);
        m_cells[static_cast<size_t>(i)] = cell;
    }
}

void ChangeEquip::tableListCellWithShowed(ZZ_TableView* list, TableViewCell* cell, int index, bool) {
    if (!cell) return;
    // Both tables report here, and the pointer tells them apart: the strip shows generals, and any
    // other table is treated as the bag.
    if (list == m_pStrip) {
        auto* general =
            index >= 0 && index < static_cast<int>(m_pGenerals->count())
                ? dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index)))
                : nullptr;
        BagGridTables::showGeneral(cell, index, general, index == m_current);
        return;
    }
    // A row being drawn again may hold other entries, so the remembered touch and an open tip no
    // longer fit. Code that reloads the grid therefore has to open its tip afterwards.
    m_pLastBagTouch = nullptr;
    removeTips();
    BagGridTables::showBagRow(
        cell, index, m_pBag.get(), kEquipKind, this, callfuncO_selector(ChangeEquip::toClickCellCallBack),
        m_viewOffset, m_pEquipLayer ? m_pEquipLayer->boundingBox() : Rect(), getCurrentGeneral(), kBagCellTag,
        callfuncO_selector(ChangeEquip::toChangeEquip), callfuncO_selector(ChangeEquip::toNotChangeEquip));
}

void ChangeEquip::TableListCellWithSelected(ZZ_TableView* list, TableViewCell*, int index) {
    if (list == m_pStrip) {
        selectGeneral(index);
        return;
    }
    // The index is not used: it names a row, while the piece touched was already stored by
    // toClickCellCallBack.
    clickCellShowTip();
}

void ChangeEquip::selectGeneral(int index) {
    if (index < 0 || index >= static_cast<int>(m_pGenerals->count())) return;
    m_current = index;
    // Each slot is emptied first, so nothing of the previous general remains; updateprop then
    // fills those the new one uses.
    for (int i = 0; i < kSlots; ++i) {
        if (ChangeEquipCell* cell = m_cells[static_cast<size_t>(i)]) {
            cell->setbgIsVisible(false);
            cell->unselected(1, 0);
        }
        m_slots[static_cast<size_t>(i)]->clear();
    }
    updateprop();
    reloadEquipData();
    BagGridTables::lightStrip(m_pStrip, static_cast<int>(m_pGenerals->count()), index);
    // Stored for refresh and returnTiejiangpu, which take the shown general from the player model.
    player()->setGeneralCurIndex(index);
}

void ChangeEquip::updateprop() {
    GeneralModel* general = getCurrentGeneral();
    if (!general) {
        // An empty roster: the empty state.
        if (m_pName) m_pName->setString("");
        return;
    }
    const int type = general->getGeneralType();
    if (m_pGeneralHead)
        m_pGeneralHead->initWithFile(Singleton<PathManager>::instance()->getGeneralWholeImageName(type));
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    // A type without a configuration row counts as quality 1, which shows star_1.png.
    const int quality = row ? row->getQuality() : 1;
    if (m_pStar) showFrame(m_pStar, "star_" + std::to_string(quality) + ".png");
    if (m_pName) {
        m_pName->setString(texts()->getGeneralNameByType(type).c_str());
        style()->setColor(m_pName, style()->getQualityDefColor(quality));
    }
    if (m_pLevelFont) m_pLevelFont->setString(std::to_string(general->getGeneralLevel()).c_str());
    if (m_pPosition)
        Singleton<GeneralListModel>::instance()->refreshGeneralPosition(m_pPosition, type,
                                                                        row ? row->getWorkPos() : 0);
    GeneralListModel::updateNamelv(general->getAdvanceNum(), general->getGeneralLevel(), m_pAdvance,
                                   m_pSmallLv, m_pName, m_pLevelFont, m_namePosition, 0.45f, 1, -15, 3);
    // Brings cell and slot record into line part by part. The record decides what a touch does
    // later, so it is updated even where no cell exists.
    for (int i = 0; i < kSlots; ++i) {
        EquipPosModel* slot = m_slots[static_cast<size_t>(i)].get();
        const int id = general->getEquipIdOfPart(i + 1);
        EquipModel* record = id >= 1 ? equips()->getEquipModelById(id) : nullptr;
        ChangeEquipCell* cell = m_cells[static_cast<size_t>(i)];
        if (!record) {
            // A piece worn without a record shows as an empty slot.
            slot->clear();
            if (cell) {
                cell->setbgIsVisible(false);
                cell->unselected(1, 0);
            }
            continue;
        }
        if (cell) {
            cell->setbgIsVisible(true);
            cell->updatelogoLevel(record->getEquipType(), record->getStrengthenLv());
        }
        // Despite its name, this index holds the id of the piece; the requests and tips read it
        // back as such.
        slot->setEquipIndex(id);
        slot->setEquipType(record->getEquipType());
    }
    showStatsOf(general);
}

// Draws one bar per stat, with the limit for the general's level as its maximum; a level without a
// limit row gives a maximum of 0.
void ChangeEquip::showStatsOf(GeneralModel* general) {
    GeneralLimitConfig* limit =
        Singleton<GeneralConfigList>::instance()->getGeneralLimitInfo(general->getGeneralLevel());
    const int values[4] = {general->getForceValue(), general->getWitvalue(), general->getLeaderValue(),
                           general->getSpeedValue()};
    // The limit table has no wit: the force limit stands for it.
    const int limits[4] = {limit ? limit->getForce() : 0, limit ? limit->getForce() : 0,
                           limit ? limit->getLeader() : 0, limit ? limit->getSpeed() : 0};
    for (int i = 0; i < 4; ++i)
        updateGeneralBase(values[i], limits[i], m_statNodes[static_cast<size_t>(i)],
                          m_statLabels[static_cast<size_t>(i)], kStatKeys[i], i + 1);
}

void ChangeEquip::updateGeneralBase(int value, int maximum, Node* place, LabelTTF* label, const char* key,
                                    int row) {
    if (!m_pPropLayer || !place) return;
    // The previous bar of this row goes first: row 2 always uses tag 102, and bars would pile up
    // with each refresh otherwise.
    m_pPropLayer->removeChildByTag(kStatTag + row, true);
    KWProgressBar* bar = KWProgressBar::create(static_cast<float>(value), static_cast<float>(maximum),
                                               place->getContentSize().width, 2, nullptr);
    if (!bar) return;
    bar->setLabel(text(key, {std::to_string(value)}).c_str());
    // The bar carries its own text, so the label from the layout is blanked to keep the two from
    // overlapping.
    if (label) label->setString("");
    bar->setPosition(place->getPosition());
    m_pPropLayer->addChild(bar, 0, kStatTag + row);
}

void ChangeEquip::removeTips() {
    removeChildByTag(kTipTag, true);
    if (Layer* top = global()->getTopLayer()) top->removeChildByTag(kTipTag, true);
}

void ChangeEquip::setTipEnabled(bool enabled) {
    // Looks only among the panel's own children and only for a ShopTip; without one the call does
    // nothing.
    if (auto* tip = dynamic_cast<ShopTip*>(getChildByTag(kTipTag))) tip->setSelected(enabled);
}

void ChangeEquip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Each touch first closes the open tip, then looks for a slot under the finger. Returning false
// leaves the touch to other layers; true claims it.
bool ChangeEquip::ccTouchBegan(Touch* touch, Event*) {
    removeTips();
    m_touchPoint = convertTouchToNodeSpace(touch);
    int hit = -1;
    for (int i = 0; i < kSlots && hit < 0; ++i) {
        ChangeEquipCell* cell = m_cells[static_cast<size_t>(i)];
        // boundingBox is given in the parent's coordinates, so the touch is converted into that
        // space and not into the panel's.
        if (cell && cell->getParent() &&
            cell->boundingBox().containsPoint(cell->getParent()->convertTouchToNodeSpace(touch)))
            hit = i;
    }
    // A take-off that timed out no longer holds the slots.
    if (hit < 0 || (m_pending && isRequestPending())) return false;
    m_chosenSlot = hit;
    EquipPosModel* slot = m_slots[static_cast<size_t>(hit)].get();
    // An empty slot has nothing to show or take off: its mark is reset and the touch is not
    // claimed.
    if (slot->isEmpty()) {
        m_cells[static_cast<size_t>(hit)]->unselected(1, 0);
        return false;
    }
    // All cells are reset first, each with the piece type of its own slot; highlighting the
    // touched one has to follow, or this loop would undo it.
    for (int i = 0; i < kSlots; ++i)
        if (ChangeEquipCell* cell = m_cells[static_cast<size_t>(i)])
            cell->unselected(0, m_slots[static_cast<size_t>(i)]->getEquipType());
    m_cells[static_cast<size_t>(hit)]->selectedCell();
    EquipConfig* row = rowOf(slot->getEquipType());
    // The part of the touched piece is passed to the sorter by the reload below; it is 0 when the
    // type has no configuration row.
    m_focusPart = row ? row->getEquipPart() : 0;
    // Has to come before a tip is opened: a bag row that is drawn again calls removeTips and would
    // close the new tip at once.
    reloadEquipData();
    EquipModel* record = equips()->getEquipModelById(slot->getEquipIndex());
    // Pieces of a suit open the forge tip in the top layer; the others get a ShopTip inside the
    // panel.
    if (row && row->isSuit()) {
        Point at = m_touchPoint;
        Point anchor(-0.55f, 0.1f);
        const int platform = Application::getTargetPlatform();
        if (platform == 4 || platform == 3) {
            anchor = Point(platform == 4 ? -0.1f : -0.2f, 0.4f);
            at.y = 240;
        }
        showForgeTip(slot->getEquipIndex(), slot, true, at, anchor);
        return true;
    }
    ShopTip* tip = ShopTip::create(1, slot, this, callfuncO_selector(ChangeEquip::toChangeEquip), 1, nullptr);
    if (!tip) return true;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(Point(0.4f, 0.5f));
    // The id and type come from the slot record, so the tip can be filled even without an
    // equipment record; the level is then 0.
    tip->showEquipInfo(slot->getEquipIndex(), slot->getEquipType(), record ? record->getStrengthenLv() : 0);
    if (m_pGeneralHead) tip->setPosition(m_pGeneralHead->getPosition());
    addChild(tip, 100, kTipTag);
    return true;
}

// The item has to match worn, since the handlers cast it: toChangeEquip expects a slot record and
// toClickEquip a bag entry.
void ChangeEquip::showForgeTip(int equipId, Object* item, bool worn, const Point& at, const Point& anchor) {
    Layer* top = global()->getTopLayer();
    if (!top) return;
    RefPtr<EquipForgeTip> tip(EquipForgeTip::create(equipId, 1));
    if (!tip) return;
    tip->WearOffEquip(1, worn ? 1 : 0, item, this,
                      worn ? callfuncO_selector(ChangeEquip::toChangeEquip)
                           : callfuncO_selector(ChangeEquip::toClickEquip));
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(anchor);
    tip->setPosition(at);
    top->addChild(tip.get(), 100, kTipTag);
}

void ChangeEquip::toClickCellCallBack(Object* entry) {
    // Only remembers the entry; the tip opens when the table reports the selection. An object of
    // another type stores null, and then no tip opens.
    m_pLastBagTouch = dynamic_cast<BackPackModel*>(entry);
}

void ChangeEquip::clickCellShowTip() {
    BackPackModel* entry = m_pLastBagTouch.get();
    if (!entry) return;
    BagGridTables::endGuideStep();
    removeTips();
    // Only entries of the equipment kind are looked up, as the id of another kind could match an
    // unrelated piece.
    EquipModel* record =
        entry->getGoodsType() == kEquipKind ? equips()->getEquipModelById(entry->getGoodsId()) : nullptr;
    EquipConfig* row = record ? rowOf(record->getEquipType()) : nullptr;
    if (row && row->isSuit()) {
        Point at = entry->getClickPos();
        if (Application::getTargetPlatform() != 5) at.y = 120;
        showForgeTip(entry->getGoodsId(), entry, false, at, Point(1, 0.2f));
        return;
    }
    ShopTip* tip = ShopTip::create(1, entry, this, callfuncO_selector(ChangeEquip::toClickEquip), 0,
                                   getCurrentGeneral());
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(Point(1, 0));
    if (record) {
        // Remembered for the next sorting of the grid, which is not reloaded here. Without a
        // configuration row the earlier focus stays.
        m_focusPart = row ? row->getEquipPart() : m_focusPart;
        tip->showEquipInfo(record->getEquipId(), record->getEquipType(), record->getStrengthenLv());
    } else if (entry->getGoodsType() == 4) {
        tip->showWarBookInfo(entry->getGoodsId(), entry->getStrengthening(), 0);
    } else if (entry->getGoodsType() == 5) {
        tip->showTreasureInfo(entry->getGoodsId(), entry->getStrengthening(), 0);
    }
    // The view offset is taken off because this tip is a child of the panel; the forge tip in the
    // top layer uses the click point's x as it is.
    tip->setPosition(entry->getClickPos() - m_viewOffset);
    addChild(tip, 100, kTipTag);
}

void ChangeEquip::toClickEquip(Object* object) {
    auto* entry = dynamic_cast<BackPackModel*>(object);
    GeneralModel* general = getCurrentGeneral();
    EquipModel* piece = entry ? equips()->getEquipModelById(entry->getGoodsId()) : nullptr;
    if (!piece || !general) return;
    EquipConfig* row = rowOf(piece->getEquipType());
    if (!row) return;
    // Reaching the required level is enough: with 30 required, level 29 is turned away with a
    // message before anything is sent, and level 30 passes.
    if (general->getGeneralLevel() < row->getRequireLevel()) {
        reloadEquipData();
        toast("needgenerallv", {std::to_string(row->getRequireLevel())});
        return;
    }
    // Keeps the tip from sending a second request; both reply handlers and onPutOnRefused enable
    // it again.
    setTipEnabled(false);
    if (piece->getEquipId() == 0) return;
    const int pieceId = static_cast<int>(piece->getEquipId());
    // The configuration counts parts from 1 and the slots from 0: part 3 is slot 2. Part 0 becomes
    // -1, for which getSlot returns null.
    const int part = row->getEquipPart() - 1;
    EquipPosModel* slot = getSlot(part);
    if (!slot) return;
    // Decided when sending: it selects the reply handler and whether the memo names a worn piece,
    // 0 meaning that none is replaced.
    const bool swap = !slot->isEmpty();
    // The general, the part and both pieces travel with the request: its reply dresses that general.
    Dictionary* memo = memoOf(general->getGeneralId(), part, pieceId, piece->getEquipType(),
                              swap ? slot->getEquipIndex() : 0);
    RequestOptions options = lockedWith(callfuncO_selector(ChangeEquip::onPutOnRefused));
    options.data = memo;
    // The chosen slot moves only if the request was accepted for sending.
    if (request(kPutOnType, ids(general->getGeneralId(), pieceId),
                swap ? callfuncO_selector(ChangeEquip::onChangeHaveEquipCallBack)
                     : callfuncO_selector(ChangeEquip::onChangeNoEquipCallBack),
                options))
        m_chosenSlot = part;
}

void ChangeEquip::onPutOnRefused(Object*) {
    setTipEnabled(true);
}

// Writes the piece id into the general's field for this slot, counted from 0. An id of 0 empties
// the part, and a slot outside 0 to 5 changes nothing.
void ChangeEquip::updateGeneralModel(GeneralModel* general, int slot, int id) {
    switch (slot) {
    case 0:
        general->setHelmetId(id);
        break;
    case 1:
        general->setArmourId(id);
        break;
    case 2:
        general->setWeaponId(id);
        break;
    case 3:
        general->setSashId(id);
        break;
    case 4:
        general->setBootsId(id);
        break;
    case 5:
        general->setJewelryId(id);
        break;
    default:
        break;
    }
}

void ChangeEquip::updateGeneralModelByInfo(Dictionary* body) {
    // The reader returns the index of the general it updated; the bars are redrawn only when that
    // is the general on screen.
    const int at = EquipReplyReader::readGeneralInfo(body, m_pGenerals.get());
    if (at >= 0 && at == m_current)
        showStatsOf(dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(at))));
}

// A sign of 1 adds the bonuses of the piece and -1 takes them away: force 120 with a bonus of 15
// becomes 135 or 105. Without a general or a record nothing changes.
void ChangeEquip::addBonuses(GeneralModel* general, int equipId, int sign) {
    EquipModel* piece = equips()->getEquipModelById(equipId);
    if (!general || !piece) return;
    // Both sides are the server's numbers: the sums stop at the ends of int.
    const auto moved = [sign](int value, int bonus) {
        return ReplyNumber::add(value, ReplyNumber::multiply(sign, bonus));
    };
    general->setForceValue(moved(general->getForceValue(), piece->getAddForce()));
    general->setWitvalue(moved(general->getWitvalue(), piece->getAddWit()));
    general->setLeaderValue(moved(general->getLeaderValue(), piece->getAddLeader()));
    general->setSpeedValue(moved(general->getSpeedValue(), piece->getAddSpeed()));
}

// The keys must match those read in memoFrom. The part is the slot index from 0, and wornId is 0
// when no piece is being replaced.
Dictionary* ChangeEquip::memoOf(int generalId, int part, int pieceId, int pieceType, int wornId) {
    Dictionary* memo = Dictionary::create();
    memo->setObject(Integer::create(generalId), "GeneralId");
    memo->setObject(Integer::create(part), "whichpart");
    memo->setObject(Integer::create(pieceId), "EquipId");
    memo->setObject(Integer::create(pieceType), "EquipType");
    memo->setObject(Integer::create(wornId), "PosequipId");
    return memo;
}

ChangeEquip::Memo ChangeEquip::memoFrom(Object* reply) const {
    Dictionary* memo = NetReply::dataAs<Dictionary>(reply);
    Memo m;
    // The general travels as an id and is looked up again, because the list may have been replaced
    // while the request was under way. If he is no longer there, the handlers stop.
    const int generalId = ReplyNumber::intOf(memo, "GeneralId");
    for (unsigned i = 0; i < m_pGenerals->count() && !m.general; ++i)
        if (auto* g = dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(i));
            g && generalId > 0 && g->getGeneralId() == generalId)
            m.general = g;
    // Compares with the general on screen now, not the one shown at sending time; the handlers
    // change cells and slot records only when this holds.
    m.shown = m.general && m.general.get() == getCurrentGeneral();
    // A part that is absent or outside the slots becomes -1, which the handlers take as a reason
    // to stop.
    m.part = ReplyNumber::intOf(memo, "whichpart", {0, kSlots - 1}, -1);
    m.pieceId = ReplyNumber::intOf(memo, "EquipId");
    m.pieceType = ReplyNumber::intOf(memo, "EquipType");
    m.wornId = ReplyNumber::intOf(memo, "PosequipId");
    return m;
}

void ChangeEquip::onChangeNoEquipCallBack(Object* reply) {
    // Comes before the memo is checked, so the tip is usable again even when the general cannot be
    // found.
    setTipEnabled(true);
    const Memo memo = memoFrom(reply);
    if (!memo.general || memo.part < 0) return;
    Singleton<MusicController>::instance()->playEffect(kPutOnSound);
    removeBagDatabyId(memo.pieceId);
    bag()->removeEquip(memo.pieceId);
    wearChosen(memo, reply);
}

void ChangeEquip::onChangeHaveEquipCallBack(Object* reply) {
    setTipEnabled(true);
    const Memo memo = memoFrom(reply);
    if (!memo.general || memo.part < 0) return;
    bag()->removeEquip(memo.pieceId);
    bag()->insertEquip(memo.wornId);
    // The old piece's bonuses go before wearChosen adds the new ones: force 100 with 10 going and
    // 25 coming passes through 90 to 115.
    addBonuses(memo.general.get(), memo.wornId, -1);
    // Owner 0 marks the old piece as worn by nobody.
    if (EquipModel* old = equips()->getEquipModelById(memo.wornId)) old->setGeneralId(0);
    Singleton<MusicController>::instance()->playEffect(kPutOnSound);
    wearChosen(memo, reply);
}

void ChangeEquip::wearChosen(const Memo& memo, Object* reply) {
    EquipModel* piece = equips()->getEquipModelById(memo.pieceId);
    // The cell is touched only while the memo's general is on screen; for another one just the
    // models change.
    if (ChangeEquipCell* cell = memo.shown ? getequipcell(memo.part) : nullptr) {
        cell->setbgIsVisible(true);
        cell->updatelogoLevel(memo.pieceType, piece ? piece->getStrengthenLv() : 0);
    }
    updateGeneralMess(memo);
    if (piece) piece->setGeneralId(memo.general->getGeneralId());
    statsAfter(memo, reply, 1);
    // The bag is read again only after the models have changed, so the grid shows the new stock.
    rebuildBag();
    reloadEquipData();
}

// Prefers the stats sent in the reply's GeneralInfo; only when that is missing or empty are they
// worked out here from the piece's bonuses, with sign 1 for put on and -1 for taken off.
void ChangeEquip::statsAfter(const Memo& memo, Object* reply, int sign) {
    Dictionary* body = NetReply::body(reply);
    auto* info = body ? dynamic_cast<Dictionary*>(body->objectForKey("GeneralInfo")) : nullptr;
    if (info && info->count() > 0) {
        updateGeneralModelByInfo(body);
        return;
    }
    addBonuses(memo.general.get(), memo.pieceId, sign);
    if (memo.shown) showStatsOf(memo.general.get());
}

void ChangeEquip::updateGeneralMess(const Memo& memo) {
    // The slot records are the shown general's: another general's change is his own record only.
    if (EquipPosModel* slot = memo.shown ? getSlot(memo.part) : nullptr) {
        slot->setEquipIndex(memo.pieceId);
        slot->setEquipType(memo.pieceType);
    }
    updateGeneralModel(memo.general.get(), memo.part, memo.pieceId);
}

void ChangeEquip::removeBagDatabyId(int goodsId) {
    // Stops at the first match, so one call removes at most one entry and the loop does not go on
    // over shifted indexes.
    for (unsigned i = 0; i < m_pBag->count(); ++i)
        if (auto* entry = dynamic_cast<BackPackModel*>(m_pBag->objectAtIndex(i));
            entry && entry->getGoodsId() == goodsId) {
            m_pBag->removeObjectAtIndex(i);
            return;
        }
}

void ChangeEquip::toChangeEquip(Object* object) {
    auto* slot = dynamic_cast<EquipPosModel*>(object);
    GeneralModel* general = getCurrentGeneral();
    int part = -1;
    // The part is found by identity: the object must be one of the panel's own slot records, or
    // part stays -1 and nothing is sent.
    for (int i = 0; i < kSlots; ++i)
        if (m_slots[static_cast<size_t>(i)].get() == slot) part = i;
    if (!slot || slot->isEmpty() || !general || part < 0) return;
    setTipEnabled(false);
    // A refused take-off's message stays longer than a refused put-on's. The general, the part and the
    // piece travel with the request: its reply undresses that general, whoever is shown by then.
    RequestOptions options = lockedWith(callfuncO_selector(ChangeEquip::onTakeOffRefused));
    options.refusalFade = 2.0f;
    options.data = memoOf(general->getGeneralId(), part, slot->getEquipIndex(), slot->getEquipType(), 0);
    if (!request(kTakeOffType, ids(general->getGeneralId(), slot->getEquipIndex()),
                 callfuncO_selector(ChangeEquip::onChangeEquipCallBack), options))
        return;
    m_chosenSlot = part;
    // Set only once the request has gone out; while it is pending, ccTouchBegan ignores touches on
    // the slots.
    m_pending = true;
}

void ChangeEquip::onTakeOffRefused(Object*) {
    setTipEnabled(true);
    // A take-off turned away because another was under way leaves that one's hold on the slots.
    if (!isRequestPending()) m_pending = false;
}

void ChangeEquip::onChangeEquipCallBack(Object* reply) {
    setTipEnabled(true);
    // The hold on the slots is released unless another request is still under way.
    if (!isRequestPending()) m_pending = false;
    const Memo memo = memoFrom(reply);
    if (!memo.general || memo.part < 0) return;
    // Uses the id and type from the memo, since the slot record may by now describe another
    // general's piece.
    bag()->insertWarBookOrTreasure(memo.pieceId, kEquipKind, memo.pieceType);
    if (EquipPosModel* slot = memo.shown ? getSlot(memo.part) : nullptr) slot->clear();
    // Id 0 empties the part in the general's own record, whether or not he is on screen.
    updateGeneralModel(memo.general.get(), memo.part, 0);
    if (EquipModel* piece = equips()->getEquipModelById(memo.pieceId)) piece->setGeneralId(0);
    rebuildBag();
    reloadEquipData();
    // Takes the bonuses off with sign -1 unless the reply brings its own stats.
    statsAfter(memo, reply, -1);
    if (ChangeEquipCell* cell = memo.shown ? getequipcell(memo.part) : nullptr) {
        cell->setbgIsVisible(false);
        cell->unselected(1, 0);
    }
}
