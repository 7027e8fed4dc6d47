/*
 * Runs the treasure panel from its first load to the replies of its put-on and take-off requests.
 * refresh asks the server for data while both lists are empty and otherwise redraws from what is
 * held; the first reply fills the lists and builds the strip, grid and property list. m_current,
 * an index into m_pGenerals, decides whose slot is drawn and who a put-on is for. Who wears what
 * is kept as a general id in the treasure records, while m_pTreasures follows the bag. Reply
 * handlers therefore change bag and records first, and rebuild the list and the slot after.
 */
#include "inventory/ArtTreasures.h"

#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/views/TreasurePropCell.h"
#include "generals/FightPower.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "inventory/BagGridTables.h"
#include "inventory/model/EquipReplyReader.h"
#include "inventory/views/NewTreasureTip.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// The same number filters the bag, goes into the load request and accompanies each treasure that
// enters or leaves the bag.
constexpr int kTreasureKind = 10;
constexpr const char* kEmptyFrame = "e_BlueUnselected.png";
constexpr const char* kEmptySlot = "e_perchicon.png";

// Put-on and take-off send the same two keys; they differ in request type and in where the ids
// come from.
engine::Dictionary* ids(int generalId, int equipId) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(generalId), "GeneralId");
    params->setObject(engine::Integer::create(equipId), "EquipId");
    return params;
}
// What a put-on is for: the treasure and the general it goes on.
engine::Dictionary* putOnMemo(int treasure, int generalId) {
    // wearPending reads these exact keys back. The memo says "equipId" where the request says
    // "EquipId"; a key that does not match reads as 0 there, and the reply then changes nothing.
    engine::Dictionary* memo = engine::Dictionary::create();
    memo->setObject(engine::Integer::create(treasure), "equipId");
    memo->setObject(engine::Integer::create(generalId), "GeneralId");
    return memo;
}
} // namespace

ArtTreasures* ArtTreasures::create() {
    return engine::create<ArtTreasures>(&ArtTreasures::initView);
}

ArtTreasures::~ArtTreasures() {
    // The reply handlers do not refresh the fight power themselves; it happens once, when the
    // panel goes away, after however many changes were made.
    FightPower::refresh();
}

bool ArtTreasures::initView() {
    if (!BaseView::init()) return false;
    // Both arrays exist before refresh can run, because it reads their counts without a null test.
    m_pTreasures = engine::Array::create();
    m_pGenerals = engine::Array::create();
    if (!Artrefresh()) return false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    return true;
}

bool ArtTreasures::Artrefresh() {
    // Sprite frames named later are looked up in the shared cache, so this frame file is loaded
    // before the layout is built.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    if (!build({"ArtTreasures",
                "ChangeTreasures.ccbi",
                {
                    label(m_pName, "1", nullptr, {18, 32}),
                    label(m_pLevel, "2"),
                    node(m_pStar, "3"),
                    node(m_pHidden, "4"),
                    node(m_pAdvance, "7"),
                    node(m_pPropArea, "12"),
                    node(m_pPosition, "50"),
                    node(m_pStripArea, "5"),
                    node(m_pGridArea, "6"),
                    node(m_pSlotFrame, "8"),
                    node(m_pSlotIcon, "9"),
                    node(m_pIconBox, "10"),
                    label(m_pPropTitle, "11", "tressureProp", {17, 32}),
                    label(m_pMine, "13", "myTreasure", {17, 32}),
                    label(m_pTreasureName, "14", nullptr, {16, 26}),
                }}))
        return false;
    // The layout's own geometry is kept before any redraw moves things. showGeneralLine shifts the
    // name, and starts again from these values each time so that shifts do not add up.
    if (m_pSlotFrame) m_slotFrameSize = m_pSlotFrame->getPreferredSize();
    if (m_pName) m_namePosition = m_pName->getPosition();
    if (m_pAdvance) m_advancePosition = m_pAdvance->getPosition();
    m_pShield = ShieldingLayer::create();
    if (m_pShield) addChild(m_pShield);
    // Added to the positions of the lists and subtracted from a tap's position when the put-on tip
    // is placed.
    m_viewOffset = panels()->getTargetRelativeViewOffset(getContentSize());
    return true;
}

