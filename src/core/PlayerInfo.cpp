/*
 * Keeps the player record in step with its two sources, direct setter calls and events from the
 * bus. Handlers unpack the number an event carries and go through the same setters as other
 * callers, so a change is stored, announced and passed on to the city by one path. Order matters
 * in those setters: the field is written first, because listeners and the follow-up checks may
 * read it back. The constructor subscribes and loads the battle switches, and the destructor
 * unsubscribes. Battle results bypass the record and live in the stored settings.
 */
#include "core/PlayerInfo.h"

#include "config/BuildCfgListModel.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/ProductPort.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "net/LoginPort.h"
#include "net/base/CJsonWriter.h"
#include "net/base/ReplyNumber.h"
#include "ui/base/ResourcePath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

// These keys name entries already saved on the device; renaming one makes the value stored under
// the old name unreachable.
constexpr const char* kBattleResultKey = "battleResult";
constexpr const char* kBattleSpeedKey = "battleHasSpeed";
constexpr const char* kAutoUsePSKey = "autoUsePS";
// The longest protection the client extends to.
constexpr int kMaxProtectAhead = 28800;

// Callers pass the member they have just stored rather than their argument, so listeners receive
// the value after any cap or floor.
void announce(const char* event, int value) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(event, engine::Integer::create(value));
}

void announce(const char* event) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(event, nullptr);
}

// a + b held within the 32-bit range.
int saturatedAdd(int a, int b) {
    // The sum is formed in 64 bits, where two ints cannot overflow, and then clamped: 2147483647 +
    // 1 becomes 2147483648 and returns as 2147483647.
    int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int saturatedSub(int a, int b) {
    // Subtracting in 64 bits also covers the lowest int as b, which could not be negated in 32
    // bits: 0 minus -2147483648 returns 2147483647.
    int64_t diff = static_cast<int64_t>(a) - b;
    return static_cast<int>(std::clamp<int64_t>(diff, INT32_MIN, INT32_MAX));
}

// The number an event carries: an engine integer, or a text.
int eventNumber(engine::Object* n) {
    // A null or foreign payload falls through both casts and counts as 0. For an update event that
    // means no change, but for a reset event it sets the currency to 0.
    if (auto* i = dynamic_cast<engine::Integer*>(n)) return i->getValue();
    if (auto* s = dynamic_cast<String*>(n)) return ReplyNumber::intOf(s);
    return 0;
}

// "body" of a push, or null.
Dictionary* bodyOf(engine::Object* reply) {
    // The push handlers hand the result on without checking it, so ReplyNumber::intOf has to
    // accept a null dictionary.
    auto* dict = dynamic_cast<Dictionary*>(reply);
    return dict ? dynamic_cast<Dictionary*>(dict->objectForKey("body")) : nullptr;
}

// Seconds after midnight of an "h:m:s" text from the server; each part is read as a number of the
// reply and the sum saturates, so a huge or malformed part cannot wrap.
int secondsOfDay(const std::string& text) {
    // Parts left out at the end stay 0, and anything after a third colon is ignored. "12:30:00"
    // gives 12 * 3600 + 30 * 60 + 0 = 45000, and so does "12:30".
    int parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        std::size_t at = text.find(':', start);
        std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        const String value(piece);
        parts[i] = ReplyNumber::intOf(&value);
        if (at == std::string::npos) break;
        // After a trailing colon, start equals the text's size; substr still allows that and
        // yields an empty piece.
        start = at + 1;
    }
    return ReplyNumber::add(
        ReplyNumber::add(ReplyNumber::multiply(parts[0], 3600), ReplyNumber::multiply(parts[1], 60)),
        parts[2]);
}

} // namespace

PlayerInfo::PlayerInfo() {
    subscribe();
    setIsHasRewardToOpenTargetSysFlag(0);
    m_rechargedPrices.clear();
    // Loads the speed and auto-use switches, so their getters reflect the stored settings as soon
    // as the instance exists.
    initBattleBtn();
}

PlayerInfo::~PlayerInfo() {
    unsubscribe();
}

