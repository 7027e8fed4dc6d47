/*
 * Fills one table cell with a reward: it reads the entry at the given index, looks the award up by
 * type and goods id, and puts frame, icon and counted name on nodes built from the layout. The
 * type and id stay in the cell afterwards, so that the panel can ask for them when the cell is
 * touched.
 */
#include "activities/RechargeGiftsCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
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

RechargeGiftsCell* RechargeGiftsCell::create(int index) {
    return engine::create<RechargeGiftsCell>(&RechargeGiftsCell::initView, index);
}

bool RechargeGiftsCell::initView(int) {
    if (!CellView::init()) return false;
    const int size = engine::Application::getTargetPlatform() == engine::kTargetIpad ? 18 : 16;
    return build({"RechargeGiftsCell",
                  "RechargeGiftsCell.ccbi",
                  {node(m_pFrame, "1"), node(m_pIcon, "2"), node(m_pNode3, "3"),
                   label(m_pName, "4", nullptr, {size, 28}), node(m_pFrameSize, "5"),
                   node(m_pIconSize, "6")}}) != nullptr;
}

std::string RechargeGiftsCell::countText(float count) {
    // 25000 is formatted as 2.5 with the unit text after it, while 10000 is formatted whole.
    if (count > 10000) return StringUtils::floatToString(count / 10000) + panelText("TenThousand");
    return StringUtils::floatToString(count);
}

void RechargeGiftsCell::setInfo(int index, engine::Array* rewards) {
    // A null array, an index outside it or an entry that is no dictionary gives null, and the cell
    // is left as it is.
    auto* reward =
        rewards && index >= 0 && index < static_cast<int>(rewards->count())
            ? dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<unsigned int>(index)))
            : nullptr;
    if (!reward) return;
    // Stored before the award lookup, so both numbers are set even when the configuration has no
    // such award.
    m_awardType = ReplyNumber::intOf(reward, "AwardType");
    m_goodsId = ReplyNumber::intOf(reward, "GoodsId");
    const float count = reward->valueForKey("GoodsNum")->floatValue();
    AwardConfig* award = goods()->getAwardConfigByClassAndType(m_awardType, m_goodsId);
    if (!award) return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The icon sheet has to be in the cache before the frame can be found by name; if the name is
    // not found, the present frame stays.
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getIconsFile());
    if (m_pFrame) {
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(award->getAwardBgFrameName()))
            m_pFrame->setDisplayFrame(frame);
    }
    if (m_pIcon) m_pIcon->initWithFile(award->getAwardIconPath());
    if (m_pName) {
        m_pName->setString((award->getAwardName() + "x" + countText(count)).c_str());
        style()->setColor(m_pName, award->getAwardQualityColor());
    }
    // Fitting comes last because the new frame and icon bring sizes of their own.
    fitWidth(m_pFrame, m_pFrameSize);
    fitWidth(m_pIcon, m_pIconSize);
}
