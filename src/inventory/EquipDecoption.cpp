/*
 * Runs the page that breaks equipment and treasures down into materials. Candidates come from two
 * sources, the unworn resolvable pieces of EquipListModel and the treasures fetched with kBagType;
 * a tap puts one into m_selection, from which the preview is worked out. The tables share one pair
 * of delegate methods and are told apart by cell tag. DecoptSelect sends the chosen ids together
 * with a record of them, and DecoptReward uses that record to drop what is gone, rebuild the lists
 * and open the reward window. When a source changes, SaveEquipType has to run before refreshLeft,
 * which draws from m_candidates.
 */
#include "inventory/EquipDecoption.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/model/EquipReplyReader.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "inventory/views/ForgeCells.h"
#include "inventory/views/ItemSlotRow.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

#include <algorithm>

namespace {
constexpr int kTouchOffset = -128;

// The four lists' rows: candidates and the selection four slots each, a preview and a reward one
// material each with its name.
const ItemSlotLook kCandidateRow{"EquipDecoption", "EquipDecompositionCell.ccbi", {1, 2, 3, 4}, {}};
const ItemSlotLook kSelectionRow{"EquipDecoption", "EquipDecptSelect.ccbi", {1, 2, 3, 4}, {}};
// The first tag list names the icon holders and the second the captions: the preview has its icon
// at 3 and its name at 2, the reward its icon at 1 and its name at 3. The showMaterial calls in
// tableListCellWithShowed pass the same tags and must change with these.
const ItemSlotLook kPreviewRow{"EquipDecoption", "EquipDecompositionReward.ccbi", {3}, {2}};
const ItemSlotLook kRewardRow{"EquipDecoption", "EquipDecptRewardCell.ccbi", {1}, {3}};

// The help tip hangs on this node and not on the page, so adding it and removing it both go
// through this lookup. The running scene stands in when there is no top layer.
engine::Node* topOrScene() {
    engine::Node* parent = global()->getTopLayer();
    return parent ? parent : engine::Director::sharedDirector()->getRunningScene();
}
} // namespace

EquipDecoption* EquipDecoption::create() {
    return engine::create<EquipDecoption>(&EquipDecoption::initView);
}

bool EquipDecoption::initView() {
    if (!BaseView::init()) return false;
    // Made before the lists, because their delegate methods use it without a null test.
    m_pCandidateRows = engine::Array::create();
    const LabelLook title{16, 26};
    m_pLayoutRoot = build({"EquipDecoption",
                           "EquipDecomposition.ccbi",
                           {
                               label(m_pEmpty, "14", nullptr, title),
                               label(m_pTitles[0], "2", "EquipDecptionRewardTile", title),
                               label(m_pTitles[1], "3", "EquipDecptionTile", title),
                               label(m_pTitles[2], "4", "EquipSelect", {14, 28}),
                               node(m_pDecomposePlace, "5"),
                               node(m_pAreas[0], "8"),
                               node(m_pAreas[1], "9"),
                               node(m_pAreas[2], "10"),
                               node(m_pUnused, "11"),
                               node(m_pHelpPlace, "12"),
                               node(m_pCheckHolder, "13"),
                           }});
    if (!m_pLayoutRoot) return false;
    // Every touch's place is kept for the lists' taps; the touch goes on.
    PanelTouch::follow(this, kTouchOffset, false);
    setTouchEnabled(true);
    m_pDecomposeBtn = XButton::create(text("EquipDecomBtnTile"), this,
                                      callfunc_selector(EquipDecoption::DecoptSelect), 0, 50, 37, 3, 0);
    if (m_pDecomposeBtn) {
        m_pDecomposeBtn->setAnchorPoint(engine::Point(0, 0));
        if (m_pDecomposePlace) m_pDecomposeBtn->setPosition(m_pDecomposePlace->getPosition());
        addChild(m_pDecomposeBtn);
    }
    m_pHelpBtn =
        XCustomButton::create(this, callfunc_selector(EquipDecoption::helpContent), "help_select.png",
                              "helpunselect.png", "helpunselect.png", "component.plist", -25);
    if (m_pHelpBtn) {
        if (m_pHelpPlace) m_pHelpBtn->setPosition(m_pHelpPlace->getPosition());
        if (engine::Application::getTargetPlatform() != SystemStyle::kIPad) {
            m_pHelpBtn->setScale(1.3f);
            m_pHelpBtn->setDefaultScale(1.3f);
            m_pHelpBtn->setZoomOutScale(0.9f);
        }
        addChild(m_pHelpBtn);
    }
    const float width = m_pAreas[0] ? m_pAreas[0]->getContentSize().width : 0;
    const float height = m_pAreas[0] ? m_pAreas[0]->getContentSize().height : 0;
    // The extents of these three lists come from the first area's size, not from their own areas.
    // With a first area 350 wide and 400 high, a candidate row gets 100, a preview cell 100 and a
    // selection row 80. Four candidate rows thus fill the area, which matches the minimum in
    // candidateRows.
    m_pLists[0] = makeList(m_pAreas[0], kCandidateCells, true, height / 4, true);
    m_pLists[1] = makeList(m_pAreas[1], kPreviewCells, false, width / 3.5f, false);
    m_pLists[2] = makeList(m_pAreas[2], kSelectionCells, true, height / 5, true);
    if (m_pLists[1]) {
        // The preview starts with three empty cells, the number previewCells gives for no
        // materials. The other two lists get their row counts from their refresh methods.
        m_pLists[1]->setRowNumber(3);
        m_pLists[1]->reloadData();
    }
    if (m_pCheckHolder && (m_pCheck = xCheckBox::create())) {
        m_pCheckHolder->addChild(m_pCheck);
        m_pCheck->setFun(this, callfunc_selector(EquipDecoption::clickSelectHandler));
        m_pCheck->setSelected(m_selectAll);
    }
    // No candidates are gathered here; that waits for SaveEquipType, which runs when this reply
    // arrives on a shown page or when onPanelFresh resets the page.
    sendMsgTreasure();
    return true;
}

