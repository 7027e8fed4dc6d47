/*
 * Runs the page on which a general's six pieces of equipment are shown and the chosen one is
 * strengthened by one level, by a batch of levels, or evolved. The chosen general, part and piece
 * are kept in Global as well as here, so a refresh can return to them. An action checks table rows
 * and costs, then sends a request that carries the piece's id. The reply deducts what the server
 * says was spent and changes the piece's record. For a strengthening of the piece on show, the
 * panel stays locked while the numbers roll up, and the piece is then shown afresh.
 */
#include "smithy/StrengthenPanel.h"

#include "config/EquipConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "gems/views/showTipWithAttributes.h"
#include "generals/FightPower.h"
#include "generals/GeneralLogoCell.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "inventory/views/EquipCell.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "smithy/StrengEquipAnm.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace {
constexpr int kSlotCellTag = 1;
constexpr int kLogoTag = 1;
constexpr int kTaskMark = 101;
constexpr int kGuideStep = 6;
constexpr int kForgeLockTag = 900;
// The 0.6 s action that ends a strengthening's gains.
constexpr int kGainsTag = 601;
constexpr float kRollSeconds = 0.5f;
constexpr float kRollTick = 0.1f;
constexpr float kGainsSeconds = 0.6f;
constexpr float kLogoSelectScale = 0.91f;
constexpr float kTipFade = 0.2f;

// An unknown type gives part 0, which getSlotCell answers with null, so callers then mark or
// redraw no slot.
int partOfType(int type) {
    EquipConfig* config = goods()->getEquipCfgByType(static_cast<unsigned>(type));
    return config ? config->getEquipPart() : 0;
}

void centreTip(const std::string& text) {
    toastText(text, kTipFade);
}

// Builds the column names from the prefix and number: "Cost" and 2 read CostType2, CostId2 and
// CostNum2.
StrengthenPanel::Cost costOf(const TableRow& row, const std::string& prefix, int n) {
    const std::string k = std::to_string(n);
    return {row.integer(prefix + "Type" + k), row.integer(prefix + "Id" + k),
            row.integer(prefix + "Num" + k)};
}
} // namespace

StrengthenPanel* StrengthenPanel::create() {
    return engine::create<StrengthenPanel>(&StrengthenPanel::initPanel, 0);
}

// Fails only when the base view or the layout cannot be made. Single nodes, labels and buttons may
// be missing, which is why later code tests them before use.
bool StrengthenPanel::initPanel(int) {
    if (!BaseView::init()) return false;
    // These containers are made before anything else because later code, such as the roll's tick,
    // walks them without a null test.
    m_pGoodsCounts = Dictionary::create();
    m_pRollIncreases = Array::create();
    m_pRollStarts = Array::create();
    m_pLogoCells = Array::create();
    // These three places serve only to position or hold something during this method, so they are
    // not members.
    Node* iconHolder = nullptr;
    Node* evolvePlace = nullptr;
    Node* oneKeyPlace = nullptr;
    m_pCcbRoot = build({"StrengthenPanel",
                        "StrengthenEquip.ccbi",
                        {
                            node(generalLogo, "0"),
                            label(equipName, "2", nullptr, {16, 41}),
                            label(equipNameValue, "3", nullptr, {16, 41}),
                            labels(m_pRowNames, "4/", 0),
                            labels(m_pGains, "5/", 0),
                            nodes(m_pRowMarkers, "9/", 0),
                            label(strengthenLabel, "12"),
                            label(strengthenSum, "13"),
                            node(tableViewLayer, "14"),
                            label(strengthenCostText, "8", nullptr, {16, 26}),
                            label(strengthenCostLabel, "6", nullptr, {16, 26}),
                            node(buttonNode, "15"),
                            node(gotoButtonsNode, "17"),
                            node(m_pArrows, "18"),
                            nodes(m_pArrowAt, "18/", 0),
                            label(m_pNameSuffix, "20"),
                            node(m_pCurrentValues, "21"),
                            labels(m_pRowValues, "21/", 0),
                            label(m_pNoteLabel, "29", nullptr, {0, 28}),
                            node(m_pLookUpNode, "30"),
                            node(m_pFirstCostIcon, "7"),
                            node(m_pSecondCostIcon, "54"),
                            label(m_pSecondCostText, "55", nullptr, {16, 26}),
                            label(m_pLimitLabel, "56", nullptr, {16, 26}),
                            node(iconHolder, "51"),
                            label(m_pEvolutionHint, "52", nullptr, {16, 28}),
                            node(evolvePlace, "53"),
                            node(oneKeyPlace, "24"),
                            node(m_pLevelArrow, "19"),
                            node(equips, "1"),
                            nodes(m_pSlots, "1/", 1),
                        }});
    if (!m_pCcbRoot) return false;
    if (generalLogo && Application::getTargetPlatform() == SystemStyle::kIPad) generalLogo->setScale(0.8f);
    SystemStyle* style = ::style();
    // The labels of the label size.
    const struct {
        LabelTTF* label;
        int colour;
    } labelSized[] = {{strengthenLabel, 26}, {strengthenSum, 41}, {m_pNameSuffix, 1002}};
    for (const auto& l : labelSized)
        if (l.label)
            style->setDefaultFont(l.label, style->getLabelDefaultFontSize(), l.colour,
                                  SystemStyle::kDefFontName);
    // Whatever text the layout carries is cleared, so nothing stale shows before a piece is
    // chosen.
    if (strengthenLabel) strengthenLabel->setString("");
    if (strengthenSum) strengthenSum->setString("");
    for (int row = 0; row < kRows; ++row) {
        if (LabelTTF* name = m_pRowNames[row]) {
            name->setString("");
            style->setDefaultFont(name, -1, 28, SystemStyle::kDefFontName);
        }
        if (LabelTTF* gain = m_pGains[row]) {
            gain->setString("");
            style->setDefaultFont(gain, style->getFontSize18(), 41, SystemStyle::kDefFontName);
        }
    }
    // Styles the labels directly under this node, including those that are not bound to a member.
    if (m_pCurrentValues && m_pCurrentValues->getChildren())
        for (Object* child : *m_pCurrentValues->getChildren())
            if (auto* l = dynamic_cast<LabelTTF*>(child))
                style->setDefaultFont(l, style->getFontSize16(), 1002, SystemStyle::kDefFontName);
    initArrows();
    // The slots are bound by the build above, so their cells can only be added now.
    initEquipCell();

    m_pGeneralTable = addBareAreaList(tableViewLayer, getContentSize(), kScrollViewDirectionHorizontal);

    // The button's own font size; each button is centred on its place.
    auto makeButton = [&](XButton*& member, const char* key, SEL_CallFunc handler, Node* place) {
        // The member is assigned even when creation fails, so users of the buttons test for null.
        // The place's position is used unchanged, which suits a button added to the layout root.
        member = XButton::create(text(key), this, handler, 0, 110, 49, 1, 0);
        if (!member) return;
        m_pCcbRoot->addChild(member);
        if (place) placeByCentre(member, place->getPosition());
    };
    makeButton(m_pOnceButton, "strengthenOneTimeLable", callfunc_selector(StrengthenPanel::toStrengthenEquip),
               buttonNode);
    makeButton(m_pOneKeyButton, "strengthenOneKeyLable",
               callfunc_selector(StrengthenPanel::toStrengthenEquipS), oneKeyPlace);
    makeButton(m_pEvolveButton, "EvolitionBtnTile", callfunc_selector(StrengthenPanel::EquipEvolution),
               evolvePlace);
    if (m_pOnceButton) m_pOnceButton->setEnabled(true);
    if (m_pOneKeyButton) m_pOneKeyButton->setEnabled(true);
    if (m_pEvolveButton) {
        // Evolving is not offered until a piece that allows it is on show.
        m_pEvolveButton->setVisible(false);
        m_pEvolveButton->setEnabled(false);
    }

    m_pLookUpButton =
        XCustomButton::create(this, callfunc_selector(StrengthenPanel::showSuitTip), "lookUpBtn.png",
                              "lookUpBtn.png", "lookUpBtn.png", "component.plist", -25);
    // The button hangs on this node, and showSuitTip takes the node's position for the tip.
    if (m_pLookUpButton && m_pLookUpNode) m_pLookUpNode->addChild(m_pLookUpButton);
    if (iconHolder) {
        m_pItemIcon = XItemIcon::create();
        if (m_pItemIcon) iconHolder->addChild(m_pItemIcon);
    }
    m_pShieldLayer = ShieldingLayer::create();
    // Added last, so it lies above the panel's other children. startStrengthen turns its touches
    // on and givePanelBack turns them off.
    if (m_pShieldLayer) addChild(m_pShieldLayer);
    return true;
}

