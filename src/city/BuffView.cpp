/*
 * Shows the buff groups as blocks stacked in a panel that grows with them up to a fixed height and
 * scrolls beyond it. init builds the scroll layers and the background and registers the view with
 * BuffViewMgr. initView then creates and stacks the blocks, adds up their sizes, sizes the
 * background and fits the scroll view to it, in that order. refreshView rebuilds everything, while
 * updatePartDataView only refreshes the existing blocks. A touch outside the background closes the
 * view.
 */
#include "city/BuffView.h"

#include "city/BuffViewGroup.h"
#include "city/BuffViewMgr.h"
#include "engine/Create.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "widgets/XCustomButton.h"

#include <algorithm>

namespace {
BuffViewMgr* manager() {
    return Singleton<BuffViewMgr>::instance();
}
} // namespace

BuffView* BuffView::create() {
    return engine::create<BuffView>([](BuffView* view) { return view->init(); });
}

// The comparison with this keeps a view that is no longer the registered one from closing its
// successor.
BuffView::~BuffView() {
    // The city may have released the manager already; never build a new one here.
    if (Singleton<BuffViewMgr>::hasInstance() && manager()->getBuffView() == this) manager()->closeBuffView();
    m_blocks.clear();
    m_bShowing = false;
}

bool BuffView::init() {
    if (!BaseView::init()) return false;
    m_bShowing = false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    m_pLastBlock = nullptr;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kSheet));
    generateLayers();
    m_tStartPoint = engine::Point(0, 0);
    engine::Node* root = buildLayout(this, {.panel = "BuffView",
                                            .file = kLayoutFile,
                                            .rows = {node(m_pBackground, std::to_string(kBackgroundTag))},
                                            .attach = PanelLayout::Attach::None});
    if (root) {
        root->setTag(kLayoutRootTag);
        addChild(root);
    }
    // Added after the layout root, so the blocks are drawn above the background.
    addChild(m_pScrollHolder);
    manager()->setBuffView(this);
    return true;
}

// The blocks go into m_pContainer, which the scroll view moves. The scroll view starts with an
// empty size and gets its real one in generateScorllView.
void BuffView::generateLayers() {
    m_pContainer = engine::Layer::create();
    m_pScrollHolder = engine::Layer::create();
    m_pScrollView = engine::ScrollView::create(engine::Size(), m_pContainer);
    m_pScrollView->setDirection(engine::kScrollViewDirectionVertical);
    m_pScrollView->setTouchEnabled(true);
    m_pScrollView->setAnchorPoint(engine::Point(0, 0));
    m_pScrollView->setPosition(engine::Point(kMarginX, kMarginY));
    m_pScrollHolder->addChild(m_pScrollView);
}

void BuffView::initView() {
    m_blocks.clear();
    const ChildList children = manager()->getTotalChildBuffGroup_Map();
    // With no groups the sizes and the background keep their former values, but m_blocks is
    // already empty, so the next updatePartDataView removes the view.
    if (children.empty()) return;
    m_pLastBlock = nullptr;
    m_tPanelSize = engine::Size(BuffViewGroup::kWidth, 0);
    m_tContentSize = engine::Size(BuffViewGroup::kWidth, 0);
    m_tStartPoint = engine::Point(0, 0);
    startGenerateGroup(children);
    finishGenerateGroup();
    updatePanelBgSize();
    generateScorllView();
    m_bShowing = true;
}

// For keys 1, 2 and 3 the block of 3 is made first at the start point, then 2 above it and 1 at
// the top.
void BuffView::startGenerateGroup(const ChildList& children) {
    // Bottom-up: the highest key is the bottom block, the last group.
    bool first = true;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        BuffViewGroup* block = initGroupSprite(it->second, first);
        first = false;
        if (!block) continue;
        sequencePosOfGroup(block);
        dynamicInsertContentSize(block);
    }
}

BuffViewGroup* BuffView::initGroupSprite(ChildBuffGroupInfoModel* child, bool last) {
    if (!child) return nullptr;
    BuffViewGroup* block = BuffViewGroup::create();
    if (!block) return nullptr;
    // size() is read before the new entry is inserted, so the keys run 0, 1, 2 from the bottom up.
    // This depends on initView clearing the map first.
    m_blocks[static_cast<int>(m_blocks.size())] = block;
    block->setIsLastGroup(last);
    block->generateBuffLabs(child->getGroup_Id(), child->getViaId_Type());
    // Makes the position the block's lower left corner, as the stacking in sequencePosOfGroup
    // assumes.
    block->setAnchorPoint(engine::Point(0, 0));
    return block;
}