// Lays a table over a layout area. The tag is given to the table for its cells and is also its
// child tag; the delegate methods switch on the cell's tag to know which list is asking. A missing
// area gives null, so the refresh methods test their list before use.
ZZ_TableView* EquipDecoption::makeList(engine::Node* area, int cellTag, bool vertical, float extent,
                                       bool scrolls) {
    if (!area) return nullptr;
    const engine::Point at = area->getPosition();
    const engine::Size size = area->getContentSize();
    ZZ_TableView* list = ZZ_TableView::createTableView(
        engine::Rect(at.x, at.y, size.width, size.height),
        panels()->getTargetRelativeViewOffset(getContentSize()) + at, cellTag,
        vertical ? engine::kScrollViewDirectionVertical : engine::kScrollViewDirectionHorizontal,
        engine::kTableViewFillTopDown);
    if (!list) return nullptr;
    list->setDelegate(this);
    list->setRowHight(extent);
    list->setIsScroll(scrolls);
    addChild(list, 0, cellTag);
    return list;
}

// Tags 1 to 3 map to index tag - 1, so 2 gives m_pLists[1]. The reward list is kept outside the
// array and may be null; other tags give null.
ZZ_TableView* EquipDecoption::getList(int cellTag) const {
    if (cellTag == kRewardCells) return m_pRewardList;
    return cellTag >= 1 && cellTag <= 3 ? m_pLists[cellTag - 1] : nullptr;
}

engine::Node* EquipDecoption::getRewardWindow() const {
    // Reward windows that are open together share this tag, so callers should not rely on getting
    // the newest one.
    return getChildByTag(kRewardTag);
}

void EquipDecoption::onEnter() {
    BaseView::onEnter();
    setTouchEnabled(true);
}

void EquipDecoption::onExit() {
    // Touches go off before the base class leaves, and onEnter turns them on again.
    setTouchEnabled(false);
    BaseView::onExit();
}

void EquipDecoption::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool EquipDecoption::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The selection callback gets just a cell and a row index, so this point is what later tells
    // which of the row's four slots was hit.
    if (touch) m_touchPoint = touch->getLocation();
    // Once the help has been opened, a touch takes the tip away wherever it lands.
    if (m_helpOpened)
        if (engine::Node* parent = topOrScene()) parent->removeChildByTag(kHelpTag, true);
    return false;
}