StrengthenPanel::~StrengthenPanel() {
    // At shutdown Global may already be gone; the check keeps the destructor from using it then.
    if (!Singleton<Global>::hasInstance()) return;
    // The selection goes back to the first row and no piece, so the next page that reads it does
    // not start from this one's choice.
    global()->setSelectGenInfo(0);
    global()->setSelectEquipIndex(0);
    global()->setSelectEquipId(0);
    // The fighting power follows what was strengthened.
    FightPower::refresh();
}

void StrengthenPanel::onExit() {
    // The tick is ended here, so a panel that is entered again does not take up a half-finished
    // roll.
    unschedule(schedule_selector(StrengthenPanel::updataChangeDigital));
    // A roll cut off by the panel going never reaches its end, which lets the top layer go.
    if (Singleton<Global>::hasInstance()) global()->setTopTouch(Global::TopTouchOwner::Strengthen, false);
    BaseView::onExit();
}

// Parts run from 1 to 6 while the slot array starts at 0, so part 3 is m_pSlots[2]. Part 0 or
// another value out of range gives null, which callers use to mean no slot.
EquipCell* StrengthenPanel::getSlotCell(int part) const {
    if (part < 1 || part > 6 || !m_pSlots[part - 1]) return nullptr;
    return dynamic_cast<EquipCell*>(m_pSlots[part - 1]->getChildByTag(kSlotCellTag));
}

// The row is tested for being negative before the cast to unsigned. A missing list and a row past
// the end give null as well.
GeneralModel* StrengthenPanel::generalAt(int row) const {
    if (!m_pGeneralList || row < 0 || row >= static_cast<int>(m_pGeneralList->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pGeneralList->objectAtIndex(static_cast<unsigned>(row)));
}

// The piece is looked up by id on each call rather than kept as a pointer, so one that has left
// the equipment list comes back as null.
EquipModel* StrengthenPanel::selectedEquip() const {
    return m_nSelectedEquipId > 0
               ? Singleton<EquipListModel>::instance()->getEquipModelById(m_nSelectedEquipId)
               : nullptr;
}

// The cells start empty with id 0 and are filled by updataEquipInfoByGeneralModel. The tag is how
// getSlotCell finds them again.
void StrengthenPanel::initEquipCell() {
    for (int part = 1; part <= 6; ++part)
        if (Node* slot = m_pSlots[part - 1])
            if (EquipCell* cell =
                    EquipCell::create(part, 0, this, callfuncO_selector(StrengthenPanel::toClickCell)))
                slot->addChild(cell, 0, kSlotCellTag);
}

// --- opening ----------------------------------------------------------------------------------------

void StrengthenPanel::sendMsgStrengthenSum(Object*) {
    // Generals and counts are loaded once. Later calls only redraw, so the amounts spent on this
    // page stay deducted.
    if (m_bNeedsLoad) {
        Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
        m_pGeneralList = all ? all : Array::create();
        // The hub keeps the counts under "PropNum" of its holder.
        Dictionary* holder = Singleton<BuildListModel>::instance()->getEquipPropDic();
        Dictionary* counts = TableRow::child(holder, "PropNum");
        if (!counts) counts = holder;
        // A copy, because subStrengGoodsNum writes new counts into it and the hub's own dictionary
        // must not change with them.
        m_pGoodsCounts = counts ? counts->copy() : Dictionary::create();
        m_bNeedsLoad = false;
    }
    refreshEquipInfo();
}

void StrengthenPanel::refreshEquipInfo(Object*) {
    // A piece kept from a strengthen reply belongs to the general shown then: the re-roll page may have
    // chosen another general and piece since, and Global says which.
    m_bKeepEquipSelection = false;
    const int count = m_pGeneralList ? static_cast<int>(m_pGeneralList->count()) : 0;
    if (m_pGeneralTable && tableViewLayer) {
        // Count, width, delegate and scrolling are set before the reload, which needs them to draw
        // the cells.
        m_pGeneralTable->setRowNumber(count);
        // The strip is horizontal, so the row height is a cell's width: a third of the view, cut
        // to a whole number. A view 400 wide gives 133.
        m_pGeneralTable->setRowHight(
            static_cast<float>(static_cast<int>(tableViewLayer->getContentSize().width / 3)));
        m_pGeneralTable->setDelegate(this);
        m_pGeneralTable->setIsScroll(count > 3);
        m_pGeneralTable->reloadData();
        // Comes after the reload, so the chosen general is brought into view among the new cells.
        m_pGeneralTable->offsetByIndex(global()->getSelectGenInfo(), false);
    }
    GeneralModel* general = generalAt(global()->getSelectGenInfo());
    if (!general) return;
    showGeneralImg(static_cast<unsigned>(general->getGeneralType()));
    // A stored part of 0 means that no piece was chosen, and the first one worn is shown.
    updataEquipInfoByGeneralModel(general, global()->getSlecectEquipIndex());
}

void StrengthenPanel::showGeneralImg(unsigned generalType) {
    if (generalLogo)
        generalLogo->initWithFile(
            Singleton<PathManager>::instance()->getGeneralWholeImageName(static_cast<int>(generalType)));
}

void StrengthenPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    GeneralModel* general = generalAt(index);
    if (!cell || !general) return;
    // The mark follows Global's row, so the row must be stored there before a reload. The shared
    // cell list and the selected cell let a later choice take the mark off the others.
    GeneralLogoCell::showInStripCell(cell, kLogoTag, general->getGeneralType(),
                                     ReplyNumber::narrow<unsigned short>(general->getGeneralLevel()),
                                     index == global()->getSelectGenInfo(), isNew, m_pLogoCells.get(),
                                     m_pSelectedLogoCell, kLogoSelectScale);
}

