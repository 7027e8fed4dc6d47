/*
 * Lists the suit pieces held, two to a row, shows the chosen one with a lock box for its
 * properties, and sends a re-roll paid with an item, plus gold when one or two properties are
 * locked. m_types and m_ids are rebuilt together and say what the list shows; m_chosenId and
 * m_locks say what a re-roll acts on. A refresh or a list tap sets the chosen id, then runs
 * ShowSelectLogo and SetEquipInfo in that order. The forge button enters EquipForgeResult, which
 * may ask for confirmation before sendmsg checks the item count and sends; an accepted reply
 * redraws the piece through afterReroll.
 */
#include "inventory/EquipForgeDexterous.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "generals/FightPower.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/EquipForgeTip.h"
#include "inventory/views/ForgeCells.h"
#include "inventory/views/ItemSlotRow.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

#include <string>

namespace {
// EquipForge uses the same tag on the same top layer for its preview, so opening a tip here
// replaces one left by that page, and the two do not stack.
constexpr int kTipTag = 133;

// A list row: two pieces, each with its name (3, 4) and wearer (5, 6).
const ItemSlotLook& rowLook() {
    // Built once and shared by the list's rows. Slot s of a row uses icon 1 + s, name 3 + s and
    // wearer 5 + s, so the right-hand slot (s = 1) has numbers 2, 4 and 6; tableListCellWithShowed
    // relies on this numbering.
    static const ItemSlotLook look{
        "EquipForgeDexterous", "EquipForgeDeterousCell.ccbi", {1, 2}, {3, 4, 5, 6}};
    return look;
}

// The result can be null for a type without a config row, so callers test it and fall back to
// quality 0 or part 0, or skip the piece.
EquipConfig* rowOfType(int type) {
    return goods()->getEquipCfgByType(static_cast<unsigned>(type));
}

// Uses the width of the node before as it is now, so call it after that node's text, style and
// position are set, and again whenever they change.
void placeAfter(engine::Node* next, const engine::Node* before) {
    if (next && before) next->setPositionX(before->getPositionX() + before->getContentSize().width);
}
} // namespace

EquipForgeDexterous* EquipForgeDexterous::create() {
    return engine::create<EquipForgeDexterous>(&EquipForgeDexterous::initView);
}

// A re-roll may have changed a worn piece: the city hub asks for the fighting power again.
EquipForgeDexterous::~EquipForgeDexterous() {
    FightPower::refresh();
}

