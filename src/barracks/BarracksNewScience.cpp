/*
 * Builds the whole view in the constructor, asks the server for the tree and draws the selected
 * tab once the reply is in. One table serves tabs 1 to 3 and another tab 4; m_tab decides which
 * position ids a drawn cell, a touch or an upgrade refers to. The records live in m_pTable and
 * each redraw looks them up by id, so a change is written there first and RefreshBarrckInfo()
 * follows. A touch is stored in ccTouchBegan() and matched to an icon when the table reports the
 * row. The masks of maskAllBut() are placed only while scienceGuided() holds.
 */
#include "barracks/BarracksNewScience.h"

#include "barracks/BarracksController.h"
#include "barracks/BarracksUpWindow.h"
#include "buildings/BuildingsViewIds.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "generals/FightPower.h"
#include "generals/GuideHand.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XItemIcon.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr const char* kSheet = "BarracksScience.plist";
// The tag that finds a cell's ScienceRow again: drawing and touch handling must use the same one.
constexpr int kCellTag = 1;

// Null for a null object or one of another class, so a reply of an unexpected shape reads as
// absent.
Dictionary* asDictionary(Object* object) {
    return dynamic_cast<Dictionary*>(object);
}

// A row of the grid: the cell layout's two places, each holding the icon of one position.
class ScienceRow : public Node {
public:
    static constexpr int kColumns = 2;

    static ScienceRow* create() { return engine::create<ScienceRow>(&ScienceRow::initRow); }
    XItemIcon* icon(int column) const { return m_icons[column]; }

private:
    // A missing place does not fail the row: its icon stays null, so users of icon() must check
    // for null.
    bool initRow() {
        if (!Node::init()) return false;
        if (!buildLayout(this, {"BarrackScienceCell2",
                                "BarrackScienceCell2.ccbi",
                                {nodes(m_places, "", 1)},
                                PanelLayout::Load::Plain,
                                PanelLayout::Attach::Add}))
            return false;
        for (int column = 0; column < kColumns; ++column) {
            if (!m_places[column]) continue;
            m_icons[column] = XItemIcon::create();
            if (m_icons[column]) m_places[column]->addChild(m_icons[column]);
        }
        return true;
    }

    Node* m_places[kColumns] = {};
    // Plain pointers: each icon lives as a child of its place.
    XItemIcon* m_icons[kColumns] = {};
};
} // namespace

// The hub outlives this view, so a flag left at false by an earlier one would block the upgrade
// windows; it is set again first. The dictionary and the lists exist before the request, so a
// lookup made ahead of the reply finds no record and an icon is drawn empty.
BarracksNewScience::BarracksNewScience() {
    Singleton<BarracksController>::instance()->setCanOpenUpWindow(true);
    m_pTable = RefPtr<Dictionary>::adopt(new Dictionary());
    for (auto& list : m_lists)
        list = Array::create();
    BaseView::init();
    buildView();
    sendMsgBarrackScience();
}

BarracksNewScience::~BarracksNewScience() {
    FightPower::refresh();
}

bool BarracksNewScience::scienceGuided() {
    return GuideHand::mark("t_buildtype") == 6 && GuideHand::mark("t_tag") >= 1;
}

// The old pointer is removed even when target is null, so no mask stays on a place that is no
// longer meant.
void BarracksNewScience::maskAllBut(const Node* target, const Point& at) {
    NewIndexController* guide = ::guide();
    guide->removeNewIndex();
    if (target) guide->CreateClipNewindexCell(at, target->getContentSize(), 1, 66, 8);
}

void BarracksNewScience::PointToBtn() {
    if (scienceGuided() && m_pStartBtn) maskAllBut(m_pStartBtn, GuideHand::worldAnchor(m_pStartBtn));
}

