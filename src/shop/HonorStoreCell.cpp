/*
 * Draws one grid column of three goods and records which of them a touch chose. initView binds the
 * nodes once, while setInfo refills them whenever the column is given another index, keeping each
 * slot's numbers for the touch handlers. ccTouchBegan and ccTouchEnded write the choice into the
 * state shared with the other columns, and the store reads it through getPos and getGoodsInfo when
 * the table reports the selection. The marks are the store's to change, through setAllHide and
 * updateCellVis.
 */
#include "shop/HonorStoreCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

namespace {
// The slots' layout tags, first to third.
const char* const kSlotTags[HonorStoreCell::kSlots] = {"3", "2", "1"};

void show(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
} // namespace

HonorStoreCell* HonorStoreCell::create(const std::string& frameName, Dictionary* section, bool fullScreen,
                                       HonorStoreCellState* state) {
    return engine::create<HonorStoreCell>(&HonorStoreCell::initView, frameName, section, fullScreen, state);
}

// Puts the shared position back to its starting value; the goods chosen last are left as they are.
HonorStoreCell::~HonorStoreCell() {
    if (m_pState) m_pState->position = 1;
}

bool HonorStoreCell::initView(const std::string& frameName, Dictionary* section, bool fullScreen,
                              HonorStoreCellState* state) {
    if (!BaseButton::init()) return false;
    m_fullScreen = fullScreen;
    m_pSection = section;
    // Without a state from the store the column makes its own, so the touch handlers still have
    // somewhere to write.
    if (state)
        m_pState = state;
    else
        m_pState = RefPtr<HonorStoreCellState>::adopt(new HonorStoreCellState());
    setTouchMode(kTouchesOneByOne);
    // A lower priority number is served earlier, so the offset of -24 puts the column ahead of the
    // panel's level. Not swallowing lets the same touch go on to the other columns and the table.
    setTouchPriorityFrom(
        [] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + kPriorityOffset; });
    setSwallowsTouches(false);
    setTouchEnabled(true);
    const int priceSize = fullScreen ? 19 : 14;
    std::vector<PanelRow> rows;
    for (int s = 0; s < kSlots; ++s) {
        const std::string slot = kSlotTags[s];
        // The two layouts number their nodes differently: for the first slot the area is "3/1" and
        // the coin "3/4" full screen, but "3" and "3/1" otherwise. The remaining tags are the same
        // in both.
        if (fullScreen) {
            rows.push_back(node(m_pArea[s], slot + "/1"));
            rows.push_back(node(m_pCoin[s], slot + "/4"));
        } else {
            rows.push_back(node(m_pArea[s], slot));
            rows.push_back(node(m_pCoin[s], slot + "/1"));
        }
        rows.push_back(node(m_pMark[s], slot + "/7"));
        rows.push_back(node(m_pFrame[s], slot + "/2"));
        rows.push_back(node(m_pIcon[s], slot + "/3"));
        rows.push_back(label(m_pPrice[s], slot + "/5", nullptr, {priceSize, 41}));
        rows.push_back(label(m_pName[s], slot + "/6", nullptr, {12, 1005}));
    }
    rows.push_back(node(m_pIconWidth, "4"));
    m_pRoot =
        buildLayout(this, {"HonorStoreCell", fullScreen ? "HonorStoreCell_FullS.ccbi" : "HonorStoreCell.ccbi",
                           rows, PanelLayout::Load::Plain, PanelLayout::Attach::Fit});
    if (!m_pRoot) return false;
    // The frame is looked up in the cache, so its sheet must be loaded before the column is made;
    // when it is not found, the coins keep the layout's picture.
    if (SpriteFrame* coin = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))
        for (Sprite* sprite : m_pCoin)
            if (sprite) sprite->setDisplayFrame(coin);
    setAllHide(false);
    return true;
}

