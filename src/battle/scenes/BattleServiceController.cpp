/*
 * Keeps the campaign's chapters and battles as the server reported them, and answers for stars,
 * action points and prices. loadAllChaptersInfo fills the chapter table, the price table and the
 * frontier, the pair m_curMaxStory and m_curMaxWarId that names the furthest open normal battle.
 * resetMaxStoryAddWar then moves that pair forward between loads. A battle id holds the chapter in
 * its hundreds and the battle's number in its last two digits, and the lookups use integer keys
 * throughout.
 */
#include "battle/scenes/BattleServiceController.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "battle/scenes/WarRewardModel.h"
#include "battle/scenes/storyModel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>
#include <iterator>

namespace {
// Compared with the last two digits of a battle id when the frontier moves: chapter 3 runs from
// 301 to 305.
constexpr int kBattlesPerChapter = 5;
constexpr int kLastChapter = 10;
constexpr int kMaxStars = 3;

int numberOf(const engine::Dictionary* d, const char* key) {
    return ReplyNumber::intOf(d, key);
}
} // namespace

BattleServiceController::BattleServiceController()
    : m_pChapters(engine::Dictionary::create()), m_pRewardCfg(std::make_shared<PveRewardCfg>()),
      m_pServiceModel(BattleServiceModel::create()), m_pSelectModel(BattleSelectSceneModel::create()) {}

BattleServiceController::~BattleServiceController() = default;

void BattleServiceController::clearAllChaptersInfo() {
    m_pChapters->removeAllObjects();
    // The frontier names a battle of the chapters held; with none held there is none.
    m_curMaxStory = 0;
    m_curMaxWarId = 0;
}

