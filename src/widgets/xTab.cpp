/*
 * Builds a panel with a row of tab buttons and swaps page layers in one holder node. Pages and
 * titles are added by separate calls after create and matched by index, a button's tag being its
 * place in m_buttons. A click enters through clickLabelHadler and a change from code through
 * switchTo; both use switchByTag for the page and then redo the marking of the tabs. Callbacks in
 * m_funs are found by position in switchTo but by target page in clickLabelHadler, so the order of
 * the addFun calls matters to switchTo.
 */
#include "widgets/xTab.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XmyButton.h"

#include <cstdarg>

namespace {
constexpr int kPriorityOffset = -25;
constexpr float kStrokeWidth = 3;
constexpr const char* kSheet = "component.plist";

struct Look {
    engine::Color3B title;
    engine::Color3B stroke;
};
// [style 2][current]
constexpr Look kLooks[2][2] = {
    {{{105, 192, 224}, {3, 36, 49}}, {{68, 240, 255}, {4, 43, 59}}},
    {{{173, 150, 109}, {28, 18, 11}}, {{255, 246, 102}, {45, 20, 0}}},
};

void shadeTitle(engine::LabelTTF* label) {
    label->enableShadow(engine::Size(0, -2), 255, 3, true);
}
} // namespace

xTab* xTab::create(const engine::Size& size, int style) {
    return engine::create<xTab>([&](xTab* tab) {
        // The style must be set before initialization, which derives m_spacing from it, and the
        // row position must come after, since initialization resets m_rowOrigin.
        tab->setTabStyle(style, size);
        tab->BaseView::init();
        // The layer's own set-up makes it window-sized: the panel keeps the size it was given.
        tab->setContentSize(size);
        tab->initialization();
        if (::style()->getTagPlatform() == 1) {
            tab->m_rowPos = engine::Point(tab->m_rowOrigin.x, size.height - 8.35f);
        } else {
            tab->m_rowOrigin = engine::Point(90, 18.7f);
            tab->m_rowPos = engine::Point(90, size.height - 9);
        }
    });
}

xTab::~xTab() {
    m_funs.clear();
    if (m_pPageHolder) removeChild(m_pPageHolder, true);
    if (m_pLayers) m_pLayers->removeAllObjects();
}

void xTab::setTabStyle(int style, const engine::Size& size) {
    m_tabStyle = style == 2 ? 2 : 1;
    m_size = size;
}

void xTab::initialization() {
    m_pPageHolder = engine::Layer::create();
    addChild(m_pPageHolder, -1);
    m_buttons.clear();
    m_rowOrigin = engine::Point(90, 40);
    // Added to a tab's width to reach the next tab: at a width of 200 the step is 208 in style 1
    // and 140 in style 2.
    m_spacing = m_tabStyle == 1 ? 8 : -60;
    m_buttonCount = 0;
    setLayerlist(engine::Array::createWithCapacity(5));
}

void xTab::setLayerlist(engine::Array* layers) {
    if (!layers || layers == m_pLayers.get()) return;
    m_pLayers = layers;
}

unsigned int xTab::pageCount() const {
    return m_pLayers ? m_pLayers->count() : 0;
}

void xTab::initWithLayers(engine::Layer* page, ...) {
    va_list args;
    va_start(args, page);
    for (engine::Layer* p = page; p; p = va_arg(args, engine::Layer*)) {
        m_pLayers->addObject(p);
        p->autorelease();
    }
    va_end(args);
    m_currentIndex = 0;
    if (engine::Layer* first = getViewByIndex(0)) m_pPageHolder->addChild(first, first->getZOrder());
}

void xTab::intiLabel(const char* title, ...) {
    float firstWidth = 0;
    int count = 0;
    va_list args;
    va_start(args, title);
    for (const char* t = title; t; t = va_arg(args, const char*)) {
        XmyButton* button = createLabel(t, m_buttonCount);
        if (button && count == 0) firstWidth = button->getContentSize().width;
        // A null is stored too, so that a later tab's place in the vector still equals its tag.
        m_buttons.push_back(button);
        ++m_buttonCount;
        ++count;
    }
    va_end(args);
    if (m_tabStyle == 2 && count > 0) centreRow(firstWidth, count);
}