// Names made of digits are server pushes that carry a "body" dictionary; the others carry the
// number itself. A name added here must also go into unsubscribe.
void PlayerInfo::subscribe() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::updateLevelByEvent), "108", nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::toUpdatePlayerInfo), "124", nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::updateGold), "player_update_gold_event",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::resetGold), "PLAYER_RESET_GOLD_EVENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::updateCopper), "player_update_copper_event",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::resetCopper), "PLAYER_RESET_COPPER_EVENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::updateHonor), "player_update_honor_event",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::resetHonor), "PLAYER_RESET_HONOR_EVENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::updateJCoin), "PLAYER_UPDATE_JCOIN_EVENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(PlayerInfo::resetJCoin), "PLAYER_RESET_JCOIN_EVENT",
                          nullptr);
}

void PlayerInfo::unsubscribe() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // Removal goes by name, so this list has to match the one in subscribe entry for entry.
    for (const char* name :
         {"108", "124", "player_update_gold_event", "PLAYER_RESET_GOLD_EVENT", "player_update_copper_event",
          "PLAYER_RESET_COPPER_EVENT", "player_update_honor_event", "PLAYER_RESET_HONOR_EVENT",
          "PLAYER_UPDATE_JCOIN_EVENT", "PLAYER_RESET_JCOIN_EVENT"})
        bus->removeEventListener(this, name);
}

// --- level, VIP, currencies ------------------------------------------------------------------------

void PlayerInfo::setLevel(int level) {
    // The new level must be in place before the calls below, since listeners and checks may read
    // it through getLevel.
    m_info.level = level;
    announce("BROADCAST_PLAYER_LEVEL_CHANGE", m_info.level);
    Global* global = ::global();
    // Recomputed here and in setGuideProcessId, the two places where this class refreshes the
    // state of mode 8. It announces even when the answer has not changed.
    setPingLuanOpen(global->checkFightIsOpen(8));
    if (global->getHaveTodyTarget()) cityPort().chackCanGet();
}

void PlayerInfo::setVipLevel(int level) {
    m_info.vipLevel = level;
    announce("BROADCAST_PLAYER_VIP_CHANGE", m_info.vipLevel);
}

void PlayerInfo::setGold(int gold) {
    m_info.gold = gold;
    announce("BROADCAST_PLAYER_GOLD_CHANGE", m_info.gold);
}

void PlayerInfo::setGoldAdd(int n) {
    // Going through setGold keeps storing and announcing in one place, so an addition sends
    // exactly one event.
    setGold(saturatedAdd(m_info.gold, n));
}

void PlayerInfo::setGoldSub(int n) {
    setGold(saturatedSub(m_info.gold, n));
}

void PlayerInfo::setCopper(int copper) {
    // Caps at the top only: a negative amount is stored as it is. The floor at 0 belongs to
    // setCopperSub.
    m_info.copper = copper > getCopperLimit() ? getCopperLimit() : copper;
    announce("BROADCAST_PLAYER_COPPER_CHAGE", m_info.copper);
}

void PlayerInfo::setCopperByServer(int copper) {
    // Takes the amount as given, without the cap that setCopper applies.
    m_info.copper = copper;
    announce("BROADCAST_PLAYER_COPPER_CHAGE", m_info.copper);
}

void PlayerInfo::setCopperAdd(int n) {
    setCopper(saturatedAdd(m_info.copper, n));
}

void PlayerInfo::setCopperSub(int n) {
    // Saturates first and then floors, so 100 minus 250 gives -150 and is stored as 0. It writes
    // the field directly instead of calling setCopper, so it has to announce the change itself.
    int left = saturatedSub(m_info.copper, n);
    m_info.copper = left < 0 ? 0 : left;
    announce("BROADCAST_PLAYER_COPPER_CHAGE", m_info.copper);
}

void PlayerInfo::setMcoin(int mcoin) {
    m_info.mcoin = mcoin;
    announce("BROADCAST_PLAYER_UPDATE_MINE", m_info.mcoin);
}

