/*
 * Lists the reward bands and tells the hub which one to show. updateInfo turns the kept run's
 * bands into two parallel vectors, sorted keys and their texts, picks the player's band and
 * rebuilds the list; a touch later moves the choice. A list index is valid for both vectors, while
 * the hub is always given the band's key, not its index.
 */
#include "tower/heroRankInfo.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "net/base/ReplyNumber.h"
#include "tower/HeroTowerRecord.h"
#include "tower/RankList.h"
#include "tower/heroRankInfoCell.h"
#include "tower/heroRewardPanel.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace {
// The tag of the band cell inside its table cell; showing, selecting and cellAt must all look it
// up under the same value.
constexpr int kRowTag = 0;

// The band key as a number; false for one that is not a whole number in 32 bits.
bool keyNumber(const std::string& key, int& out) {
    // Parsed in 64 bits so that a value just beyond int can be read and then refused by the range
    // check. The end check refuses trailing characters: "12" passes, "12a" and an empty key do
    // not.
    long long value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || value < INT_MIN || value > INT_MAX)
        return false;
    out = static_cast<int>(value);
    return true;
}
} // namespace

heroRankInfo::~heroRankInfo() {
    // The list is reference counted and may live on, so it must drop its pointer to this object.
    if (m_pList) m_pList->setDelegate(nullptr);
}

heroRankInfo* heroRankInfo::create(engine::Node* layoutRoot, engine::Node* area, heroRewardPanel* hub) {
    return engine::create<heroRankInfo>(&heroRankInfo::initView, layoutRoot, area, hub);
}

bool heroRankInfo::initView(engine::Node* layoutRoot, engine::Node* area, heroRewardPanel* hub) {
    if (!CellView::init()) return false;
    m_pRoot = layoutRoot;
    m_pHub = hub;
    m_pArea = area;
    return true;
}

void heroRankInfo::updateInfo() {
    engine::Dictionary* run = HeroTowerRecord::run();
    auto* bands = run ? dynamic_cast<engine::Dictionary*>(run->objectForKey("RankReward")) : nullptr;
    const int mine = run ? ReplyNumber::intOf(run, "MyRankNum") : 0;
    m_keys.clear();
    m_texts.clear();
    if (bands)
        for (engine::DictElement* element : *bands) {
            int number = 0;
            if (keyNumber(element->getStrKey(), number)) m_keys.push_back(number);
        }
    // Sorted as numbers, since the dictionary's own order is not relied on. Texts and the chosen
    // index are built after this, so they follow the sorted order.
    std::sort(m_keys.begin(), m_keys.end());
    m_count = static_cast<int>(m_keys.size());
    for (int i = 0; i < m_count; ++i) {
        auto* band = dynamic_cast<engine::Dictionary*>(bands->objectForKey(std::to_string(m_keys[i])));
        const int from = band ? ReplyNumber::intOf(band, "From") : 0;
        const int to = band ? ReplyNumber::intOf(band, "To") : 0;
        if (from == to) {
            m_texts.push_back(text("rank", {std::to_string(from)}));
            if (mine == from) m_chosen = i;
        } else {
            m_texts.push_back(text("rank", {std::to_string(from) + "-" + std::to_string(to)}));
            // Both ends count: with From 4 and To 10, the text takes "4-10", and rank 4, 7 or 10
            // chooses this band.
            if (from <= mine && mine <= to) m_chosen = i;
        }
    }
    // A choice kept from a longer list may lie past the end of this one, so it falls back to the
    // first band.
    if (m_chosen >= m_count) m_chosen = 0;
    updateCell();
    if (m_pHub && m_count > 0) m_pHub->updateReward(m_keys[m_chosen]);
}

void heroRankInfo::updateCell() {
    // The rows of the old list are released before the new list makes its own.
    m_cells.clear();
    remakeRankList(m_pList, this, this, m_pRoot, m_pArea,
                   {engine::kScrollViewDirectionHorizontal, m_count, m_count > kInView, kInView, kListTag});
}

void heroRankInfo::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell) return;
    // Has to be read before cellRowTagged, which puts a row into a cell that has none; afterwards
    // new and reused rows look alike, and a reused one would be added to m_cells twice.
    const bool made = cell->getChildByTag(kRowTag) == nullptr;
    heroRankInfoCell* row = cellRowTagged<heroRankInfoCell>(cell, kRowTag);
    if (!row) return;
    if (made) m_cells.emplace_back(row);
    row->setInfo(index, m_texts);
    // Set on each showing, because a reused row still carries the mark of the band it showed
    // before.
    row->setSelected(index == m_chosen);
}

void heroRankInfo::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    if (index < 0 || index >= m_count) return;
    // Clears all rows made for this list, so the earlier choice need not be looked up.
    for (auto& c : m_cells)
        c->setSelected(false);
    if (cell)
        if (auto* row = dynamic_cast<heroRankInfoCell*>(cell->getChildByTag(kRowTag))) row->setSelected(true);
    m_chosen = index;
    if (m_pHub) m_pHub->updateReward(m_keys[index]);
}

heroRankInfoCell* heroRankInfo::cellAt(int index) const {
    if (!m_pList || index < 0) return nullptr;
    // The negative check above matters here: -1 cast to unsigned would become a huge index.
    engine::TableViewCell* cell = m_pList->cellAtIndex(static_cast<unsigned>(index));
    return cell ? dynamic_cast<heroRankInfoCell*>(cell->getChildByTag(kRowTag)) : nullptr;
}
