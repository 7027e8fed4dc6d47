/*
 * Runs the exchange of strengthening between two pieces of equipment. initPanel builds the layout
 * and asks for the generals; the reply creates the slot cells, shares the panel's labels and boxes
 * with the picker model and fills the strip of generals, and choosing a general refills the slot
 * cells. The chosen pair lives in BuildListModel and the computed level and cost in
 * UniversalBackpackModel, so cells, picker and panel meet in those two models. The inherit button
 * sends the pair, and the reply clears the boxes and charges the gold. The slot cells have to
 * exist before the strip is filled, because the first selection writes into them.
 */
#include "smithy/Inheritance.h"

#include "config/EquipConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "generals/GeneralLogoCell.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/model/EquipReplyReader.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "smithy/EquipCellbyInheritance.h"
#include "smithy/UniversalBackpack.h"
#include "smithy/UniversalBackpackModel.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include "net/base/ReplyNumber.h"
#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr int kGoldCurrency = 1;
constexpr int kFeeColour = 36;
// Used for the fee when the player's gold does not cover it.
constexpr int kShortColour = 1006;
constexpr int kNameColour = 45;
constexpr int kTipColour = 1005;
constexpr int kLevelLabelColour = 45;
constexpr float kLogoScale = 0.91f;
constexpr float kWholeScale = 0.8f;
constexpr float kToastFade = 2.0f;
constexpr const char* kSheet = "chuancheng.plist";

// The pair being built: for each side whether a piece is chosen, its id, and the general and part
// it was taken from.
BuildListModel* choice() {
    return Singleton<BuildListModel>::instance();
}

UniversalBackpackModel* picker() {
    return Singleton<UniversalBackpackModel>::instance();
}

bool onPhone() {
    const int platform = Application::getTargetPlatform();
    return platform == SystemStyle::kAndroid || platform == SystemStyle::kIPhone;
}

} // namespace

Inheritance* Inheritance::create(int generalId) {
    return engine::create<Inheritance>(&Inheritance::initPanel, generalId);
}

// The list of cells is emptied before the nodes go, so no entry is left naming a removed cell. The
// picker model is not owned by the panel, so its two update values are reset here, if the model
// exists.
Inheritance::~Inheritance() {
    m_pLogoCells = nullptr;
    m_pGenerals = nullptr;
    if (Singleton<UniversalBackpackModel>::hasInstance()) {
        picker()->setUpdateDate1(0);
        picker()->setUpdateDate2(0);
    }
    m_cells.clear();
    removeAllChildrenWithCleanup(true);
}

int Inheritance::fee() {
    // The login's fee at the top of int rounds up past it: it stays at the top.
    return global()->getGoldPrice(static_cast<float>(global()->getDivertCost()));
}

// The larger of the rows the bag size needs and the rows the model has: 5 and 7 give 7, and a
// negative model count is taken as 0.
int Inheritance::pickerRows(int bagSize, int modelRows) {
    return std::max(UniversalBackpack::rowsFor(bagSize), std::max(modelRows, 0));
}

