/*
 * Draws the outcome of one sweep round from its result dictionary. setData empties the layer,
 * reads both reward lists, and then either places the failure flag or lays cells out from left to
 * right. The text and x position of each cell are recorded on the way for the getters. Calling
 * setData again rebuilds the layer from nothing, so one item can serve several rounds.
 */
#include "campaign/RewardListItem.h"

#include "campaign/CampaignLook.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

namespace {
// Tested against the basic rewards alone; a box reward of this type keeps its cell.
constexpr int kExperienceType = 7;

struct Reward {
    int type;
    int goodsId;
    int count;
};

// A null result, a missing key or a value that is not an array gives an empty list. Entries that
// are not dictionaries are skipped, so they do not count as rewards either.
std::vector<Reward> rewardsOf(engine::Dictionary* result, const char* key) {
    std::vector<Reward> out;
    if (auto* list = result ? dynamic_cast<engine::Array*>(result->objectForKey(key)) : nullptr)
        for (engine::Object* o : *list)
            if (auto* r = dynamic_cast<engine::Dictionary*>(o))
                out.push_back({ReplyNumber::intOf(r, "RewardType"), ReplyNumber::intOf(r, "GoodsId"),
                               ReplyNumber::intOf(r, "GoodsNum")});
    return out;
}

engine::SpriteFrameCache* frames() {
    return engine::SpriteFrameCache::sharedSpriteFrameCache();
}
} // namespace

RewardListItem* RewardListItem::create() {
    return engine::create<RewardListItem>(&RewardListItem::init);
}

bool RewardListItem::init() {
    return engine::Layer::init();
}

void RewardListItem::setData(engine::Dictionary* result, bool inList) {
    m_pResult = result;
    // This also removes the old flag, so the plain pointer to it is cleared below and cannot
    // outlive the node.
    removeAllChildrenWithCleanup(true);
    m_texts.clear();
    m_xs.clear();
    m_pFailFlag = nullptr;
    // A null result counts as lost and leads to the failure flag.
    m_won = result && ReplyNumber::intOf(result, "Result") != 0;
    const std::vector<Reward> basic = rewardsOf(result, "bReward");
    const std::vector<Reward> boxes = rewardsOf(result, "Reward");
    // Counted before the experience entry is dropped: five rewards with one such entry report 5
    // but show four cells.
    m_rewards = static_cast<int>(basic.size() + boxes.size());
    // The cell's size only: the layout is read and not shown.
    engine::RefPtr<engine::Node> sizer(engine::Node::create());
    engine::Size cell;
    if (engine::Node* read = buildLayout(sizer.get(), {.panel = "RewardListItem",
                                                       .file = "BattleResultRewardItem.ccbi",
                                                       .rows = {},
                                                       .attach = PanelLayout::Attach::None}))
        cell = read->getContentSize();
    PathManager* paths = Singleton<PathManager>::instance();
    if (!m_won) {
        // The flag is created by frame name, so its sheet must be in the cache first. If the sheet
        // cannot be loaded, the row stays empty and getFailFlag returns null.
        if (!frames()->addSpriteFramesWithFile(paths->getPListFilePath("battleUIInCity.plist"))) return;
        const bool phone = style()->getTagPlatform() == 1;
        engine::Sprite* flag = engine::Sprite::createWithSpriteFrameName(phone ? "saoDang_failFlag.png"
                                                                               : "saoDang_failFlag_I.png");
        if (!flag) return;
        // If the sizer layout could not be read, the cell height is 0 and the flag sits 6 or 4
        // below the origin. With a height of 80 on a phone it sits at y 34.
        flag->setPosition(
            engine::Point(inList ? getContentSize().width / 2 : 0, cell.height / 2 - (phone ? 6 : 4)));
        addChild(flag);
        m_pFailFlag = flag;
        return;
    }
    const int total = m_rewards;
    const int shown = total >= 5 ? 4 : total;
    // Half the row's width to the left of the origin: three cells of width 60 start at -90 and end
    // at 90. The cast matters, since 3 / -2 in integers would be -1 and shift the row.
    float x = inList ? 0 : (static_cast<float>(shown) / -2) * cell.width;
    frames()->addSpriteFramesWithFile(paths->getPListFilePath("icon.plist"));
    std::vector<Reward> all;
    for (const Reward& r : basic)
        if (total < 5 || r.type != kExperienceType) all.push_back(r);
    all.insert(all.end(), boxes.begin(), boxes.end());
    SystemStyle* style = ::style();
    for (const Reward& r : all) {
        engine::Node* holder = nullptr;
        engine::Scale9Sprite* frame = nullptr;
        engine::Sprite* icon = nullptr;
        engine::LabelTTF* label = nullptr;
        engine::Node* iconWidth = nullptr;
        engine::Node* item =
            buildLayout(this, {.panel = "RewardListItem",
                               .file = "BattleSaodangRewardItem.ccbi",
                               .rows = {node(holder, "1"), node(frame, "1/1"), node(icon, "1/2"),
                                        node(label, "1/3"), node(iconWidth, "1/4")},
                               .attach = PanelLayout::Attach::Add});
        // A cell that cannot be built leaves no gap, because x moves on only after a successful
        // one. It also enters neither m_xs nor m_texts, which keeps the two lists the same length.
        if (!item) continue;
        item->setPositionX(x);
        m_xs.push_back(x);
        // The step is the real width of the cell just added, while the start used the sizer's
        // width; the row is centred when the two agree.
        x += item->getContentSize().width;
        AwardConfig* award = goods()->getAwardConfigByClassAndType(r.type, r.goodsId);
        const std::string text =
            (award ? award->getAwardName() : std::string()) + "X" + std::to_string(r.count);
        m_texts.push_back(text);
        engine::log("RewardListItem: %s", text.c_str());
        // An unknown award keeps its place in the row and its recorded text, such as "X3" without
        // a name, but its picture and label stay as the layout has them.
        if (!award) continue;
        campaign_look::showAwardPicture(frame, icon, iconWidth, award);
        if (label) {
            style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(12)),
                                  award->getAwardQualityColor(), SystemStyle::kDefFontName);
            label->setString(text.c_str());
        }
    }
}
