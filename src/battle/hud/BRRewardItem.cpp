/*
 * Builds one reward as a row of three children from a server dictionary. setData looks the award
 * up by type and id, makes and styles the parts, and only then measures them, because placesFor
 * works from their final sizes. The item's width stays 0 until setData has run to its end.
 */
#include "battle/hud/BRRewardItem.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace {
constexpr DEFCOLOR kNameColour = 1006;
constexpr DEFCOLOR kCountColour = 45;
} // namespace

BRRewardItem* BRRewardItem::create() {
    return engine::create<BRRewardItem>(&BRRewardItem::init);
}

// Lays the parts out from a left edge at 0. Widths of 40, 30 and 20 put the icon at 45 and the
// count at 45 + 30 + 3 = 78, and the row ends at 98.
BRRewardItem::Places BRRewardItem::placesFor(float nameWidth, float iconWidth, float countWidth) {
    const float icon = nameWidth + 5;
    const float count = icon + iconWidth + 3;
    return {icon, count, count + countWidth};
}

void BRRewardItem::setData(engine::Dictionary* reward) {
    if (!reward) return;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("generalBattleReward.plist"));
    SystemStyle* style = ::style();
    const float size = static_cast<float>(
        style->getFontSizeOf(engine::Application::getTargetPlatform() == SystemStyle::kIPad ? 23 : 22));
    AwardConfig* award = goods()->getAwardConfigByClassAndType(ReplyNumber::intOf(reward, "RewardType"),
                                                               ReplyNumber::intOf(reward, "GoodsId"));
    // A reward that the tables don't know still gets its row, with a bare colon for the name.
    const std::string name = (award ? award->getAwardName() : std::string()) + ":";
    engine::LabelTTF* nameLabel = engine::LabelTTF::create(name.c_str(), SystemStyle::kDefFontName, size);
    engine::LabelTTF* count = engine::LabelTTF::create(
        std::to_string(ReplyNumber::intOf(reward, "GoodsNum")).c_str(), SystemStyle::kDefFontName, size);
    engine::Sprite* icon = award ? engine::Sprite::create(award->getAwardNoKuanPath()) : nullptr;
    // An empty sprite stands in both for an unknown award and for a picture that can't be made, so
    // the count is placed by the same sum in either case.
    if (!icon) icon = engine::Sprite::create();
    if (!nameLabel || !count || !icon) return;
    style->setColor(nameLabel, kNameColour);
    style->setColor(count, kCountColour);
    for (engine::Node* n : {static_cast<engine::Node*>(nameLabel), static_cast<engine::Node*>(icon),
                            static_cast<engine::Node*>(count)}) {
        // With the anchor at the left middle, an x from placesFor is a part's left edge, and the
        // parts share one centre line.
        n->setAnchorPoint(engine::Point(0, 0.5f));
        addChild(n);
    }
    const Places at = placesFor(nameLabel->getContentSize().width, icon->getContentSize().width,
                                count->getContentSize().width);
    icon->setPositionX(at.icon);
    count->setPositionX(at.count);
    m_width = at.width;
}
