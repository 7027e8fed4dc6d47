// The chat window's emoticon panel: the slide up and down, the grid, and picking an emoticon.
#include "chat/ChatView.h"
#include "chat/ChatWindowParts.h"
#include "chat/ExpressingList.h"
#include "engine/CallFuncAction.h"
#include "engine/Director.h"
#include "engine/EaseIn.h"
#include "engine/EaseOut.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Value.h"
#include "resources/PathManager.h"
#include "ui/Menu.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
// Tag 1 picks the fixed grid of buttons in createExpress; any other tag gets the scrolling list.
bool pad() {
    return style()->getTagPlatform() == 1;
}
} // namespace

void ChatView::touchExpressSwitch() {
    clickExpressSwitch(false);
}

// A forced close always ends in hidExpress, even when the panel is already closed; without it the
// flag flips, so the same button opens and closes. The popup menu is closed either way.
void ChatView::clickExpressSwitch(bool forceClose) {
    engine::log("点击表情按钮");
    m_bExpressOpen = forceClose ? false : !m_bExpressOpen;
    Singleton<Menu>::instance()->closeMenu();
    if (m_bExpressOpen)
        showExpress();
    else
        hidExpress();
}

void ChatView::showExpress() {
    // A closed window or one without a root does not move, so nothing slides behind the player's
    // back.
    if (!m_bShown || !m_pRoot) return;
    closeKeyBoard();
    // A slide down still running would end in hidExpressCallBack and hide the panel that is being
    // opened, so it is dropped first.
    m_pRoot->stopAllActions();
    m_bExpressOpen = true;
    if (m_pExpressPanel) m_pExpressPanel->setVisible(true);
    // The whole root moves, not the panel alone: the panel's rest is negated, so a rest of -200
    // lifts the root to y = 200 in 0.1 seconds. The x position is kept.
    m_pRoot->runAction(Sequence::create(
        EaseIn::create(MoveTo::create(0.1f, Point(m_pRoot->getPositionX(), -m_fExpressRest)), 0.35f),
        CallFuncAction::create(this, callfunc_selector(ChatView::showExpressCallBack)), nullptr));
}

// The panel stands uncovered once the window has slid up, whatever hid it meanwhile.
void ChatView::showExpressCallBack() {
    if (m_pExpressPanel) m_pExpressPanel->setVisible(true);
}

void ChatView::hidExpress() {
    if (!m_bShown || !m_pRoot) return;
    closeKeyBoard();
    m_pRoot->stopAllActions();
    m_bExpressOpen = false;
    // While the root is off y = 0 it slides back first, and the panel is hidden only by the
    // callback at the end, so it stays visible on the way down.
    if (m_pRoot->getPositionY() != 0) {
        m_pRoot->runAction(Sequence::create(
            EaseOut::create(MoveTo::create(0.1f, Point(m_pRoot->getPositionX(), 0)), 0.35f),
            CallFuncAction::create(this, callfunc_selector(ChatView::hidExpressCallBack)), nullptr));
    } else if (m_pExpressPanel) {
        // The root already stands at 0, so there is no slide to wait for and the panel goes at
        // once.
        m_pExpressPanel->setVisible(false);
    }
}

void ChatView::hidExpressCallBack() {
    if (m_pExpressPanel) m_pExpressPanel->setVisible(false);
}

void ChatView::createExpress() {
    if (!m_pExpressPanel) return;
    PathManager* paths = Singleton<PathManager>::instance();
    if (pad()) {
        const float s = Director::sharedDirector()->getContentScaleFactor();
        for (int n = 1; n <= 45; ++n) {
            const std::string frame = paths->getExpressionsFile(n);
            XCustomButton* b = XCustomButton::create(this, callfuncO_selector(ChatView::clickExpress), frame,
                                                     frame, "", "chatExpressions.plist", -25);
            // A button that could not be made leaves a gap; the others keep their places because
            // these follow from n alone.
            if (!b) continue;
            // Fifteen to a row, with row 0 lowest: n = 17 gives row 1, column 1, at x = (33 +
            // 65.6) / s and y = (25 + 50) / s.
            const int row = (n - 1) / 15, column = (n - 1) % 15;
            b->setAnchorPoint(Point(0, 0));
            b->setPosition(Point(33 / s + 65.6f / s * column, 25 / s + 50 / s * row));
            b->setTag(n);
            m_pExpressPanel->addChild(b);
        }
        return;
    }
    if (!m_pExpressArea) return;
    const Size win = Director::sharedDirector()->getWinSize();
    // Half the width by which the screen exceeds the window: a 1136 screen and a 960 window give
    // 88. The same value shifts the grid's drawing point and corrects its taps, so the two must
    // change together.
    const float shift = (win.width - getContentSize().width) / 2;
    // The grid lies over the list area inside the panel, which stands at the screen's bottom while it
    // is open: the area's place in the panel is where the grid lies in the window then.
    const Point at = placeIn(m_pExpressPanel, m_pExpressArea);
    const Size area = m_pExpressArea->getContentSize();
    ExpressingList* grid =
        ExpressingList::createTable(Rect(at.x, at.y, area.width, area.height), Point(shift + at.x, at.y),
                                    kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!grid) return;
    grid->setClickEPCB(this, callfuncO_selector(ChatView::clickEpIphone));
    grid->setTouchOffset(at);
    grid->setReferenceSize(getContentSize());
    grid->setTouchCorrection(shift);
    grid->setRowNumber(5);
    // Two of the five rows are in view: an area 200 high gives rows of 100, 500 in all, and the
    // rest is reached by scrolling.
    grid->setRowHight(area.height / 2);
    grid->setIsScroll(true);
    grid->setDelegate(grid);
    // Loading comes last, after the row count, row height and delegate it builds the cells from.
    grid->reloadData();
    m_pExpressPanel->addChild(grid);
}

void ChatView::appendExpression(int n) {
    // Both the buttons and the list end here, so the range check covers a stray tag as well as a
    // bad number from the callback.
    if (!m_pText || n < 1 || n > 45) return;
    if (ChatWindowParts::appendEmoticon(m_pText, n, kMaxBytes)) engine::log("clickExpress == %d", n);
}

void ChatView::clickExpress(Object* button) {
    if (auto* node = dynamic_cast<Node*>(button)) appendExpression(node->getTag());
}

void ChatView::clickEpIphone(Object* number) {
    if (auto* n = dynamic_cast<Integer*>(number)) appendExpression(n->getValue());
}