bool EquipForgeDexterous::initView() {
    if (!BaseView::init()) return false;
    m_colourForm = EquipSkillQualityColor::kForgeReroll;
    // The connection shows the server's general error; this page shows nothing of a refusal itself.
    m_showRefusal = false;
    // Collects the row views as the list shows them, so a tap can clear the highlight in rows
    // other than the tapped one. It must exist before the list asks for its first cell.
    m_pCellRoots = engine::Array::create();
    if (!build({"EquipForgeDexterous",
                "EquipForgeDexterous.ccbi",
                {
                    node(m_pListArea, "23"),
                    node(m_pChosenHolder, "2"),
                    label(m_pName, "3", nullptr, {16, 45}),
                    label(m_pPart, "4", nullptr, {14, 26}),
                    label(m_pWearer, "5", nullptr, {14, 1002}),
                    label(m_pProps[0], "7"),
                    label(m_pProps[1], "10"),
                    label(m_pProps[2], "13"),
                    node(m_pBoxPlaces[0], "24"),
                    node(m_pBoxPlaces[1], "26"),
                    node(m_pBoxPlaces[2], "28"),
                    label(m_pCostCaption, "16", "EquipForgeLockCost", {16, 26}),
                    label(m_pCost, "15", nullptr, {16, 28}),
                    node(m_pCostEnd, "17"),
                    node(m_pItemHolder, "20"),
                    label(m_pItemName, "21", nullptr, {16, 26}),
                    label(m_pItemNeed, "31", nullptr, {16, 1002}),
                    label(m_pItemHeld, "30", nullptr, {16, 1002}),
                    node(m_pRerollPlace, "22"),
                    label(m_pNoSuit, "38", nullptr, {16, 26}),
                    nodes(m_pShown, "", 35),
                    node(m_pNoSuitPlace, "33"),
                }}))
        return false;
    // Every touch's place is kept for the list's taps; the touch goes on.
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    for (engine::Node* place : m_pBoxPlaces)
        if (place) place->setVisible(false);
    if (m_pNoSuit && m_pNoSuitPlace) m_pNoSuit->setPosition(m_pNoSuitPlace->getPosition());
    // The text is set before the two placements because they measure it. The order matters too:
    // the end node is placed from the cost's new position. With the caption at x 100 and 60 wide,
    // the cost goes to 160; if it is 10 wide, the end node goes to 170.
    if (m_pCost) m_pCost->setString("0");
    placeAfter(m_pCost, m_pCostCaption);
    placeAfter(m_pCostEnd, m_pCost);

    if (m_pChosenHolder) {
        m_pChosenHolder->setScale(1.2f);
        m_pChosenIcon = ForgeCells::icon(m_pChosenHolder);
    }
    if ((m_pItemIcon = ForgeCells::icon(m_pItemHolder))) {
        m_pItemIcon->setScale(0.8f);
        engine::Dictionary* cost = goods()->getEquipDexterous();
        m_pItemIcon->setLogo(Singleton<PathManager>::instance()->getGoodsFilePath(
            TableRow(TableRow::child(cost, "Item")).integer("GoodsId")));
    }
    if (m_pItemNeed) m_pItemNeed->setString((" X" + std::to_string(EquipRerollLocks::itemsNeeded())).c_str());
    sendHeldItems();

    m_pRerollBtn = makeButton("EquipDexterBtnTile", callfunc_selector(EquipForgeDexterous::EquipForgeResult),
                              m_pRerollPlace, 50, 3, false);
    if (m_pListArea) {
        const engine::Rect area(m_pListArea->getPositionX(), m_pListArea->getPositionY(),
                                m_pListArea->getContentSize().width, m_pListArea->getContentSize().height);
        m_pList = ZZ_TableView::createTableView(
            area, panels()->getTargetRelativeViewOffset(getContentSize()) + m_pListArea->getPosition(), 1,
            engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
        if (m_pList) {
            m_pList->setIsScroll(true);
            // Three rows fill the visible area, which is why rowsFor gives three rows to an empty
            // list.
            m_pList->setRowHight(area.size.height / 3);
            m_pList->setDelegate(this);
            addChild(m_pList, 0, kListTag);
        }
    }
    // The callback type carries no argument, so each box needs a handler of its own to tell which
    // property was ticked.
    const engine::SEL_CallFunc handlers[] = {callfunc_selector(EquipForgeDexterous::clickSelectHandler1),
                                             callfunc_selector(EquipForgeDexterous::clickSelectHandler2),
                                             callfunc_selector(EquipForgeDexterous::clickSelectHandler3)};
    for (int k = 0; k < 3; ++k) {
        xCheckBox* box = xCheckBox::create();
        if (!box) continue;
        addChild(box);
        box->setFun(this, handlers[k]);
        if (m_pBoxPlaces[k]) box->setPosition(m_pBoxPlaces[k]->getPosition());
        box->setSelected(false);
        // Boxes start hidden and unticked; showBoxes reveals those whose property exists once a
        // piece is shown.
        box->setVisible(false);
        box->setScale(0.9f);
        m_pBoxes[k] = box;
    }
    return true;
}

// onExit turns touches off, so they are turned on again here for a page that is re-entered without
// being built anew.
void EquipForgeDexterous::onEnter() {
    EquipRerollPage::onEnter();
    setTouchEnabled(true);
}

void EquipForgeDexterous::onExit() {
    setTouchEnabled(false);
    EquipRerollPage::onExit();
}

void EquipForgeDexterous::registerWithTouchDispatcher() {
    EquipRerollPage::registerWithTouchDispatcher();
}

// Returns false, so the touch is not claimed. The stored point is what TableListCellWithSelected
// tests the icons against and what openTip takes its x from.
bool EquipForgeDexterous::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch) m_touchPoint = touch->getLocation();
    // A tip stands until the next touch.
    if (engine::Node* tip = m_pTip.get()) tip->removeFromParentAndCleanup(true);
    return false;
}