XmyButton* xTab::createLabel(const char* title, int index) {
    const bool second = m_tabStyle == 2;
    XmyButton* button = XmyButton::create(
        title ? title : "", this, callfuncO_selector(xTab::clickLabelHadler),
        second ? "tabStyle2_n.png" : "tabLabelDisable.png", second ? "tabStyle2_s.png" : "tabLabelUp.png",
        second ? "tabStyle2_s.png" : "tabLabelUp.png", kSheet, kPriorityOffset);
    if (!button) {
        engine::log("xTab: tab %d cannot be made", index);
        return nullptr;
    }
    engine::LabelTTF* label = button->getLabel();
    const engine::Size size = button->getContentSize();
    const Look& look = kLooks[second ? 1 : 0][1];
    if (second) {
        button->setTitleOffset(engine::Point(size.width / 2, size.height / 2 + (onPad() ? 6 : 8)));
        // The anchor is the lower left corner, so a tab 70 high in a panel 600 high sits at y =
        // 530 and its top meets the panel's.
        m_rowPos.y = m_size.height - size.height;
        label->setFontSize(static_cast<float>(onPad() ? style()->getFontSize27() : style()->getFontSize26()));
    } else {
        label->setFontSize(static_cast<float>(style()->getFontSize20()));
    }
    button->setTitleColor(look.title);
    button->setTitleStroke(look.stroke);
    label->enableStroke(label->getStrokeColor(), kStrokeWidth, false);
    shadeTitle(label);
    addChild(button);
    button->setTag(index);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(m_rowPos);
    button->closeButtonMovie(true);
    // Reached only by a tab that was made, so a failed one leaves no gap. From x = 90, style 1
    // tabs 100 wide start at 90, 198 and 306.
    m_rowPos.x += m_spacing + size.width;
    return button;
}

// Lays the row out again, using the first tab's width for every tab. Three tabs 200 wide at
// spacing -60 take 200 + 140 + 140 = 480; in a window 1024 wide they start at 272, 412 and 552.
void xTab::centreRow(float width, int count) {
    int total = static_cast<int>(width);
    for (int i = 1; i < count; ++i)
        total = static_cast<int>(total + width + m_spacing);
    const float window = engine::Director::sharedDirector()->getWinSize().width;
    int x = static_cast<int>((window - total) / 2);
    for (XmyButton* button : m_buttons) {
        if (!button) continue;
        button->setPositionX(static_cast<float>(x));
        x = static_cast<int>(x + width + m_spacing);
    }
}

void xTab::addFun(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* argument) {
    m_funs.push_back(std::make_unique<funObj>(target, selector, argument));
}

void xTab::setShowTipFun(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_showTipFun = engine::CallFuncO(target, selector);
    m_bShowTip = true;
}

void xTab::setCloseCallBackFun(engine::Object* target, engine::SEL_CallFunc selector) {
    m_closeFun = engine::CallFunc(target, selector);
}

engine::Layer* xTab::getViewByIndex(int index) const {
    if (index < 0 || static_cast<unsigned int>(index) >= pageCount()) return nullptr;
    return dynamic_cast<engine::Layer*>(m_pLayers->objectAtIndex(static_cast<unsigned int>(index)));
}

XmyButton* xTab::getTabBtnByIndex(int index) const {
    if (index < 0 || index >= m_buttonCount || static_cast<size_t>(index) >= m_buttons.size()) return nullptr;
    return m_buttons[static_cast<size_t>(index)];
}

