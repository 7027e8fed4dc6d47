/*
 * Builds one column of goods from its layout, fills the slots from the shop's shown goods and
 * turns finished touches into calls back to the shop. The slot views are wired up once, while the
 * row kept beside each is replaced by every setInfo and decides what a touch there means. A
 * touch's start only records its position; the choice is made when it ends, after the drag test.
 */
#include "arena/ArenaShopCell.h"

#include "arena/ArenaShop.h"
#include "arena/model/ArenaShopModel.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "guide/TaskIndexController.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"

#include <cstdlib>

ArenaShopCell* ArenaShopCell::create(int column, engine::Object* target, engine::SEL_CallFuncO selector,
                                     engine::Node* frame) {
    return engine::create<ArenaShopCell>(&ArenaShopCell::initView, column, target, selector, frame);
}

bool ArenaShopCell::initView(int, engine::Object* target, engine::SEL_CallFuncO selector,
                             engine::Node* frame) {
    if (!CellView::init()) return false;
    // The slots' frames name pictures of this sheet.
    loadSlotFrames();
    m_callback = engine::CallFuncO(target, selector);
    m_frame = frame;
    if (!build({"ArenaShopCell",
                "ArenaShopCell.ccbi",
                {nodes(m_pLayers, "", 4), nodes(m_pTouch, "", 4, "/0"), nodes(m_pFrames, "", 4, "/1"),
                 nodes(m_pIconFrames, "", 4, "/3"), nodes(m_pIcons, "", 4, "/4"),
                 labels(m_pNames, "", 4, {15, 28}, "/5"), labels(m_pPrices, "", 4, {15, 41}, "/6"),
                 nodes(m_pCoins, "", 4, "/7")}}))
        return false;
    // The frame's layout size is recorded before any picture goes into it, because ArenaSlot
    // writes this size back whenever it changes the frame.
    for (int i = 0; i < kSlots; ++i)
        m_slots[i] = {m_pFrames[i],
                      m_pIcons[i],
                      m_pIconFrames[i],
                      m_pNames[i],
                      m_pPrices[i],
                      m_pCoins[i],
                      m_pFrames[i] ? m_pFrames[i]->getContentSize() : engine::Size()};
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    return true;
}

void ArenaShopCell::setInfo(int column, const std::vector<engine::RefPtr<ArenaShopModel>>& shown,
                            engine::Object* target, engine::SEL_CallFuncO selector, engine::Node* frame) {
    m_callback = engine::CallFuncO(target, selector);
    m_frame = frame;
    for (int i = 0; i < kSlots; ++i) {
        // Column 2, slot 1 reads shown[7]. A negative column would wrap to a huge index here, so
        // the next line tests the column first.
        const std::size_t at = static_cast<std::size_t>(column) * kSlots + static_cast<std::size_t>(i);
        m_rows[i] = column >= 0 && at < shown.size() ? shown[at] : nullptr;
        const ArenaShopModel* row = m_rows[i].get();
        // Without a row the slot keeps its look, and the touch code passes it by. A row with a
        // position below 1 is an empty filler.
        if (!row) continue;
        if (row->getPosition() < 1)
            m_slots[i].showEmpty();
        else
            m_slots[i].showAward(row->getGoodsType(), row->getGoodsId(),
                                 std::to_string(row->getPrice()).c_str());
    }
}

void ArenaShopCell::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

bool ArenaShopCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch) m_down = touch->getLocationInView();
    return true;
}

bool ArenaShopCell::collapsesList() {
    return global()->getequipValue() == 1 && tasks()->getTempValue() == 0;
}

void ArenaShopCell::collapseList() {
    if (auto* shop = dynamic_cast<ArenaShop*>(m_callback.target())) shop->showDanLayer(true);
}

void ArenaShopCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    // The callbacks below run shop code that could let go of this cell, so it holds itself until
    // the method returns.
    engine::RefPtr<ArenaShopCell> hold(this);
    // The cast drops the fraction, so 7.9 points sideways is still a tap and 8 is a drag; vertical
    // movement is not counted.
    if (std::abs(static_cast<int>(touch->getLocationInView().x - m_down.x)) > kDragPoints) return;
    engine::Node* frame = m_frame.get();
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* area = m_pTouch[i];
        ArenaShopModel* row = m_rows[i].get();
        if (!area || !row || !area->getParent()) continue;
        if (!area->boundingBox().containsPoint(area->getParent()->convertTouchToNodeSpace(touch))) continue;
        if (row->getPosition() < 1) {
            if (collapsesList()) collapseList();
            continue;
        }
        GameEventListener::shareGameEventListener()->dispatcherEvent("BUTTON_TOUCH_EXIT", touch);
        bool inFrame = false;
        if (frame) {
            const engine::Point at = frame->convertTouchToNodeSpace(touch);
            const engine::Size size = frame->getContentSize();
            inFrame = engine::Rect(0, 0, size.width, size.height).containsPoint(at);
        }
        // A cell scrolled out of the frame still gets touches, so a good hit there is not chosen;
        // the loop runs on and the test after it reports null.
        if (!inFrame) continue;
        if (global()->getequipValue() == 1) {
            // The touch began inside the expanded list, so it belongs to the list: nothing is
            // chosen and no null is sent.
            if (tasks()->getTempValue() != 0) return;
            collapseList();
        }
        // Keeps the good alive through the callback even if m_rows is refilled meanwhile.
        engine::RefPtr<ArenaShopModel> chosen(row);
        m_callback.invoke(chosen.get());
        return;
    }
    if (frame && frame->getParent() &&
        !frame->boundingBox().containsPoint(frame->getParent()->convertTouchToNodeSpace(touch)))
        m_callback.invoke(static_cast<engine::Object*>(nullptr));
}
