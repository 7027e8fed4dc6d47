/*
 * Lists the buff names of one medal kind on a dark background sized to fit them. Each show starts
 * afresh: it empties the background, collects the names through the global buff list and the goods
 * tables, resizes, adds the labels and then places the layer. The background is built on first use
 * and kept for later calls.
 */
#include "chat/ChatIconTip.h"

#include "config/BuffConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/String.h"
#include "ui/base/SystemStyle.h"

#include <algorithm>

using namespace engine;

ChatIconTip::ChatIconTip() {
    Layer::init();
}

void ChatIconTip::initView() {
    if (m_pBackground) return;
    LayerColor* background = LayerColor::create(Color4B(0, 0, 0, 200), kWidth, kLineHeight);
    addChild(background, 0);
    m_pBackground = background;
}

Size ChatIconTip::getSize() const {
    return m_pBackground ? m_pBackground.get()->getContentSize() : Size(kWidth, kLineHeight);
}

void ChatIconTip::show(int kind, const Point& at) {
    initView();
    LayerColor* background = m_pBackground.get();
    background->removeAllChildrenWithCleanup(true);
    m_lines.clear();
    Array* buffs = Singleton<Global>::instance()->getBuffListByType(kind);
    for (Object* o : *buffs) {
        auto* id = dynamic_cast<String*>(o);
        BuffConfig* row =
            id ? Singleton<GoodsConfig>::instance()->getBuffCfgByBuffId(id->intValue()) : nullptr;
        // Ids without a config row are left out and take up no line.
        if (row) m_lines.push_back(row->getBuffName());
    }
    // At least one line high: no names give 24, three give 72.
    const float height = kLineHeight * static_cast<float>(std::max<std::size_t>(m_lines.size(), 1));
    background->setContentSize(Size(kWidth, height));
    SystemStyle* style = Singleton<SystemStyle>::instance();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // Names from the tables go into a plain label, never into markup.
        LabelTTF* line = LabelTTF::create(m_lines[i].c_str(), SystemStyle::kDefFontName, 16);
        style->setDefaultFont(line, 16, 26, SystemStyle::kDefFontName);
        line->setAnchorPoint(Point(0, 0.5f));
        // Lines are centred in their rows from the top down: at height 72 the first is at 60, the
        // last at 12.
        line->setPosition(Point(8, height - kLineHeight * (static_cast<float>(i) + 0.5f)));
        background->addChild(line);
    }
    // The top-left corner at at, the whole tip inside the window.
    const Size win = Director::sharedDirector()->getWinSize();
    const float x = std::clamp(at.x, 0.0f, std::max(0.0f, win.width - kWidth));
    // The lower bound keeps the bottom edge on screen: a tip 72 high asked for at 30 gets its top
    // at 72. Taking the smaller of the two heights keeps that bound from passing the upper one,
    // which std::clamp requires.
    const float top = std::clamp(at.y, std::min(height, win.height), win.height);
    setPosition(Point(x, top - height));
    setTag(kTag);
    if (!getParent())
        if (Layer* layer = Singleton<Global>::instance()->getTopLayer()) layer->addChild(this, kTag, kTag);
}

void ChatIconTip::closeTip() {
    if (getParent()) removeFromParentAndCleanup(true);
}
