/*
 * Copies the rewards into an array of the row's own, pads it to four and shows it in a horizontal
 * table. The table then asks for its slots by index through tableListCellWithShowed, which makes
 * an award or refreshes the one already in the cell. The array and both measured sizes must be
 * ready before the table is loaded, since that callback reads them.
 */
#include "boss/WorldBossInfoCell.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/GeneralAwardCell.h"
#include "widgets/ZZ_TableView.h"

#include <cmath>

namespace {
constexpr int kSlotsShown = 4;

engine::Dictionary* emptySlot() {
    engine::Dictionary* slot = engine::Dictionary::create();
    for (const char* key : {"RewardType", "GoodsNum", "GoodsId"})
        slot->setObject(engine::String::create("0"), key);
    return slot;
}
} // namespace

WorldBossInfoCell* WorldBossInfoCell::create(const std::string& title, engine::Array* rewards,
                                             const engine::Point& position) {
    return engine::create<WorldBossInfoCell>(&WorldBossInfoCell::initCell, title, rewards, position);
}

bool WorldBossInfoCell::initCell(const std::string& title, engine::Array* rewards,
                                 const engine::Point& position) {
    if (!CellView::init() || !rewards) return false;
    engine::Node* strip = nullptr;
    engine::Node* picture = nullptr;
    engine::Node* root =
        build({"WorldBossInfoCell",
               "WorldBossInfoCell.ccbi",
               {label(m_pTitle, "0", nullptr, {16, 32}), node(strip, "1"), node(picture, "2")}});
    if (!root) return false;
    // A separate array, so the padding below doesn't lengthen the caller's list.
    m_pRewards = engine::Array::create();
    for (engine::Object* reward : *rewards)
        m_pRewards->addObject(reward);
    // One reward gets three empty slots; six get none.
    while (m_pRewards->count() < static_cast<unsigned int>(kSlotsShown))
        m_pRewards->addObject(emptySlot());
    if (m_pTitle) m_pTitle->setString(title.c_str());
    const engine::Size stripSize = strip ? strip->getContentSize() : engine::Size();
    m_awardSize = engine::Size(stripSize.width / kSlotsShown, stripSize.height);
    if (picture) {
        const engine::Size size = picture->getContentSize();
        // Centres a square in the node's width: 120 by 80 gives x 20 and a side of 80.
        m_pictureRect = engine::Rect((size.width - size.height) / 2, 0, size.height, size.height);
    }
    if ((m_pTable = ZZ_TableView::createTable(engine::Rect(0, 0, stripSize.width, stripSize.height), position,
                                              engine::kScrollViewDirectionHorizontal,
                                              engine::kTableViewFillTopDown))) {
        m_pTable->setDelegate(this);
        m_pTable->setRowNumber(static_cast<int>(m_pRewards->count()));
        // The step is rounded down to a whole number while the award keeps the exact quarter: a
        // strip 402 wide gives steps of 100 and awards of 100.5.
        m_pTable->setRowHight(std::floor(stripSize.width / kSlotsShown));
        m_pTable->setIsScroll(m_pRewards->count() > static_cast<unsigned int>(kSlotsShown));
        // Loaded last, once the delegate, the row count and the step are set.
        m_pTable->reloadData();
        addChild(m_pTable);
    }
    return true;
}

void WorldBossInfoCell::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (index < 0 || static_cast<unsigned int>(index) >= m_pRewards->count()) return;
    auto* reward =
        dynamic_cast<engine::Dictionary*>(m_pRewards->objectAtIndex(static_cast<unsigned int>(index)));
    if (!reward) return;
    // Must be asked before cellRowTagged, after which a new award carries the tag too. A new one
    // is made with the reward, so only a reused one needs updating.
    const bool reused = cell && dynamic_cast<GeneralAwardCell*>(cell->getChildByTag(kAwardTag));
    GeneralAwardCell* award =
        cellRowTagged<GeneralAwardCell>(cell, kAwardTag, reward, m_awardSize, m_pictureRect);
    if (award && reused) award->updataCell(reward);
}
