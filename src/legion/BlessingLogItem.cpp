/*
 * Fills three labels and sets them side by side, then centres the strip they form. Each label gets
 * its text before it is placed, because its measured width decides where the next one starts. The
 * running x ends up as the strip's width.
 */
#include "legion/BlessingLogItem.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

BlessingLogItem* BlessingLogItem::create(int rewardClass, int rewardType, const std::string& name,
                                         int count) {
    return engine::create<BlessingLogItem>(
        [&](BlessingLogItem* item) { return item->initItem(rewardClass, rewardType, name, count); });
}

bool BlessingLogItem::initItem(int rewardClass, int rewardType, const std::string& name, int count) {
    const LabelLook look{LabelLook::kLabelDefaultSize, 28};
    m_pCcbi =
        buildLayout(this, {"BlessingLogItem",
                           "BlessingLogItem.ccbi",
                           {node(m_pContent, "1"), label(m_pName, "1/1", nullptr, look),
                            label(m_pReward, "1/2", nullptr, look), label(m_pCount, "1/3", nullptr, look)},
                           PanelLayout::Load::Plain,
                           PanelLayout::Attach::Add});
    // A layout that cannot be read still yields an item, only an empty one, so the label getters
    // may return null.
    if (!m_pCcbi) return true;
    setContentSize(m_pCcbi->getContentSize());
    float x = 0;
    float height = 0;
    auto place = [&x](LabelTTF* l) {
        if (!l) return;
        l->setAnchorPoint(Point(0, 0));
        l->setPosition(Point(x, 0));
        // The fraction is cut off so that the next label starts on a whole unit: widths of 40.6
        // and 30.5 move x from 0 to 40 and then to 70.
        x = static_cast<float>(static_cast<int>(x + l->getContentSize().width));
    };
    if (m_pName) {
        // The length is in bytes, so an empty or one-byte name is replaced by the "youGainLabel"
        // text.
        m_pName->setString(name.size() < 2 ? panelText("youGainLabel").c_str() : name.c_str());
        place(m_pName);
        height = static_cast<float>(static_cast<int>(m_pName->getContentSize().height));
    }
    if (m_pReward) {
        m_pReward->setString(texts()->getBlessingNameByClassAndType(rewardClass, rewardType).c_str());
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(rewardClass, rewardType))
            style()->setColor(m_pReward, award->getAwardQualityColor());
        place(m_pReward);
    }
    if (m_pCount) {
        m_pCount->setString(("x" + std::to_string(count)).c_str());
        place(m_pCount);
    }
    if (m_pContent) {
        // The height comes from the name label alone. A strip 200 by 20 in a layout 300 by 30 is
        // placed at (50, 5).
        m_pContent->setContentSize(Size(x, height));
        const Size layout = m_pCcbi->getContentSize();
        m_pContent->setPosition(Point((layout.width - x) / 2, (layout.height - height) / 2));
    }
    return true;
}
