/*
 * Builds one ranking row from its layout and fills it from a RevengeModel. initView binds the
 * nodes and leaves the value labels without a caption; refreshTimeAndAward writes them, and can
 * run again on the same cell with another record.
 */
#include "arena/ArenaRankCell.h"

#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "legion/model/RevengeModel.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"

#include <cstdio>

ArenaRankCell* ArenaRankCell::create(int index) {
    return engine::create<ArenaRankCell>(&ArenaRankCell::initView, index);
}

bool ArenaRankCell::initView(int) {
    if (!CellView::init()) return false;
    return build({"ArenaRankCell",
                  "ArenaRankCell.ccbi",
                  {node(m_pPortrait, "2"), label(m_pFields[0], "3", nullptr, {15, 41}),
                   label(m_pFields[1], "4", nullptr, {15, 28}), label(m_pFields[2], "5", nullptr, {15, 28}),
                   label(m_pFields[3], "6", nullptr, {15, 28}), label(m_pFields[4], "7", nullptr, {15, 28}),
                   label(m_pFields[5], "8", nullptr, {15, 28}), node(m_pRank, "9"),
                   node(m_pPortraitWidth, "10")}}) != nullptr;
}

std::string ArenaRankCell::ratioText(double ratio) {
    char text[64];
    // 0.256 gives 25.6 and 1 gives 100.0. The full-width sign is no conversion character to
    // snprintf, so it is not doubled as a plain percent sign would have to be.
    std::snprintf(text, sizeof text, "%0.1f％", ratio * 100.0);
    return text;
}

void ArenaRankCell::refreshTimeAndAward(const RevengeModel* record, int) {
    if (!record) return;
    // Icon 12 loads logo/player/playerLogo_12.jpg. The fit comes after the load, since it is for
    // the picture just loaded, and is skipped when loading fails.
    if (m_pPortrait && m_pPortrait->initWithFile(ResourcePath::resourcePath(
                           "logo/player/playerLogo_" + std::to_string(record->getUserIcon()) + ".jpg"))) {
        fitWidth(m_pPortrait, m_pPortraitWidth);
    }
    // The order is that of m_pFields, so moving a value here moves it to another column.
    const std::string values[6] = {std::to_string(record->getUserLevel()),
                                   record->getNickName(),
                                   text(record->getLocal() == 1 ? "oral" : "fesco"),
                                   kindText("Dan", record->getPvpGrade()),
                                   ratioText(record->getWinRatio()),
                                   std::to_string(record->getApoint())};
    for (int i = 0; i < 6; ++i)
        if (m_pFields[i]) m_pFields[i]->setString(values[i].c_str());
    if (m_pRank) m_pRank->setString(std::to_string(record->getRank()).c_str());
}