void EquipDecoption::helpContent() {
    engine::Node* parent = topOrScene();
    if (!parent) return;
    // An earlier tip goes first, so repeated taps on the button do not stack tips under the same
    // tag.
    parent->removeChildByTag(kHelpTag, true);
    engine::Layer* tip = engine::Layer::create();
    if (!tip) return;
    engine::LabelTTF* lines[5] = {};
    engine::Node* unused = nullptr;
    if (!buildLayout(tip, {"EquipDecoption",
                           "EquipDecomTip.ccbi",
                           {
                               label(lines[0], "1", "EquipDecptionPromit1", {14, 26}),
                               label(lines[1], "2", "EquipDecptionPromit2", {14, 26}),
                               label(lines[2], "3", "EquipDecptionPromit3", {14, 26}),
                               label(lines[3], "4", "EquipDecptionPromit4", {14, 26}),
                               label(lines[4], "5", "EquipDecptionPromit5", {14, 26}),
                               node(unused, "6"),
                           }}))
        return;
    const engine::Size size = tip->getContentSize();
    const engine::Point anchor = m_pHelpPlace ? m_pHelpPlace->getPosition() : engine::Point();
    const int platform = engine::Application::getTargetPlatform();
    // On an iPad half the tip's size is taken from the help place on both axes. Elsewhere the full
    // width is taken off x (a place at 600 and a tip 250 wide give 350), and y follows the layout
    // root plus a small margin instead of the help place.
    if (platform == SystemStyle::kIPad)
        tip->setPosition(engine::Point(anchor.x - size.width / 2, anchor.y - size.height / 2));
    else
        tip->setPosition(
            engine::Point(anchor.x - size.width,
                          (m_pLayoutRoot ? m_pLayoutRoot->getPositionY() : 0) + (platform == 4 ? 20 : 10)));
    parent->addChild(tip, 0, kHelpTag);
    // Set once the tip is attached; a layout that fails to build returns earlier and leaves the
    // flag as it was.
    m_helpOpened = true;
}

void EquipDecoption::sendMsgTreasure() {
    engine::Dictionary* params = engine::Dictionary::create();
    // The same 10 is the kind by which qualityOf and DecoptReward recognise a treasure.
    params->setObject(engine::Integer::create(10), "GoodsType");
    // Asked beside the page's decompositions; a refusal only leaves the treasures out of the candidates.
    // Out until its reply; a refusal, its time-out or a tab switch that drops it lets the page ask again.
    m_treasuresAsked = request(
        kBagType, params, callfuncO_selector(EquipDecoption::getMsgTreasure),
        {.quiet = true, .alongside = true, .failed = callfuncO_selector(EquipDecoption::onTreasuresFailed)});
}

void EquipDecoption::onTreasuresFailed(engine::Object*) {
    m_treasuresAsked = false;
}

void EquipDecoption::getMsgTreasure(engine::Object* reply) {
    m_treasuresAsked = false;
    engine::Dictionary* body = NetReply::body(reply);
    // Without a body m_pTreasures stays as it was; if that is null, onPanelFresh can ask again
    // because the flag above is already cleared.
    if (!body) return;
    // An accepted reply without "GS" is a bag with no treasures: held as such, not asked again.
    auto* treasures = dynamic_cast<engine::Dictionary*>(body->objectForKey("GS"));
    m_pTreasures = treasures ? treasures : engine::Dictionary::create();
    // A reply that comes while the page is shown and the player has chosen nothing takes its treasures
    // into the candidates at once; otherwise they join at the next rebuild.
    if (isRunning() && m_selection.empty() && !m_selectAll) {
        SaveEquipType();
        refreshLeft();
    }
}

// Looks the quality up by type in the table that belongs to the kind: 1 for equipment, 10 for
// treasures. Another kind or a missing row gives 0, which also keeps the entry out of select-all,
// since that takes quality 4.
int EquipDecoption::qualityOf(const Candidate& c) {
    GoodsConfig* goods = ::goods();
    if (c.kind == 1) {
        EquipConfig* row = goods->getEquipCfgByType(static_cast<unsigned>(c.type));
        return row ? row->getQuality() : 0;
    }
    if (c.kind == 10) {
        TreasureData* gem = goods->getEquipGemCfgBytype(c.type);
        return gem ? gem->getGemQuality() : 0;
    }
    return 0;
}

// Goes through the owned pieces and keeps those whose config row allows resolving and whose wearer
// is not found. A piece without a config row is left out, because nothing says that it may be
// resolved.
std::vector<EquipDecoption::Candidate> EquipDecoption::unwornResolvable() {
    std::vector<Candidate> out;
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    for (const engine::DictElement* e : *Singleton<EquipListModel>::instance()->getAllEquipInfo()) {
        auto* piece = static_cast<EquipModel*>(e->getObject());
        EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned>(piece->getEquipType()));
        if (!row || row->getCanResolve() == 0) continue;
        // Worn means that the wearer id finds a general in the roster; a wearer id the roster does
        // not know counts as unworn.
        if (roster->getGeneralInfo(piece->getWearerId())) continue;
        out.push_back({1, static_cast<int>(piece->getEquipId()), row->getEquipType()});
    }
    return out;
}