void StrengthenPanel::unselectAllGeneralCell() {
    GeneralLogoCell::unselectAll(m_pLogoCells.get(), kLogoSelectScale);
}

// Runs when a general in the strip is tapped. The row is stored in Global before the slots are
// filled, and part 0 then selects the general's first worn piece.
void StrengthenPanel::TableListCellWithSelected(TableViewCell* cell, int index) {
    GeneralModel* general = generalAt(index);
    if (!general) return;
    GeneralLogoCell::selectInStrip(cell, kLogoTag, general->getGeneralType(),
                                   ReplyNumber::narrow<unsigned short>(general->getGeneralLevel()),
                                   m_pLogoCells.get(), m_pSelectedLogoCell, kLogoSelectScale,
                                   !m_bKeepEquipSelection);
    global()->setSelectGenInfo(index);
    showGeneralImg(static_cast<unsigned>(general->getGeneralType()));
    // Cleared after the strip has read it and before the slots are filled; otherwise the former
    // general's piece would be shown for the new one.
    m_bKeepEquipSelection = false;
    updataEquipInfoByGeneralModel(general, 0);
    if (tasks()->getNumbyTag("markflag") == kTaskMark) tasks()->removeAndUpdate();
}

// Redraws the six slots and then decides which piece to show. If nothing is worn, the marks and
// the sum are cleared. Otherwise a kept piece comes first, then part 0 for the first worn piece,
// then the given part. With pieces 70 in part 2 and 90 in part 5, part 0 marks slot 2, shows 70
// and stores 2 and 70 in Global.
void StrengthenPanel::updataEquipInfoByGeneralModel(GeneralModel* general, int part) {
    if (!general) return;
    int firstPart = 0;
    int firstId = 0;
    for (int p = 1; p <= 6; ++p) {
        const int id = general->getEquipIdOfPart(p);
        // An empty part passes 0, so the cell does not go on showing the former general's piece.
        if (EquipCell* cell = getSlotCell(p)) cell->updataCell(id > 0 ? id : 0);
        if (id > 0 && firstPart == 0) {
            firstPart = p;
            firstId = id;
        }
    }
    if (firstPart == 0) {
        unselectAllCell(0);
        if (strengthenSum) strengthenSum->setString("");
    } else if (m_bKeepEquipSelection) {
        // The kept piece is shown once and the flag is used up. This case moves no mark, so a
        // caller that needs one sets it afterwards, as getMsgEvolution does.
        showEquipInfo(m_nSelectedEquipId);
        m_bKeepEquipSelection = false;
    } else if (part == 0) {
        unselectAllCell(firstPart);
        showEquipInfo(firstId);
        global()->setSelectEquipIndex(firstPart);
        global()->setSelectEquipId(firstId);
    } else {
        unselectAllCell(part);
        // The id comes from Global and not from the general's slot, so a caller that passes a part
        // has to store the matching id first.
        showEquipInfo(global()->getSlecectEquipId());
    }
    Singleton<PathManager>::instance()->getComponentSkinFile();
}

// Takes the mark off every slot and then sets it on the given one. Part 0 only clears.
void StrengthenPanel::unselectAllCell(int part) {
    for (int p = 1; p <= 6; ++p)
        if (EquipCell* cell = getSlotCell(p)) cell->unselected();
    if (EquipCell* cell = getSlotCell(part)) cell->selectedCell();
}

void StrengthenPanel::updataEquipItem(EquipModel* equip) {
    // afterStrengthen passes null when the piece in the reply is unknown.
    if (!equip) return;
    // Only the slot that shows the piece: another general's piece of that part stays as it is.
    const int id = static_cast<int>(equip->getEquipId());
    if (EquipCell* cell = getSlotCell(partOfType(equip->getEquipType())); cell && cell->getCellValue() == id)
        cell->updataCell(id);
}

// --- slot taps and guides ---------------------------------------------------------------------------

void StrengthenPanel::toClickCell(Object* object) {
    // The slot cell sends the id of its piece as an Integer. Anything else, or an empty slot,
    // counts as 0 and selects nothing.
    auto* value = dynamic_cast<Integer*>(object);
    const int equipId = value ? value->getValue() : 0;
    Singleton<MusicController>::instance()->playEffect(26);
    if (guide()->getNewTaskProcessid() == kGuideStep) {
        if (m_pOneKeyButton && m_pOneKeyButton->getEnabled() && m_pOneKeyButton->getParent()) {
            // The guide is given world coordinates, because it does not share this panel's
            // coordinate space. Without a usable button the guide's pointer is removed instead.
            const Point corner =
                m_pOneKeyButton->getParent()->convertToWorldSpace(m_pOneKeyButton->getPosition());
            guide()->CreateClipNewindexCell(corner, m_pOneKeyButton->getContentSize(), 2, 66, 0);
        } else {
            guide()->removeClipNewindexCellAndUpdate();
        }
    }
    if (tasks()->getNumbyTag("markflag") == kTaskMark) tasks()->removeAndUpdate();
    // Tested after the guide and task steps above, so those move on even if the tapped piece is
    // already on show.
    if (equipId == m_nSelectedEquipId || equipId < 1) return;
    showEquipInfo(equipId);
    EquipModel* equip = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    const int part = equip ? partOfType(equip->getEquipType()) : 0;
    unselectAllCell(part);
    // Part and id are stored together, since refreshEquipInfo later uses both to return to this
    // piece.
    global()->setSelectEquipIndex(part);
    global()->setSelectEquipId(equipId);
}

