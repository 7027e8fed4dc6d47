/*
 * Holds the pages and serves them to the inner list as its delegate: the list asks for the row
 * count and for a cell per row, and reports clicks and scrolls back. Adding, removing or clearing
 * pages ends in rebuild, which schedules reloadList, so the list sees the change one tick later.
 * The goto methods only ask the inner list to scroll; m_nCurPageIndex follows when the list
 * reports the row. setViewCellNum and setPadding measure the current page, so a page must be added
 * first.
 */
#include "widgets/XListView.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "widgets/XListViewMenu.h"

#include <algorithm>

using namespace engine;

XListView* XListView::create(int mode) {
    return engine::create<XListView>(&XListView::initWithMode, mode);
}

bool XListView::initWithMode(int mode) {
    // A mode other than vertical counts as horizontal here and in XListViewMenu::create, so both
    // agree on the direction.
    m_nListDirection = mode;
    m_nScrollMode = mode;
    if (!Layer::init()) return false;
    m_pListView = XListViewMenu::create(m_nScrollMode);
    if (!m_pListView) return false;
    m_pListView->setSeparatorStyle(kListViewCellSeparatorStyleNone);
    m_pListView->setDelegate(this);
    m_pListView->setPosition(Point(0, 0));
    addChild(m_pListView.get());
    return true;
}

XListViewMenu* XListView::getListView() const {
    return m_pListView.get();
}

void XListView::setListView(XListViewMenu* list) {
    m_pListView = list;
}

Node* XListView::getPagePoint(int index) const {
    if (index < 0 || index >= kPagePointCount) return nullptr;
    return m_pPagePoints[static_cast<std::size_t>(index)].get();
}

void XListView::setPagePoint(int index, Node* item) {
    if (index < 0 || index >= kPagePointCount) return;
    m_pPagePoints[static_cast<std::size_t>(index)] = item;
}

void XListView::addPage(Node* node, int index) {
    if (!node) return;
    const int size = static_cast<int>(m_vPages.size());
    // With 3 pages, index 3 still inserts at the end, while 4 and -2 are dropped without a
    // rebuild.
    if (index < -1 || index > size) return;
    node->setPosition(Point(0, 0));
    if (index == -1)
        m_vPages.emplace_back(node);
    else
        m_vPages.insert(m_vPages.begin() + index, RefPtr<Node>(node));
    ++m_nPageCount;
    rebuild();
}

void XListView::removePage(Node* node) {
    auto at = std::find_if(m_vPages.begin(), m_vPages.end(),
                           [node](const RefPtr<Node>& p) { return p.get() == node; });
    if (at != m_vPages.end()) {
        m_vPages.erase(at);
        --m_nPageCount;
    }
    rebuild();
}

void XListView::clearPage() {
    m_nCurPageIndex = -1;
    m_nPageCount = 0;
    m_vPages.clear();
    rebuild();
}

void XListView::rebuild() {
    if (m_pMenu) {
        m_pMenu->removeAllChildrenWithCleanup(true);
        // The old menu leaves too, so rebuilds do not pile up empty menus.
        m_pMenu->removeFromParentAndCleanup(true);
        for (RefPtr<Node>& point : m_pPagePoints)
            point = nullptr;
        setMenu(nullptr);
    }
    RefPtr<Layer> menu(Layer::create());
    menu->setVisible(m_bPagePointVisible);
    menu->setTouchEnabled(false);
    addChild(menu.get());
    setMenu(menu.get());
    // Deferred so that a page change made from inside one of the list's own callbacks does not
    // reload the list while it is still running.
    scheduleOnce(schedule_selector(XListView::reloadList), 0);
    const bool several = m_vPages.size() > 1;
    m_pMenu->setVisible(several && m_bPagePointVisible);
    // Replaces what setScrollEnable last set, so a caller that wants several pages locked must
    // lock again after changing pages.
    if (m_pListView) m_pListView->setSlideLocked(!several);
}

void XListView::reloadList(float) {
    if (m_pListView) m_pListView->reload();
}