// Builds the list anew, pieces first and treasures after them. Positions change with it, so an
// index taken before a rebuild must not be used afterwards; the selection holds copies of the
// entries for that reason and not indices.
void EquipDecoption::SaveEquipType() {
    m_candidates = unwornResolvable();
    if (m_pTreasures)
        for (const engine::DictElement* e : *m_pTreasures) {
            TableRow entry(e->getObject());
            // In a bag entry GoodsType is the kind and EquipType the type. The records made by
            // recordsOf carry the same two values under RewardType and GoodsType, so the two
            // formats must not be mixed.
            m_candidates.push_back({ReplyNumber::intOf(entry.dictionary(), "GoodsType"),
                                    ReplyNumber::intOf(entry.dictionary(), "GoodsId"),
                                    ReplyNumber::intOf(entry.dictionary(), "EquipType")});
        }
}

// An empty list has no rows, leaving room for the empty text. Otherwise n / 4 + 1 keeps at least
// one slot free and four rows are the minimum: 8 candidates need 3 rows and show 4 without
// scrolling, while 12 need 4 and scroll.
int EquipDecoption::candidateRows(int n, bool* scrolls) {
    const int rows = n == 0 ? 0 : n / 4 + 1;
    if (scrolls) *scrolls = rows > 3;
    return rows > 3 || n == 0 ? rows : 4;
}

// Two rows at least, with a free slot kept at the end: 7 chosen entries fit in 2 rows without
// scrolling, and the eighth makes it 3 rows that scroll.
int EquipDecoption::selectionRows(int n, bool* scrolls) {
    const int rows = n / 4 + 1;
    if (scrolls) *scrolls = rows > 2;
    return rows > 2 ? rows : 2;
}

// One cell more than there are materials, and three at least: 2 materials give 3 fixed cells, 3
// give 4 cells that scroll.
int EquipDecoption::previewCells(int n, bool* scrolls) {
    if (scrolls) *scrolls = n + 1 > 3;
    return n + 1 > 3 ? n + 1 : 3;
}

// No spare cell is added here: 2 rewards show 3 fixed cells, 3 rewards show 3 cells that can
// scroll, and 5 show 5.
int EquipDecoption::rewardCells(int n, bool* scrolls) {
    if (scrolls) *scrolls = n > 2;
    return n > 2 ? n : 3;
}

// Draws m_candidates as it stands and gathers nothing itself. The three parameters are not read;
// the whole list is reloaded whichever row or slot changed.
void EquipDecoption::refreshLeft(bool, int, int) {
    const int n = static_cast<int>(m_candidates.size());
    if (m_pEmpty) {
        m_pEmpty->setVisible(n == 0);
        m_pEmpty->setString(n == 0 ? text("EquipNoDecoption").c_str() : "");
    }
    if (ZZ_TableView* list = m_pLists[0]) {
        bool scrolls = false;
        list->setRowNumber(candidateRows(n, &scrolls));
        list->setIsScroll(scrolls);
        list->reloadData();
    }
}

// ShowCanReward adds to m_preview without clearing it. A caller whose selection has shrunk or been
// replaced must clear m_preview first, or materials of entries no longer chosen stay in the list.
void EquipDecoption::refreshTop(bool, int, int) {
    ShowCanReward();
    if (ZZ_TableView* list = m_pLists[1]) {
        bool scrolls = false;
        list->setRowNumber(previewCells(static_cast<int>(m_preview.size()), &scrolls));
        list->setIsScroll(scrolls);
        list->reloadData();
    }
}

void EquipDecoption::refreshBottom(bool, int, int) {
    if (ZZ_TableView* list = m_pLists[2]) {
        bool scrolls = false;
        list->setRowNumber(selectionRows(static_cast<int>(m_selection.size()), &scrolls));
        list->setIsScroll(scrolls);
        list->reloadKeepingOffset(); // a tapped slot leaves the list where the player scrolled it
    }
}

void EquipDecoption::refreshReward(bool) {
    // The list is null when no reward window was built or its layout had no area.
    if (!m_pRewardList) return;
    bool scrolls = false;
    m_pRewardList->setRowNumber(rewardCells(static_cast<int>(m_rewards.size()), &scrolls));
    m_pRewardList->setIsScroll(scrolls);
    m_pRewardList->reloadData();
}