bool Inheritance::initPanel(int generalId) {
    if (!BaseView::init()) return false;
    const int platform = Application::getTargetPlatform();
    // Platforms other than these two keep the spacing and scale the members start with.
    if (platform == SystemStyle::kIPhone) {
        m_pickerSpacing = 54;
        m_pickerScale = 43;
    } else if (platform == SystemStyle::kIPad) {
        m_pickerSpacing = 86;
        m_pickerScale = 64;
    }
    // The strip's logos are gathered here, so the array has to exist before the list shows its
    // first cell.
    m_pLogoCells = Array::create();
    setPanelTouch(PanelTouchMode::None);
    // The layout's pictures and the exchange button come from the panel's sheet.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kSheet));
    std::vector<PanelRow> rows = {
        node(m_pWhole, "0"),
        node(m_pSlotNode, "1"),
        label(m_pEquipName, "2", nullptr, {16, kNameColour}),
        label(m_pOldNum, "3"),
        node(m_pArrow, "4"),
        label(m_pNewNum, "5"),
        label(m_pFee, "7", nullptr, {16, kFeeColour}),
        node(m_pButtonHolder, "8"),
        node(m_pChengBox, "9"),
        node(m_pChuanBox, "10"),
        node(m_pChuanPicture, "11"),
        node(m_pChengPicture, "12"),
        label(m_pTip, "13", nullptr, {16, kTipColour}),
        node(m_pListHost, "14"),
        node(m_pQualityFrame, "15"),
        label(m_pGeneralName, "16", nullptr, {15, kTipColour}),
        node(m_pPickerHost, "20"),
        node(m_pExchangeHolder, "21"),
        label(m_pBagLabel, "22", "knapsackLabel", {16, 35}),
        label(m_pGeneralLevel, "26"),
        node(m_pListShade, "27"),
        node(m_pExchangeWidth, "28"),
    };
    // The six holders lie under the node tagged 1: part 3 is path "1/3" and goes to index 2.
    for (int part = 1; part <= 6; ++part)
        rows.push_back(node(m_pHolders[part - 1], "1/" + std::to_string(part)));
    m_pRoot = build({"Inheritance", "Inheritance.ccbi", rows});
    if (!m_pRoot) return false;
    if (m_pWhole) m_pWhole->setScale(kWholeScale);
    if (m_pChuanPicture) m_pChuanPicture->setVisible(true);
    if (m_pChengPicture) m_pChengPicture->setVisible(true);
    // Kept until the generals have arrived, when initTable looks for this id in the strip.
    m_firstGeneralId = generalId;
    if (m_pListShade) m_pListShade->setVisible(false);

    m_pInheritBtn = XButton::create(text("ChuanChengBut"), this,
                                    callfunc_selector(Inheritance::callInheritanceBut), 0, 50, 49, 1, 0);
    if (m_pInheritBtn) {
        if (m_pButtonHolder) m_pButtonHolder->addChild(m_pInheritBtn);
        // Starts disabled, since no pair is chosen yet; initEquipCell hands the button to the slot
        // cells and the picker model.
        m_pInheritBtn->setEnabled(false);
    }

    m_pExchangeBtn = XCustomButton::create(this, callfunc_selector(Inheritance::Exchange), "bgchuancheng.png",
                                           "bgchuancheng.png", "bgchuancheng.png", kSheet, -25);
    if (m_pExchangeBtn && m_pExchangeHolder) {
        m_pExchangeHolder->addChild(m_pExchangeBtn, 0, kExchangeTag);
        m_pExchangeBtn->setScale(0.5f);
        m_pExchangeBtn->setDefaultScale(0.5f);
        m_pExchangeBtn->setAnchorPoint(Point(0.5f, 0.5f));
        m_pExchangeBtn->ignoreAnchorPointForPosition(false);
        const Size holder = m_pExchangeHolder->getContentSize();
        // Half the holder's size is added to the position the button already has: a holder of 100
        // by 60 moves it by 50 and 30.
        m_pExchangeBtn->setPosition(m_pExchangeBtn->getPosition() +
                                    Point(holder.width / 2, holder.height / 2));
        // Stays off until initTable has run. A picker opened earlier would work with a model that
        // has not yet been given the labels, the boxes and the slot cells.
        m_pExchangeBtn->setEnabled(false);
    }
    if (onPhone()) {
        if (m_pTip)
            style()->setDefaultFont(m_pTip, style()->getFontSize16(), kTipColour, SystemStyle::kDefFontName);
        if (m_pGeneralName)
            style()->setDefaultFont(m_pGeneralName, style()->getFontSize15(), kTipColour,
                                    SystemStyle::kDefFontName);
        // On phones this replaces the 0.5 set above, so that the button is as wide as the
        // measuring node: 60 over a button width of 120 gives 0.5. The test on the width keeps the
        // division from a zero.
        if (m_pExchangeBtn && m_pExchangeWidth && m_pExchangeBtn->getContentSize().width > 0) {
            const float scale =
                m_pExchangeWidth->getContentSize().width / m_pExchangeBtn->getContentSize().width;
            m_pExchangeBtn->setScale(scale);
            m_pExchangeBtn->setDefaultScale(scale);
        }
    }
    picker()->setExchangeBut(m_pExchangeHolder);
    picker()->callServer();
    // Both level labels are made before the generals are asked for, because initEquipCell passes
    // them to the picker model.
    setSourceEquipQiangHuaLvTTF();
    setTarEquipQiangHuaLvTTF();
    callGeneralInfo();
    return true;
}