void PlayerInfo::setMcoinAdd(int n) {
    setMcoin(saturatedAdd(m_info.mcoin, n));
}

void PlayerInfo::setSerVerId(int id) {
    m_info.serverId = id;
    announce("BROADCAST_PLAYER_HONOR_EVENT", m_info.honor);
}

void PlayerInfo::setHonor(int honor) {
    m_info.honor = honor;
    announce("BROADCAST_PLAYER_HONOR_EVENT", m_info.honor);
}

void PlayerInfo::setHonorAdd(int n) {
    setHonor(saturatedAdd(m_info.honor, n));
}

void PlayerInfo::setHonorSub(int n) {
    setHonor(saturatedSub(m_info.honor, n));
}

void PlayerInfo::setJCoin(int jcoin) {
    // Same scheme as copper: this setter caps, setJCoinByServer does not, and setJCoinSub floors
    // at 0 and announces on its own.
    m_info.jcoin = jcoin > getJCoinLimit() ? getJCoinLimit() : jcoin;
    announce("BROADCAST_PLAYER_JCOIN_CHANGE", m_info.jcoin);
}

void PlayerInfo::setJCoinByServer(int jcoin) {
    m_info.jcoin = jcoin;
    announce("BROADCAST_PLAYER_JCOIN_CHANGE", m_info.jcoin);
}

void PlayerInfo::setJCoinAdd(int n) {
    setJCoin(saturatedAdd(m_info.jcoin, n));
}

void PlayerInfo::setJCoinSub(int n) {
    int left = saturatedSub(m_info.jcoin, n);
    m_info.jcoin = left < 0 ? 0 : left;
    announce("BROADCAST_PLAYER_JCOIN_CHANGE", m_info.jcoin);
}

void PlayerInfo::setScoin(int n) {
    m_info.scoin = n;
    announce("UPDATA_PLAYER_GENERAL_SOUL", m_info.scoin);
}

void PlayerInfo::setCurCoin3Add(int n) {
    // Neither announces nor stops at m_Coin3Limit; a caller that needs the limit has to compare
    // for itself. setCurCoin2Add behaves the same way with m_Coin2Limit.
    m_CurCoin3 = saturatedAdd(m_CurCoin3, n);
}

void PlayerInfo::setCurCoin2Add(int n) {
    m_CurCoin2 = saturatedAdd(m_CurCoin2, n);
}

// --- workers, guide, protection --------------------------------------------------------------------

void PlayerInfo::setWorkerTotal(unsigned short total) {
    // The free count is not adjusted here, so after lowering the total a caller should set the
    // free workers too.
    m_info.workerTotal = ReplyNumber::narrow<int16_t>(total);
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        "BROADCAST_PLAYER_WROKERNUM_CHANGE",
        engine::PointValue::create(engine::Point(m_info.freeWorker, m_info.workerTotal)));
}

void PlayerInfo::setFreeWorker(unsigned short free) {
    // Set the total before the free count when loading both. With a total still at 2, a free count
    // of 3 is dropped and the old one stays.
    if (static_cast<int>(free) > m_info.workerTotal) return;
    m_info.freeWorker = ReplyNumber::narrow<int16_t>(free);
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        "BROADCAST_PLAYER_WROKERNUM_CHANGE",
        engine::PointValue::create(engine::Point(m_info.freeWorker, m_info.workerTotal)));
}

void PlayerInfo::setUserCamp(int camp) {
    m_info.userCamp = camp;
    cityPort().setCamp(camp);
}

void PlayerInfo::setGuideProcessId(unsigned short step) {
    // Stored before the mode checks below, so that they can take the new step into account.
    m_info.guideProcessId = step;
    Global* global = ::global();
    setPingLuanOpen(global->checkFightIsOpen(8));
    // An open mode 3 adds entry 5 to getGainGroundList, so the icon row is told to rebuild.
    if (global->checkFightIsOpen(3)) announce("REFRECH_GRAINGROUND");
}

void PlayerInfo::setProtectEndTime(int t) {
    m_info.protectEndTime = t;
    announce("PLAYER_UPDATE_PROTECTENDTIME", m_info.protectEndTime);
}