void HonorStoreCell::setInfo(int index, int columns) {
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    if (!cache->addSpriteFramesWithFile(paths->getIconsFile()) ||
        !cache->addSpriteFramesWithFile(paths->getPListFilePath("HonorStore.plist")))
        return;
    for (int s = 0; s < kSlots; ++s) {
        // Entries run along the lines, not down the columns: with 4 columns, index 1 shows entries
        // 2, 6 and 10.
        const int number = s * columns + index + 1;
        auto* entry = m_pSection ? dynamic_cast<Dictionary*>(m_pSection->objectForKey(std::to_string(number)))
                                 : nullptr;
        const bool drawn = entry && (s == 0 || entry->valueForKey("SaleType")->intValue() != 0);
        if (!entry) {
            // The zeros overwrite what a reused column held before, and class 0 makes ccTouchEnded
            // refuse the empty slot.
            m_class[s] = m_goodsId[s] = m_position[s] = m_price[s] = m_saleId[s] = m_units[s] = 0;
        } else {
            m_goodsId[s] = entry->valueForKey("GoodsId")->intValue();
            m_class[s] = entry->valueForKey("SaleType")->intValue();
            m_price[s] = entry->valueForKey("Price")->intValue();
            m_position[s] = entry->valueForKey("Position")->intValue();
            m_saleId[s] = entry->valueForKey("IeSaleId")->intValue();
            m_units[s] = entry->valueForKey("OnceNum")->intValue();
        }
        for (Node* n : {static_cast<Node*>(m_pFrame[s]), static_cast<Node*>(m_pIcon[s]),
                        static_cast<Node*>(m_pPrice[s]), static_cast<Node*>(m_pName[s])})
            show(n, drawn);
        if (!drawn) continue;
        AwardConfig* award = goods()->getAwardConfigByClassAndType(m_class[s], m_goodsId[s]);
        if (!award) continue;
        if (m_pFrame[s])
            if (SpriteFrame* frame = cache->spriteFrameByName(award->getAwardBgFrameName()))
                m_pFrame[s]->setDisplayFrame(frame);
        // The fit comes after the load because initWithFile gives the sprite the new picture's
        // size.
        if (m_pIcon[s] && !award->getAwardIconPath().empty() &&
            m_pIcon[s]->initWithFile(award->getAwardIconPath())) {
            fitWidth(m_pIcon[s], m_pIconWidth);
        }
        if (m_pPrice[s]) m_pPrice[s]->setString(std::to_string(m_price[s]).c_str());
        if (m_pName[s]) {
            std::string name = award->getAwardName();
            // A single unit gets no suffix; 5 units append "x5" to the name.
            if (m_units[s] >= 2) name += "x" + std::to_string(m_units[s]);
            m_pName[s]->setString(name.c_str());
            style()->setColor(m_pName[s], award->getAwardQualityColor());
        }
    }
}

// A visible mark means "not chosen", so false, which shows all three, is the unselected look.
void HonorStoreCell::setAllHide(bool flag) {
    for (Node* mark : m_pMark)
        show(mark, !flag);
}

// With shown true and slot 2, mark 2 is hidden and marks 1 and 3 are shown; shown false gives the
// reverse. Slots count from 1 here, the arrays from 0, and a slot outside 1 to 3 changes nothing.
void HonorStoreCell::updateCellVis(bool shown, int slot) {
    if (slot < 1 || slot > kSlots) return;
    for (int s = 0; s < kSlots; ++s)
        show(m_pMark[s], s == slot - 1 ? !shown : shown);
}

int HonorStoreCell::getPos() const {
    return m_pState ? m_pState->position : 0;
}

std::vector<int> HonorStoreCell::getGoodsInfo() const {
    return m_pState ? m_pState->goods : std::vector<int>{};
}

// Returns 0 to 2, or -1 off every slot. A bounding box is in the parent's coordinates, so the
// touch is converted to the parent's space, not the area's own.
int HonorStoreCell::slotAt(Touch* touch) const {
    for (int s = 0; s < kSlots; ++s) {
        Node* area = m_pArea[s];
        if (area && area->getParent() &&
            area->boundingBox().containsPoint(area->getParent()->convertTouchToNodeSpace(touch)))
            return s;
    }
    return -1;
}

void HonorStoreCell::registerWithTouchDispatcher() {
    BaseButton::registerWithTouchDispatcher();
}

bool HonorStoreCell::ccTouchBegan(Touch* touch, Event*) {
    if (!takesTouches()) return false;
    m_pTouch = touch;
    m_began = slotAt(touch) >= 0;
    // Every column that gets the touch and is not hit clears the shared position. The hit column
    // writes only when the touch ends, after these clears, so its choice survives them.
    if (!m_began && m_pState) m_pState->position = 0;
    return m_began;
}

void HonorStoreCell::ccTouchEnded(Touch* touch, Event*) {
    if (!m_pState) return;
    if (touch != m_pTouch) {
        m_pState->position = 0;
        return;
    }
    // The slot under the release counts, not the one first touched: beginning on the first slot
    // and ending on the third chooses the third.
    const int s = slotAt(touch);
    if (s < 0 || !m_began) return;
    if (m_class[s] < 1) {
        m_pState->position = 0;
        return;
    }
    m_pState->position = m_position[s];
    // The store takes these five by index and hands them to callFun, so their order and number
    // must match there.
    m_pState->goods = {m_class[s], m_goodsId[s], m_price[s], m_saleId[s], m_units[s]};
}