void ArtTreasures::refresh() {
    // The player's stored index wins over the panel's own; a negative one means none is stored,
    // and m_current stays.
    const int shown = player()->getGeneralCurIndex();
    if (shown >= 0) m_current = shown;
    // Only when both lists are empty is a load requested. A player with generals but no treasures
    // is redrawn from memory, while a load that brought neither is asked for again on the next
    // refresh.
    if (m_pTreasures->count() == 0 && m_pGenerals->count() == 0) {
        global()->setequipValue(1);
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(kTreasureKind), "GoodsType");
        params->setObject(engine::Integer::create(1), "GetGenerals");
        // A refusal leaves the panel empty and shows nothing.
        request(kBagType, params, callfuncO_selector(ArtTreasures::toGetOwnUserGeneralOrbagMess),
                {.spinner = true, .quiet = true});
        return;
    }
    tasks()->removeTableTag();
    updateprop();
    if (m_pGridArea) m_pGridArea->removeAllChildrenWithCleanup(true);
    // No owned records are created here, since the load has already done that for the bag's
    // treasures.
    rebuildList(false);
    reloadEquipData();
    if (engine::Layer* guide = global()->getGuideLayer()) guide->removeChildByTag(kTaskListTag, true);
}

void ArtTreasures::toGetOwnUserGeneralOrbagMess(engine::Object* reply) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("component.plist"));
    engine::Dictionary* body = NetReply::body(reply);
    // Without a body the lists stay as they are, so after a failed first load the next refresh
    // sends the request again.
    if (!body) return;
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    // The roster and the bag take in the reply before anything below reads from them: the generals
    // come from the roster and rebuildList reads the bag.
    roster->updateGeneralListInfo(dynamic_cast<engine::Array*>(body->objectForKey("Generals")));
    bag()->setNewEquipOrTreasureData(body);
    engine::Array* all = roster->getAllGeneralInfoByState(false);
    // An empty array stands in for a missing roster, so the count calls elsewhere need no null
    // test.
    m_pGenerals = all ? all : engine::Array::create();
    tasks()->removeTableTag();
    if (m_pGridArea) m_pGridArea->removeAllChildrenWithCleanup(true);
    // The list has to be filled before initTableView, which sizes the grid by its count.
    rebuildList(true);
    initGeneralTableView();
    initTableView();
    updateprop();
    if (engine::Layer* guide = global()->getGuideLayer()) guide->removeChildByTag(kTaskListTag, true);
}

GeneralModel* ArtTreasures::getCurrentGeneral() const {
    // Null means that nobody is chosen. With an empty roster and m_current at 0, the test 0 >= 0
    // holds and no element is read; an index left over from a longer roster is caught the same
    // way.
    if (m_current < 0 || m_current >= static_cast<int>(m_pGenerals->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(m_current)));
}

TreasureData* ArtTreasures::getWornTreasure() const {
    // A general id of 0 or below is never looked up, because 0 is what the record of a treasure
    // that nobody wears holds.
    GeneralModel* general = getCurrentGeneral();
    return general && general->getGeneralId() > 0
               ? goods()->getNewTreasureDataByGeneralId(general->getGeneralId())
               : nullptr;
}

void ArtTreasures::selectGeneral(int index) {
    if (index < 0 || index >= static_cast<int>(m_pGenerals->count())) return;
    m_current = index;
    // Stored with the player as well, since refresh takes its index from there and would otherwise
    // undo the choice.
    player()->setGeneralCurIndex(index);
    updateprop();
}

std::string ArtTreasures::updateNameAndLevel(int index) {
    if (index < 0 || index >= static_cast<int>(m_pGenerals->count())) return std::string();
    auto* general = dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index)));
    if (!general) return std::string();
    // Fetching the name also writes the level label. In updateprop this bare number is soon
    // replaced by showGeneralLine, which puts an "L" before it.
    if (m_pLevel) m_pLevel->setString(std::to_string(general->getGeneralLevel()).c_str());
    return texts()->getGeneralNameByType(general->getGeneralType());
}