void PlayerInfo::updateProtectEndTime(engine::Object* n) {
    const int64_t now = Singleton<TimerManager>::instance()->getServerTime();
    // Expired protection is extended from now, not from its old end. With now at 1000 and an end
    // of 500, adding 3600 gives 4600.
    const int64_t base = m_info.protectEndTime < now ? now : m_info.protectEndTime;
    int64_t end = base + eventNumber(n);
    // The limit counts from now and covers time already held: with now at 1000 and an end of
    // 28000, adding 3600 gives 31600, which is cut to 29800.
    if (end - now > kMaxProtectAhead) end = now + kMaxProtectAhead;
    setProtectEndTime(static_cast<int>(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX)));
}

bool PlayerInfo::getIsSlave() {
    const int64_t now = Singleton<TimerManager>::instance()->getServerTime();
    // The flag is refreshed only by this call, so ask here instead of reading the field. The end
    // time is unsigned and is widened to 64 bits to keep the comparison signed.
    m_info.isSlave = now < static_cast<int64_t>(m_info.holdEndTime) ? 1 : 0;
    return m_info.isSlave == 1;
}

float PlayerInfo::getGiveRatio() const {
    const int64_t now = Singleton<TimerManager>::instance()->getServerTime();
    // The reduced share applies up to and including the end second: with a give ratio of 0.2 the
    // result is 0.8 until then and 1.0 afterwards.
    if (now > static_cast<int64_t>(m_info.holdEndTime)) return 1.0f;
    return 1.0f - m_info.giveRatio;
}

void PlayerInfo::setRewardDailyNum(unsigned int n) {
    m_info.rewardDailyNum = n;
    // The city learns only whether the count is non-zero, not the count itself.
    cityPort().flashingGround(3, n != 0);
}

// --- own fields ------------------------------------------------------------------------------------

void PlayerInfo::setVerifyInfo(Dictionary* info) {
    // Emptying the old dictionary also empties it for whoever still holds the pointer from
    // getVerifyInfo. The argument must not be that same dictionary, because the copy is taken
    // after the clearing.
    if (m_pVerifyInfo) m_pVerifyInfo->removeAllObjects();
    m_pVerifyInfo = info ? info->copy() : nullptr;
}

void PlayerInfo::setNickName(const std::string& name) {
    m_NickName = name;
    cityPort().setName(m_NickName);
}

void PlayerInfo::setPvpOpenTime(Dictionary* dict) {
    auto* rows = dict ? dynamic_cast<Dictionary*>(dict->objectForKey("PvpTime")) : nullptr;
    if (!rows) return;
    // Fresh arrays replace the old ones instead of being appended to, so a second call does not
    // pile up rows.
    m_pPvpStartTime = Array::createWithCapacity(100);
    m_pPvpEndTime = Array::createWithCapacity(100);
    // Rows are keyed "1" to the count. A missing row still adds an entry to both arrays, made from
    // an empty text, so row n stays at index n - 1 in each and starts pair with ends.
    for (unsigned int i = 1; i <= rows->count(); ++i) {
        auto* row = dynamic_cast<Dictionary*>(rows->objectForKey(std::to_string(i)));
        const std::string start = row ? row->valueForKey("start")->getString() : std::string();
        const std::string end = row ? row->valueForKey("end")->getString() : std::string();
        m_pPvpStartTime->addObject(engine::Integer::create(secondsOfDay(start)));
        m_pPvpEndTime->addObject(engine::Integer::create(secondsOfDay(end)));
    }
    engine::log("sTimerManager->getTimezoneDif() = %d",
                Singleton<TimerManager>::instance()->getTimezoneDif());
}

int PlayerInfo::updateStockLimit() {
    m_stockLimit = INT_MAX;
    return m_stockLimit;
}

void PlayerInfo::setUserId(const std::string& id) {
    m_strUserId = id;
    engine::log("strUserId = %s", StringUtils::maskedId(m_strUserId).c_str());
}