namespace {
// Puts an empty label near the picture's lower right corner, at (80, 15) on a picture 100 wide. As
// a child of the picture it moves, scales and hides with it. Without a picture there is no label,
// and the callers then keep null.
LabelTTF* levelLabelOn(Sprite* picture) {
    if (!picture) return nullptr;
    SystemStyle* s = style();
    LabelTTF* label = LabelTTF::create("", SystemStyle::kDefFontName, 2.0f * s->getFontSize16());
    if (!label) return nullptr;
    s->setDefaultFont(label, 2.0f * s->getFontSize16(), kLevelLabelColour, SystemStyle::kDefFontName);
    label->setPosition(Point(picture->getContentSize().width - 20, 15));
    picture->addChild(label);
    return label;
}
} // namespace

void Inheritance::setSourceEquipQiangHuaLvTTF() {
    m_pSourceLevel = levelLabelOn(m_pChuanPicture);
}

void Inheritance::setTarEquipQiangHuaLvTTF() {
    m_pTargetLevel = levelLabelOn(m_pChengPicture);
}

// --- the generals -----------------------------------------------------------------------------------

void Inheritance::callGeneralInfo() {
    // Asked beside the panel's inheritance; a refusal builds nothing and shows nothing.
    request(kGeneralsType, Dictionary::create(), callfuncO_selector(Inheritance::getGeneralInfo),
            {.quiet = true, .alongside = true});
}

// A reply without a list of generals passes null to the model, and the slot cells and the strip
// are still built.
void Inheritance::getGeneralInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
        body ? dynamic_cast<Array*>(body->objectForKey("Generals")) : nullptr);
    initEquipCell();
}

void Inheritance::initEquipCell() {
    // The cells are kept in part order, part 1 at index 0, which getSlotCell counts on.
    m_cells.clear();
    for (int part = 1; part <= 6; ++part) {
        EquipCellbyInheritance* cell =
            EquipCellbyInheritance::create(part, 0, this, callfuncO_selector(Inheritance::toClickCell));
        if (!cell) continue;
        cell->setTag(kCellTag);
        cell->setAnel(m_pRoot);
        cell->setChuan(m_pChuanBox, m_pChuanPicture);
        cell->setCheng(m_pChengBox, m_pChengPicture);
        cell->setEquipNameAndTip(m_pEquipName, m_pTip);
        cell->setEquipAddNum(m_pOldNum, m_pNewNum, m_pArrow);
        cell->setXBut(m_pInheritBtn);
        m_cells.push_back(cell);
        if (Node* holder = m_pHolders[part - 1]) {
            // Clears a cell left from an earlier run, so that a holder does not carry two cells
            // with the same tag.
            holder->removeChildByTag(kCellTag, true);
            holder->addChild(cell);
        }
    }
    if (m_pTip) m_pTip->setString(text("beiChuanCheng").c_str());
    // The model gets the same labels, arrow and button as the slot cells, so a piece from the bag
    // and a worn piece work on one preview.
    UniversalBackpackModel* m = picker();
    m->setOldNum(m_pOldNum);
    m->setNewNum(m_pNewNum);
    m->setRightSpr(m_pArrow);
    m->setEquipName(m_pEquipName);
    m->setTip(m_pTip);
    m->setXbutton(m_pInheritBtn);
    m->setSourceEquipQiangHuaLvTTF(m_pSourceLevel);
    m->setTarEquipQiangHuaLvTTF(m_pTargetLevel);
    m->setShowNode(m_pPickerHost);
    // Comes last, as it selects a general and thereby fills the cells made above.
    initTable();
}

// Gives null for an index outside the list, for a list not yet loaded and for an entry of another
// type, so the callers need test only the result.
GeneralModel* Inheritance::generalAt(int index) const {
    if (!m_pGenerals || index < 0 || index >= static_cast<int>(m_pGenerals->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index)));
}

