/*
 * Lays out a list of strings as a tip box whose height follows its text up to a limit. Each string
 * becomes a cell of the inner width, the cells are stacked in one node, and their total height
 * decides both the size of the background and whether the scroll view takes touches. The cells
 * must therefore be stacked before the background and the scroll view are sized.
 */
#include "guide/NewIndexTip.h"

#include "core/views/GeneralTipCell.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "resources/PathManager.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/XScrollView.h"

#include <algorithm>
#include <vector>

namespace {
constexpr float kDefaultWidth = 600;
constexpr float kMinWidth = 200;
constexpr float kMaxWidth = 600;
constexpr float kDefaultHeight = 400;
constexpr float kGap = 10;
constexpr float kMargin = 40;
constexpr int kScrollPriority = -65535;
} // namespace

NewIndexTip* NewIndexTip::create(engine::Array* lines, const engine::Size& size) {
    return engine::create<NewIndexTip>(&NewIndexTip::initTip, lines, size);
}

bool NewIndexTip::initTip(engine::Array* lines, const engine::Size& size) {
    if (!engine::Node::init() || !lines || lines->count() == 0) return false;
    m_boxWidth = size.width <= 0 ? kDefaultWidth : std::clamp(size.width, kMinWidth, kMaxWidth);
    const float limit = size.height <= 0 ? kDefaultHeight : size.height;
    Singleton<PathManager>::instance()->getComponentSkinFile();
    m_pBackground = XScale9Sprite::createWithSpriteFrameName("transparentTipBg.png");
    if (!m_pBackground) return false;
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(engine::Point(0, 0));
    addChild(m_pBackground);

    // A box of 600 leaves 520 for the text.
    const float inner = m_boxWidth - 2 * kMargin;
    m_pLines = engine::Node::create();
    std::vector<GeneralTipCell*> cells;
    // Entries that are not strings, or give no cell, are passed over and leave no gap.
    for (engine::Object* o : *lines)
        if (auto* text = dynamic_cast<engine::String*>(o))
            if (GeneralTipCell* cell = GeneralTipCell::create(text->getCString(), inner))
                cells.push_back(cell);
    // Bottom-up: the last line at 0, the first on top.
    float y = 0;
    // The unsigned index is tested before it is lowered, so the loop ends cleanly at 0. With
    // heights 30, 20 and 40 from first to last, the cells land at 80, 50 and 0 and the total is
    // 110.
    for (std::size_t i = cells.size(); i-- > 0;) {
        if (i + 1 != cells.size()) y += kGap;
        cells[i]->setPosition(engine::Point(0, y));
        m_pLines->addChild(cells[i]);
        y += cells[i]->getContentSize().height;
    }
    const float total = y;
    m_pLines->setContentSize(engine::Size(inner, total));
    // With the default limit of 400 at most 320 is visible; a total of 110 gives a box 190 high.
    const float visible = std::min(total, limit - 2 * kMargin);
    m_pBackground->setPreferredSize(engine::Size(m_boxWidth, visible + 2 * kMargin));

    m_pScroll = XScrollView::create();
    if (!m_pScroll) return false;
    m_pScroll->setViewSize(engine::Size(inner, visible));
    m_pScroll->setDirection(engine::kScrollViewDirectionVertical);
    m_pScroll->setProiority(kScrollPriority);
    m_pScroll->setContainer(m_pLines);
    m_pScroll->setPosition(engine::Point(kMargin, kMargin));
    // Offset 0 would show the bottom of the stack. With 500 of text and 320 visible, the offset of
    // -180 brings the first line to the top edge.
    if (total <= visible)
        m_pScroll->setTouchEnabled(false);
    else
        m_pScroll->setContentOffset(engine::Point(0, visible - total));
    addChild(m_pScroll);
    setContentSize(m_pBackground->getPreferredSize());
    return true;
}