// A null candidate empties the slot, which is how the places after the last entry of a row are
// drawn. Whatever is not kind 1 is drawn as a treasure.
void EquipDecoption::showSlot(XItemIcon* icon, const Candidate* c, bool selectionLook) {
    if (!icon) return;
    if (!c) {
        icon->setEmpty();
        return;
    }
    const int quality = qualityOf(*c);
    PathManager* paths = Singleton<PathManager>::instance();
    if (c->kind == 1) {
        icon->setLogo(paths->getEqueipFilePath(c->type));
        icon->setSelectBoxColor(quality);
        // A redrawn candidate loses its chosen mark, which may have belonged to the entry this
        // icon showed before.
        if (!selectionLook) icon->setSelected(false);
        EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(c->id);
        // A piece whose record has gone is shown at level 0, since a candidate or selection entry
        // can outlast its record until the next rebuild.
        icon->setNumberColor(piece ? piece->getStrengthenLv() : 0, quality);
    } else {
        icon->setLogo(paths->getTreasureFilePath(c->type));
        icon->setSelectBoxColor(quality);
        icon->setSelected(false);
        if (!selectionLook) icon->setNumberDisable();
    }
}

// Shared by the preview and the reward list. A goods id of 0 means a cell without a material and
// clears both name and picture; the row itself may be null, and then nothing is drawn.
void EquipDecoption::showMaterial(ItemSlotRow* row, int labelTag, int holderTag, int goodsId, int count) {
    engine::LabelTTF* name = row ? row->caption(labelTag) : nullptr;
    XItemIcon* icon = row ? row->icon(holderTag) : nullptr;
    if (goodsId == 0) {
        if (name) name->setString("");
        if (icon) icon->setEmpty();
        return;
    }
    PropConfig* prop = goods()->getPropConfigByType(goodsId);
    const int quality = prop ? prop->getQuality() : 0;
    if (icon) {
        icon->setLogo(Singleton<PathManager>::instance()->getGoodsFilePath(goodsId));
        icon->setSelectBoxColor(quality);
        icon->setSelected(false);
        // The preview passes 0 because it shows which materials may come, not how many; a reward
        // of 5 goes to the icon as 5 with the "x" mark.
        if (count > 0) icon->setNumber(count, "x");
    }
    if (name) {
        name->setString(texts()->getPropNameByType(goodsId).c_str());
        EquipDecptRewardQualityColor(name, quality);
    }
}

void EquipDecoption::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell) return;
    switch (cell->getTag()) {
    case kCandidateCells:
    case kSelectionCells: {
        const bool candidates = cell->getTag() == kCandidateCells;
        ItemSlotRow* row = cellRowTagged<ItemSlotRow>(cell, ForgeCells::kRootTag,
                                                      candidates ? kCandidateRow : kSelectionRow);
        if (!row) return;
        // Rows come through here again whenever they are redrawn, so the test keeps each one in
        // the array once. TableListCellWithSelected walks this array to take the marks off.
        if (candidates && !m_pCandidateRows->containsObject(row)) m_pCandidateRows->addObject(row);
        const std::vector<Candidate>& shown = candidates ? m_candidates : m_selection;
        for (int s = 1; s <= 4; ++s) {
            // Slots count from 1 and entries from 0: row 2, slot 3 is entry 2 * 4 + 3 - 1 = 10.
            // With 10 entries or fewer that slot is past the end and is drawn empty.
            const size_t i = static_cast<size_t>(index * 4 + s - 1);
            showSlot(row->icon(s), i < shown.size() ? &shown[i] : nullptr, !candidates);
        }
        return;
    }
    case kPreviewCells: {
        ItemSlotRow* row = cellRowTagged<ItemSlotRow>(cell, ForgeCells::kRootTag, kPreviewRow);
        const size_t i = static_cast<size_t>(index);
        // Past the last material the id is 0, so the spare cells from previewCells come out empty.
        showMaterial(row, 2, 3, i < m_preview.size() ? m_preview[i] : 0, 0);
        return;
    }
    case kRewardCells: {
        ItemSlotRow* row = cellRowTagged<ItemSlotRow>(cell, ForgeCells::kRootTag, kRewardRow);
        const size_t i = static_cast<size_t>(index);
        showMaterial(row, 3, 1, i < m_rewards.size() ? m_rewards[i].first : 0,
                     i < m_rewards.size() ? m_rewards[i].second : 0);
        return;
    }
    default:
        return;
    }
}

