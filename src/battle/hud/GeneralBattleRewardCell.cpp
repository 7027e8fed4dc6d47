/*
 * Fills a reward cell from a reply dictionary: updataCell looks up the award, then hands the frame
 * and the icon to two static helpers and writes the label itself. The helpers take plain nodes and
 * check their real type, so the face-down card can use them on its own layout. A missing node or
 * award makes a step do nothing, which leaves what the cell showed before.
 */
#include "battle/hud/GeneralBattleRewardCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr int kLabelSize = 15;
} // namespace

GeneralBattleRewardCell* GeneralBattleRewardCell::create() {
    return engine::create<GeneralBattleRewardCell>(&GeneralBattleRewardCell::init);
}

bool GeneralBattleRewardCell::init() {
    if (!BaseCell::init()) return false;
    engine::Node* root = buildLayout(this, {"GeneralBattleRewardCell",
                                            "generalBattleRewardCell.ccbi",
                                            {
                                                node(m_pFrame, "0"),
                                                node(m_pIconArea, "1"),
                                                node(m_pIcon, "2"),
                                                label(m_pLabel, "3"),
                                            },
                                            PanelLayout::Load::Plain,
                                            PanelLayout::Attach::Fit});
    if (!root) return false;
    // The cell takes the layout's size, so whatever places it can go by its content size.
    setContentSize(root->getContentSize());
    if (m_pLabel) m_pLabel->setString("");
    return true;
}

std::string GeneralBattleRewardCell::rewardText(const std::string& name, int number) {
    // A negative number brings its own sign in place of the X: "Gold" with 5 gives "GoldX5", with
    // -5 "Gold-5", and with 0 "GoldX0".
    return name + (number < 0 ? "" : "X") + std::to_string(number);
}

void GeneralBattleRewardCell::fillFrame(engine::Node* frame, AwardConfig* award) {
    auto* nine = dynamic_cast<engine::Scale9Sprite*>(frame);
    if (!nine || !award) return;
    // Read before the new picture goes in, because initialising the nine-slice again resets its
    // size; the preferred size then brings the layout's measure back.
    const engine::Size size = nine->getContentSize();
    nine->initWithSpriteFrameName(award->getAwardBgFrameName(), engine::Rect());
    nine->setPreferredSize(size);
}

void GeneralBattleRewardCell::fillIcon(engine::Node* icon, engine::Node* area, AwardConfig* award,
                                       bool stretch) {
    auto* sprite = dynamic_cast<engine::Sprite*>(icon);
    // The order matters: the picture is loaded before the area is tested, so without an area the
    // icon still changes and keeps its scale. If the file fails to load, no scaling is done.
    if (!sprite || !award || !sprite->initWithFile(award->getAwardIconPath()) || !area) return;
    const engine::Size own = sprite->getContentSize();
    const engine::Size room = area->getContentSize();
    // Guards the divisions by width in both modes.
    if (own.width <= 0) return;
    if (!stretch) {
        // An 80 x 40 icon in a 60 x 60 area gets 60 / 80 = 0.75 on both axes and shows as 60 x 30.
        // Stretched, it gets 0.75 and 60 / 40 = 1.5 and fills the area. The height plays no part
        // here, so a tall icon can reach beyond the area.
        sprite->setScale(room.width / own.width);
        return;
    }
    sprite->setScaleX(room.width / own.width);
    if (own.height > 0) sprite->setScaleY(room.height / own.height);
}

void GeneralBattleRewardCell::updataCell(engine::Dictionary* reward) {
    if (!reward) return;
    // May find no award. The label is still written then, with the number but no name, in the
    // colour it already had.
    AwardConfig* award = goods()->getAwardConfigByClassAndType(ReplyNumber::intOf(reward, "RewardType"),
                                                               ReplyNumber::intOf(reward, "GoodsId"));
    fillFrame(m_pFrame, award);
    fillIcon(m_pIcon, m_pIconArea, award, false);
    if (!m_pLabel) return;
    SystemStyle* style = ::style();
    m_pLabel->setFontName(SystemStyle::kDefFontName);
    m_pLabel->setFontSize(static_cast<float>(style->getFontSizeOf(kLabelSize)));
    if (award) style->setColor(m_pLabel, award->getAwardQualityColor());
    m_pLabel->setString(
        rewardText(award ? award->getAwardName() : std::string(), ReplyNumber::intOf(reward, "GoodsNum"))
            .c_str());
}
