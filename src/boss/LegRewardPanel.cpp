/*
 * Turns one reply dictionary into the panel's labels, badge and reward table. create runs
 * initView, which binds the layout's nodes and calls initData; that fills the labels, flattens the
 * rewards into m_pFlat and builds the table last. The table gets its rows through
 * tableListCellWithShowed, where the caller's hooks make them and fill them from m_pFlat.
 * callFuncBackCity and close both leave the panel and share m_bBackPressed, so the scene change is
 * sent once.
 */
#include "boss/LegRewardPanel.h"

#include "config/BuffConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

namespace {
constexpr int kRowTag = 0;

std::string decimal(engine::Dictionary* d, const char* key) {
    return std::to_string(ReplyNumber::intOf(d, key));
}
// A buff id as the server sends it: a number or a decimal text.
int idOf(engine::Object* value) {
    // Any other type, null included, gives id 0 instead of reaching ReplyNumber.
    if (dynamic_cast<engine::Integer*>(value) || dynamic_cast<engine::String*>(value))
        return ReplyNumber::intOf(value);
    return 0;
}
} // namespace

LegRewardPanel* LegRewardPanel::create(engine::Dictionary* data, const RewardRows& rows) {
    return engine::create<LegRewardPanel>(&LegRewardPanel::initView, data, rows);
}

// The count serves as the highest key, so the keys must run from "1" without gaps. k carries over
// between the loops: with 2 rewards the first fills slots 1 and 2 and the second puts "0" in 3 to
// 8, 24 entries in all. With 10 rewards the second loop does nothing and the result has 30
// entries.
engine::Dictionary* LegRewardPanel::flatRewards(engine::Dictionary* rewards) {
    engine::Dictionary* flat = engine::Dictionary::create();
    const int count = rewards ? static_cast<int>(rewards->count()) : 0;
    int k = 1;
    for (; k <= count; ++k) {
        auto* entry = dynamic_cast<engine::Dictionary*>(rewards->objectForKey(std::to_string(k)));
        for (const char* key : {"RewardType", "GoodsId", "GoodsNum"})
            flat->setObject(engine::String::create(decimal(entry, key)), key + std::to_string(k));
    }
    for (; k <= kSlots; ++k)
        for (const char* key : {"RewardType", "GoodsId", "GoodsNum"})
            flat->setObject(engine::String::create("0"), key + std::to_string(k));
    return flat;
}

bool LegRewardPanel::initView(engine::Dictionary* data, const RewardRows& rows) {
    if (!BaseView::init()) return false;
    // An empty dictionary stands in for null, so initData can read m_pData without a test.
    m_pData = data ? data : engine::Dictionary::create();
    m_rows = rows;
    m_pRoot = build(
        {"LegRewardPanel",
         "LegRewardPanel.ccbi",
         {node(m_pTableFrame, "1"), node(m_pBackHolder, "2"),
          label(m_pRewardHeading, "3/1", nullptr, {16, 45}), node(m_pUnused[0], "4"), node(m_pBadge, "5"),
          label(m_pLegionLabel, "6", nullptr, {16, 26}), label(m_pLeaderLabel, "7", nullptr, {16, 26}),
          label(m_pHoldingHeading, "8", "OccupiedReward", {16, 45}),
          label(m_pWelfare, "9", nullptr, {16, 41}), node(m_pUnused[1], "10"), node(m_pBadgeSize, "11"),
          label(m_pStatic, "12", nullptr, {16, 41})}});
    // updateCell takes the table's size from the root, so the panel cannot do without it.
    if (!m_pRoot) return false;
    initData();
    return true;
}