void EquipDecoption::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    // The marks go off before the tap is looked at, whichever list was tapped, so the marked
    // candidate is the one tapped last.
    for (engine::Object* o : *m_pCandidateRows)
        for (XItemIcon* icon : static_cast<ItemSlotRow*>(o)->icons())
            if (icon) icon->setSelected(false);
    auto* row = cell ? dynamic_cast<ItemSlotRow*>(cell->getChildByTag(ForgeCells::kRootTag)) : nullptr;
    if (!row) return;
    if (cell->getTag() == kCandidateCells) {
        for (int s = 1; s <= 4; ++s) {
            const int i = index * 4 + s - 1;
            XItemIcon* icon = row->icon(s);
            // Two things must hold besides an icon being there: the slot has an entry behind it,
            // and the point kept by ccTouchBegan lies in it. A tap between the icons therefore
            // chooses nothing.
            if (!icon || i >= static_cast<int>(m_candidates.size()) || !icon->isClickInCell(m_touchPoint))
                continue;
            icon->setSelected(true);
            selectCandidate(i);
        }
    } else if (cell->getTag() == kSelectionCells) {
        for (int s = 1; s <= 4; ++s) {
            const int i = index * 4 + s - 1;
            XItemIcon* icon = row->icon(s);
            if (!icon || i >= static_cast<int>(m_selection.size()) || !icon->isClickInCell(m_touchPoint))
                continue;
            cancelSelect(i);
            // cancelSelect has erased an entry and moved the later ones down by one, so the
            // remaining slots no longer match the indices of this loop.
            break;
        }
    }
}

void EquipDecoption::onPanelFresh(engine::Object*) {
    // Set to true so that the toggle in clickSelectHandler turns it to false. The effect is a full
    // reset: nothing chosen, box unticked, candidates gathered and drawn anew.
    m_selectAll = true;
    clickSelectHandler();
    // A treasures' ask that ended without them (a refusal, its time-out): shown again, the page asks anew.
    if (!m_pTreasures && !m_treasuresAsked) sendMsgTreasure();
}

// Serves both as the check box's callback and as the reset used by onPanelFresh. It flips
// m_selectAll itself and does not read the box. A selection made by hand is dropped in both
// directions.
void EquipDecoption::clickSelectHandler() {
    m_selection.clear();
    m_preview.clear();
    m_selectAll = !m_selectAll;
    SaveEquipType();
    // Select-all leaves the candidate list as it stands (its marks too); clearing reloads it.
    if (m_selectAll) {
        // Select-all takes the entries whose quality is exactly 4; those of quality 3 or 5 stay
        // out and can still be tapped one by one.
        for (const Candidate& c : m_candidates)
            if ((c.kind == 1 || c.kind == 10) && qualityOf(c) == 4) m_selection.push_back(c);
    } else {
        refreshLeft();
    }
    // The box is set from the flag because onPanelFresh gets here without a tap on it.
    if (m_pCheck) m_pCheck->setSelected(m_selectAll);
    refreshBottom();
    refreshTop();
}

void EquipDecoption::selectCandidate(int index) {
    if (index < 0 || index >= static_cast<int>(m_candidates.size())) return;
    const Candidate& c = m_candidates[static_cast<size_t>(index)];
    // A piece and a treasure may share a number; each is itself.
    const bool held = std::any_of(m_selection.begin(), m_selection.end(),
                                  [&](const Candidate& s) { return s.id == c.id && s.kind == c.kind; });
    // Tapping a chosen candidate again changes nothing; an entry is taken back by tapping it in
    // the selection list.
    if (held) return;
    m_selection.push_back(c);
    // The preview needs no clearing here: adding an entry can only add materials, and
    // ShowCanReward skips those already listed.
    accessAward();
    // Index 6 becomes row 1, slot 3. selectGoods reads neither number and reloads the selection
    // list as a whole.
    selectGoods(index / 4, index % 4 + 1);
}

void EquipDecoption::accessAward() {
    refreshTop();
}

void EquipDecoption::selectGoods(int, int) {
    refreshBottom();
}

void EquipDecoption::CancelSelectGoods(int, int) {
    refreshBottom();
}

void EquipDecoption::EquipDecptRewardQualityColor(engine::LabelTTF* label, int quality) {
    EquipSkillQualityColor::apply(label, quality, EquipSkillQualityColor::kMaterial);
}

void EquipDecoption::OnExit() {
    onExit();
}

void EquipDecoption::cancelSelect(int index) {
    if (index < 0 || index >= static_cast<int>(m_selection.size())) return;
    m_selection.erase(m_selection.begin() + index);
    // ShowCanReward cannot take materials out, so the preview is emptied and worked out again from
    // what is left. If one entry gives 5 and 7 and another gives 7, removing the first must leave
    // 7 alone.
    m_preview.clear();
    accessAward();
    CancelSelectGoods(index / 4, index % 4 + 1);
}