void BuffView::sequencePosOfGroup(BuffViewGroup* block) {
    if (!m_pLastBlock) {
        block->setPosition(m_tStartPoint);
    } else {
        // The gap is the spacing of the block below: if that one stands at 0 with height 60 and
        // spacing 10, this one goes to 70.
        const float step = m_pLastBlock->getContentSize().height + m_pLastBlock->getGroupSpacing();
        block->setPosition(m_pLastBlock->getPosition() + engine::Point(0, step));
    }
    m_pContainer->addChild(block);
    m_pLastBlock = block;
}

// Each block adds its height and its spacing, the top one included: heights 60 and 40 with spacing
// 10 give 120. These sums must match the steps of sequencePosOfGroup, or the scroll range no
// longer fits the blocks.
void BuffView::dynamicInsertContentSize(BuffViewGroup* block) {
    const engine::Size size = block->getContentSize();
    const float grow = size.height + block->getGroupSpacing();
    m_tPanelSize.height += grow;
    m_tContentSize.height += grow;
    m_tPanelSize.width = std::max(m_tPanelSize.width, size.width);
}

// The margins belong to the panel alone; m_tContentSize stays the bare size of the stack, which is
// what scrolls.
void BuffView::finishGenerateGroup() {
    m_tPanelSize.width += 2 * kMarginX;
    m_tPanelSize.height += 2 * kMarginY;
}

void BuffView::updatePanelBgSize() {
    // The margins are already included here, so finishGenerateGroup must have run. At exactly
    // kMaxHeight scrolling is already on.
    const bool scrolls = m_tPanelSize.height >= kMaxHeight;
    if (m_pBackground)
        m_pBackground->setContentSize(
            engine::Size(m_tPanelSize.width, scrolls ? kMaxHeight : m_tPanelSize.height));
    m_pScrollView->setTouchEnabled(scrolls);
}

void BuffView::generateScorllView() {
    // Reads back the size updatePanelBgSize has just set, so that must come first. Without a
    // background it is zero, and the lower bound of 0 keeps the view size from going negative.
    const engine::Size background = getPanelSize();
    const engine::Size view(std::max(0.0f, background.width - 2 * kMarginX),
                            std::max(0.0f, background.height - 2 * kMarginY));
    m_pScrollView->setViewSize(view);
    m_pScrollView->setContentSize(m_tContentSize);
    // Shows the top of the stack first: a view 300 high over content 500 high gives an offset of
    // -200. When both are equal the offset is 0.
    m_pScrollView->setContentOffset(engine::Point(0, view.height - m_tContentSize.height), false);
}

void BuffView::refreshView() {
    engine::RefPtr<BuffView> hold(this);
    // initView clears only the map, so the old blocks have to leave the container here, or the new
    // ones would be stacked over them.
    m_pContainer->removeAllChildrenWithCleanup(true);
    initView();
}

void BuffView::updatePartDataView() {
    // Keeps the view alive to the end of the method, even if a refresh or removeSelf drops its
    // last other reference.
    engine::RefPtr<BuffView> hold(this);
    for (auto& [key, block] : m_blocks)
        block->refreshData();
    if (m_blocks.empty()) removeSelf();
}

engine::Size BuffView::getPanelSize() const {
    return m_pBackground ? m_pBackground->getContentSize() : engine::Size();
}

bool BuffView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The background's box is in its parent's space.
    engine::Node* frame = m_pBackground ? m_pBackground->getParent() : nullptr;
    const bool inside =
        frame && m_pBackground->boundingBox().containsPoint(frame->convertTouchToNodeSpace(touch));
    if (!inside) {
        // The button is enabled again before removal, while the view is certain to be alive.
        if (XCustomButton* button = manager()->getBuffBtnPtr()) button->setEnabled(true);
        removeSelf();
    }
    // The touch is claimed inside and outside alike, so the one that closes the view is not passed
    // on. No member is read here, since removeSelf may have destroyed the view.
    return true;
}

void BuffView::removeSelf() {
    // Removal can release the last reference; with this one held, the destructor runs only when
    // the method ends.
    engine::RefPtr<BuffView> hold(this);
    removeFromParentAndCleanup(true);
}