void Inheritance::initTable() {
    // The list view is created once; a second run only fills it again.
    if (!m_pTable) m_pTable = addBareAreaList(m_pListHost, getContentSize(), kScrollViewDirectionHorizontal);
    Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    m_pGenerals = all ? all : Array::create();
    const int count = static_cast<int>(m_pGenerals->count());
    // The first general is selected when the id given to the panel is not in the list.
    m_selected = 0;
    for (int i = 0; i < count; ++i)
        if (GeneralModel* g = generalAt(i); g && g->getGeneralId() == m_firstGeneralId) {
            m_selected = i;
            break;
        }
    if (m_pTable && m_pListHost) {
        m_pTable->setRowNumber(count);
        // The strip runs sideways, so the row height is the width of one logo cell. Three fit into
        // the host, cut to a whole number: 320 gives 106.
        m_pTable->setRowHight(static_cast<float>(static_cast<int>(m_pListHost->getContentSize().width / 3)));
        m_pTable->setDelegate(this);
        // Three generals fill the strip exactly, so scrolling starts with the fourth.
        m_pTable->setIsScroll(count >= 4);
        // m_selected has to be set by now, because each cell shown compares its index with it to
        // draw the highlight.
        m_pTable->reloadData();
        m_pTable->offsetByIndex(m_selected, false);
    }
    // No strip cell was touched here, so null is passed: the call fills in the general's details
    // and highlights the remembered logo if there is one.
    if (count > 0) TableListCellWithSelected(nullptr, m_selected);
    choice()->setGeneralByArr(m_pGenerals.get());
    if (m_pEquipName)
        style()->setDefaultFont(m_pEquipName, style()->getFontSize16(), kNameColour,
                                SystemStyle::kDefFontName);
    // Only a fee in gold can be shown as a number; another currency type gives the text "error".
    if (m_pFee)
        m_pFee->setString(global()->getDivertCostType() == kGoldCurrency ? std::to_string(fee()).c_str()
                                                                         : "error");
    colourFee();
    UniversalBackpackModel* m = picker();
    m->setSourceSize(m_pChuanBox, m_pChuanPicture);
    m->setTarSize(m_pChengBox, m_pChengPicture);
    m->setShowApanl(m_pRoot);
    m->setInheritancePoint(this);
    // The slot cells are already in their holders, where this call finds them by tag.
    saveDateByPoint();
    if (m_pListShade) m_pListShade->setVisible(true);
    if (m_pExchangeBtn) m_pExchangeBtn->setEnabled(true);
}

void Inheritance::colourFee() {
    if (!m_pFee) return;
    // The fee shown is the one tested and coloured.
    const bool shortPurse = ReplyNumber::subtract(player()->getGold(), fee()) < 0;
    style()->setDefaultFont(m_pFee, style()->getFontSize16(), shortPurse ? kShortColour : kFeeColour,
                            SystemStyle::kDefFontName);
}

void Inheritance::saveDateByPoint() {
    std::vector<Node*> cells;
    // A holder without a cell still adds a null, so that index i stays part i + 1.
    for (Node* holder : m_pHolders)
        cells.push_back(holder ? holder->getChildByTag(kCellTag) : nullptr);
    picker()->setEquipCellBySex(cells);
}

void Inheritance::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    GeneralModel* general = generalAt(index);
    if (!cell || !general) return;
    GeneralLogoCell::showInStripCell(cell, kCellTag, general->getGeneralType(),
                                     ReplyNumber::narrow<unsigned short>(general->getGeneralLevel()),
                                     index == m_selected, isNew, m_pLogoCells.get(), m_pRememberedLogo,
                                     kLogoScale);
}

void Inheritance::unselectAllGeneralCell() {
    GeneralLogoCell::unselectAll(m_pLogoCells.get(), kLogoScale);
}

