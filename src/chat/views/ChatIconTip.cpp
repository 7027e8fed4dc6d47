/*
 * Fills and places a small pop-up for one buff kind. show is the entry: it loads the layout if
 * needed, reads the kind's texts into members, writes them to the labels and then sets the
 * position. The order matters, since the labels come from the layout, the line spacing from the
 * number of texts and the position from the layout's height. closeTip drops the layout, so the
 * next show loads it again.
 */
#include "chat/views/ChatIconTip.h"

#include "chat/views/ChatViewIds.h"
#include "config/BuffConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr DEFCOLOR kTitleColour = 45;
constexpr DEFCOLOR kSubtitleColour = 26;
constexpr DEFCOLOR kLineColour = 28;
} // namespace

ChatIconTip::ChatIconTip() {
    init();
}

bool ChatIconTip::init() {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, kTouchOffset, true);
    return true;
}

void ChatIconTip::initView() {
    setTouchEnabled(true);
    // Reloading is skipped while a layout is held. closeTip resets the pointer, which makes this
    // load again.
    if (m_pLayout) return;
    m_pLayout = build({"ChatIconTip",
                       "MedalDesc.ccbi",
                       {label(m_pTitle, "1"), label(m_pSubtitle, "2"), node(m_pLineBox, "3")},
                       PanelLayout::Load::Plain,
                       PanelLayout::Attach::None});
    if (!m_pLayout) return;
    // The tag is how closeTip finds the layout to remove it, so both must use kLayoutTag.
    addChild(m_pLayout, 1, kLayoutTag);
    setContentSize(m_pLayout->getContentSize());
    setAnchorPoint(Point(0.5f, 0.5f));
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pTitle, static_cast<float>(style->getFontSize16()), kTitleColour,
                          SystemStyle::kDefFontName);
    style->setDefaultFont(m_pSubtitle, static_cast<float>(style->getFontSize14()), kSubtitleColour,
                          SystemStyle::kDefFontName);
}

void ChatIconTip::initData() {
    m_vecInfo.clear();
    m_buffName.clear();
    if (Array* buffs = global()->getBuffListByType(m_kind)) {
        for (Object* o : *buffs) {
            auto* id = dynamic_cast<String*>(o);
            // Entries that are not strings and ids without a table row are skipped; they take no
            // line and do not change the title.
            BuffConfig* row = id ? goods()->getBuffCfgByBuffId(ReplyNumber::intOf(id)) : nullptr;
            if (!row) continue;
            // Overwritten by each valid row, so the last one names the tip; with none the title is
            // empty.
            m_buffName = row->getBuffName();
            m_vecInfo.push_back(row->getBuffDesc());
        }
    }
    m_kindText = texts()->getLanguageByKey("BuffSort_" + std::to_string(m_kind), nullptr, nullptr);
    // showInfo loops and spaces by this count, so it must be set after the list is complete.
    m_lineCount = static_cast<int>(m_vecInfo.size());
}

Size ChatIconTip::getSize() const {
    return m_pLayout ? m_pLayout->getContentSize() : Size();
}

void ChatIconTip::showInfo() {
    if (m_pTitle) m_pTitle->setString(m_buffName.c_str());
    if (m_pSubtitle) m_pSubtitle->setString(m_kindText.c_str());
    if (!m_pLineBox) return;
    // A box 100 high with three lines gives step 25 and lines at 25, 50 and 75. The + 1 leaves a
    // gap at the top and keeps the divisor above zero when there are no lines.
    const int step =
        static_cast<int>(m_pLineBox->getContentSize().height / static_cast<float>(m_lineCount + 1));
    // The tip can be shown again while open; without this the new lines would be drawn over the
    // old ones.
    m_pLineBox->removeAllChildrenWithCleanup(true);
    SystemStyle* style = ::style();
    for (int i = 0; i < m_lineCount; ++i) {
        LabelTTF* line =
            LabelTTF::create(m_vecInfo[static_cast<std::size_t>(i)].c_str(), SystemStyle::kDefFontName, 14);
        style->setDefaultFont(line, static_cast<float>(style->getFontSize14()), kLineColour,
                              SystemStyle::kDefFontName);
        line->setAnchorPoint(Point(0, 0.5f));
        line->setPosition(Point(0, static_cast<float>(step * (i + 1))));
        m_pLineBox->addChild(line);
    }
}

void ChatIconTip::show(int kind, const Point& point) {
    m_kind = kind;
    initView();
    initData();
    showInfo();
    const float height = getSize().height;
    // With a height of 120, a point at y = 300 places the tip at 180, while one at y = 100 would
    // fall below zero and is used unchanged.
    setPosition(point.y - height > 0 ? Point(point.x, point.y - height) : point);
    if (getParent()) return;
    panels()->lay(ViewIds::kChatIconTip);
}

// The title, subtitle and line box belong to the layout, so their pointers are cleared with it;
// showInfo tests them for null.
void ChatIconTip::closeTip() {
    if (m_pLayout) {
        removeChildByTag(kLayoutTag, true);
        m_pLayout = nullptr;
        m_pTitle = nullptr;
        m_pSubtitle = nullptr;
        m_pLineBox = nullptr;
    }
    if (getParent()) removeFromParentAndCleanup(true);
}

void ChatIconTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool ChatIconTip::ccTouchBegan(Touch* touch, Event*) {
    if (!touch || !m_pLayout) return false;
    // boundingBox is in the space of the layout's parent, so the touch is converted to that space,
    // not to the layout's own.
    const Point at = m_pLayout->getParent()->convertToNodeSpace(touch->getLocation());
    if (m_pLayout->boundingBox().containsPoint(at)) return true;
    closeTip();
    return false;
}
