/*
 * Shows two leaderboard buttons in one cell and opens the board whose picture is released. setInfo
 * records the board of each place, and the touch methods read that record to decide what can be
 * pressed. Opening closes the entrance this cell belongs to, so the way back runs through static
 * functions and a file-level view id instead of the cell. That id must be set before the board
 * opens, as callBackFun closes whatever it names.
 */
#include "arena/RankingEntranceCell.h"

#include "arena/ArenaViewIds.h"
#include "arena/RankingPanel.h"
#include "core/MusicController.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"

namespace {
// The view id of the board last opened from the entrance.
int g_saveRankingPanelID = 0;
} // namespace

RankingEntranceCell* RankingEntranceCell::create(int index) {
    return engine::create<RankingEntranceCell>(&RankingEntranceCell::initView, index);
}

bool RankingEntranceCell::initView(int) {
    if (!CellView::init()) return false;
    const int size = engine::Application::getTargetPlatform() == SystemStyle::kIPad ? 16 : 14;
    if (!build({"RankingEntranceCell",
                "RankingEntranceCell.ccbi",
                {nodes(m_pPlaces, "", 1), labels(m_pNames, "", 1, {size, 32}, "/1"),
                 nodes(m_pPictures, "", 1, "/2")}}))
        return false;
    PanelTouch::follow(this, -10, true);
    setTouchEnabled(true);
    return true;
}

void RankingEntranceCell::setInfo(int index, std::vector<int> boards) {
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("RankingMenu.plist")))
        return;
    // The second place lies four entries after the first: cell 1 reads entries 1 and 5, boards 3
    // and 0 in the entrance's list.
    const std::size_t at[kPlaces] = {static_cast<std::size_t>(index), static_cast<std::size_t>(index) + 4};
    for (int p = 0; p < kPlaces; ++p) {
        // The sign test is needed beside the size test: index -1 would wrap round to entry 3 for
        // the second place and pass as valid.
        const int board = index >= 0 && at[p] < boards.size() ? boards[at[p]] : 0;
        m_boards[p] = board;
        if (board >= 1) {
            if (m_pPictures[p])
                m_pPictures[p]->initWithSpriteFrameName("Ranking_" + std::to_string(board) + ".png");
            if (m_pNames[p]) m_pNames[p]->setString(kindText("RankType_", board).c_str());
        } else {
            // A refilled cell may still hold another board's picture and name, so an empty place
            // clears both.
            if (m_pPictures[p]) m_pPictures[p]->init();
            if (m_pNames[p]) m_pNames[p]->setString("");
        }
    }
}

bool RankingEntranceCell::hit(int place, engine::Touch* touch) const {
    engine::Sprite* picture = m_pPictures[place];
    if (!touch || !picture || !picture->getParent() || m_boards[place] < 1) return false;
    // boundingBox is in the parent's coordinates, hence the conversion through the parent. It
    // includes the scale, so a picture grown by a press also has a larger touch area.
    return picture->boundingBox().containsPoint(picture->getParent()->convertTouchToNodeSpace(touch));
}

void RankingEntranceCell::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

bool RankingEntranceCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    bool any = false;
    for (int p = 0; p < kPlaces; ++p)
        if (hit(p, touch)) {
            any = true;
            m_pPictures[p]->setScale(1.2f);
        }
    m_pressed = any;
    return any;
}

void RankingEntranceCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::RefPtr<RankingEntranceCell> hold(this);
    bool hits[kPlaces];
    for (int p = 0; p < kPlaces; ++p) {
        // Tested before the scale goes back, so the release is judged against the enlarged
        // picture.
        hits[p] = hit(p, touch);
        if (m_pPictures[p]) m_pPictures[p]->setScale(1.0f);
    }
    if (!m_pressed) return;
    m_pressed = false;
    // The release decides, not the press: a touch begun on the upper picture and ended on the
    // lower one opens the lower board.
    for (int p = 0; p < kPlaces; ++p)
        if (hits[p]) {
            showPanel(m_boards[p]);
            return;
        }
}

void RankingEntranceCell::ccTouchCancelled(engine::Touch*, engine::Event*) {
    for (engine::Sprite* picture : m_pPictures)
        if (picture) picture->setScale(1.0f);
    m_pressed = false;
}

void RankingEntranceCell::showPanel(int rankType) {
    Singleton<MusicController>::instance()->playEffect(22);
    // A type without a view id yields 0 and leaves the saved id as it was.
    if (const int id = RankingPanel::viewIdOf(rankType)) g_saveRankingPanelID = id;
    panels()->close(ViewIds::kRankingEntrance);
    panels()->open(g_saveRankingPanelID, {.returnAction = &RankingEntranceCell::callBackFun});
}

void RankingEntranceCell::callBackFun() {
    panels()->close(g_saveRankingPanelID);
    panels()->open(ViewIds::kRankingEntrance);
}