// Has an effect only after the fourth tab has drawn its first row, where m_pFirstFourth is set.
// The weak pointer reads null once that icon is gone. The icon's position is in its parent's space
// and the mask needs world coordinates, hence the conversion.
void BarracksNewScience::PointToQixieBtn() {
    XItemIcon* icon = m_pFirstFourth.get();
    if (!scienceGuided() || !icon) return;
    maskAllBut(icon, icon->getParent() ? icon->getParent()->convertToWorldSpace(icon->getPosition())
                                       : icon->getPosition());
}

void BarracksNewScience::removeHandAndUpdate() {
    if (scienceGuided()) tasks()->removeTaskHand();
}

void BarracksNewScience::removeallView() {
    if (scienceGuided()) guide()->PointCloseButton(ViewIds::kTraining, 7, 81);
}

// Does nothing itself; openUpdataWindow() needs it as the callback for the window's
// NewindexTask().
void BarracksNewScience::clickBlackBack() {}

// After BaseView::close() only static methods and global controllers are used, no member, so the
// rest does not depend on the view's state.
void BarracksNewScience::close() {
    BaseView::close();
    NewIndexController* guide = ::guide();
    guide->removeNewIndex();
    if (!scienceGuided()) return;
    tasks()->removeAndUpdate();
    guide->removeClipAndNewindexCell();
    guide->pointToTaskIcon(false);
}

// Ids run down the columns. Tab 2, row 1, column 1 gives 20 + 1 + 1 + 2 = 24; tab 4, row 2, column
// 1 gives 40 + 2 + 3 = 45.
int BarracksNewScience::gridIdOf(int tab, int row, int column) {
    if (tab == 4) return 40 + row + 3 * column;
    return 10 * tab + 1 + row + 2 * column;
}

// Walks row by row while the ids run by column, so the result is not ascending: tab 1 gives 11,
// 13, 12, 14 and tab 4 gives 40, 43, 41, 44, 42, 45.
std::vector<int> BarracksNewScience::listIdsOf(int tab) {
    std::vector<int> ids;
    const int rows = tab == 4 ? 3 : 2;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 2; ++column)
            ids.push_back(gridIdOf(tab, row, column));
    return ids;
}

