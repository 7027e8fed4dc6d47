/*
 * Draws four gifts of a row, each in its own slot, from the array the tip passes in. setInfo reads
 * the type, id and number of each gift, looks up its award and either fills the slot's frame,
 * icon, name and count or clears them. Rows are reused, so both branches set every part of the
 * slot that the layout provides.
 */
#include "shop/VipPanelTipCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

std::string VipPanelTipCell::countText(float count) {
    // 9999 is written as it is, while 12000 is divided to 1.2 and followed by the "TenThousand"
    // text.
    if (count < 10000) return "x" + StringUtils::floatToString(count);
    const float tens = static_cast<float>(static_cast<double>(count) / 10000);
    return "x" + StringUtils::floatToString(tens) +
           texts()->getCCStringByKeyChar("TenThousand", nullptr, nullptr);
}

VipPanelTipCell* VipPanelTipCell::create() {
    return engine::create<VipPanelTipCell>(&VipPanelTipCell::initView);
}

bool VipPanelTipCell::initView() {
    if (!CellView::init()) return false;
    return build({"VipPanelTipCell",
                  "VipPanelTipCell.ccbi",
                  {nodes(m_pFrames, "", 1, "/1"), nodes(m_pIcons, "", 1, "/2"),
                   labels(m_pNames, "", 1, {16, 28}, "/3"), labels(m_pCounts, "", 1, {16, 1002}, "/4"),
                   node(m_pFrameSize, "5"), node(m_pIconSize, "6")}}) != nullptr;
}

void VipPanelTipCell::setInfo(int row, Array* gifts) {
    // The icon sheet is loaded before any slot is drawn from it. If that fails, the slots stay as
    // they were.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    GoodsConfig* goods = ::goods();
    for (int s = 0; s < kSlots; ++s) {
        // Row 2, slot 1 is gift 2 * 4 + 1 = 9.
        const unsigned int at = static_cast<unsigned int>(row * kSlots + s);
        // An index past the end, or an entry that is not a dictionary, gives null and is treated
        // as an empty gift.
        auto* gift =
            gifts && at < gifts->count() ? dynamic_cast<Dictionary*>(gifts->objectAtIndex(at)) : nullptr;
        m_types[s] = gift ? gift->valueForKey("RewardType")->intValue() : 0;
        m_ids[s] = gift ? gift->valueForKey("GoodsId")->intValue() : 0;
        m_nums[s] = gift ? gift->valueForKey("GoodsNum")->floatValue() : 0;
        // The award is looked up only for a type and id of 1 or more and a number above 0. A gift
        // without an award is drawn as an empty slot too.
        AwardConfig* award = m_types[s] >= 1 && m_ids[s] >= 1 && m_nums[s] > 0
                                 ? goods->getAwardConfigByClassAndType(m_types[s], m_ids[s])
                                 : nullptr;
        if (award) {
            if (m_pFrames[s]) {
                showFrame(m_pFrames[s], award->getAwardBgFrameName());
                m_pFrames[s]->setVisible(true);
            }
            if (m_pIcons[s]) {
                // An icon whose file cannot be loaded stays hidden, while the name and count are
                // still shown.
                m_pIcons[s]->setVisible(m_pIcons[s]->initWithFile(award->getAwardIconPath()));
                fitWidth(m_pIcons[s], m_pIconSize);
            }
            if (m_pNames[s]) {
                m_pNames[s]->setString(award->getAwardName().c_str());
                style()->setColor(m_pNames[s], award->getAwardQualityColor());
            }
            if (m_pCounts[s]) m_pCounts[s]->setString(countText(m_nums[s]).c_str());
        } else {
            // An empty slot shows nothing of what the row held before.
            if (m_pIcons[s]) {
                m_pIcons[s]->init();
                m_pIcons[s]->setVisible(false);
            }
            if (m_pFrames[s]) m_pFrames[s]->setVisible(false);
            if (m_pNames[s]) m_pNames[s]->setString("");
            if (m_pCounts[s]) m_pCounts[s]->setString("");
        }
        // Comes after both branches, so a frame exchanged by showFrame is fitted with its new
        // picture.
        fitWidth(m_pFrames[s], m_pFrameSize);
    }
}