void ArtTreasures::setIsunselect(int index) {
    BagGridTables::lightStrip(m_pStrip, static_cast<int>(m_pGenerals->count()), index);
}

void ArtTreasures::updateprop() {
    GeneralModel* general = getCurrentGeneral();
    // An empty roster: the empty state.
    if (m_pName) m_pName->setString(updateNameAndLevel(m_current).c_str());
    // Must follow the setting of the name, because showGeneralLine measures the label's width to
    // place the level after it.
    if (general) showGeneralLine(general);
    // An id of 0 draws the empty slot and clears the property list.
    initTreasureIcon(general ? general->getGeneralId() : 0);
}

void ArtTreasures::setgStar(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    // A type without a config row counts as quality 1, so it shows "star_1.png" and the name
    // colour of that quality.
    const int quality = row ? row->getQuality() : 1;
    if (m_pStar) showFrame(m_pStar, "star_" + std::to_string(quality) + ".png");
    SystemStyle* style = ::style();
    if (m_pName) style->setColor(m_pName, style->getQualityDefColor(quality));
    if (m_pPosition)
        Singleton<GeneralListModel>::instance()->refreshGeneralPosition(m_pPosition, generalType,
                                                                        row ? row->getWorkPos() : 0);
}

// Lays out name, advance icon and level in one row. With the name at (100, 50) and 80 wide, a
// general without advances has the level at (180, 53). With the icon at (110, 50) and 20 wide, the
// name moves to (120, 50) and the level to (200, 53).
void ArtTreasures::showGeneralLine(GeneralModel* general) {
    setgStar(general->getGeneralType());
    if (m_pHidden) m_pHidden->setVisible(false);
    if (m_pLevel) m_pLevel->setString(("L" + std::to_string(general->getGeneralLevel())).c_str());
    if (!m_pName) return;
    // The name goes back to its layout place first; otherwise a general without advances would
    // inherit the shift made for the one shown before.
    m_pName->setPosition(m_namePosition);
    const float nameWidth = m_pName->getContentSize().width;
    engine::Point levelAt = m_namePosition;
    if (m_pAdvance) {
        m_pAdvance->setPosition(m_advancePosition);
        m_pAdvance->setVisible(general->getAdvanceNum() != 0);
    }
    if (general->getAdvanceNum() != 0 && m_pAdvance) {
        // The frame is changed before the width is read, as the shift depends on the icon shown
        // now.
        showFrame(m_pAdvance, Singleton<PathManager>::instance()->getAdvanceIcon(general->getAdvanceNum()));
        levelAt = m_advancePosition + engine::Point(m_pAdvance->getContentSize().width / 2, 0);
        m_pName->setPosition(levelAt);
    }
    if (m_pLevel) m_pLevel->setPosition(levelAt + engine::Point(nameWidth, 3));
}

void ArtTreasures::initTreasureIcon(int generalId) {
    TreasureData* worn = generalId > 0 ? goods()->getNewTreasureDataByGeneralId(generalId) : nullptr;
    if (m_pTreasureName) {
        m_pTreasureName->setVisible(worn != nullptr);
        m_pTreasureName->setString((worn ? worn->getGemName() : std::string()).c_str());
    }
    // The empty frame also remains when the worn treasure has no award row.
    std::string frame = kEmptyFrame;
    if (worn)
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(10, worn->getEquipType()))
            frame = award->getAwardBgFrameName();
    reframe(m_pSlotFrame, frame, m_slotFrameSize);
    // Cleared even when nothing is worn, so that the texts of the previous general's treasure do
    // not stay in the list.
    m_propTexts.clear();
    if (worn)
        if (engine::Array* texts = goods()->getNewTreasureGemPropByType(worn->getEquipType()))
            for (engine::Object* o : *texts)
                if (auto* text = dynamic_cast<engine::String*>(o))
                    m_propTexts.emplace_back(text->getCString());
    if (m_pSlotIcon) {
        const bool shown = worn ? m_pSlotIcon->initWithFile(worn->getGemlogoPath())
                                : m_pSlotIcon->initWithSpriteFrameName(kEmptySlot);
        // The texture's width is not affected by the scale already set, so repeated calls do not
        // compound. A box 80 wide and a texture 100 wide give 0.8. A failed load or a zero width
        // leaves the scale alone, which also avoids dividing by zero.
        const float width = m_pSlotIcon->getTextureRect().size.width;
        if (shown && m_pIconBox && width > 0)
            m_pSlotIcon->setScale(m_pIconBox->getContentSize().width / width);
    }
    // Comes last because the list takes its row count from m_propTexts.
    initPropTableView();
}