engine::Point xTab::getBtnPosByIndex(int index) const {
    XmyButton* button = getTabBtnByIndex(index);
    if (!button || !button->getParent()) return engine::Point(0, 0);
    const engine::Point world = button->getParent()->convertToWorldSpace(button->getPosition());
    const engine::Size size = button->getContentSize();
    // The button's position is its lower left corner, as its anchor is (0, 0); half the size leads
    // to the centre.
    return world + engine::Point(size.width / 2, size.height / 2);
}

bool xTab::switchByTag(int index) {
    // The cast turns a negative index into a very large one, so this one comparison rejects both
    // ends of the range.
    if (static_cast<unsigned int>(index) >= pageCount()) {
        ENGINE_ASSERT(false, kBadIndexMessage);
        return false;
    }
    if (engine::Layer* shown = getViewByIndex(m_currentIndex)) {
        // The leaving page is told while it is still in the holder. It is taken out even when
        // index is the shown page, because the addChild below needs a page without a parent; the
        // page list keeps its reference meanwhile.
        if (auto* panel = dynamic_cast<BaseView*>(shown)) panel->closeAsLeftPage();
        if (shown->getParent() == m_pPageHolder) m_pPageHolder->removeChild(shown, false);
    }
    m_currentIndex = index;
    engine::Layer* page = getViewByIndex(index);
    m_pPageHolder->addChild(page, -1, 0);
    return true;
}

void xTab::switchTo(int index) {
    if (!switchByTag(index)) return;
    if (!m_funs.empty() && static_cast<unsigned int>(index) < m_funs.size())
        m_funs[static_cast<size_t>(index)]->callBg();
    // All tabs are enabled first and the current one disabled after; the other order would enable
    // the current one again.
    setAllBtnEnable(true);
    setBtnEnableByIndex(m_currentIndex, false);
}

void xTab::clickLabelHadler(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    const bool changed = tag != m_currentIndex;
    // A tab without a page changes nothing, its marking included.
    if (changed && !switchByTag(tag)) return;
    setAllBtnEnable(true);
    setBtnEnableByIndex(tag, false);
    if (!changed || m_funs.empty()) return;
    engine::Layer* page = getViewByIndex(tag);
    if (!page) return;
    // Over a copy of the targets: a callback may register more.
    std::vector<funObj*> funs;
    // Each funObj has its own heap allocation, so these pointers stay valid when a callback's
    // addFun makes m_funs grow.
    for (const auto& f : m_funs)
        funs.push_back(f.get());
    for (funObj* f : funs)
        if (f->getTarget() == page) f->callBg();
}

void xTab::applyLook(XmyButton* button, bool enabled) const {
    engine::LabelTTF* label = button->getLabel();
    if (!label) return;
    // The second index is 0 for an enabled tab and 1 for a disabled one, which is how the current
    // tab is marked.
    const Look& look = kLooks[m_tabStyle == 2 ? 1 : 0][enabled ? 0 : 1];
    label->setFontFillColor(look.title, true);
    label->enableStroke(look.stroke, kStrokeWidth, false);
    shadeTitle(label);
}

void xTab::setAllBtnEnable(bool enabled) {
    for (XmyButton* button : m_buttons) {
        if (!button) continue;
        button->setEnabled(enabled);
        applyLook(button, enabled);
        // Puts the tabs back on one level, undoing the raise that setBtnEnableByIndex gave the
        // former current tab.
        reorderChild(button, 1);
    }
}

void xTab::setBtnEnableByIndex(int index, bool enabled) {
    XmyButton* button = getTabBtnByIndex(index);
    if (!button) return;
    button->setEnabled(enabled);
    applyLook(button, enabled);
    // Style 2 tabs overlap, so the current one is raised above its neighbours at z 1.
    if (m_tabStyle == 2 && !enabled) reorderChild(button, 2);
}

int xTab::showTip() {
    if (m_bShowTip && m_showTipFun.isSet()) m_showTipFun.invoke(nullptr);
    // The flag is read after the callback, so a callback that calls setShowTip(false) makes this
    // call return 0.
    return m_bShowTip ? 1 : 0;
}

void xTab::close() {
    m_closeFun.invoke();
}