// Reached in two ways: from a touch on the strip, with the cell, and from initTable, with null. An
// index without a general changes nothing.
void Inheritance::TableListCellWithSelected(TableViewCell* cell, int index) {
    GeneralModel* general = generalAt(index);
    if (!general) return;
    if (cell) {
        // The old highlight is taken off before the new one is set, so one logo at most stays
        // selected.
        unselectAllGeneralCell();
        if (auto* logo = dynamic_cast<GeneralLogoCell*>(cell->getChildByTag(kCellTag))) {
            logo->setSelected(true, kLogoScale);
            m_pRememberedLogo = logo;
        }
    } else if (m_pRememberedLogo && m_pLogoCells && m_pLogoCells->containsObject(m_pRememberedLogo)) {
        // The remembered logo is used only while the array still lists it, so one that has left
        // the strip is not touched.
        m_pRememberedLogo->setSelected(true, kLogoScale);
    }
    // With the picker open, choosing a general closes it and brings the slot view back.
    if (!m_bSwitchPanel) {
        removePicker();
        setSwitchPanel(true);
    }
    m_selected = index;
    choice()->setGenderal(general);
    const int type = general->getGeneralType();
    // The name takes the colour of the general's quality, with quality 1 standing in for a missing
    // config row.
    if (m_pGeneralName) {
        GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
        style()->setDefaultFont(m_pGeneralName, style()->getFontSize15(),
                                style()->getQualityDefColor(row ? row->getQuality() : 1),
                                SystemStyle::kDefFontName);
        m_pGeneralName->setString(texts()->getGeneralNameByType(type).c_str());
    }
    showGeneralImg(type);
    callUpdataEquipInfoByGeneralModel(general);
    if (m_pQualityFrame) {
        const std::string frame = Singleton<PathManager>::instance()->getGeneralBigQualityLogoByType(type);
        // The cache is asked first, so an unknown frame name leaves the earlier picture in place.
        if (!frame.empty() && SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
            m_pQualityFrame->initWithSpriteFrameName(frame);
    }
    if (m_pGeneralLevel) m_pGeneralLevel->setString(std::to_string(general->getGeneralLevel()).c_str());
}

void Inheritance::showGeneralImg(int generalType) {
    if (m_pWhole)
        m_pWhole->initWithFile(Singleton<PathManager>::instance()->getGeneralWholeImageName(generalType));
}

// Parts count from 1: part 3 is index 2, while part 0 and parts past the last cell give null.
EquipCellbyInheritance* Inheritance::getSlotCell(int part) const {
    if (part < 1 || part > static_cast<int>(m_cells.size())) return nullptr;
    return m_cells[static_cast<unsigned>(part - 1)];
}

// Fills the cells with what the general wears, then empties those whose piece lies in one of the
// boxes; the second step has to follow the first. If general 7 passes on the piece of part 3, cell
// 3 shows empty while general 7 is on view, so the piece is not seen twice. A part of 0 means that
// side has no slot to empty.
void Inheritance::callUpdataEquipInfoByGeneralModel(GeneralModel* general) {
    if (!general) return;
    for (int part = 1; part <= 6; ++part)
        if (EquipCellbyInheritance* cell = getSlotCell(part))
            cell->updataCell(general->getEquipIdOfPart(part));
    BuildListModel* c = choice();
    if (general->getGeneralId() == c->getGeneralIDCheng() && c->getEquipPartCheng() > 0)
        if (EquipCellbyInheritance* cell = getSlotCell(c->getEquipPartCheng())) cell->updataCell(0);
    if (general->getGeneralId() == c->getGeneralIDChuan() && c->getEquipPartChuan() > 0)
        if (EquipCellbyInheritance* cell = getSlotCell(c->getEquipPartChuan())) cell->updataCell(0);
}

// The slot cells' callback, which receives an equipment id. The id leads to the piece, its type to
// the config row, and the row to the part to highlight; if a link is missing, the highlight stays
// as it was.
void Inheritance::toClickCell(Object* equipId) {
    auto* id = dynamic_cast<Integer*>(equipId);
    if (!id || id->getValue() < 1) return;
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(id->getValue());
    if (!piece) return;
    if (EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned>(piece->getEquipType())))
        unselectAllCell(row->getEquipPart());
}

// A part without a cell leaves no cell selected.
void Inheritance::unselectAllCell(int part) {
    for (EquipCellbyInheritance* cell : m_cells)
        cell->unselected();
    if (EquipCellbyInheritance* cell = getSlotCell(part)) cell->selectedCell();
}