void PlayerInfo::setBlessingCost(Dictionary* costs) {
    // Cleared before the null check: without costs the list ends up empty, each cost getter
    // returns 0 and hasBlessingCost returns false.
    m_blessingCost.clear();
    if (!costs) return;
    for (unsigned int i = 1; i <= costs->count(); ++i)
        m_blessingCost.push_back(ReplyNumber::intOf(costs, std::to_string(i)));
}

int PlayerInfo::blessingCost(int row) const {
    // Rows count from 1 and the vector from 0. With two costs loaded, row 2 reads index 1 and row
    // 3 returns 0.
    if (row < 1 || static_cast<std::size_t>(row) > m_blessingCost.size()) return 0;
    return m_blessingCost[row - 1];
}

void PlayerInfo::setRechargeDoubleInfo(Array* prices) {
    // A null array also clears the list, after which every product with a known price counts as
    // not yet recharged. Elements that are not texts are skipped.
    m_rechargedPrices.clear();
    if (!prices) return;
    for (engine::Object* o : *prices)
        if (auto* s = dynamic_cast<String*>(o)) m_rechargedPrices.push_back(ReplyNumber::intOf(s));
}

bool PlayerInfo::isRechargeDouble(int shopIndex) const {
    // The shop counts from 0 and products from 1, so shop index 0 asks for product 1.
    const std::optional<float> cash = productPort().getProductPrice(shopIndex + 1);
    if (!cash) return false;
    const int price = ReplyNumber::toInt(*cash);
    // The match is by price, not by product: with 6 and 30 in the list, a product at 30 returns
    // false and one at 68 returns true. Products sharing a price therefore share the answer.
    return std::find(m_rechargedPrices.begin(), m_rechargedPrices.end(), price) == m_rechargedPrices.end();
}

void PlayerInfo::setActionPoint(int n) {
    m_ActionPoint = n;
    announce("UPDATA_PLAYER_ACTION_POINT", m_ActionPoint);
}

void PlayerInfo::setFightPower(int n) {
    m_FightPower = n;
    announce("UPDATA_PLAYER_FIGHT_POWER", m_FightPower);
    // Same check as after a level change: only while Global reports a daily target is the city
    // asked to look again.
    if (global()->getHaveTodyTarget()) cityPort().chackCanGet();
}

void PlayerInfo::setRechargeTimes(int n) {
    m_RechargeTimes = n;
    announce("REFRECH_GRAINGROUND");
}

void PlayerInfo::setSoldierNum(int n) {
    m_SoldierNum = n < 0 ? 0 : n;
    announce("UPDATA_SHIBINGSHU", m_SoldierNum);
}

std::vector<int> PlayerInfo::getGainGroundList() {
    // Built anew on each call, and the caller gets a copy. Entry 6 is unconditional. With mode 3
    // closed, no server-opening activity, level 10 and a daily-feature level of 8, the list is 6,
    // 3.
    m_gainGroundList.clear();
    if (global()->checkFightIsOpen(3)) m_gainGroundList.push_back(5);
    m_gainGroundList.push_back(6);
    if (m_OpenServNum > 0) m_gainGroundList.push_back(7);
    if (m_info.level >= m_RiChangOpenLevel) m_gainGroundList.push_back(3);
    return m_gainGroundList;
}

void PlayerInfo::setPingLuanOpen(bool open) {
    m_PingLuanOpen = open;
    // The event carries no value, so listeners have to read pingLuanIsOpen; the flag is therefore
    // stored first.
    announce("PINGLUAN_RESTETSTATE");
}

// --- derived ---------------------------------------------------------------------------------------

std::string PlayerInfo::getHeadPicUrl() const {
    return ResourcePath::resourcePath("logo/player/playerLogo_" + std::to_string(m_info.headId) + ".png");
}

int PlayerInfo::getSoldierLimit() const {
    double limit = Singleton<BuildCfgListModel>::instance()->getCurSoldierLimit();
    // The bonus multiplies by a server total, so the product can lie past the int range.
    return ReplyNumber::toInt(cityPort().soldierLimitWithBonus(limit));
}