void ArtTreasures::initPropTableView() {
    // The list is built anew for each slot shown. The pointer is cleared at once, so an early
    // return below does not leave it naming a removed view.
    if (m_pPropList) {
        m_pPropList->removeFromParentAndCleanup(true);
        m_pPropList = nullptr;
    }
    if (!m_pPropArea) return;
    const engine::Size size = m_pPropArea->getContentSize();
    const engine::Point at = m_pPropArea->getPosition();
    m_pPropList = ZZ_TableView::createTableView(
        engine::Rect(at.x, at.y, size.width, size.height), m_viewOffset + at, kPropCellTag,
        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pPropList) return;
    const int rows = static_cast<int>(m_propTexts.size());
    m_pPropList->setDelegate(this);
    // A row is a third of the area's height: in an area 90 high each row is 30, three fit, and a
    // fourth turns scrolling on.
    m_pPropList->setRowHight(size.height / 3);
    m_pPropList->setRowNumber(rows);
    m_pPropList->setIsScroll(rows > 3);
    addChild(m_pPropList);
    // Delegate, row height and row count are set before this call, and m_pPropList is already
    // assigned, which tableListCellWithShowed needs to recognise the list.
    m_pPropList->reloadData();
}

void ArtTreasures::initTableView() {
    sortBag();
    // Any earlier grid is taken off the panel first, so a repeated load does not stack a second
    // one on it.
    if (m_pGrid) {
        m_pGrid->removeFromParentAndCleanup(true);
        m_pGrid = nullptr;
    }
    m_pGrid = BagGridTables::makeGrid(this, this, m_pGridArea, m_viewOffset, kGridCellTag,
                                      static_cast<int>(m_pTreasures->count()));
}

void ArtTreasures::reloadEquipData() {
    // Until the first reply has built the grid there is nothing to reload; afterwards the same
    // grid is reused with a new count.
    if (!m_pGrid) return;
    sortBag();
    BagGridTables::reloadGrid(m_pGrid, static_cast<int>(m_pTreasures->count()));
}

void ArtTreasures::initGeneralTableView() {
    if (m_pStrip) {
        m_pStrip->removeFromParentAndCleanup(true);
        m_pStrip = nullptr;
    }
    // The strip receives the current index only when it is built; later choices move the light
    // through setIsunselect.
    m_pStrip = BagGridTables::makeStrip(this, this, m_pStripArea, m_viewOffset, kStripCellTag,
                                        static_cast<int>(m_pGenerals->count()), 3, m_current);
}

// One delegate serves all three lists, told apart by pointer. Whatever is neither the property
// list nor the strip is drawn as a grid row.
void ArtTreasures::tableListCellWithShowed(ZZ_TableView* list, engine::TableViewCell* cell, int index, bool) {
    if (!cell) return;
    if (list == m_pPropList) {
        TreasurePropCell* line = cellRowTagged<TreasurePropCell>(cell, kPropCellTag, index);
        if (line && index >= 0 && index < static_cast<int>(m_propTexts.size()))
            line->refreshLabel(m_propTexts[static_cast<size_t>(index)]);
        return;
    }
    if (list == m_pStrip) {
        // An index outside the roster gives a null general, which is still handed on to
        // showGeneral.
        auto* general =
            index >= 0 && index < static_cast<int>(m_pGenerals->count())
                ? dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index)))
                : nullptr;
        BagGridTables::showGeneral(cell, index, general, index == m_current);
        return;
    }
    // Drawing a grid row, as a reload does, closes the open tip, which was placed for an entry
    // that may have moved or gone.
    removeChildByTag(kTipTag, true);
    // The row gets the callback that reports the tapped entry, on which clickCellShowTip depends,
    // and the current general.
    BagGridTables::showBagRow(cell, index, m_pTreasures.get(), kTreasureKind, this,
                              callfuncO_selector(ArtTreasures::toClickCellCallBack), m_viewOffset,
                              m_pGridArea ? m_pGridArea->boundingBox() : engine::Rect(), getCurrentGeneral(),
                              kGridCellTag, callfuncO_selector(ArtTreasures::toChangeEquip), nullptr);
}