// True shows the general with the slots, false makes room for the picker. The slot cells' touch
// goes with the view, so that a hidden cell cannot start a drag while the picker is open.
void Inheritance::setSwitchPanel(bool generalView) {
    m_bSwitchPanel = generalView;
    for (Node* n : {m_pSlotNode, static_cast<Node*>(m_pWhole), static_cast<Node*>(m_pQualityFrame),
                    static_cast<Node*>(m_pGeneralName), m_pListShade, static_cast<Node*>(m_pGeneralLevel)})
        if (n) n->setVisible(generalView);
    for (EquipCellbyInheritance* cell : m_cells)
        cell->setTouchEnd(generalView);
}

// --- the picker -------------------------------------------------------------------------------------

void Inheritance::removePicker() {
    if (m_pPicker) {
        m_pPicker->removeFromParentAndCleanup(true);
        m_pPicker = nullptr;
    }
    // Done even when there was no picker, so the model does not go on naming a removed one.
    picker()->setBackPackPoint(nullptr);
}

// The sizes, the row counts and the data are set before initBackpack. The picker is returned
// without a parent: the caller adds it to the host and registers it with the model.
UniversalBackpack* Inheritance::buildPicker() {
    UniversalBackpackModel* m = picker();
    UniversalBackpack* made = UniversalBackpack::create();
    if (!made) return nullptr;
    made->setScaleProportion(m_pickerScale);
    made->setBackPackSpacing(m_pickerSpacing);
    // The rows are read from the model at each build, so a rebuilt picker shows its current data;
    // null counts as 0 rows.
    Array* rows = m->getInheritanceModelData();
    made->setBackPackShowInfo(kVisibleRows,
                              pickerRows(m->getBackPackSize(), rows ? static_cast<int>(rows->count()) : 0),
                              m_pPickerHost);
    made->setBackPackDate(rows);
    made->initBackpack();
    return made;
}

// Toggles between the two views, the flag telling which one is shown now.
void Inheritance::Exchange() {
    if (m_bSwitchPanel) {
        if (m_pPickerHost) m_pPickerHost->removeAllChildrenWithCleanup(true);
        // A picker in the host went with the host's children, so the pointer is dropped before a
        // new one is built.
        m_pPicker = nullptr;
        setSwitchPanel(false);
        m_pPicker = buildPicker();
        if (m_pPicker && m_pPickerHost) m_pPickerHost->addChild(m_pPicker, 1000);
        picker()->setBackPackPoint(m_pPicker);
        return;
    }
    setSwitchPanel(true);
    removePicker();
}

// --- inheriting -------------------------------------------------------------------------------------

void Inheritance::callInheritanceBut() {
    BuildListModel* c = choice();
    // The purse is tested before the pair, so a player short of gold gets that notice even with
    // empty boxes.
    if (ReplyNumber::subtract(player()->getGold(), fee()) < 0) {
        panels()->showGoldNotEnough();
        return;
    }
    // Both sides have to be filled, and with different pieces; otherwise the press does nothing.
    if (!c->getChuan() || !c->getCheng() || c->getSource() == c->getTar()) return;
    Dictionary* params = Dictionary::create();
    // The level and the cost are those the picker model holds for the current pair, sent along
    // with the two ids.
    params->setObject(Integer::create(picker()->getStrengtheningLV()), "AfterLevel");
    params->setObject(Integer::create(picker()->getcost()), "FromCost");
    params->setObject(Integer::create(c->getSource()), "From");
    params->setObject(Integer::create(c->getTar()), "To");
    // The two pieces go with the request: the boxes may take others before the reply.
    Dictionary* pieces = Dictionary::create();
    pieces->setObject(Integer::create(c->getSource()), "From");
    pieces->setObject(Integer::create(c->getTar()), "To");
    request(kInheritType, params, callfuncO_selector(Inheritance::getServerInfo),
            {.textButton = m_pInheritBtn, .data = pieces, .refusalFade = kToastFade, .stores = true});
}

