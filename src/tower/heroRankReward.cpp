/*
 * Looks up one band's reward array in the run kept by HeroTowerRecord and shows it as a horizontal
 * row of cells. updateReward stores the array and its count, then updateCell remakes the list, and
 * tableListCellWithShowed fills each cell from those two members.
 */
#include "tower/heroRankReward.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/TableViewCell.h"
#include "tower/HeroTowerRecord.h"
#include "tower/RankList.h"
#include "tower/heroRankRewardCell.h"
#include "ui/CellRow.h"
#include "widgets/ZZ_TableView.h"

#include <string>

namespace {
constexpr int kRowTag = 0;
}

heroRankReward::~heroRankReward() {
    // The list is reference counted and may be held elsewhere, so it is told to drop this delegate
    // before the view goes.
    if (m_pList) m_pList->setDelegate(nullptr);
}

heroRankReward* heroRankReward::create(engine::Node* layoutRoot, engine::Node* area) {
    return engine::create<heroRankReward>(&heroRankReward::initView, layoutRoot, area);
}

bool heroRankReward::initView(engine::Node* layoutRoot, engine::Node* area) {
    if (!CellView::init()) return false;
    m_pRoot = layoutRoot;
    m_pArea = area;
    if (m_pArea) {
        // The starting place and size are saved so that updateReward can restore them before each
        // rebuild.
        m_areaAt = m_pArea->getPosition();
        m_areaSize = m_pArea->getContentSize();
    }
    return true;
}

void heroRankReward::updateReward(int key) {
    if (m_pArea) {
        m_pArea->setPosition(m_areaAt);
        m_pArea->setContentSize(m_areaSize);
    }
    engine::Dictionary* run = HeroTowerRecord::run();
    // A level that is missing or of another type turns the rest of the lookup null, which ends in
    // a count of 0 and empty slots.
    auto* bands = run ? dynamic_cast<engine::Dictionary*>(run->objectForKey("RankReward")) : nullptr;
    auto* band =
        bands ? dynamic_cast<engine::Dictionary*>(bands->objectForKey(std::to_string(key))) : nullptr;
    m_pRewards = band ? dynamic_cast<engine::Array*>(band->objectForKey("Reward")) : nullptr;
    m_count = m_pRewards ? static_cast<int>(m_pRewards->count()) : 0;
    updateCell();
}

void heroRankReward::updateCell() {
    // 3 rewards give 5 cells without scrolling, 5 give the same, and 8 give 8 cells that scroll.
    remakeRankList(m_pList, this, this, m_pRoot, m_pArea,
                   {engine::kScrollViewDirectionHorizontal, m_count >= kSlots ? m_count : kSlots,
                    m_count > kSlots, kSlots, kListTag});
}

void heroRankReward::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (heroRankRewardCell* row = cellRowTagged<heroRankRewardCell>(cell, kRowTag))
        row->setInfo(index, m_pRewards, m_count);
}