Node* XListView::getPageNode(int index) const {
    if (index < 0 || index >= static_cast<int>(m_vPages.size())) return nullptr;
    return m_vPages[static_cast<std::size_t>(index)].get();
}

std::vector<Node*> XListView::getAllPage() const {
    std::vector<Node*> out;
    for (const RefPtr<Node>& page : m_vPages)
        out.push_back(page.get());
    return out;
}

int XListView::getCurPageIndex() {
    // Before any report the index is -1; reading it settles it on the first page.
    if (m_nCurPageIndex < 0) m_nCurPageIndex = 0;
    return m_nCurPageIndex;
}

Node* XListView::getCurPageNode() {
    if (m_nPageCount == 0) return nullptr;
    return getPageNode(getCurPageIndex());
}

// Along the scroll direction the view is n times page plus padding; across it, the page's own
// size. Pages of 100 x 40 with padding 10 and n = 3 give 100 x 150 when vertical and 330 x 40 when
// horizontal. The count is stored even when there is no page to measure.
void XListView::setViewCellNum(int n) {
    m_nViewCellNum = n;
    Node* page = getCurPageNode();
    if (!page) {
        ENGINE_ASSERT(false, "请先addpage 再操作");
        return;
    }
    const Size size = page->getContentSize();
    const float count = static_cast<float>(n);
    if (m_nListDirection == kListViewModeVertical)
        setListViewContentSize(Size(size.width, (size.height + m_fPadding) * count));
    else
        setListViewContentSize(Size((size.width + m_fPadding) * count, size.height));
}

void XListView::setPadding(float padding) {
    m_fPadding = padding;
    // Sizes the view again with the stored count, which is 0 until setViewCellNum has been called.
    setViewCellNum(m_nViewCellNum);
}

void XListView::setListViewContentSize(const Size& size) {
    setContentSize(size);
    m_viewSize = size;
    if (m_pListView) m_pListView->setContentSize(size);
}

void XListView::setScrollEnable(bool enable) {
    if (m_pListView) m_pListView->setSlideLocked(!enable);
}

void XListView::setSelectedCallback(Object* target, SEL_CallFunc selector) {
    m_selectedCallback = CallFunc(target, selector);
}

void XListView::setScrollCallback(Object* target, SEL_CallFunc selector) {
    m_scrollCallback = CallFunc(target, selector);
}

void XListView::setScrollUpdateCallBack(Object* target, SEL_CallFuncO selector) {
    m_scrollUpdateCallback = CallFuncO(target, selector);
}

void XListView::gotoPage(int index, bool animated) {
    if (m_pListView && index >= 0) m_pListView->scrollCellToFront(static_cast<unsigned int>(index), animated);
}

void XListView::gotoPrevPage() {
    const int cur = getCurPageIndex();
    if (cur > 0 && !m_vPages.empty()) gotoPage(cur - 1, true);
}

void XListView::gotoNextPage() {
    const int cur = getCurPageIndex();
    if (!m_vPages.empty() && cur + 1 < static_cast<int>(m_vPages.size())) gotoPage(cur + 1, true);
}

void XListView::gotoPointWhichNode(int index) {
    const int count = static_cast<int>(m_vPages.size());
    if (count == 0 || index < 0 || index >= count) return;
    log("节点数＝＝＝%d", count);
    log("要滚到的数 ＝＝＝%d", index);
    gotoPage(index, true);
}

void XListView::gotoPointWhichNodeWihtOutAai(int index) {
    const int count = static_cast<int>(m_vPages.size());
    if (count == 0 || index < 0 || index >= count) return;
    log("节点数＝＝＝%d", count);
    log("要滚到的数 ＝＝＝%d", index);
    gotoPage(index, false);
}

void XListView::gotoLastPage() {
    const int count = static_cast<int>(m_vPages.size());
    if (count == 0) return;
    log("节点数＝＝＝%d", count);
    log("要滚到的数 ＝＝＝%d", count - 1);
    gotoPage(count - 1, false);
}