// Collects the ids of the materials the selection can give, each id once and in the order first
// met: entries giving 7, 9 and then 9, 12 leave 7, 9, 12. Amounts are not worked out.
void EquipDecoption::ShowCanReward() {
    GoodsConfig* goods = ::goods();
    for (const Candidate& c : m_selection) {
        engine::Array* split = nullptr;
        if (c.kind == 1) {
            // For a piece the type is read from the owned record by id and not from the entry; a
            // treasure goes through its config row, with 0 used when that row is missing.
            split = goods->getEquipReward(Singleton<EquipListModel>::instance()->getEquipTypeById(c.id));
        } else {
            TreasureData* gem = goods->getEquipGemCfgBytype(c.type);
            split = goods->getTreasureReward(gem ? gem->getEquipType() : 0);
        }
        // An entry with no reward list adds nothing to the preview but stays in the selection and
        // is still sent.
        if (!split) continue;
        for (engine::Object* item : *split) {
            auto* t = dynamic_cast<engine::String*>(item);
            // The reward list holds its ids as strings. An item that is not a string becomes 0,
            // which the next test drops, because showMaterial uses 0 for an empty cell.
            const int id = t ? TableRow::toInt(t->getString()) : 0;
            if (id != 0 && std::find(m_preview.begin(), m_preview.end(), id) == m_preview.end())
                m_preview.push_back(id);
        }
    }
}

void EquipDecoption::DecoptSelect() {
    if (m_selection.empty()) return;
    engine::Array* ids = engine::Array::create();
    // Bare ids go into "OFS". Kind and type stay with the request's data, from which DecoptReward
    // reads them back.
    for (const Candidate& c : m_selection)
        ids->addObject(engine::Integer::create(c.id));
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(ids, "OFS");
    // A refusal changes nothing and shows nothing. The button stays on: the spinner covers the page. What
    // was sent travels with the request, so a late reply removes only its own pieces and treasures. Its
    // reply alone writes what was taken and given, so the screen is held until it ends.
    request(kDecomposeType, params, callfuncO_selector(EquipDecoption::DecoptReward),
            {.spinner = true, .quiet = true, .data = recordsOf(m_selection), .stores = true});
}

// Turns the selection into engine objects so that it can travel as request data. The records are
// built fresh, so later taps do not alter a request already under way. candidatesOf reads the same
// three keys, and a key changed in one must be changed in the other.
engine::Array* EquipDecoption::recordsOf(const std::vector<Candidate>& list) {
    engine::Array* records = engine::Array::create();
    for (const Candidate& c : list) {
        engine::Dictionary* record = engine::Dictionary::create();
        record->setObject(engine::Integer::create(c.kind), "RewardType");
        record->setObject(engine::Integer::create(c.id), "GoodsId");
        record->setObject(engine::Integer::create(c.type), "GoodsType");
        records->addObject(record);
    }
    return records;
}

// The way back from recordsOf. A null array gives an empty list, with which DecoptReward takes no
// treasure away; items that are not dictionaries are skipped.
std::vector<EquipDecoption::Candidate> EquipDecoption::candidatesOf(const engine::Array* records) {
    std::vector<Candidate> list;
    if (records)
        for (engine::Object* item : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(item);
            if (!record) continue;
            list.push_back({ReplyNumber::intOf(record, "RewardType"), ReplyNumber::intOf(record, "GoodsId"),
                            ReplyNumber::intOf(record, "GoodsType")});
        }
    return list;
}