void Inheritance::getServerInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    BuildListModel* c = choice();
    // The ids are those stored with the request, not the present choice, which may have changed
    // since.
    const Dictionary* pieces = NetReply::dataAs<Dictionary>(reply);
    const int from = ReplyNumber::intOf(pieces, "From", ReplyNumber::kId);
    const int to = ReplyNumber::intOf(pieces, "To", ReplyNumber::kId);
    if (!EquipReplyReader::readInheritance(body, from, to))
        engine::log("Inheritance: the reply lacks a piece's new state");
    // A box is cleared only while it still holds the piece sent: one filled again during the round trip
    // keeps its new piece, its picture, its level and the picker's choice of it.
    const bool passOnSent = c->getChuan() && c->getSource() == from;
    // Say 12 was passed on to 30 and the receiving box has since been given 45: passOnSent is true
    // and receivingSent false, so only the pass-on box is emptied.
    const bool receivingSent = c->getCheng() && c->getTar() == to;
    // The sheet is added again because the two empty-box pictures below are fetched from it by
    // frame name.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kSheet));
    if (passOnSent && m_pChuanPicture) m_pChuanPicture->initWithSpriteFrameName("chuan.png");
    if (receivingSent && m_pChengPicture) m_pChengPicture->initWithSpriteFrameName("zheng.png");
    const int cost = ReplyNumber::intOf(body, "Cost");
    // The loop below still reads the general, the part and the equipment id of the side released
    // here.
    if (passOnSent) c->setChuan(false);
    if (receivingSent) c->setCheng(false);
    if (m_pGenerals)
        for (Object* o : *m_pGenerals) {
            auto* general = dynamic_cast<GeneralModel*>(o);
            if (!general) continue;
            if (passOnSent && general->getGeneralId() == c->getGeneralIDChuan() &&
                c->getEquipPartChuan() > 0) {
                // The worn piece returns to its slot cell. The part then goes to 0, since
                // callUpdataEquipInfoByGeneralModel would otherwise empty that cell again at the
                // end.
                if (EquipCellbyInheritance* cell = getSlotCell(c->getEquipPartChuan()))
                    cell->updataCell(c->getChuanEquipID());
                c->setEquipPartChuan(0);
            }
            if (receivingSent && general->getGeneralId() == c->getGeneralIDCheng() &&
                c->getEquipPartCheng() > 0) {
                if (EquipCellbyInheritance* cell = getSlotCell(c->getEquipPartCheng()))
                    cell->updataCell(c->getChengEquipID());
                c->setEquipPartCheng(0);
            }
        }
    // The preview is of the pair: it goes with either piece. The name and the tip are the receiving
    // side's, as a receiving piece alone shows them.
    if (receivingSent) {
        if (m_pTip) m_pTip->setString(text("beiChuanCheng").c_str());
        if (m_pEquipName) m_pEquipName->setString("");
    }
    if (passOnSent || receivingSent) {
        for (Node* n :
             {static_cast<Node*>(m_pOldNum), static_cast<Node*>(m_pNewNum), static_cast<Node*>(m_pArrow)})
            if (n) n->setVisible(false);
        if (m_pInheritBtn) m_pInheritBtn->setEnabled(false);
    }
    toastText(panelText("chuanChengSuccer"), kToastFade);
    PlayerInfo* player = ::player();
    // The amount charged is the reply's Cost, not the fee shown: 1000 gold and a Cost of 300 leave
    // 700. The fee is then coloured again, as the rest may no longer cover another exchange.
    player->setGold(ReplyNumber::subtract(player->getGold(), cost));
    colourFee();
    UniversalBackpackModel* m = picker();
    if (passOnSent) {
        if (m_pSourceLevel) m_pSourceLevel->setString("");
        m->setUpdateDate1(-1);
        m->setcost(nullptr);
    }
    if (receivingSent) {
        if (m_pTargetLevel) m_pTargetLevel->setString("");
        m->setUpdateDate2(-1);
    }
    // An open picker is replaced, so that its rows are read afresh after the exchange. The new one
    // is registered with the model before updateDate is called.
    if (!m_bSwitchPanel) {
        if (m_pPickerHost) m_pPickerHost->removeAllChildrenWithCleanup(true);
        m_pPicker = buildPicker();
        if (m_pPicker && m_pPickerHost) m_pPickerHost->addChild(m_pPicker);
        m->setBackPackPoint(m_pPicker);
        // Without the pieces a box still holds.
        m->updateDate();
    }
    // The cells written in the loop may belong to a general other than the one on view, so they
    // are filled once more for the selected one. Without a selected general nothing happens.
    callUpdataEquipInfoByGeneralModel(generalAt(m_selected));
}