void LegRewardPanel::initData() {
    engine::Dictionary* data = m_pData.get();
    m_nCityId = ReplyNumber::intOf(data, "CityId");
    // The welfare of holding the city.
    std::string welfare;
    // "Welfare" is keyed by the city id as text: city 7 reads the list under "7". Without such a
    // list the welfare line is empty.
    auto* byCity = dynamic_cast<engine::Dictionary*>(data->objectForKey("Welfare"));
    auto* buffs =
        byCity ? dynamic_cast<engine::Array*>(byCity->objectForKey(std::to_string(m_nCityId))) : nullptr;
    if (buffs)
        for (engine::Object* id : *buffs) {
            const int buffId = idOf(id);
            BuffConfig* buff = goods()->getBuffCfgByBuffId(buffId);
            // Added only once there is text before it, so the line does not open with a separator.
            if (!welfare.empty()) welfare += "，";
            welfare += buff ? buff->getBuffDesc() : "";
        }
    if (m_pWelfare) m_pWelfare->setString(welfare.c_str());
    // Null when there are no rewards: flatRewards then fills all eight slots with "0", and the
    // heading takes its "LegionFightingReward1" text.
    auto* rewards = dynamic_cast<engine::Dictionary*>(data->objectForKey("Rewards"));
    m_pFlat = flatRewards(rewards);
    // Without "HoldInfo" the names are empty and the logo is 0, which also leaves the badge unset
    // below.
    auto* hold = dynamic_cast<engine::Dictionary*>(data->objectForKey("HoldInfo"));
    m_nLogo = hold ? ReplyNumber::intOf(hold, "ClubLogoId") : 0;
    m_leaderName = hold ? hold->valueForKey("NickName")->getCString() : "";
    m_legionName = hold ? hold->valueForKey("ClubName")->getCString() : "";
    m_nLegionLevel = hold ? ReplyNumber::intOf(hold, "ClubLevel") : 0;
    // The button goes into its holder, or straight onto the panel if the layout has none.
    if (XButton* back = XButton::create(text("backCity"), this,
                                        callfunc_selector(LegRewardPanel::callFuncBackCity), 0, 50, 49, 1, 0))
        (m_pBackHolder ? m_pBackHolder : static_cast<engine::Node*>(this))->addChild(back);
    if (m_pRewardHeading)
        m_pRewardHeading->setString(
            text(rewards && rewards->count() > 0 ? "LegionFightingReward2" : "LegionFightingReward1")
                .c_str());
    if (m_pHoldingHeading) m_pHoldingHeading->setString(text("OccupiedReward").c_str());
    // The holder's rich lines, names escaped; both stand by the legion label's anchor.
    LanguageManager* language = texts();
    const int size = style()->getFontSize16();
    // Both markups are built whether or not their labels exist, as the getters hand them out.
    m_legionMarkup = language->getHTMLText(text("Legion"), 26, size) +
                     language->getHTMLText(LanguageManager::escapeMarkup(m_legionName), 28, size);
    m_leaderMarkup = language->getHTMLText(text("legionHeadTile"), 26, size) +
                     language->getHTMLText(LanguageManager::escapeMarkup(m_leaderName), 28, size);
    if (HTMLLabelTTF* legion = HTMLLabelTTF::createUnder(m_pLegionLabel))
        legion->setString(m_legionMarkup.c_str());
    if (HTMLLabelTTF* leader = HTMLLabelTTF::createUnder(m_pLeaderLabel)) {
        if (m_pLegionLabel) leader->setAnchorPoint(m_pLegionLabel->getAnchorPoint());
        leader->setString(m_leaderMarkup.c_str());
    }
    // The badge, then the rewards.
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const std::string sheet = Singleton<PathManager>::instance()->getPListFilePath("legionInfo.plist");
    // A sheet already in the cache is not loaded again. The labels are filled by now, so the early
    // return costs only the badge and the table.
    if (!cache->isSheetLoaded(sheet) && !cache->addSpriteFramesWithFile(sheet)) {
        engine::logWarn("LegRewardPanel: no \"legionInfo.plist\", no badge and no rewards");
        return;
    }
    // Logo numbers start at 1: logo 3 shows "badge3.png". If that frame is missing, the layout's
    // own picture stays.
    if (m_nLogo >= 1 && m_pBadge)
        if (engine::SpriteFrame* badge =
                cache->spriteFrameByName("badge" + std::to_string(m_nLogo) + ".png")) {
            m_pBadge->setDisplayFrame(badge);
            // Fitted after the frame is set, since a new frame can change the sprite's size.
            fitWidth(m_pBadge, m_pBadgeSize);
        }
    // Comes last because the rows are filled from m_pFlat.
    updateCell();
}

void LegRewardPanel::updateCell() {
    if (!m_pTableFrame) return;
    // Both rows are in view at once, and two rows of four cover the eight slots.
    if (!(m_pTable = makeAreaList(m_pTableFrame, m_pRoot->getContentSize(), this,
                                  {.rows = kRows, .rowsInView = kRows})))
        return;
    addChild(m_pTable);
}

void LegRewardPanel::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    // Without a make hook the cells stay empty.
    if (!cell || !m_rows.make) return;
    engine::Node* slots = cell->getChildByTag(kRowTag);
    // The row node is made once per cell and found again by its tag. If make returns null, the
    // cell stays empty and the next call tries again.
    if (!slots && (slots = m_rows.make(row))) cell->addChild(slots, 0, kRowTag);
    // Runs on every call, not just for new cells, since a reused cell may now stand for another
    // row.
    if (slots && m_rows.show) m_rows.show(slots, row, m_pFlat.get());
}

void LegRewardPanel::callFuncBackCity() {
    // Set before the event goes out, so that a close brought on by the scene change does not send
    // it again.
    m_bBackPressed = true;
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

void LegRewardPanel::close() {
    BaseView::close();
    // Sends the event only when the back button has not already done so.
    if (!m_bBackPressed)
        GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
    // Marks the panel as left, so a second close sends nothing.
    m_bBackPressed = true;
}
