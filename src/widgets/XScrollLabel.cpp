/*
 * Builds a label, hands it to a scroll view as its container and keeps pointers to both. The
 * constructor path styles the first label and sizes the window; updataText later swaps in a fresh
 * label while the scroll view stays. After either one, and on entering the scene, the content is
 * moved so that the first line shows. The small setters pass their value on to the scroll view or
 * label, and do nothing while it is null.
 */
#include "widgets/XScrollLabel.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScrollView.h"

using namespace engine;

namespace {
constexpr DEFCOLOR kTextColour = 28;
const char* const kFace = SystemStyle::kDefFontName;
} // namespace

XScrollLabel* XScrollLabel::create(const Size& size, const std::string& text) {
    return engine::create<XScrollLabel>(&XScrollLabel::initLabel, size, text);
}

// Ends because a pass removes two bars and adds none. An odd bar survives: "a|||b" becomes
// "a\r|b".
std::string XScrollLabel::barsToReturns(std::string text) {
    for (std::size_t at = text.find("||"); at != std::string::npos; at = text.find("||"))
        text.replace(at, 2, "\r");
    return text;
}

bool XScrollLabel::initLabel(const Size& size, const std::string& text) {
    if (!Layer::init()) return false;
    m_tSize = size;
    LabelTTF* label = LabelTTF::create();
    if (!label) return false;
    const SystemStyle* style = ::style();
    style->setDefaultFont(label, static_cast<float>(style->getFontSize18()), kTextColour, kFace);
    // The width wraps the text; the zero height sets no limit, so the label can outgrow the window
    // and scroll.
    label->setDimensions(Size(size.width, 0));
    label->enableStroke(Color3B(3, 36, 49), 3, false);
    label->enableShadow(Size(0, -2), 255, 3, false);
    label->setString(barsToReturns(text).c_str());
    label->setAnchorPoint(Point(0, 0));
    label->ignoreAnchorPointForPosition(false);
    m_pLabel = label;

    m_pScrollView = XScrollView::create();
    if (!m_pScrollView) return false;
    m_pScrollView->setViewSize(Size(size.width + kWindowExtraWidth, size.height));
    m_pScrollView->setContainer(label);
    m_pScrollView->setDirection(kScrollViewDirectionVertical);
    scrollToTop();
    addChild(m_pScrollView);
    return true;
}

// Replaces the label instead of editing it, so a pointer taken earlier from getLabel no longer
// refers to the shown text.
void XScrollLabel::updataText(const std::string& text, DEFCOLOR color, int fontSize) {
    if (!m_pScrollView) return;
    LabelTTF* label = LabelTTF::create();
    if (!label) return;
    style()->setDefaultFont(label, static_cast<float>(fontSize), color, kFace);
    label->setDimensions(Size(m_tSize.width, 0));
    label->setString(barsToReturns(text).c_str());
    label->setAnchorPoint(Point(0, 0));
    label->ignoreAnchorPointForPosition(false);
    m_pLabel = label;
    m_pScrollView->setContainer(label);
    scrollToTop();
}

void XScrollLabel::setColor(DEFCOLOR color) {
    if (!m_pLabel) return;
    const SystemStyle* style = ::style();
    style->setDefaultFont(m_pLabel, static_cast<float>(style->getFontSize18()), color, kFace);
}

void XScrollLabel::setTextOffest(const Point& offset) {
    if (m_pScrollView) m_pScrollView->setContentOffset(offset, false);
}

void XScrollLabel::setTouchsetProiority(int priority) {
    if (m_pScrollView) m_pScrollView->setProiority(priority);
}

void XScrollLabel::setViewToWorldOffset(const Point& offset) {
    if (m_pScrollView) m_pScrollView->setViewOffset(offset);
}

void XScrollLabel::onEnter() {
    Layer::onEnter();
    scrollToTop();
}

void XScrollLabel::scrollToTop() {
    // The content hangs from its bottom-left corner, and the minimum offset is window height minus
    // text height. A 300-high text in a 100-high window gets -200, which brings its top to the
    // window's top; a 40-high text gets 60, with the same effect.
    if (m_pScrollView)
        m_pScrollView->setContentOffset(Point(0, m_pScrollView->minContainerOffset().y), false);
}