// Properties are numbered from 1 while the array starts at 0. Numbers outside 1 to 3 give null.
xCheckBox* EquipForgeDexterous::getLockBox(int property) const {
    return property >= 1 && property <= 3 ? m_pBoxes[property - 1] : nullptr;
}

// Fills two parallel lists: the same index in m_types and m_ids means the same piece, so they must
// be cleared and extended together. Pieces without a config row, or whose row is not a suit, are
// left out.
void EquipForgeDexterous::showEquipForge() {
    m_types.clear();
    m_ids.clear();
    for (const engine::DictElement* e : *Singleton<EquipListModel>::instance()->getAllEquipInfo()) {
        auto* piece = static_cast<EquipModel*>(e->getObject());
        EquipConfig* row = rowOfType(piece->getEquipType());
        if (!row || !row->isSuit()) continue;
        m_types.push_back(piece->getEquipType());
        m_ids.push_back(static_cast<int>(piece->getEquipId()));
    }
}

// Whole pairs plus one row: 5 pieces give 5 / 2 + 1 = 3 rows, and 4 pieces also give 3, the last
// one blank. With no pieces, three blank rows fill the area and scrolling is off.
int EquipForgeDexterous::rowsFor(int pieces, bool* scrolls) {
    if (scrolls) *scrolls = pieces > 0;
    return pieces > 0 ? pieces / 2 + 1 : 3;
}

// The lists are rebuilt even when there is no table view, because choosing a piece reads them as
// well. The row count is set before reloadData so that the reload works with the new number.
void EquipForgeDexterous::refreshTop(bool, int, int) {
    showEquipForge();
    if (!m_pList) return;
    bool scrolls = false;
    m_pList->setRowNumber(rowsFor(static_cast<int>(m_ids.size()), &scrolls));
    m_pList->setIsScroll(scrolls);
    m_pList->reloadData();
}

// Row 2, slot 1 is index 2 * 2 + 1 = 5. A place past the end gives 0, which onPanelFresh takes as
// the sign that there is no suit piece at all.
int EquipForgeDexterous::getEquipModeltype(int row, int slot) const {
    const size_t i = static_cast<size_t>(row * 2 + slot);
    return row >= 0 && slot >= 0 && i < m_types.size() ? m_types[i] : 0;
}

int EquipForgeDexterous::getEquipModelgoodsId2(int row, int slot) const {
    const size_t i = static_cast<size_t>(row * 2 + slot);
    return row >= 0 && slot >= 0 && i < m_ids.size() ? m_ids[i] : 0;
}

// Goes back to the first piece even if another was chosen: with ids 7 and 9 and 9 chosen, 7
// becomes the chosen one and starts without locks. Without suit pieces, the page is emptied and
// the notice is shown instead.
void EquipForgeDexterous::onPanelFresh(engine::Object*) {
    // A tab switch before the count's reply forgot that request: shown again, the page asks anew.
    askHeldItemsIfDue();
    showEquipForge();
    if (m_pNoSuit) m_pNoSuit->setVisible(false);
    for (engine::Node* n : m_pShown)
        if (n) n->setVisible(true);
    if (getEquipModeltype(0, 0) != 0) {
        // The first piece again; its locks stay while it is still the locked one.
        const int first = getEquipModelgoodsId2(0, 0);
        // Compared before m_chosenId is overwritten below; afterwards the two would always be
        // equal and a different piece would inherit the old locks.
        const bool same = first == m_chosenId;
        const EquipRerollLocks kept = m_locks;
        m_chosenId = first;
        ShowSelectLogo(getEquipModeltype(0, 0), first);
        SetEquipInfo(first, same ? 0 : 1);
        if (same) {
            m_locks.restoreLocks(kept);
            showBoxes();
            showCost();
        }
        refreshTop(true, 0, 0);
        return;
    }
    // Id 0 stands for no piece: openTip refuses it, and the next refresh that finds a piece sees a
    // different id and so starts it without locks.
    m_chosenId = 0;
    m_locks.show(nullptr);
    if (m_pNoSuit) {
        m_pNoSuit->setVisible(true);
        m_pNoSuit->setString(text("EquipNoSuitDexter").c_str());
    }
    // These come back when a piece turns up again: the m_pShown nodes through the loop at the top
    // of this method, the cost nodes through SetEquipInfo.
    for (engine::Node* n : {m_pShown[0], m_pShown[1], m_pCostEnd, static_cast<engine::Node*>(m_pCostCaption),
                            static_cast<engine::Node*>(m_pCost)})
        if (n) n->setVisible(false);
    for (engine::LabelTTF* l : {m_pProps[0], m_pProps[1], m_pProps[2], m_pName, m_pPart, m_pWearer})
        if (l) l->setString("");
    for (xCheckBox* box : m_pBoxes)
        if (box) box->setVisible(false);
    if (m_pChosenIcon) m_pChosenIcon->setEmpty();
    refreshTop(true, 0, 0);
    if (m_pRerollBtn) m_pRerollBtn->setEnabled(false);
}

