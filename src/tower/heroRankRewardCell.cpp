/*
 * Fills one reward slot from a row of the reward array. initView binds the sprites, labels and
 * size nodes; setInfo then resolves the row's type and goods id to an award config and sets frame,
 * icon, name and count, or the empty look when there is no such row or config. Both branches set
 * all four, so a reused cell does not mix two rows.
 */
#include "tower/heroRankRewardCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <sstream>

namespace {
constexpr int kTenThousandFrom = 100000;

} // namespace

heroRankRewardCell* heroRankRewardCell::create() {
    return engine::create<heroRankRewardCell>(&heroRankRewardCell::initView);
}

bool heroRankRewardCell::initView() {
    if (!CellView::init()) return false;
    const LabelLook look{16, 1002};
    // Success depends only on the layout root, and setInfo still tests the two labels before it
    // writes to them.
    return build({"heroRankRewardCell",
                  "heroRankRewardCell.ccbi",
                  {node(m_pFrame, "1"), node(m_pIcon, "2"), label(m_pName, "3", nullptr, look),
                   label(m_pCount, "4", nullptr, look), node(m_pFrameSize, "5"), node(m_pIconSize, "6")}}) !=
           nullptr;
}

std::string heroRankRewardCell::countText(int goodsNum) {
    std::ostringstream out;
    // The stream prints six significant digits and no trailing zeros: 99999 gives "x99999", 100000
    // gives "x10" plus the text, 123456 gives "x12.3456" plus the text, and 1234567 is rounded to
    // "x123.457" plus the text.
    if (goodsNum >= kTenThousandFrom)
        out << "x" << static_cast<float>(goodsNum) / 10000.0f << panelText("TenThousand");
    else
        out << "x" << static_cast<float>(goodsNum);
    return out.str();
}

void heroRankRewardCell::setInfo(int index, engine::Array* rewards, int count) {
    // When the frames file cannot be loaded, the cell is left as it was, not even cleared.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    engine::Dictionary* reward = nullptr;
    // The index must lie below both the caller's count and the array's own, and the test for a
    // negative one has to precede the cast to unsigned. Index 4 of three rewards leaves reward
    // null.
    if (rewards && index >= 0 && index < count && static_cast<unsigned>(index) < rewards->count())
        reward = dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<unsigned>(index)));
    // A row without a matching config is drawn as an empty slot, so its count is hidden too.
    AwardConfig* award = reward
                             ? goods()->getAwardConfigByClassAndType(ReplyNumber::intOf(reward, "RewardType"),
                                                                     ReplyNumber::intOf(reward, "GoodsId"))
                             : nullptr;
    if (reward && award) {
        if (m_pCount) m_pCount->setString(countText(ReplyNumber::intOf(reward, "GoodsNum")).c_str());
        showFrame(m_pFrame, award->getAwardBgFrameName());
        showPicture(m_pIcon, award->getAwardIconPath());
        if (m_pName) {
            m_pName->setString(award->getAwardName().c_str());
            style()->setColor(m_pName, award->getAwardQualityColor());
        }
    } else {
        if (m_pName) m_pName->setString("");
        if (m_pCount) m_pCount->setString("");
        showFrame(m_pFrame, "e_BlueUnselected.png");
        showFrame(m_pIcon, "equip_Placeholder.png");
    }
    // Fitting comes last because the pictures just set may differ in size from those they replace.
    fitWidth(m_pFrame, m_pFrameSize);
    fitWidth(m_pIcon, m_pIconSize);
}