void ArtTreasures::TableListCellWithSelected(ZZ_TableView* list, engine::TableViewCell*, int index) {
    if (list == m_pStrip) {
        selectGeneral(index);
        setIsunselect(index);
        return;
    }
    // The grid's index is not used here: a row holds several slots, so the entry comes from the
    // slot's own report, which has to arrive before this call.
    if (list == m_pGrid) clickCellShowTip();
}

void ArtTreasures::toClickCellCallBack(engine::Object* entry) {
    // A counted reference, so the entry stays alive even if the list is rebuilt before the tip
    // opens. Null clears the previous tap, and clickCellShowTip then opens nothing.
    m_pLastTapped = dynamic_cast<BackPackModel*>(entry);
}

void ArtTreasures::clickCellShowTip() {
    BackPackModel* entry = m_pLastTapped.get();
    if (!entry) return;
    BagGridTables::endGuideStep();
    removeChildByTag(kTipTag, true);
    if (engine::Layer* top = global()->getTopLayer()) top->removeChildByTag(kTipTag, true);
    NewTreasureTip* tip = NewTreasureTip::create(NewTreasureTip::kPutOnMode);
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    // The tip's lower right corner sits on the tapped point, so it extends up and to the left. A
    // tap at (300, 200) with a view offset of (40, 20) places that corner at (260, 180).
    tip->setAnchorPoint(engine::Point(1, 0));
    GeneralModel* general = getCurrentGeneral();
    // Only an entry of the treasure kind fills the tip. Its button leads to toClickEquip, which
    // works out the current general again for itself.
    if (entry->getGoodsType() == kTreasureKind)
        tip->showTreasureInfo(entry, entry->getGoodsId(), this,
                              callfuncO_selector(ArtTreasures::toClickEquip),
                              general ? general->getGeneralId() : 0);
    tip->setPosition(entry->getClickPos() - m_viewOffset);
    addChild(tip, 100, kTipTag);
}

void ArtTreasures::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool ArtTreasures::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Every touch that reaches the panel closes the tip, including those for which false is
    // returned below.
    removeChildByTag(kTipTag, true);
    m_touchPoint = convertTouchToNodeSpace(touch);
    TreasureData* worn = getWornTreasure();
    // boundingBox is given in the coordinates of the icon's parent, so the touch is converted to
    // that space for the test; m_touchPoint, in the panel's space, serves only to place the tip.
    if (!worn || !m_pSlotIcon || !m_pSlotIcon->getParent() ||
        !m_pSlotIcon->boundingBox().containsPoint(m_pSlotIcon->getParent()->convertTouchToNodeSpace(touch)))
        return false;
    NewTreasureTip* tip = NewTreasureTip::create(2);
    if (!tip) return true;
    tip->ignoreAnchorPointForPosition(false);
    // The tip opens to the right of the touch with 60 percent of its height below it: a tip 200
    // high reaches 120 down and 80 up.
    tip->setAnchorPoint(engine::Point(0, 0.6f));
    tip->showTreasureInfo(worn, worn->getEquipId(), this, callfuncO_selector(ArtTreasures::toChangeEquip), 0);
    tip->setPosition(m_touchPoint);
    // Shares its tag with the put-on tip, so one removal by tag closes whichever is open.
    addChild(tip, 100, kTipTag);
    return true;
}

void ArtTreasures::toShowCellCallBack(engine::Node* view) {
    auto* head = dynamic_cast<TrGeneral*>(view);
    // The view's tag is compared with m_current, so a cell of another general is left as it is.
    if (!head || head->getTag() != m_current) return;
    head->updatelightbg(false);
    head->updatelightbg(true);
}