void EquipForgeDexterous::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    ItemSlotRow* row = cellRowTagged<ItemSlotRow>(cell, ForgeCells::kRootTag, rowLook());
    if (!row) return;
    // A row view can be shown for many indexes over time, so it is added just once.
    if (!m_pCellRoots->containsObject(row)) m_pCellRoots->addObject(row);
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    for (int s = 0; s < 2; ++s) {
        const size_t i = static_cast<size_t>(index * 2 + s);
        XItemIcon* icon = row->icon(1 + s);
        engine::LabelTTF* name = row->caption(3 + s);
        engine::LabelTTF* wearer = row->caption(5 + s);
        if (icon) icon->setSelectBg(false);
        // The row may have shown other pieces before, so a slot past the end of the list is
        // blanked explicitly; otherwise the old piece would stay visible there.
        if (i >= m_ids.size()) {
            if (name) name->setString("");
            if (wearer) wearer->setString("");
            if (icon) icon->setEmpty();
            continue;
        }
        const int type = m_types[i];
        if (icon) icon->setLogo(Singleton<PathManager>::instance()->getEqueipFilePath(type));
        if (name) {
            name->setVisible(true);
            EquipSkillQualityColor::style(name, {16, 45});
            name->setString(texts()->getEquipNameByType(type).c_str());
        }
        EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(m_ids[i]);
        if (!piece) continue;
        EquipConfig* cfg = rowOfType(type);
        if (icon) {
            icon->setSelectBoxColor(cfg ? cfg->getQuality() : 0);
            icon->setSelected(false);
        }
        if (!wearer) continue;
        // A piece whose wearer is not found in the roster counts as unworn and gets the fixed text
        // in another colour instead of a general's name in brackets.
        GeneralModel* general = roster->getGeneralInfo(piece->getWearerId());
        if (general) {
            EquipSkillQualityColor::style(wearer, {15, 1002});
            wearer->setString(("(" + texts()->getGeneralNameByType(general->getGeneralType()) + ")").c_str());
        } else {
            EquipSkillQualityColor::style(wearer, {15, 1006});
            wearer->setString(text("EquipActivate2").c_str());
        }
    }
}

// Works from the point stored by ccTouchBegan, since the list reports just the row. Highlights are
// cleared first, so a tap on an empty slot leaves no piece highlighted although the chosen piece
// stays as it was.
void EquipForgeDexterous::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    for (engine::Object* o : *m_pCellRoots)
        for (XItemIcon* icon : static_cast<ItemSlotRow*>(o)->icons())
            if (icon) icon->setSelectBg(false);
    auto* row = cell ? dynamic_cast<ItemSlotRow*>(cell->getChildByTag(ForgeCells::kRootTag)) : nullptr;
    if (!row) return;
    for (int s = 0; s < 2; ++s) {
        const int i = index * 2 + s;
        if (i < 0 || i >= static_cast<int>(m_ids.size())) continue;
        XItemIcon* icon = row->icon(1 + s);
        if (!icon) continue;
        // This test comes before the tip's: when both areas are hit, selectPiece has already set
        // m_chosenId and the tip opens for the piece just tapped.
        if (icon->isClickCellBg(m_touchPoint)) {
            icon->setSelectBg(true);
            selectPiece(i);
        }
        if (icon->isClickInCell(m_touchPoint)) {
            icon->setSelectBg(true);
            openTip(m_chosenId);
        }
    }
}