// Does from code what a tap in the strip does, but can also name the part. Global's row is set
// before the reload because the cells take their mark from it. A part other than 0 needs its
// piece's id in Global beforehand.
void StrengthenPanel::selectGeneralRow(int row, int part) {
    GeneralModel* general = generalAt(row);
    if (!general) return;
    global()->setSelectGenInfo(row);
    if (m_pGeneralTable) {
        m_pGeneralTable->reloadData();
        m_pGeneralTable->offsetByIndex(row, false);
    }
    showGeneralImg(static_cast<unsigned>(general->getGeneralType()));
    updataEquipInfoByGeneralModel(general, part);
}

void StrengthenPanel::NewindexTask() {
    // The pointer belongs to one guide step; at another step the call does nothing.
    if (guide()->getNewTaskProcessid() != kGuideStep) return;
    const int count = m_pGeneralList ? static_cast<int>(m_pGeneralList->count()) : 0;
    for (int i = 0; i < count; ++i) {
        GeneralModel* general = generalAt(i);
        GeneralConfig* config =
            general ? Singleton<GeneralConfigList>::instance()->getGeneralFromType(general->getGeneralType())
                    : nullptr;
        // Looks for the first general in list order with quality 4 or more. If none has it, the
        // selection stays as it is.
        if (!config || config->getQuality() < 4) continue;
        if (i > 0) selectGeneralRow(i, 0);
        break;
    }
    // The guide points at part 3, whose cell lies in m_pSlots[2].
    EquipCell* weapon = getSlotCell(3);
    if (!weapon || !m_pSlots[2]) return;
    const Size size = weapon->getContentSize();
    const Point origin = m_pSlots[2]->convertToWorldSpace(Point(0, 0));
    // Half the cell's size is added to the slot's world origin to reach the centre: an origin of
    // (100, 200) and a cell of 80 x 80 give (140, 240).
    guide()->CreateClipNewindexCell(Point(origin.x + size.width / 2, origin.y + size.height / 2), size, 1, 66,
                                    6);
}

// Leads a running task to the first piece that has reached its strengthening limit, going through
// the generals in list order and each one's parts from 1 to 6. The three marks must match, or
// nothing happens.
void StrengthenPanel::TraversalGeneral() {
    if (tasks()->getNumbyTag("markflag") != kTaskMark || tasks()->getNumbyTag("t_tag") != 2 ||
        tasks()->getNumbyTag("tabtag") != 1)
        return;
    const int count = m_pGeneralList ? static_cast<int>(m_pGeneralList->count()) : 0;
    for (int i = 0; i < count; ++i) {
        GeneralModel* general = generalAt(i);
        for (int part = 1; general && part <= 6; ++part) {
            const int id = general->getEquipIdOfPart(part);
            if (id <= 0 || !findEvolutionEquip(id)) continue;
            // Has to come before selectGeneralRow, which shows the piece Global names when it is
            // given a part.
            global()->setSelectEquipId(id);
            selectGeneralRow(i, part);
            // The button is tested only now that the piece is on show. If it cannot be used there
            // is nothing to point at, and the task's hand is removed.
            if (m_pEvolveButton && m_pEvolveButton->getEnabled() && m_pEvolveButton->getParent())
                tasks()->setTaskHandPos(
                    m_pEvolveButton->getParent()->convertToWorldSpace(m_pEvolveButton->getPosition()), 1, 0,
                    nullptr);
            else
                tasks()->removeAndUpdate();
            return;
        }
    }
    // Reached when no worn piece is at its limit.
    tasks()->removeAndUpdate();
}

// Clears up what the page may leave outside itself: a child on the popup layer and a guide step
// begun by onStrengthenEquipS but not finished.
void StrengthenPanel::closeview() {
    if (Layer* popupLayer = global()->getPopupLayer()) popupLayer->removeChildByTag(kForgeLockTag, true);
    if (guide()->getNewTaskProcessid() == kGuideStep + 1)
        guide()->resetNewIndex(kGuideStep + 1, guide()->getNewTaskProcessidStare());
}

// --- costs and requests -----------------------------------------------------------------------------

int StrengthenPanel::coinStock(int coinType) {
    // A coin type not listed counts as 0 held, so a cost in it is treated as short.
    PlayerInfo* player = ::player();
    switch (coinType) {
    case 1:
        return player->getGold();
    case 2:
        return player->getScoin();
    case kCopper:
        return player->getCopper();
    default:
        return 0;
    }
}

// Counts are keyed by the goods id written as text, so id 305 is found under "305".
int StrengthenPanel::heldGoods(int goodsId) const {
    return ReplyNumber::intOf(m_pGoodsCounts.get(), std::to_string(goodsId));
}

// Tells whether both costs can be met and shows the player the first shortage found. Kind 0 is no
// cost, kind kCopper is a coin whose id says which one, and another kind is goods. Goods of both
// costs are tested before the coins, so one call gives at most one message.
bool StrengthenPanel::costsPayable(const Cost& first, const Cost& second, SEL_CallFunc retry) {
    for (const Cost* cost : {&first, &second})
        if (cost->kind != 0 && cost->kind != kCopper && cost->amount > 0 &&
            heldGoods(cost->id) < cost->amount) {
            texts()->showNoEnoughTip(cost->id);
            return false;
        }
    for (const Cost* cost : {&first, &second}) {
        if (cost->kind != kCopper || cost->amount <= 0) continue;
        const int held = coinStock(cost->id);
        if (held >= cost->amount) continue;
        // Only this dialog gets the missing amount and the retry handler: a cost of 1000 with 300
        // held asks for 700.
        if (cost->id == kCopper)
            panels()->showGoodsNotEnough(kCopper, cost->amount - held, this, retry, nullptr, nullptr);
        else if (cost->id == 1)
            panels()->showGoldNotEnough();
        else
            toast("EvolutGoodsNotEnough", {texts()->getCoinNameByType(cost->id)});
        return false;
    }
    return true;
}