void BarracksNewScience::buildView() {
    std::vector<PanelRow> rows = {node(m_pRootPlace, "10"), node(m_pTreeArea, "40"),
                                  node(m_pTreeDecoration, "41"), node(m_pFourthArea, "42")};
    for (std::size_t i = 0; i < 4; ++i)
        rows.push_back(node(m_fourthDecorations[i], std::to_string(43 + i)));
    Node* layout = build({"BarracksNewScience", "BarracksScience.ccbi", rows});
    // Without the layout there are no buttons or tables; the drawing methods test each pointer, so
    // a reply can still arrive.
    if (!layout) return;
    PanelTouch::follow(this, -1000, false);
    setTouchEnabled(true);
    for (int n = 1; n <= kTabs; ++n) {
        const std::string title = "    " + text("BarrackTreeBtnTile" + std::to_string(n));
        XmyButton* button =
            XmyButton::create(title, this, callfuncO_selector(BarracksNewScience::TreeSelctBtn),
                              "UnSelectBtn.png", "SelectBtn.png", "SelectBtn.png", kSheet, -25);
        m_tabButtons[static_cast<std::size_t>(n - 1)] = button;
        if (!button) continue;
        // The tag is the tab number TreeSelctBtn() reads back, and it also finds the button's
        // place in the layout.
        button->setTag(n);
        button->setTitleScale(title);
        if (Node* place = layout->getChildByTag(n))
            place->addChild(button);
        else
            addChild(button);
    }
    const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    auto makeTable = [&](Node* area, int rowsShown) -> ZZ_TableView* {
        if (!area) return nullptr;
        const Point place = area->getPosition();
        const Size size = area->getContentSize();
        ZZ_TableView* table = ZZ_TableView::createTable(Rect(place.x, place.y, size.width, size.height),
                                                        Point(offset.x + place.x, offset.y + place.y),
                                                        kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (!table) return nullptr;
        table->setDelegate(this);
        // The rows fill the area exactly: a height of 300 gives 150 for two rows and 100 for
        // three, so no scrolling is needed.
        table->setRowHight(size.height / static_cast<float>(rowsShown));
        table->setTag(kCellTag);
        addChild(table);
        return table;
    };
    m_pTree = makeTable(m_pTreeArea, 2);
    m_pFourth = makeTable(m_pFourthArea, 3);
    if (m_pFourth) m_pFourth->setVisible(false);
    if (m_pRootPlace) {
        // Added before the root icon, so the icon is drawn over the button.
        if (XmyButton* start = XmyButton::create("", this, callfuncO_selector(BarracksNewScience::startBtn),
                                                 "e_BlueUnselected.png", "e_BlueUnselected.png",
                                                 "e_BlueUnselected.png", "icon.plist", -25)) {
            start->setTag(5);
            m_pRootPlace->addChild(start);
            m_pStartBtn = start;
        }
        m_pRootIcon = XItemIcon::create();
        if (m_pRootIcon) m_pRootPlace->addChild(m_pRootIcon);
    }
    // Tab 1 starts selected; the others keep their default title colour until a tab is chosen.
    m_tab = 1;
    if (XmyButton* first = m_tabButtons[0]) {
        first->setEnabled(false);
        first->setTitleColor(1030);
    }
    // Until the first accepted reply the tables have no rows and the root icon shows nothing.
}

void BarracksNewScience::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Returning true claims the touch. The point is kept because the table later reports only the cell
// and row, and the column has to be found from it.
bool BarracksNewScience::ccTouchBegan(Touch* touch, Event*) {
    m_touchPoint = touch->getLocation();
    return true;
}

void BarracksNewScience::sendMsgBarrackScience() {
    request(kTreeType, nullptr, callfuncO_selector(BarracksNewScience::getMsgBarrackScience),
            {.spinner = true});
}

// Without a body the present tree stays. A body without "TechTree" or "PosInfo" gives an empty
// dictionary, which empties the icons. The lists are refilled before the redraw, and the selected
// tab is kept.
void BarracksNewScience::getMsgBarrackScience(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    Dictionary* tree = asDictionary(body->objectForKey("TechTree"));
    Dictionary* positions = tree ? asDictionary(tree->objectForKey("PosInfo")) : nullptr;
    m_pTable = positions ? RefPtr<Dictionary>(positions) : RefPtr<Dictionary>::adopt(new Dictionary());
    fillLists();
    RefreshBarrckInfo();
    PointToBtn();
}

Dictionary* BarracksNewScience::getRecord(int id) const {
    return m_pTable ? asDictionary(m_pTable->objectForKey(std::to_string(id))) : nullptr;
}

// Positions without a record are left out, so a list index can differ from the grid index: with 13
// absent, tab 1 holds 11, 12, 14. openUpdataWindow() therefore goes by listIdsOf() and not by
// these lists.
void BarracksNewScience::fillLists() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        Array* list = Array::create();
        for (int id : listIdsOf(tab))
            if (Dictionary* record = getRecord(id)) list->addObject(record);
        m_lists[static_cast<std::size_t>(tab - 1)] = list;
    }
}

void BarracksNewScience::TreeSelctBtn(Object* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const int tab = button->getTag();
    if (tab >= 1 && tab <= 3) PointToBtn();
    selectTab(tab);
    // Must follow selectTab(): the reload there draws position 40 and sets the icon this points
    // to.
    if (tab == 4) PointToQixieBtn();
}

// The range check protects the lookups that use m_tab - 1 as an index. m_tab is set before the
// redraw, because the cells compute their ids from it.
void BarracksNewScience::selectTab(int tab) {
    if (tab < 1 || tab > kTabs) return;
    m_tab = tab;
    for (int n = 1; n <= kTabs; ++n) {
        XmyButton* button = m_tabButtons[static_cast<std::size_t>(n - 1)];
        if (!button) continue;
        // The selected tab's button is off, so it cannot be chosen again until another tab is.
        button->setEnabled(n != tab);
        button->setTitleColor(n == tab ? 1030 : 1029);
    }
    RefreshBarrckInfo();
}