void EquipForgeDexterous::openTip(int equipId) {
    engine::Node* parent = global()->getTopLayer();
    if (!parent) parent = engine::Director::sharedDirector()->getRunningScene();
    if (!parent || equipId <= 0) return;
    // Removing by tag first keeps a single tip on this parent.
    parent->removeChildByTag(kTipTag, true);
    EquipForgeTip* tip = EquipForgeTip::create(equipId, 1);
    if (!tip) return;
    // The height is measured from the page's own origin in world space, the x from the touch. On a
    // tablet with a window 1000 high the tip sits 1000 / 5 = 200 above that origin, elsewhere 10.
    const float rootY = convertToWorldSpace(engine::Point(0, 0)).y;
    const bool tablet = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    const float winH = engine::Director::sharedDirector()->getWinSize().height;
    tip->setPosition(engine::Point(m_touchPoint.x, rootY + (tablet ? winH / 5 : 10)));
    parent->addChild(tip, 0, kTipTag);
    m_pTip = tip;
}

// ShowSelectLogo blanks the property labels, so it has to run before SetEquipInfo shows the new
// properties. Passing 1 means that locks are not carried over, even when the same piece is tapped
// again.
void EquipForgeDexterous::selectPiece(int index) {
    if (index < 0 || index >= static_cast<int>(m_ids.size())) return;
    m_chosenId = m_ids[static_cast<size_t>(index)];
    ShowSelectLogo(m_types[static_cast<size_t>(index)], m_chosenId);
    SetEquipInfo(m_chosenId, 1);
}

// Blanks the texts first, so a piece without a wearer, or with a part outside 1 to 6, does not
// keep the previous piece's words.
void EquipForgeDexterous::ShowSelectLogo(int type, int id) {
    for (engine::LabelTTF* l : {m_pProps[0], m_pProps[1], m_pProps[2], m_pName, m_pPart, m_pWearer})
        if (l) l->setString("");
    EquipConfig* row = rowOfType(type);
    if (m_pChosenIcon) {
        m_pChosenIcon->setLogo(Singleton<PathManager>::instance()->getEqueipFilePath(type));
        m_pChosenIcon->setVisible(true);
        m_pChosenIcon->setSelectBoxColor(row ? row->getQuality() : 0);
        m_pChosenIcon->setSelected(false);
    }
    if (m_pName) {
        m_pName->setVisible(true);
        m_pName->setString(texts()->getEquipNameByType(type).c_str());
    }
    const int part = row ? row->getEquipPart() : 0;
    if (m_pPart)
        m_pPart->setString(part >= 1 && part <= 6 ? text("equipPart" + std::to_string(part)).c_str() : "");
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(id);
    GeneralModel* wearer =
        piece ? Singleton<GeneralListModel>::instance()->getGeneralInfo(piece->getWearerId()) : nullptr;
    if (m_pWearer && wearer)
        m_pWearer->setString(texts()->getGeneralNameByType(wearer->getGeneralType()).c_str());
}

// Property ids are skill ids: name, description and quality come from the skill tables. The name
// stands in lenticular brackets directly before the description.
EquipForgeDexterous::PropertyLook EquipForgeDexterous::lookOf(int propertyId) const {
    return {"\u3010" + texts()->getSkillNameByType(propertyId) + "\u3011" + texts()->getSkillDesc(propertyId),
            Singleton<SkillCfg>::instance()->getSkillQuality(propertyId)};
}