// Both refusals come before any member is changed, so a failed load leaves the earlier data in
// place.
bool BattleServiceController::loadAllChaptersInfo(engine::Dictionary* pve) {
    if (!pve) return false;
    if (NetReply::flagOf(pve) == 2) {
        engine::log("返回请求所有章节信息失败!");
        return false;
    }
    m_loadStory = true;
    // The prices are emptied here but the chapters are not: a chapter missing from the reply keeps
    // its old record unless clearAllChaptersInfo ran first.
    m_buyPrices.clear();
    BattleGlobal* battle = Singleton<BattleGlobal>::instance();
    battle->setEliteOpenId(numberOf(pve, "startStoryId"));
    if (auto* pass = dynamic_cast<engine::Dictionary*>(pve->objectForKey("storyPass")))
        battle->setStoryPassDic(pass->copy());
    int maxStory = 0;
    int maxWar = 0;
    auto* resets = dynamic_cast<engine::Dictionary*>(pve->objectForKey("resetInfo"));
    if (auto* wars = dynamic_cast<engine::Dictionary*>(pve->objectForKey("warInfo"))) {
        for (engine::DictElement* e : *wars) {
            const engine::String key(e->getStrKey());
            // The chapter number arrives as a text key, and anything that does not read as a
            // positive number is skipped.
            const int chapter = ReplyNumber::intOf(&key);
            if (chapter <= 0) {
                engine::log("BattleServiceController: a chapter key that names no chapter; skipped");
                continue;
            }
            auto* list = dynamic_cast<engine::Array*>(e->getObject());
            // The record is made even when the value is no array; the chapter is then held with no
            // battles and closed.
            storyModel* story = storyModel::create();
            bool open = false;
            if (list)
                for (engine::Object* o : *list) {
                    auto* info = dynamic_cast<engine::Dictionary*>(o);
                    if (!info) continue;
                    WarModel* war = WarModel::create();
                    // All battles share one reward table through the shared pointer.
                    war->setCfg(m_pRewardCfg);
                    const int warId = numberOf(info, "warId");
                    war->setDropid(numberOf(info, "DropId"));
                    // One battle with a "fight" other than 0 is enough to open the chapter,
                    // whichever kind of battle it is.
                    if (numberOf(info, "fight") != 0) open = true;
                    if (engine::Array* drops = m_pRewardCfg->getRewards(war->getDropid())) {
                        // The rewards are keyed "1", "2" and so on. The counter moves only for
                        // entries that are dictionaries, so a skipped entry leaves no gap in the
                        // keys.
                        int k = 0;
                        for (engine::Object* d : *drops)
                            if (auto* drop = dynamic_cast<engine::Dictionary*>(d))
                                war->getRewards()->setObject(
                                    WarRewardModel::create(numberOf(drop, "GoodsId"),
                                                           numberOf(drop, "RewardType")),
                                    std::to_string(++k));
                    }
                    war->setStoryId(chapter);
                    war->setWarId(warId);
                    // Stars outside the range are pulled in: 5 becomes 3 and -1 becomes 0.
                    war->setBattleGraded(std::clamp(numberOf(info, "star"), 0, kMaxStars));
                    war->setFight(numberOf(info, "fight"));
                    war->setNeedPoint(numberOf(info, "needAct"));
                    war->setNpcMaxLevel(numberOf(info, "npcMaxLevel"));
                    war->setCampaignModel(WarModel::campaignKindOf(warId));
                    war->setNeedPower(numberOf(info, "needPower"));
                    // Stored under an integer key, as getWarSimpleModel looks it up; a text key
                    // would not be found there. A repeated id in the list replaces the earlier
                    // battle.
                    story->getWarModels()->setObject(war, static_cast<intptr_t>(warId));
                }
            story->setOpenFlag(open ? 1 : 0);
            // "resetInfo" is keyed by the chapter number as text, such as "3", unlike the integer
            // keys used here.
            story->setResetTimes(resets ? numberOf(resets, std::to_string(chapter).c_str()) : 0);
            m_pChapters->setObject(story, static_cast<intptr_t>(chapter));
        }
    }
    // The frontier from the records held, so that a chapter read twice names only its last record.
    for (engine::DictElement* e : *m_pChapters) {
        const int chapter = static_cast<int>(e->getIntKey());
        auto* story = dynamic_cast<storyModel*>(e->getObject());
        // Chapters below the best one found so far cannot change the result, so the order of the
        // table does not matter.
        if (!story || chapter < maxStory) continue;
        for (engine::DictElement* w : *story->getWarModels()) {
            auto* war = dynamic_cast<WarModel*>(w->getObject());
            // The frontier follows the normal battles: an open elite battle does not stall it.
            if (!war || war->getFight() == 0 || WarModel::campaignKindOf(war->getWarId()) != 1) continue;
            // A higher chapter takes over with whatever battle it has open, and within one chapter
            // the largest id wins. With 102, 105 and 201 open as normal battles, the frontier is
            // chapter 2, battle 201.
            if (chapter > maxStory) {
                maxStory = chapter;
                maxWar = war->getWarId();
            } else if (war->getWarId() > maxWar) {
                maxWar = war->getWarId();
            }
        }
    }
    // With no open normal battle, both values become 0.
    m_curMaxWarId = maxWar;
    m_curMaxStory = maxStory;
    if (auto* prices = dynamic_cast<engine::Dictionary*>(pve->objectForKey("BuyTimesPrice")))
        for (engine::DictElement* e : *prices) {
            const engine::String key(e->getStrKey());
            // Maps the number of the purchase to its price; getCost relies on the map's order to
            // find the last entry.
            m_buyPrices[ReplyNumber::intOf(&key)] = ReplyNumber::intOf(prices, e->getStrKey());
        }
    m_buyTime = numberOf(pve, "AlreadyBuyTimes");
    m_maxBuyActTimes = numberOf(pve, "MaxBuyActTimes");
    m_actNum = numberOf(pve, "PerBuyAddPoint");
    m_canBuy = numberOf(pve, "CanBuy");
    m_resetFee = numberOf(pve, "resetFee");
    m_dayEliteTimes = numberOf(pve, "dayTimes");
    return true;
}

// Gives null for a chapter that is not held, which the callers here check.
storyModel* BattleServiceController::getStory(int chapter) const {
    return dynamic_cast<storyModel*>(m_pChapters->objectForKey(static_cast<intptr_t>(chapter)));
}

WarModel* BattleServiceController::getWarSimpleModel(int chapter, int warId) const {
    storyModel* story = getStory(chapter);
    return story ? dynamic_cast<WarModel*>(story->getWarModels()->objectForKey(static_cast<intptr_t>(warId)))
                 : nullptr;
}

