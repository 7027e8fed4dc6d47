/*
 * Fills the daily ranking window from the kept hero tower run. updateCell first has setMyRank
 * write the player's own line and take hold of the ranking dictionary, then rebuilds the list,
 * whose size is that dictionary's count. The list calls back into tableListCellWithShowed, where
 * each row reads its entry from the same dictionary.
 */
#include "tower/heroRank.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "net/base/ReplyNumber.h"
#include "tower/HeroTowerRecord.h"
#include "tower/RankList.h"
#include "tower/heroRankCell.h"
#include "tower/heroRewardPanel.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kRowTag = 0;
}

heroRank::~heroRank() {
    // The list is reference counted and can outlive this view, so it must not keep a delegate
    // pointer to a destroyed object.
    if (m_pList) m_pList->setDelegate(nullptr);
}

heroRank* heroRank::create() {
    return engine::create<heroRank>(&heroRank::initView);
}

bool heroRank::initView() {
    if (!BaseView::init()) return false;
    m_pRoot =
        build({"heroRank",
               "heroRank.ccbi",
               {node(m_pArea, "2"), label(m_pResult, "7"), label(m_pSeparator, "8"), label(m_pRank, "9")}});
    if (!m_pRoot) return false;
    // The own result and rank at the style's default size (a size below 0).
    for (engine::LabelTTF* line : {m_pResult, m_pRank})
        style()->setDefaultFont(line, -1, 28, SystemStyle::kDefFontName);
    // Hidden until setMyRank has written the texts on both sides of it.
    if (m_pSeparator) m_pSeparator->setVisible(false);
    return true;
}

void heroRank::setMyRank() {
    engine::Dictionary* run = HeroTowerRecord::run();
    if (!HeroTowerRecord::body()) return;
    // Held by reference, because rows are filled from it later, whenever the list shows them.
    m_pRanking = run ? dynamic_cast<engine::Dictionary*>(run->objectForKey("RankInfo")) : nullptr;
    const auto value = [run](const char* key) -> std::string {
        return run ? run->valueForKey(key)->getCString() : "";
    };
    const int rank = run ? ReplyNumber::intOf(run, "MyRankNum") : 0;
    if (m_pRank)
        m_pRank->setString(
            (rank > 0 ? text("rankingLabel", {std::to_string(rank)}) : text("noRankingComma")).c_str());
    if (m_pResult)
        m_pResult->setString(
            text("heroTowerResults", {value("TodayMaxScoreLevel"), value("TodayMaxScore")}).c_str());
    // Sets separator and rank in a row from the result's x, half a separator width apart: with the
    // result at 100 and a separator 20 wide, they land at 110 and 120.
    if (m_pResult && m_pSeparator && m_pRank) {
        const float half = m_pSeparator->getContentSize().width / 2;
        m_pSeparator->setPositionX(m_pResult->getPositionX() + half);
        m_pRank->setPositionX(m_pSeparator->getPositionX() + half);
        m_pSeparator->setVisible(true);
    }
}

int heroRank::getRowCount() const {
    return m_pRanking ? static_cast<int>(m_pRanking->count()) : 0;
}

void heroRank::updateCell() {
    // Must come before the rebuild, since getRowCount counts the ranking that setMyRank stores.
    setMyRank();
    remakeRankList(m_pList, this, this, m_pRoot, m_pArea,
                   {engine::kScrollViewDirectionVertical, getRowCount(), true, kInView, kListTag});
}

void heroRank::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (heroRankCell* row = cellRowTagged<heroRankCell>(cell, kRowTag)) row->setInfo(index, m_pRanking.get());
}

void heroRank::returnToHreoTower() {
    // Keeps this view alive until the call returns, as the call closes it.
    engine::RefPtr<heroRank> hold(this);
    heroRewardPanel::returnToHreoTower();
}
