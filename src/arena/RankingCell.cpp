/*
 * Draws one leaderboard row into a cell that can be filled again for another index. initView
 * builds the nodes once for a board type, and setInfo then rewrites them from the store's record.
 * The board type is fixed at creation and decides the portrait, the caption and which nodes are
 * hidden. setInfo checks each picture and label for null before it writes to it.
 */
#include "arena/RankingCell.h"

#include "arena/model/RankingDataList.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"

namespace {
// The result lets setInfo stop before it asks for a frame from a sheet that did not load.
bool addSheet(const char* name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(name));
}
} // namespace

RankingCell* RankingCell::create(int rankType) {
    return engine::create<RankingCell>(&RankingCell::initView, rankType);
}

bool RankingCell::initView(int rankType) {
    if (!CellView::init()) return false;
    m_rankType = rankType;
    if (!build({"RankingCell",
                "HonourListCell.ccbi",
                {node(m_pWide, "2"), node(m_pPortrait, "3"), label(m_pLevel, "4", nullptr, {14, 41}),
                 label(m_pName, "5", nullptr, {18, 28}), label(m_pChange, "6", nullptr, {18, 28}),
                 node(m_pPortraitFrame, "8"), node(m_pPlace, "9"), label(m_pValue, "10", nullptr, {18, 28}),
                 node(m_pEmblemFrame, "11"), node(m_pArrow, "12"), node(m_pEmblem, "13"),
                 node(m_pWidthRef, "14")}}))
        return false;
    fitWidth(m_pWide, m_pWidthRef);
    if (m_pLevel && (rankType == 1 || rankType == 5)) m_pLevel->setVisible(false);
    return true;
}

std::string RankingCell::getHead(int icon) {
    if (icon < 1 || icon > 5) {
        engine::logWarn("RankingCell: portrait %d out of range, 1 shown", icon);
        icon = 1;
    }
    return ResourcePath::resourcePath("logo/player/") + "playerLogo_" + std::to_string(icon) + ".jpg";
}

void RankingCell::setInfo(int index, const RankingDataList* store) {
    if (!store || !addSheet("icon.plist")) return;
    const RankingModelBase* row = store->getInfo(index);
    if (!row) return;
    const int camp = row->getCamp();
    // The range is checked before the frame name is made, so camp 2 loads playerCamp_2.png and
    // camp 0 asks for nothing. The fit follows only a successful load, since it works from the new
    // picture's size.
    if (m_pEmblem && camp >= 1 && camp <= 3 &&
        m_pEmblem->initWithSpriteFrameName("playerCamp_" + std::to_string(camp) + ".png"))
        fitWidth(m_pEmblem, m_pEmblemFrame);
    if (m_pLevel) m_pLevel->setString(std::to_string(row->getLevel()).c_str());
    if (m_rankType == 5) {
        if (!addSheet("legionInfo.plist")) return;
        if (m_pPortrait &&
            m_pPortrait->initWithSpriteFrameName("badge" + std::to_string(row->getBadge()) + ".png"))
            fitWidth(m_pPortrait, m_pPortraitFrame);
        // init empties the sprite, dropping a camp emblem that the lines above may have set.
        if (m_pEmblem) m_pEmblem->init();
    } else if (m_pPortrait && m_pPortrait->initWithFile(getHead(row->getIcon()))) {
        fitWidth(m_pPortrait, m_pPortraitFrame);
    }
    if (m_pPlace) m_pPlace->setString(std::to_string(row->getRank()).c_str());
    if (m_pName) m_pName->setString(row->getName().c_str());
    if (m_pValue)
        m_pValue->setString(
            (kindText("RankingPanel_", m_rankType) + std::to_string(row->getValue())).c_str());
    // The sign gives the direction: -3 shows the down arrow and "3". For 0 the up arrow is turned
    // 90 degrees to lie flat and the number is blank. The rotation is written each time, because
    // the arrow may still be turned from an earlier row.
    const int change = row->getRankChanged();
    if (m_pArrow) {
        m_pArrow->initWithSpriteFrameName(change < 0 ? "arrows_down.png" : "arrows_up.png");
        m_pArrow->setRotation(change == 0 ? 90.0f : 0.0f);
    }
    if (m_pChange)
        m_pChange->setString(change == 0 ? "" : std::to_string(ReplyNumber::magnitude(change)).c_str());
}