int ArtTreasures::getIndexbymodel(int goodsId) const {
    int index = 0;
    for (engine::Object* o : *m_pTreasures) {
        // The cast is unchecked and relies on the list holding BackPackModel entries, which
        // rebuildList takes from the bag. A result of 0 can mean the first entry or no match.
        if (static_cast<BackPackModel*>(o)->getGoodsId() == goodsId) return index;
        ++index;
    }
    return 0;
}

void ArtTreasures::rebuildList(bool complete) {
    // Emptied before the bag is asked, so a bag without treasures leaves an empty list and not the
    // old one.
    m_pTreasures->removeAllObjects();
    engine::Array* entries = bag()->getGoodsInfobyGoodType(kTreasureKind);
    if (!entries) return;
    for (engine::Object* item : *entries) {
        auto* entry = static_cast<BackPackModel*>(item);
        // With complete set, a missing record is created before the lookup below, so that a
        // treasure new to the client also gets the quality it is sorted by.
        if (complete && !goods()->getNewTreasureDataByGemId(entry->getGoodsId()))
            goods()->setTreasureGemIdAndType(entry->getGoodsId(), entry->getEquipType());
        if (TreasureData* owned = goods()->getNewTreasureDataByGemId(entry->getGoodsId()))
            entry->setQuality(owned->getGemQuality());
        entry->setIsGou(false);
        entry->setIsShowIcon(false);
        m_pTreasures->addObject(entry);
    }
    sortBag();
}

void ArtTreasures::sortBag() {
    // The vector's counted references keep the entries alive while the array is emptied and
    // refilled; without them removeAllObjects could free them.
    std::vector<engine::RefPtr<engine::Object>> list;
    for (engine::Object* o : *m_pTreasures)
        list.emplace_back(o);
    // A stable sort in descending order, so entries of equal quality keep the bag's order:
    // qualities 3, 5, 3 become 5, then the first 3, then the second.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return static_cast<BackPackModel*>(a.get())->getQuality() >
               static_cast<BackPackModel*>(b.get())->getQuality();
    });
    m_pTreasures->removeAllObjects();
    for (const auto& o : list)
        m_pTreasures->addObject(o.get());
}

void ArtTreasures::removeBagDataByGoodId(int goodsId) {
    for (unsigned i = 0; i < m_pTreasures->count(); ++i)
        if (static_cast<BackPackModel*>(m_pTreasures->objectAtIndex(i))->getGoodsId() == goodsId) {
            // Returns right after the removal, since the remaining entries have moved down by one
            // and the loop's index no longer fits them.
            m_pTreasures->removeObjectAtIndex(i);
            return;
        }
}

void ArtTreasures::updatebagTabel() {
    // Rereads the bag, so changes to the bag have to be made before this call. The slot is not
    // redrawn here; updateprop does that.
    rebuildList(false);
    reloadEquipData();
}

void ArtTreasures::toClickEquip(engine::Object* object) {
    auto* entry = dynamic_cast<BackPackModel*>(object);
    GeneralModel* general = getCurrentGeneral();
    if (!entry || !general) return;
    // The advance count needed is found through the owned record's type and its config row; if
    // either is missing it is 0 and any general qualifies. With 3 needed, a general at 2 gets the
    // toast with "3" and nothing is sent, while one at 3 passes.
    TreasureData* owned = goods()->getNewTreasureDataByGemId(entry->getGoodsId());
    TreasureData* row = owned ? goods()->getEquipGemCfgBytype(owned->getEquipType()) : nullptr;
    const int needed = row ? row->getAdvanceNum() : 0;
    if (general->getAdvanceNum() < needed) {
        toast("gradeCanPut", {std::to_string(needed)});
        return;
    }
    const int treasure = entry->getGoodsId();
    const int generalId = general->getGeneralId();
    // Decided when the request is sent, and the choice of callback carries it to the reply.
    // Choosing another general in between does not alter it.
    const bool swap = getWornTreasure() != nullptr;
    // The put-on's memo travels with it: its reply wears this treasure on this general.
    request(kPutOnType, ids(generalId, treasure),
            swap ? callfuncO_selector(ArtTreasures::onChangeHaveEquipCallBack)
                 : callfuncO_selector(ArtTreasures::onChangeNoEquipCallBack),
            {.refused = callfuncO_selector(ArtTreasures::onRefused),
             .shield = m_pShield,
             .data = putOnMemo(treasure, generalId)});
}