// True when the piece has reached the StrengthenLimit of its type. A piece or table row that is
// not found gives false.
bool StrengthenPanel::findEvolutionEquip(int equipId) {
    EquipModel* equip = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    if (!equip) return false;
    TableRow row(goods()->getEquipCfgDicByType(static_cast<unsigned>(equip->getEquipType())));
    return row.exists() && equip->getStrengthenLv() >= row.integer("StrengthenLimit");
}

// Adds up both cost columns over the levels of one batch. The cost table must already be the one
// for the piece's quality, so toStrengthenEquipS loads it just before the call.
std::array<int, 2> StrengthenPanel::countOneKeyCost() {
    std::array<int, 2> sums{0, 0};
    EquipModel* equip = selectedEquip();
    if (!equip) return sums;
    const int n = global()->getOneKeyStrengthenTimes();
    for (int i = 1; i <= n; ++i) {
        // A row is keyed by the level it leads to: from level 7 with a batch of 5, rows 8 to 12
        // are added.
        TableRow row(
            TableRow::child(m_pStrengthenCostDic.get(), ReplyNumber::add(equip->getStrengthenLv(), i)));
        sums[0] += row.integer("CostNum1");
        sums[1] += row.integer("CostNum2");
    }
    return sums;
}

// The batch is offered only if all its levels fit under the limit. With a limit of 20 and a batch
// of 5, level 15 enables the button and level 16 does not.
void StrengthenPanel::setOneKeyState() {
    EquipModel* equip = selectedEquip();
    if (!m_pOneKeyButton) return;
    if (!equip) {
        m_pOneKeyButton->setEnabled(false);
        return;
    }
    m_pEquipTypeDic = goods()->getEquipCfgDicByType(static_cast<unsigned>(equip->getEquipType()));
    const int limit = TableRow(m_pEquipTypeDic.get()).integer("StrengthenLimit");
    m_pOneKeyButton->setEnabled(
        m_pEquipTypeDic &&
        limit >= ReplyNumber::add(equip->getStrengthenLv(), global()->getOneKeyStrengthenTimes()));
}

// Checks in turn the piece, its table rows, the level limit, the cost row and the cost itself, and
// sends only when all hold. A missing table row is logged without a message to the player.
void StrengthenPanel::toStrengthenEquip() {
    if (tasks()->getNumbyTag("markflag") == kTaskMark) tasks()->removeAndUpdate();
    EquipModel* equip = selectedEquip();
    if (!equip) return;
    GoodsConfig* goods = ::goods();
    m_pEquipTypeDic = goods->getEquipCfgDicByType(static_cast<unsigned>(equip->getEquipType()));
    EquipConfig* config = goods->getEquipCfgByType(static_cast<unsigned>(equip->getEquipType()));
    if (!m_pEquipTypeDic || !config) {
        engine::log("StrengthenPanel: no table row for equipment type %d", equip->getEquipType());
        return;
    }
    if (equip->getStrengthenLv() >= TableRow(m_pEquipTypeDic.get()).integer("StrengthenLimit")) {
        centreTip(text("strengthenLimitLabel"));
        return;
    }
    // The cost table is chosen by quality and its row by the next level, so a piece at level 4
    // pays the row of level 5.
    m_pStrengthenCostDic = goods->getEquipStrengthenQ(config->getQuality());
    TableRow row(TableRow::child(m_pStrengthenCostDic.get(), ReplyNumber::add(equip->getStrengthenLv(), 1)));
    if (!row.exists()) {
        engine::log("StrengthenPanel: no strengthen cost for level %d",
                    ReplyNumber::add(equip->getStrengthenLv(), 1));
        return;
    }
    // The retry is this method itself, so a second try goes through the checks again with the
    // values of that moment.
    if (!costsPayable(costOf(row, "Cost", 1), costOf(row, "Cost", 2),
                      callfunc_selector(StrengthenPanel::toStrengthenEquip)))
        return;
    startStrengthen(1);
}

// Strengthens by the whole batch or not at all: if the limit or the stock does not allow every
// level, no smaller batch is tried.
void StrengthenPanel::toStrengthenEquipS() {
    if (tasks()->getNumbyTag("markflag") == kTaskMark) tasks()->removeAndUpdate();
    EquipModel* equip = selectedEquip();
    if (!equip) return;
    GoodsConfig* goods = ::goods();
    EquipConfig* config = goods->getEquipCfgByType(static_cast<unsigned>(equip->getEquipType()));
    m_pEquipTypeDic = goods->getEquipCfgDicByType(static_cast<unsigned>(equip->getEquipType()));
    const int n = global()->getOneKeyStrengthenTimes();
    // The same rule that enables the button.
    if (!config || !m_pEquipTypeDic || n < 1 ||
        TableRow(m_pEquipTypeDic.get()).integer("StrengthenLimit") <
            ReplyNumber::add(equip->getStrengthenLv(), n)) {
        centreTip(text("strengthenLimitLabel"));
        return;
    }
    m_pStrengthenCostDic = goods->getEquipStrengthenQ(config->getQuality());
    TableRow row(TableRow::child(m_pStrengthenCostDic.get(), ReplyNumber::add(equip->getStrengthenLv(), 1)));
    // Uses the table loaded above, so the two lines must keep this order.
    const std::array<int, 2> sums = countOneKeyCost();
    Cost first = costOf(row, "Cost", 1);
    Cost second = costOf(row, "Cost", 2);
    // Kind and id come from the first level's row and only the amount is the sum, so they stand
    // for every level of the batch.
    first.amount = sums[0];
    second.amount = sums[1];
    // costsPayable answers only yes or no, so its goods test is made here as well, to know which
    // kind of shortage it was.
    const bool goodsShort = [&] {
        for (const Cost* c : {&first, &second})
            if (c->kind != 0 && c->kind != kCopper && c->amount > 0 && heldGoods(c->id) < c->amount)
                return true;
        return false;
    }();
    if (!costsPayable(first, second, callfunc_selector(StrengthenPanel::toStrengthenEquipS))) {
        // The guide's pointer is removed only when goods are short; a shortage of coins alone
        // leaves it in place.
        if (goodsShort) guide()->removeClipNewindexCellAndUpdate();
        return;
    }
    startStrengthen(2);
}