void BarracksNewScience::showIcon(XItemIcon* icon, Dictionary* record, int id) {
    if (!icon) return;
    if (!record) {
        // The same icons serve several tabs, so one without a record must be cleared or it would
        // keep the last tab's picture.
        icon->setEmpty();
        return;
    }
    // One value drives the number, the box colour, the picture and the grey state, so they agree:
    // 1 gives box colour 3, another value gives 1.
    const int bright = ReplyNumber::intOf(record, "Bright");
    icon->setNumberLevel(ReplyNumber::intOf(record, "Lv"), ReplyNumber::intOf(record, "MaxLv"), bright, "/");
    icon->setSelectBoxColor(bright == 1 ? 3 : 1);
    icon->setSelected(false);
    icon->setPathstr(Singleton<PathManager>::instance()->getBarrcksSciencePath(id, bright).c_str());
    icon->setBarrackName(id);
    icon->setGreySp(bright);
}

void BarracksNewScience::RefreshBarrckInfo() {
    const bool fourth = m_tab == 4;
    // On tab 4 the root id is 40, which is a grid position there; the root place is hidden, so
    // this icon is not seen.
    showIcon(m_pRootIcon, getRecord(rootIdOf(m_tab)), rootIdOf(m_tab));
    if (m_pRootPlace) m_pRootPlace->setVisible(!fourth);
    if (fourth)
        refresh1();
    else
        refresh();
}

void BarracksNewScience::refresh() {
    showTreeTab(false);
    if (m_pTree) {
        m_pTree->setIsScroll(false);
        // The row count is fixed whatever records exist, so an absent position still gets a cell
        // with an empty icon. It is set before reloadData(), which builds the rows from it.
        m_pTree->setRowNumber(2);
        m_pTree->reloadData();
    }
}

void BarracksNewScience::refresh1() {
    showTreeTab(true);
    if (m_pFourth) {
        m_pFourth->setIsScroll(false);
        m_pFourth->setRowNumber(3);
        m_pFourth->reloadData();
    }
}

void BarracksNewScience::showTreeTab(bool fourth) {
    // A hidden button still takes touches: on the fourth tab it is also turned off.
    if (m_pStartBtn) {
        m_pStartBtn->setVisible(!fourth);
        m_pStartBtn->setEnabled(!fourth);
    }
    if (m_pTreeDecoration) m_pTreeDecoration->setVisible(!fourth);
    for (Node* decoration : m_fourthDecorations)
        if (decoration) decoration->setVisible(fourth);
    if (m_pTree) m_pTree->setVisible(!fourth);
    if (m_pFourth) m_pFourth->setVisible(fourth);
}

void BarracksNewScience::tableListCellWithShowed(TableViewCell* cell, int row, bool) {
    ScienceRow* grid = cellRowTagged<ScienceRow>(cell, kCellTag);
    if (!grid) return;
    for (int column = 0; column < ScienceRow::kColumns; ++column) {
        XItemIcon* icon = grid->icon(column);
        if (!icon) continue;
        const int id = gridIdOf(m_tab, row, column);
        showIcon(icon, getRecord(id), id);
        // Position 40 is where the guide points on the fourth tab.
        if (m_tab == 4 && row == 0 && column == 0) m_pFirstFourth = icon;
    }
}

// Only the row is known here; the column is the icon that contains the stored touch point. The
// loop runs on after a hit, but the hub's flag turns a second window away.
void BarracksNewScience::TableListCellWithSelected(TableViewCell* cell, int row) {
    removeHandAndUpdate();
    auto* grid = cell ? dynamic_cast<ScienceRow*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!grid) return;
    for (int column = 0; column < ScienceRow::kColumns; ++column) {
        XItemIcon* icon = grid->icon(column);
        if (!icon || !icon->isClickInCell(m_touchPoint)) continue;
        // The cell is passed twice, as its place in listIdsOf() and as its distance from the tab's
        // first grid id. Tab 4, row 1, column 1 gives 3 and 4: entry 3 is 44, and 40 + 4 is 44
        // too.
        openUpdataWindow(column + 2 * row, m_tab == 4 ? row + 3 * column : row + 2 * column);
    }
}