int BattleServiceController::getStoryStar(int chapter) const {
    storyModel* story = getStory(chapter);
    if (!story) return 0;
    // Summed in a wide type and clamped, so the total cannot overflow an int. Battles with 3, 2
    // and 0 stars give 5.
    long long stars = 0;
    for (engine::DictElement* e : *story->getWarModels())
        if (auto* war = dynamic_cast<WarModel*>(e->getObject())) stars += war->getBattleGraded();
    return static_cast<int>(std::clamp<long long>(stars, INT32_MIN, INT32_MAX));
}

bool BattleServiceController::loadRemainInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        engine::log("返回请求所有章节信息失败!");
        return false;
    }
    setLoadStoryFlag(true);
    engine::log("BattleServiceController: points %s / %s", body->valueForKey("RestPoint")->getCString(),
                body->valueForKey("MaxPoint")->getCString());
    m_restPoint = ReplyNumber::intOf(body, "RestPoint");
    // The player's object holds the value that getRestPoint returns, so the points must be written
    // there as well as here.
    player()->setActionPoint(m_restPoint);
    m_maxPoint = ReplyNumber::intOf(body, "MaxPoint");
    return true;
}

int BattleServiceController::getRestPoint() const {
    return player()->getActionPoint();
}

int BattleServiceController::getTotalPoint() const {
    return player()->getActionPointLimit();
}

// Prices the next purchase, one past those already made. With prices 50 and 100 for purchases 1
// and 2, one purchase made gives n = 2 and a price of 100; five made give n = 6, past the table,
// and again 100. An empty table or a gap at n leaves the price at 0.
int BattleServiceController::getCost() const {
    // Past the table's last purchase every purchase costs the last entry's price.
    const long long n = static_cast<long long>(m_buyTime) + 1;
    int price = 0;
    if (!m_buyPrices.empty()) {
        auto it = n > m_buyPrices.rbegin()->first ? std::prev(m_buyPrices.end())
                                                  : m_buyPrices.find(static_cast<int>(n));
        if (it != m_buyPrices.end()) price = it->second;
    }
    // A price past the int range (a server's price at its top, rounded up) stays at the top.
    return global()->getGoldPrice(static_cast<float>(price));
}

int BattleServiceController::getResetCampaignBuyCost() const {
    return global()->getGoldPrice(static_cast<float>(m_resetFee));
}

void BattleServiceController::resetMaxStoryAddWar() {
    // Only the frontier battle itself moves the frontier; a win in an earlier battle changes
    // nothing.
    if (m_curStory != m_curMaxStory || m_curWarId != m_curMaxWarId) return;
    // The battle ids are the server's: the next one is worked out wide.
    const long long next = static_cast<long long>(m_curMaxWarId) + 1;
    // From 104 the next id is 105, which stays in the chapter. From 105 it would be 106, and 6 is
    // above 5, so the frontier moves to chapter 2 and battle 201. From 1005 in chapter 10 it does
    // not move.
    if (next % 100 > kBattlesPerChapter) {
        // The last battle of the last chapter: the frontier stays on it.
        if (m_curMaxStory >= kLastChapter) return;
        m_curMaxStory = m_curMaxStory + 1;
        m_curMaxWarId = m_curMaxStory * 100 + 1;
        // The frontier has already moved at this point; a chapter that is not held is only logged.
        if (storyModel* story = getStory(m_curMaxStory))
            story->setOpenFlag(1);
        else
            engine::log("BattleServiceController: chapter %d is not in the campaign; skipped", m_curMaxStory);
    } else {
        m_curMaxWarId = ReplyNumber::saturated(next);
    }
    // Sets the same mark that loadAllChaptersInfo reads as open, so the battle is available
    // without a new load.
    if (WarModel* war = getWarSimpleModel(m_curMaxStory, m_curMaxWarId))
        war->setFight(1);
    else
        engine::log("BattleServiceController: battle %d of chapter %d is not in the campaign; skipped",
                    m_curMaxWarId, m_curMaxStory);
}