void ArtTreasures::onRefused(engine::Object*) {
    // Bag, records and lists change only in the handlers of accepted replies, so there is nothing
    // to roll back here.
    removeChildByTag(kTipTag, true);
}

void ArtTreasures::updateGeneralModelByInfo(engine::Dictionary* body) {
    // In place: the index shown keeps naming the general the reply was for.
    EquipReplyReader::readGeneralInfo(body, m_pGenerals.get());
}

void ArtTreasures::onChangeNoEquipCallBack(engine::Object* reply) {
    wearPending(reply, false);
}

void ArtTreasures::onChangeHaveEquipCallBack(engine::Object* reply) {
    wearPending(reply, true);
}

void ArtTreasures::wearPending(engine::Object* reply, bool replacing) {
    removeChildByTag(kTipTag, true);
    engine::Dictionary* memo = NetReply::dataAs<engine::Dictionary>(reply);
    const int treasure = ReplyNumber::intOf(memo, "equipId");
    const int generalId = ReplyNumber::intOf(memo, "GeneralId");
    // A memo that is missing, or lacks an id, ends here before the bag or any record is touched.
    if (treasure <= 0 || generalId <= 0) return;
    bag()->removeWarBookOrTreasure(treasure, kTreasureKind);
    // The old treasure has to be looked up before the new one receives the general's id, as
    // afterwards two records would carry it. If general 7 wears 21 and puts on 35, then 35 leaves
    // the bag, 21 gets general 0 and enters the bag, and 35 gets general 7.
    if (replacing)
        if (TreasureData* old = goods()->getNewTreasureDataByGeneralId(generalId)) {
            old->setGeneralId(0);
            bag()->insertWarBookOrTreasure(old->getEquipId(), kTreasureKind, old->getEquipType());
        }
    removeBagDataByGoodId(treasure);
    if (TreasureData* owned = goods()->getNewTreasureDataByGemId(treasure)) owned->setGeneralId(generalId);
    // The general's new figures are read in before updateprop draws them.
    updateGeneralModelByInfo(NetReply::body(reply));
    rebuildList(false);
    reloadEquipData();
    updateprop();
}

void ArtTreasures::toChangeEquip(engine::Object* object) {
    auto* record = dynamic_cast<TreasureData*>(object);
    // A record whose general id is already 0 is not worn, so no request is sent for it.
    if (!record || record->getGeneralId() <= 0) return;
    // The record travels with the take-off: its reply puts this treasure back, whoever is shown then.
    engine::Dictionary* memo = engine::Dictionary::create();
    memo->setObject(record, "t_model");
    // The general comes from the record and not from m_current, so the request names the actual
    // wearer.
    request(kTakeOffType, ids(record->getGeneralId(), record->getEquipId()),
            callfuncO_selector(ArtTreasures::onChangeEquipCallBack),
            {.refused = callfuncO_selector(ArtTreasures::onRefused), .data = memo});
}

void ArtTreasures::onChangeEquipCallBack(engine::Object* reply) {
    removeChildByTag(kTipTag, true);
    engine::Dictionary* memo = NetReply::dataAs<engine::Dictionary>(reply);
    if (auto* record = memo ? dynamic_cast<TreasureData*>(memo->objectForKey("t_model")) : nullptr) {
        bag()->insertWarBookOrTreasure(record->getEquipId(), kTreasureKind, record->getEquipType());
        // Cleared before updateprop below, which would otherwise still find this treasure by the
        // general's id and draw it in the slot.
        record->setGeneralId(0);
    }
    // Runs even when the memo holds no record, so the panel still shows the figures that the reply
    // brought.
    updateGeneralModelByInfo(NetReply::body(reply));
    updatebagTabel();
    updateprop();
}