void BarracksNewScience::startBtn(Object*) {
    tasks()->removeTaskHand();
    NewIndexController* guide = ::guide();
    guide->removeNewIndex();
    guide->removeClipAndNewindexCell();
    // Tells openUpdataWindow() to take the root position; the two zeros are then not read.
    m_start = true;
    openUpdataWindow(0, 0);
}

// m_selectedId is set even when nothing opens. m_start is cleared before the checks, so a refused
// start does not turn the next grid touch into a root one.
bool BarracksNewScience::openUpdataWindow(int index, int offset) {
    Dictionary* record = nullptr;
    if (m_start) {
        m_selectedId = rootIdOf(m_tab);
        record = getRecord(m_selectedId);
        m_start = false;
    } else {
        static const int kFirst[] = {11, 21, 31, 40};
        m_selectedId = offset + kFirst[m_tab - 1];
        const std::vector<int> ids = listIdsOf(m_tab);
        // The record is taken only when index and offset name the same position; an index out of
        // range gives null.
        record = index >= 0 && static_cast<std::size_t>(index) < ids.size() &&
                         ids[static_cast<std::size_t>(index)] == m_selectedId
                     ? getRecord(m_selectedId)
                     : nullptr;
    }
    // An empty position opens nothing.
    BarracksController* hub = Singleton<BarracksController>::instance();
    if (!record || !hub->getCanOpenUpWindow()) return false;
    auto* window = new BarracksUpWindow(record, m_selectedId);
    window->setCallBackFun(this, callfuncO_selector(BarracksNewScience::updataBarracks));
    // A layer places itself by its corner unless told to honour its anchor.
    window->ignoreAnchorPointForPosition(false);
    // The negative anchor moves the window's corner right and up from its position by a quarter of
    // its size: a 400 x 200 window is shifted by (100, 50).
    window->setAnchorPoint(Point(-0.25f, -0.25f));
    addChild(window);
    m_pWindow = window;
    // Gives up the reference from new; the parent's reference keeps the window alive, so
    // addChild() must come first.
    window->release();
    hub->setCanOpenUpWindow(false);
    window->NewindexTask(this, callfunc_selector(BarracksNewScience::clickBlackBack));
    return true;
}

// Overwrites only the keys present in source and keeps the others: a record with "Lv" 3 and
// "MaxLv" 10 merged with "Lv" 4 keeps its maximum of 10. A null on either side changes nothing.
void BarracksNewScience::upDataPdic(Dictionary* target, Dictionary* source) {
    if (!target || !source) return;
    for (DictElement* e : *source)
        target->setObject(e->getObject(), e->getStrKey());
}

// Keys are position ids and values the changed fields. An id outside the selected tab, or one
// without a record, is skipped. The redraw and the guide's next pointer follow even when the
// dictionary is null or empty.
void BarracksNewScience::updataBarracks(Object* object) {
    auto* positions = asDictionary(object);
    if (positions && positions->count() > 0) {
        for (DictElement* e : *positions) {
            const String key(e->getStrKey());
            const int id = ReplyNumber::intOf(&key);
            auto* changed = asDictionary(e->getObject());
            if (!changed) continue;
            // Tab 4 is excluded because its 40 is an ordinary grid id, handled by the list search
            // below.
            if (m_tab != 4 && id == rootIdOf(m_tab)) {
                upDataPdic(getRecord(id), changed);
                continue;
            }
            const std::vector<int> ids = listIdsOf(m_tab);
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) upDataPdic(getRecord(id), changed);
        }
    }
    RefreshBarrckInfo();
    removeallView();
}
