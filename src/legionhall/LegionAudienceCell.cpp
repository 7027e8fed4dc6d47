/*
 * Shows one welfare card, an icon above a line of text, both set by setRewardInfo from a card kind
 * and a fraction.
 */
#include "legionhall/LegionAudienceCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/PanelText.h"

#include <cmath>

LegionAudienceCell* LegionAudienceCell::create() {
    return engine::create<LegionAudienceCell>(&LegionAudienceCell::init);
}

bool LegionAudienceCell::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(120, 60));
    m_pLabel = engine::LabelTTF::create("", "FZZhunYuan-M02S", 16);
    if (m_pLabel) {
        m_pLabel->setPosition(engine::Point(60, 10));
        addChild(m_pLabel);
    }
    return true;
}

std::string LegionAudienceCell::rewardText(int kind, float value) {
    // Rounds down to a whole percent; the small addition keeps float error from costing one. A
    // product of 28.99999 gives 29, while 28.5 gives 28.
    const long percent = std::lround(std::floor(value * 100 + 1e-4f));
    return panelText(kind == 1 ? "legionbuffer1" : "legionbuffer3") + std::to_string(percent) + "%";
}

void LegionAudienceCell::setRewardInfo(int kind, float value) {
    const std::string frame = "buffer" + std::to_string(kind) + ".png";
    // If the frame is not in the cache, the icon stays as it was and only the text changes. The
    // sprite is created once and reused.
    if (engine::SpriteFrame* f =
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) {
        if (!m_pIcon) {
            m_pIcon = engine::Sprite::createWithSpriteFrame(f);
            if (m_pIcon) {
                m_pIcon->setPosition(engine::Point(60, 40));
                addChild(m_pIcon);
            }
        } else {
            m_pIcon->setDisplayFrame(f);
        }
    }
    if (m_pLabel) m_pLabel->setString(rewardText(kind, value).c_str());
}