// Works in a fixed order: rewards read, owned records updated, treasures removed, candidates
// rebuilt, selection trimmed, lists redrawn. The trimming compares against the rebuilt candidates,
// so it cannot come earlier.
void EquipDecoption::DecoptReward(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Emptied even when the reply has no body, so the window does not show the rewards of an
    // earlier decomposition.
    m_rewards.clear();
    if (auto* gs = body ? dynamic_cast<engine::Array*>(body->objectForKey("GS")) : nullptr)
        for (engine::Object* item : *gs) {
            TableRow r(item);
            if (r)
                m_rewards.emplace_back(ReplyNumber::intOf(r.dictionary(), "GoodsId"),
                                       ReplyNumber::intOf(r.dictionary(), "GoodsNum"));
        }
    const std::vector<Candidate> sent = candidatesOf(NetReply::dataAs<engine::Array>(reply));
    std::vector<EquipReplyReader::Sent> gone;
    for (const Candidate& c : sent)
        gone.push_back({c.kind, c.id});
    // Has to come before SaveEquipType, which reads the owned pieces from the model.
    EquipReplyReader::readDecompose(body, gone);
    if (m_pTreasures)
        for (const Candidate& c : sent) {
            if (c.kind != 10) continue;
            // Keys are gathered first and removed afterwards, since removing entries while walking
            // the dictionary would upset the walk. The match is on "GoodsId" inside the entry, as
            // the dictionary's key is not assumed to be the id.
            std::vector<std::string> keys;
            for (const engine::DictElement* e : *m_pTreasures)
                if (ReplyNumber::intOf(TableRow::asDictionary(e->getObject()), "GoodsId") == c.id)
                    keys.push_back(e->getStrKey());
            for (const std::string& key : keys)
                m_pTreasures->removeObjectForKey(key);
        }
    SaveEquipType();
    // What was decomposed leaves the selection; a selection made since the send keeps the rest.
    const auto isCandidate = [this](const Candidate& s) {
        return std::any_of(m_candidates.begin(), m_candidates.end(),
                           [&](const Candidate& c) { return c.id == s.id && c.kind == s.kind; });
    };
    // Entries are matched by id and kind together, as in selectCandidate, so a treasure that was
    // decomposed does not take a piece with the same number out of the selection.
    m_selection.erase(std::remove_if(m_selection.begin(), m_selection.end(),
                                     [&](const Candidate& s) { return !isCandidate(s); }),
                      m_selection.end());
    // The selection may have shrunk, and refreshTop would otherwise add to the old materials.
    m_preview.clear();
    refreshLeft();
    refreshTop();
    refreshBottom();
    // The reward window only over the page itself, not over another tab.
    if (isRunning()) showRewardWindow();
}

void EquipDecoption::showRewardWindow() {
    // Each reply's window goes over those still open; each close button takes one away.
    m_pRewardList = nullptr;
    engine::Layer* window = engine::Layer::create();
    if (!window) return;
    engine::LabelTTF* title = nullptr;
    engine::Node* closePlace = nullptr;
    engine::Node* area = nullptr;
    if (!buildLayout(window, {"EquipDecoption",
                              "EquipDecptReward.ccbi",
                              {
                                  label(title, "4", "EquipDecptReward", {16, 45}),
                                  node(closePlace, "1"),
                                  node(area, "2"),
                              }}))
        return;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    window->setAnchorPoint(engine::Point(0, 0));
    window->setPosition(engine::Point(win.width / 3, win.height / 4));
    // Order 1 puts the window above the page's lists, which are added at 0.
    addChild(window, 1, kRewardTag);
    if (XButton* close = XButton::create(text("rewardbtn"), this,
                                         callfunc_selector(EquipDecoption::ClosePanel), 0, 50, 37, 3, 0)) {
        close->setAnchorPoint(engine::Point(0, 0));
        if (closePlace) close->setPosition(closePlace->getPosition());
        window->addChild(close);
    }
    if (area) {
        const engine::Point at = area->getPosition();
        const engine::Size size = area->getContentSize();
        m_pRewardList = ZZ_TableView::createTableView(
            engine::Rect(at.x, at.y, size.width, size.height),
            panels()->getTargetRelativeViewOffset(getContentSize()) + at, kRewardCells,
            engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
        if (m_pRewardList) {
            // Three cells fill the area, the minimum rewardCells gives: an area 300 wide has cells
            // of 100.
            m_pRewardList->setRowHight(size.width / 3);
            m_pRewardList->setIsScroll(true);
            m_pRewardList->setDelegate(this);
            window->addChild(m_pRewardList, 0, kRewardCells);
        }
    }
    // Sets the row count and replaces the scroll setting made above according to the number of
    // rewards; with no list it does nothing.
    refreshReward();
}

// Finds a window by tag, not by the button pressed, so with several open the one removed need not
// hold m_pRewardList. That is why the list's parent is compared with it.
void EquipDecoption::ClosePanel() {
    engine::Node* window = getChildByTag(kRewardTag);
    if (!window) return;
    // The newest window's list is the one kept; it goes only with its own window.
    if (m_pRewardList && m_pRewardList->getParent() == window) m_pRewardList = nullptr;
    // Comes after the pointer is dropped, because the list is a child of the window and leaves
    // with it; a refreshReward afterwards would otherwise reach a list that is gone.
    window->removeFromParentAndCleanup(true);
}