// The locks are copied before showProperties and put back afterwards unless clearLocks is 1. That
// is how a piece keeps its locks after a re-roll (0), while a newly chosen one starts fresh (1).
void EquipForgeDexterous::SetEquipInfo(int id, int clearLocks) {
    for (engine::Node* n :
         {m_pCostEnd, static_cast<engine::Node*>(m_pCostCaption), static_cast<engine::Node*>(m_pCost)})
        if (n) n->setVisible(true);
    const EquipRerollLocks kept = m_locks;
    showProperties(id, "EquipForgeTipDesc");
    if (clearLocks != 1) m_locks.restoreLocks(kept);
    showBoxes();
    showCost();
}

// Boxes are redrawn from m_locks, which holds the true state; a box's own tick is overwritten
// here.
void EquipForgeDexterous::showBoxes() {
    for (int k = 1; k <= 3; ++k)
        if (xCheckBox* box = m_pBoxes[k - 1]) {
            box->setVisible(m_locks.hasProperty(k));
            box->setSelected(m_locks.isLocked(k));
            box->setEnableParticBook(m_locks.canLock(k));
        }
}

// The end node is moved each time because the price's width changes with its digits.
void EquipForgeDexterous::showCost() {
    if (m_pCost) m_pCost->setString(std::to_string(m_locks.price()).c_str());
    placeAfter(m_pCostEnd, m_pCost);
}

// Redraws even when the toggle was refused, so that the tick on the box agrees with m_locks again.
bool EquipForgeDexterous::clickSelectHandler(int property) {
    const bool changed = m_locks.toggle(property);
    showBoxes();
    showCost();
    return changed;
}

// With one or two locks the gold prompt comes first, its text chosen by the count (two locks give
// "EquipForgeLockSkill2"), and the item count is left to sendmsg. Otherwise the item count is
// checked at once, and a piece with a property of at least kConfirmQuality needs a confirmation,
// since the re-roll could replace it.
void EquipForgeDexterous::EquipForgeResult() {
    const int locks = m_locks.getLockCount();
    if (locks == 1 || locks == 2) {
        panels()->showPayGoldMsg(m_locks.price(), this, callfunc_selector(EquipForgeDexterous::sendmsg),
                                 callfunc_selector(EquipForgeDexterous::sendCanel),
                                 text("EquipForgeLockSkill" + std::to_string(locks)),
                                 MessagePrompt::kPayGold);
        return;
    }
    if (m_heldItems < EquipRerollLocks::itemsNeeded()) {
        texts()->showNoEnoughTip(EquipRerollLocks::kItem);
        return;
    }
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(m_chosenId);
    for (int k = 1; k <= 3 && piece; ++k)
        if (const int id = piece->getPropertyId(k);
            id > 0 && Singleton<SkillCfg>::instance()->getSkillQuality(id) >= kConfirmQuality) {
            Tip::showTip(text("SuitSureDexterousPromit"), this,
                         callfunc_selector(EquipForgeDexterous::sendmsg), nullptr, nullptr, false);
            return;
        }
    sendmsg();
}

// Checks the item count itself because the gold prompt leads here without that check, and because
// the count may change while a prompt is open.
void EquipForgeDexterous::sendmsg() {
    if (m_heldItems < EquipRerollLocks::itemsNeeded()) {
        texts()->showNoEnoughTip(EquipRerollLocks::kItem);
        return;
    }
    sendReroll();
}

// Passing 0 keeps the locks, so the player can re-roll again with the same properties held. A
// refusal leaves the page as it stands.
void EquipForgeDexterous::afterReroll(bool accepted, engine::Object*) {
    if (!accepted) return;
    SetEquipInfo(m_chosenId, 0);
}

void EquipForgeDexterous::showHeldItems() {
    if (m_pItemName) {
        EquipSkillQualityColor::style(m_pItemName, {16, 26});
        m_pItemName->setString(texts()->getPropNameByType(EquipRerollLocks::kItem).c_str());
    }
    // The name must be styled and set before this, as its width decides where the needed count
    // goes: a name at x 40 that is 90 wide puts it at 130.
    placeAfter(m_pItemNeed, m_pItemName);
    if (m_pItemHeld) m_pItemHeld->setString(std::to_string(m_heldItems).c_str());
}