// Op 1 is a single level and op 2 the batch. It goes to the server and also picks the button to
// disable and the handler for the reply. Level and cost checks belong to the callers.
bool StrengthenPanel::startStrengthen(int op) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_nSelectedEquipId), "EquipId");
    params->setObject(Integer::create(op), "Op");
    // The shield and the pressed button stay until the result's roll ends, past the reply; a request that
    // is refused, unanswered or not sent gives them back.
    if (m_pShieldLayer) m_pShieldLayer->setTouchEnabled(true);
    // Only the pressed button is disabled here. The shield turned on above is meant to hold off
    // touches on the rest.
    if (XButton* pressed = op == 1 ? m_pOnceButton : m_pOneKeyButton) pressed->setEnabled(false);
    // The piece travels with the request: the reply raises it whichever piece is on show by then.
    return request(kStrengthenType, params,
                   op == 1 ? callfuncO_selector(StrengthenPanel::onStrengthenEquip)
                           : callfuncO_selector(StrengthenPanel::onStrengthenEquipS),
                   {.spinner = true,
                    .data = Integer::create(m_nSelectedEquipId),
                    .failed = callfuncO_selector(StrengthenPanel::onStrengthenRefused)});
}

void StrengthenPanel::EquipEvolution() {
    tasks()->removeAndUpdate();
    EquipModel* equip = selectedEquip();
    if (!equip) return;
    // Unlike strengthening, the cost stands in the type's own row, in columns such as
    // EvolutionCostType1, EvolutionCostId1 and EvolutionCostNum1.
    m_pEquipTypeDic = goods()->getEquipCfgDicByType(static_cast<unsigned>(equip->getEquipType()));
    TableRow row(m_pEquipTypeDic.get());
    if (!row.exists()) {
        engine::log("StrengthenPanel: no table row for equipment type %d", equip->getEquipType());
        return;
    }
    if (!costsPayable(costOf(row, "EvolutionCost", 1), costOf(row, "EvolutionCost", 2),
                      callfunc_selector(StrengthenPanel::EquipEvolution)))
        return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_nSelectedEquipId), "EId");
    // The id travels as the request's data, so getMsgEvolution changes the right piece even if
    // another is on show when the reply comes.
    request(kEvolveType, params, callfuncO_selector(StrengthenPanel::getMsgEvolution),
            {.textButton = m_pEvolveButton, .spinner = true, .data = Integer::create(m_nSelectedEquipId)});
}

// --- replies ----------------------------------------------------------------------------------------