void XListView::setSelectForeground(const std::string& sheet, const std::string& frameName) {
    if (sheet.empty() || frameName.empty()) return;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    m_strSelectPlist = sheet;
    m_strSelectFrame = frameName;
}

void XListView::setPagePointVisible(bool visible) {
    m_bPagePointVisible = visible;
    if (m_pMenu) m_pMenu->setVisible(visible);
}

// Moves the menu inwards from the edge chosen by m_nListViewMode, with 2 points added, and centres
// it on the other axis. In a 300 x 200 view an offset of 5 gives (150, 7) at the bottom, (150,
// 193) at the top, (7, 100) left and (293, 100) right. The view size is read at this moment, so it
// has to be set before.
void XListView::setPagePointOffset(int offset) {
    m_nPagePointOffset = offset;
    if (!m_pMenu) return;
    const float o = static_cast<float>(offset);
    const Size& v = m_viewSize;
    switch (m_nListViewMode) {
    case kXListViewModeLeft:
        m_pMenu->setPosition(Point(o + 2, v.height / 2));
        break;
    case kXListViewModeTop:
        m_pMenu->setPosition(Point(v.width / 2, v.height - 2 - o));
        break;
    case kXListViewModeRight:
        m_pMenu->setPosition(Point(v.width - 2 - o, v.height / 2));
        break;
    default:
        m_pMenu->setPosition(Point(v.width / 2, o + 2));
        break;
    }
}

void XListView::AddMenu(Layer* menu) {
    if (m_pListView) m_pListView->AddMenu(menu);
}

void XListView::RemoveMenu(Layer* menu) {
    if (m_pListView) m_pListView->RemoveMenu(menu);
}

void XListView::ReomveAllMenu() {
    if (m_pListView) m_pListView->ReomveAllMenu();
}

int XListView::clampedRow(unsigned int row) const {
    const int last = static_cast<int>(m_vPages.size()) - 1;
    // The min keeps a huge row from turning negative in the cast; the max keeps the upper bound at
    // 0 when there are no pages, since std::clamp needs low <= high. With 5 pages row 7 becomes 4;
    // with none, any row becomes 0.
    return std::clamp(static_cast<int>(std::min(row, 0x7fffffffu)), 0, std::max(0, last));
}

unsigned int XListView::listViewNumberOfCells(ListView*) {
    return static_cast<unsigned int>(m_vPages.size());
}

ListViewCell* XListView::listViewCellForRow(ListView*, unsigned int row) {
    if (row >= m_vPages.size()) return nullptr;
    RefPtr<Node> page = m_vPages[row];
    const Size size = page->getContentSize();
    const bool vertical = m_nListDirection == kListViewModeVertical;
    ListViewCell* cell = ListViewCell::create();
    cell->setOpacity(0);
    cell->setContentSize(vertical ? Size(size.width, size.height + m_fPadding)
                                  : Size(size.width + m_fPadding, size.height));
    cell->setSelectionColor(Color4B(0, 0, 0, 0));
    // The page may still sit in a cell built for it earlier, and a node has one parent at a time.
    // Cleanup is off so that its running actions and timers survive the move.
    if (page->getParent()) page->removeFromParentAndCleanup(false);
    cell->addChild(page.get());
    cell->setSelectionForeground(m_strSelectFrame);
    // Tag and parent are set before the callback, so it can read the row from the page's tag.
    page->setTag(static_cast<int>(row));
    m_scrollUpdateCallback.invoke(page.get());
    return cell;
}

void XListView::listViewDidClickCellAtRow(ListView*, unsigned int row) {
    m_nCurPageIndex = clampedRow(row);
    m_selectedCallback.invoke();
}

void XListView::listViewDidScrollToRow(ListView*, unsigned int row) {
    m_nCurPageIndex = clampedRow(row);
    m_scrollCallback.invoke();
    // Takes the row as reported, not the clamped one, so a row past the end moves no page. The
    // lookup comes after the callback, which may have changed the pages.
    if (Node* page = getPageNode(static_cast<int>(row))) page->setPosition(Point(0, 0));
}