void PlayerInfo::updateRes(int type, int a, int b, bool) {
    if (type == 3) global()->attaptAttachment(3, a, b);
}

// --- bus handlers ----------------------------------------------------------------------------------

void PlayerInfo::updateLevelByEvent(engine::Object* reply) {
    Dictionary* body = bodyOf(reply);
    const int level = ReplyNumber::intOf(body, "UserLevel");
    // Applied in every scene; only the effect and the award marking below are limited to the city
    // scene.
    setLevel(level);
    if (m_CurrScene == MAIN_CITY_SCENE) {
        cityPort().setUpgradeEffectType(6);
        Dictionary* growUp = global()->getGrowUpAward();
        const std::string key = std::to_string(level);
        if (growUp && growUp->objectForKey(key)) {
            // Only an entry that already exists for exactly this level is marked, so reaching
            // level 20 touches key "20" and adds no new keys. The mark precedes chackCanGet so
            // that the check can see it.
            growUp->setObject(String::create("1"), key);
            cityPort().chackCanGet();
        }
    }
    loginPort().updateRoleInfo(false);
}

void PlayerInfo::toUpdatePlayerInfo(engine::Object* reply) {
    // The three numbers are new totals, not changes. Each goes through its setter, so one push
    // sends three separate events, and copper passes the cap of setCopper.
    Dictionary* body = bodyOf(reply);
    setActionPoint(ReplyNumber::intOf(body, "P"));
    setCopper(ReplyNumber::intOf(body, "G"));
    setSoldierNum(ReplyNumber::intOf(body, "S"));
}

void PlayerInfo::updateGold(engine::Object* n) {
    // Update handlers treat the payload as a signed change, reset handlers as the new total: with
    // 200 gold, a payload of 50 gives 250 here and 50 in resetGold.
    setGold(saturatedAdd(m_info.gold, eventNumber(n)));
}
void PlayerInfo::resetGold(engine::Object* n) {
    setGold(eventNumber(n));
}
void PlayerInfo::updateCopper(engine::Object* n) {
    setCopper(saturatedAdd(m_info.copper, eventNumber(n)));
}
void PlayerInfo::resetCopper(engine::Object* n) {
    setCopper(eventNumber(n));
}
void PlayerInfo::updateHonor(engine::Object* n) {
    setHonor(saturatedAdd(m_info.honor, eventNumber(n)));
}
void PlayerInfo::resetHonor(engine::Object* n) {
    setHonor(eventNumber(n));
}
void PlayerInfo::updateJCoin(engine::Object* n) {
    setJCoin(saturatedAdd(m_info.jcoin, eventNumber(n)));
}
void PlayerInfo::resetJCoin(engine::Object* n) {
    setJCoin(eventNumber(n));
}

// --- stored settings -------------------------------------------------------------------------------

void PlayerInfo::writeBattleInfo(Dictionary* result) {
    std::string text;
    // The result is kept as JSON text under a single key, so a new battle overwrites the previous
    // one.
    CJsonWriter::ObjectToJson(result, text);
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setStringForKey(kBattleResultKey, text);
    // Flushed at once, without waiting for a later save of the settings.
    settings->flush();
}

std::string PlayerInfo::getBattleInfo() const {
    // Returns the stored text unparsed; turning it back into a dictionary is left to the caller.
    return engine::UserDefault::sharedUserDefault()->getStringForKey(kBattleResultKey);
}

void PlayerInfo::clearBattleInfo() {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    // Stores an empty text instead of removing the key, so callers should test the text for
    // emptiness.
    settings->setStringForKey(kBattleResultKey, "");
    settings->flush();
}

void PlayerInfo::initBattleBtn() {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    // Copies the settings into members. setHasSpeed and setAutoUsePS change only these copies, so
    // a lasting change must be written under the same keys separately, and calling this again
    // discards unsaved ones.
    m_HasSpeed = settings->getBoolForKey(kBattleSpeedKey);
    m_AutoUsePS = settings->getBoolForKey(kAutoUsePSKey);
}