namespace {
// What is left after the server's spent amount: in 64 bits, never below 0 nor past 32 bits.
int leftAfter(int held, int spent) {
    // With 5 held and 8 spent the result is 0, not -3.
    const long long left = static_cast<long long>(held) - spent;
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

// Brings a bonus that has only an adder to exactly target, in steps that each fit in int (a record
// read from the server may hold any 32-bit bonus).
void addUntil(EquipModel* equip, int target, int (EquipModel::*get)() const, void (EquipModel::*add)(int)) {
    // A bonus of 50 and a target of 80 need one step of 30. From -2000000000 to 2000000000 the gap
    // is too wide for int: the first step adds 2147483647 and the second the remaining 1852516353.
    for (long long left = static_cast<long long>(target) - (equip->*get)(); left != 0;
         left = static_cast<long long>(target) - (equip->*get)())
        (equip->*add)(ReplyNumber::saturated(left));
}
} // namespace

void StrengthenPanel::subStrengGoodsNum(int goodsId, int amount) {
    // Copper is kept in PlayerInfo and may also have an entry among the counts, so both are
    // brought down.
    if (goodsId == kCopper) {
        PlayerInfo* player = ::player();
        player->setCopper(leftAfter(player->getCopper(), amount));
    }
    const std::string key = std::to_string(goodsId);
    // Only an existing entry is changed; goods the counts do not list get none. The amount is
    // stored as text, which heldGoods turns back into a number.
    if (m_pGoodsCounts && m_pGoodsCounts->objectForKey(key))
        m_pGoodsCounts->setObject(String::create(std::to_string(leftAfter(heldGoods(goodsId), amount))), key);
}

void StrengthenPanel::spend(Dictionary* amounts) {
    // A reply without this part spent nothing of the kind, so null is accepted.
    if (!amounts) return;
    for (DictElement* e : *amounts)
        // The key is the server's goods id: read in range, so that 2^32 + 3 names no copper.
        subStrengGoodsNum(ReplyNumber::intOf(String::create(e->getStrKey()), ReplyNumber::kId),
                          ReplyNumber::intOf(e->getObject(), ReplyNumber::kCount));
}

void StrengthenPanel::applySuitPro(EquipModel* equip, Dictionary* suitPro) {
    if (!equip || !suitPro) return;
    LanguageManager* texts = ::texts();
    for (DictElement* e : *suitPro) {
        const int skill = ReplyNumber::intOf(e->getObject());
        // Each entry is stored under its key, even with the value 0; only a skill of 1 or more is
        // announced to the player.
        equip->setEquipPropertyID(skill, e->getStrKey());
        if (skill >= 1) centreTip(text("EquipProperty") + texts->getSkillDesc(skill));
    }
}

// Applies a strengthening reply. Returns true when the piece is the one on show and its roll has
// begun, false when it is unknown or another one is on show.
bool StrengthenPanel::afterStrengthen(Dictionary* body, int levels, int equipId) {
    EquipModel* equip =
        equipId > 0 ? Singleton<EquipListModel>::instance()->getEquipModelById(equipId) : nullptr;
    Dictionary* cost = TableRow::child(body, "Cost");
    // The amounts come from the reply and not from the panel's own sums. They are deducted before
    // the piece is looked at, so they count even when it is no longer on show.
    spend(TableRow::child(cost, "Item"));
    spend(TableRow::child(cost, "Coin"));
    if (!equip || equipId != m_nSelectedEquipId) {
        // Another piece is on show: the strengthened one changes in its record and its slot, without
        // the gains' roll; the panel is given back unless another strengthening holds it.
        if (equip) raise(equip, levels, TableRow::child(body, "SuitPro"));
        updataEquipItem(equip);
        // Two things can still hold the panel: a request under way, or the gains action of an
        // earlier result. With either, the lock is left for that one to end.
        if (!isRequestPending() && !getActionByTag(kGainsTag)) givePanelBack();
        return false;
    }
    // The top layer is taken for the length of the roll; onExit lets it go if the panel leaves
    // early.
    global()->setTopTouch(Global::TopTouchOwner::Strengthen, true);
    // Called while the record still holds the old level and bonuses; raise changes them only
    // further down.
    showStrengthenValue(levels, equip->getEquipType());
    // Both counters start from 0 for each roll, or the tick would take the new roll for finished.
    m_fRollElapsed = 0;
    m_nRollTicks = 0;
    schedule(schedule_selector(StrengthenPanel::updataChangeDigital), kRollTick);
    // The 0.6 s delay is longer than the roll's 0.5 s. The tag lets a reply for another piece see
    // that this action is still running.
    Action* gains = Sequence::create(
        DelayTime::create(kGainsSeconds),
        CallFuncNAction::create(this, callfuncN_selector(StrengthenPanel::showStrengthenUpdataValue)),
        nullptr);
    gains->setTag(kGainsTag);
    runAction(gains);
    raise(equip, levels, TableRow::child(body, "SuitPro"));
    return true;
}

// Writes the new level, the skills and the bonuses to the record. The number of levels is the
// caller's: 1 or the batch size.
void StrengthenPanel::raise(EquipModel* equip, int levels, Dictionary* suitPro) {
    equip->setStrengthenLv(ReplyNumber::add(equip->getStrengthenLv(), levels));
    applySuitPro(equip, suitPro);
    if (EquipConfig* config = goods()->getEquipCfgByType(static_cast<unsigned>(equip->getEquipType()))) {
        // Bonuses rise by the growth per level times the levels: an attack growth of 4 over 5
        // levels adds 20. For an unknown type they stay as they are, while level and skills above
        // have already changed.
        equip->setAddForce(ReplyNumber::multiply(config->getGrowForce(), levels));
        equip->setAddWit(ReplyNumber::multiply(config->getGrowWit(), levels));
        equip->setAddLeader(ReplyNumber::multiply(config->getGrowLeader(), levels));
        equip->setAddSpeed(ReplyNumber::multiply(config->getGrowSpeed(), levels));
        equip->setAddAttack(ReplyNumber::multiply(config->getGrowAttack(), levels));
        equip->setAddLife(ReplyNumber::multiply(config->getGrowLift(), levels));
        equip->setAddDefense(ReplyNumber::multiply(config->getGrowDefense(), levels));
    }
}

// Undoes the lock set by startStrengthen. The display may have changed in the meantime, so the
// buttons come back only in the Strengthen state, and the batch button only if setOneKeyState
// finds room for a whole batch.
void StrengthenPanel::givePanelBack() {
    if (m_pShieldLayer) m_pShieldLayer->setTouchEnabled(false);
    if (m_pOnceButton) m_pOnceButton->setEnabled(m_state == DisplayState::Strengthen);
    if (m_state == DisplayState::Strengthen)
        setOneKeyState();
    else if (m_pOneKeyButton)
        m_pOneKeyButton->setEnabled(false);
}

void StrengthenPanel::onStrengthenEquip(Object* reply) {
    Singleton<MusicController>::instance()->playEffect(23);
    // On false the piece on show is not the strengthened one, so neither the selection nor the
    // mark may be touched.
    if (!afterStrengthen(NetReply::body(reply), 1, NetReply::dataInt(reply))) return;
    // Lets the next filling of the slots stay on this piece instead of going back to the first one
    // worn.
    m_bKeepEquipSelection = true;
    if (EquipModel* equip = selectedEquip()) unselectAllCell(partOfType(equip->getEquipType()));
}

void StrengthenPanel::onStrengthenEquipS(Object* reply) {
    Singleton<MusicController>::instance()->playEffect(23);
    // The guide moves on with the reply, without waiting for the roll: step 6 is reported to the
    // server and step 7 begins.
    if (guide()->getNewTaskProcessid() == kGuideStep) {
        guide()->informServerbyIndex(kGuideStep);
        guide()->updateNewTask(kGuideStep + 1, 0);
        guide()->PointCloseButton(150, 7, 68);
    }
    // The batch size is read from Global again, as it was for the limit check and the cost sum
    // before sending.
    afterStrengthen(NetReply::body(reply), global()->getOneKeyStrengthenTimes(), NetReply::dataInt(reply));
}

void StrengthenPanel::onStrengthenRefused(Object* reply) {
    // The server's refusal sounds and ends the guide's step; a time-out or a request that did not leave
    // only gives the panel back, for another try.
    const bool answered = !RequestDesk::isStandIn(reply);
    if (answered) Singleton<MusicController>::instance()->playEffect(23);
    // Needed in both cases, since startStrengthen locks the panel before the request leaves.
    givePanelBack();
    if (answered && guide()->getNewTaskProcessid() == kGuideStep) guide()->updateNewTask(0, 0);
}

// Turns the piece into its new type. The piece is found by the id sent with the request and the
// type is read from the reply; both have to be known before anything is changed or shown.
void StrengthenPanel::getMsgEvolution(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    const int equipId = NetReply::dataInt(reply);
    EquipModel* equip =
        equipId > 0 ? Singleton<EquipListModel>::instance()->getEquipModelById(equipId) : nullptr;
    const int newType = ReplyNumber::intOf(body, "EquipType");
    GoodsConfig* goods = ::goods();
    EquipConfig* config = goods->getEquipCfgByType(static_cast<unsigned>(newType));
    if (!equip || !config) {
        engine::log("StrengthenPanel: an evolution into the unknown type %d", newType);
        return;
    }
    // The popup is only decoration: if it cannot be made, the record is still updated below.
    StrengEquipAnm* popup = StrengEquipAnm::create(1);
    if (popup) {
        // The popup runs this callback on a touch and at the end of its title's bob, and the
        // callback takes it off the guide layer.
        popup->addFuncFinshed(this, callfunc_selector(StrengthenPanel::removeEvotionAnima));
        popup->setEquipLogo(newType);
    }
    equip->setEquipType(newType);
    // An evolved piece starts again at level 0, so it can be strengthened up to the new type's own
    // limit.
    equip->setStrengthenLv(0);
    Dictionary* suitPro = TableRow::child(body, "SuitPro");
    if (suitPro && suitPro->count() > 0) {
        if (popup) popup->setLblSkillDesc(suitPro);
        const int quality = config->getQuality();
        for (int k = 1; k <= 3; ++k) {
            const int p = ReplyNumber::intOf(suitPro, "Property" + std::to_string(k));
            // Only the property that matches the new quality is stored: quality 3 takes Property1,
            // 4 takes Property2 and 5 takes Property3. The popup, however, lists every property
            // above 0.
            if (quality == k + 2 && p > 0) equip->SetSkills(p, k);
        }
    }
    spend(TableRow::child(body, "Coin"));
    spend(TableRow::child(body, "GoodsNum"));
    // The four base values are replaced by those of the new type.
    equip->setForce(config->getAddForce());
    equip->setWit(config->getAddWit());
    equip->setLeader(config->getAddLeader());
    equip->setSpeed(config->getAddSpeed());
    // These setters add to the bonus instead of replacing it, so addUntil is used to land exactly
    // on the new type's value and drop what earlier levels had added.
    addUntil(equip, config->getAddAttack(), &EquipModel::getAddAttack, &EquipModel::setAddAttack);
    addUntil(equip, config->getAddLift(), &EquipModel::getAddLife, &EquipModel::setAddLife);
    addUntil(equip, config->getAddDefense(), &EquipModel::getAddDefense, &EquipModel::setAddDefense);
    // The shown general's slots are drawn again (the evolved piece among them when it is theirs); the
    // piece on show keeps its mark.
    m_bKeepEquipSelection = true;
    if (GeneralModel* general = generalAt(global()->getSelectGenInfo())) {
        showGeneralImg(static_cast<unsigned>(general->getGeneralType()));
        // With the keep flag set above, part 0 does not jump to the first worn piece but shows the
        // current one again.
        updataEquipInfoByGeneralModel(general, 0);
    }
    // The kept case moves no mark, so it is set again here from the record of the piece on show.
    if (EquipModel* shown = selectedEquip()) unselectAllCell(partOfType(shown->getEquipType()));
}

void StrengthenPanel::removeEvotionAnima() {
    // Removes by tag, so it does no harm if the popup has already gone.
    if (Layer* layer = global()->getGuideLayer()) layer->removeChildByTag(StrengEquipAnm::kTag, true);
}

// Gives the number of ticks in a roll: a tick of 0.1 s gives 5, one of 0.2 s gives 2. A tick
// longer than the roll would give 0 and is raised to 1, because the caller divides by the result.
int StrengthenPanel::rollSteps(float dt) {
    // Written this way, the test also catches a value that is not a number, besides 0 and negative
    // ones.
    if (!(dt > 0)) return 1;
    return std::max(1, static_cast<int>(kRollSeconds / dt));
}

// One tick of the roll. Each value is worked out anew from its start and the number of ticks, so
// rounding does not build up. Starting at 100 with an increase of 50 over 5 steps, the third tick
// shows "+ 130".
void StrengthenPanel::updataChangeDigital(float dt) {
    const int steps = rollSteps(dt);
    m_fRollElapsed += dt;
    m_nRollTicks += 1;
    for (unsigned i = 0; i < m_pRollIncreases->count(); ++i) {
        LabelTTF* label = getRowValue(static_cast<int>(i));
        const auto* inc = dynamic_cast<String*>(m_pRollIncreases->objectAtIndex(i));
        const auto* start =
            i < m_pRollStarts->count() ? dynamic_cast<String*>(m_pRollStarts->objectAtIndex(i)) : nullptr;
        // A missing label or increase skips only its own row; a missing start merely counts as 0.
        if (!label || !inc) continue;
        const double perStep = TableRow::toDouble(inc->getString()) / steps;
        // An increase smaller than the number of steps is not rolled: 3 over 5 steps is 0.6 a
        // tick. Its label keeps its text until the piece is shown again at the end.
        if (perStep < 1) continue;
        const double from = start ? TableRow::toDouble(start->getString()) : 0;
        // The tick count is capped at the steps, so an extra tick cannot run past start plus
        // increase. The cast drops the fraction.
        const long long shown = static_cast<long long>(from + perStep * std::min(m_nRollTicks, steps));
        label->setString(("+ " + std::to_string(shown)).c_str());
    }
    // Float sums of a tick of 0.1 s fall a hair short of 0.5.
    if (m_fRollElapsed >= kRollSeconds - 1e-4f) {
        unschedule(schedule_selector(StrengthenPanel::updataChangeDigital));
        if (m_pOneKeyButton) m_pOneKeyButton->setEnabled(true);
        // The record was raised when the reply came, so showing the piece again replaces the
        // rolled numbers with its real values.
        showEquipInfo(m_nSelectedEquipId);
    }
}

// --- the rest ---------------------------------------------------------------------------------------

void StrengthenPanel::showSuitTip() {
    EquipModel* equip = selectedEquip();
    if (!equip || !m_pLookUpNode) return;
    showTipWithAttributes* tip = showTipWithAttributes::create(1);
    if (!tip) return;
    tip->showEquipment(equip->getEquipType(), 0, m_nSelectedEquipId, true);
    // Opens to the lower left of the button.
    tip->ignoreAnchorPointForPosition(false);
    // A layer ignores its anchor when it is placed unless told otherwise, so this depends on the
    // call above. Anchors of 1 and more put the tip's upper right corner at or just beyond the
    // given position.
    tip->setAnchorPoint(engine::Application::getTargetPlatform() == SystemStyle::kIPad
                            ? engine::Point(1.1f, 1.15f)
                            : engine::Point(1.01f, 1.0f));
    tip->setPosition(m_pLookUpNode->getPosition());
    addChild(tip);
}

// Announces the skill that belongs to the piece's quality, by the same pairing as in
// getMsgEvolution: quality 4 looks at Property2. Since one k at most can match, there is at most
// one tip.
void StrengthenPanel::playGetSkillAnimo(Dictionary* skills) {
    EquipModel* equip = selectedEquip();
    if (!equip || !skills) return;
    EquipConfig* config = goods()->getEquipCfgByType(static_cast<unsigned>(equip->getEquipType()));
    if (!config) return;
    for (int k = 1; k <= 3; ++k) {
        const int p = ReplyNumber::intOf(skills, "Property" + std::to_string(k));
        if (config->getQuality() == k + 2 && p >= 1)
            centreTip(text("EquipProperty") + texts()->getEquipPropertDes(p));
    }
}

// Finds the first row whose general wears something. The answer is also 0 when nobody does, so 0
// alone does not prove that the first general wears a piece.
int StrengthenPanel::seakHaveEquip() {
    const int count = m_pGeneralList ? static_cast<int>(m_pGeneralList->count()) : 0;
    for (int i = 0; i < count; ++i)
        if (GeneralModel* g = generalAt(i))
            for (int part = 1; part <= 6; ++part)
                if (g->getEquipIdOfPart(part) > 0) return i;
    return 0;
}
