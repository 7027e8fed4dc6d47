/*
 * Fills and serves the shared client state: the constructor loads the tables and makes the
 * containers, after which setters store values for the getters to hand out. Numbers that arrive as
 * dictionary text are read through ReplyNumber, and several setters keep a copy or dispatch an
 * event once the value is stored. The top layer's touch is worked out from owner switches and
 * counted holds, both tied to the layer they were made on. Calls meant for the city or the guide
 * go out through their ports.
 */
#include "core/Global.h"

#include "core/CityPort.h"
#include "core/GuidePort.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/ResourcePath.h"

#include <algorithm>
#include <string_view>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

constexpr const char* kPvxCfgFile = "config/city/tb_cfg_pvx.plist";
constexpr const char* kOnlineLimitCfgFile = "config/city/tb_cfg_act_online_limit.plist";
// The stored setting that names the platform web service's host.
constexpr const char* kPlatformHostKey = "platformHost";
constexpr const char* kPlatformHostDefault = "127.0.0.1";
constexpr std::string_view kLoopbackAddress = "127.0.0.1";

// 127.0.0.1 itself, or with a port: a look-alike such as "127.0.0.1.example.com" is not loopback.
bool isLoopbackHost(std::string_view host) {
    // substr stops at the end of the text, so a host shorter than the address compares unequal
    // instead of reading past it.
    if (host.substr(0, kLoopbackAddress.size()) != kLoopbackAddress) return false;
    std::string_view rest = host.substr(kLoopbackAddress.size());
    if (rest.empty()) return true;
    // The rest must be a colon and at least one digit: ":8080" passes, a lone ":" or
    // ".example.com" does not.
    if (rest.size() < 2 || rest[0] != ':') return false;
    return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A configuration dictionary, or null when its file is missing, unreadable or empty.
engine::RefPtr<Dictionary> loadTable(const std::string& path) {
    if (!engine::FileUtils::sharedFileUtils()->isFileExist(path)) {
        engine::log("Global: no table %s", path.c_str());
        return nullptr;
    }
    Dictionary* table = engine::PropertyList::dictionaryFromFile(path);
    // An empty table becomes null as well, so users of the tables have a single case to test for.
    if (!table || table->count() == 0) return nullptr;
    return table;
}

// The setters here store their value before calling this, so a listener that reads the getter back
// sees the new one.
void announce(const char* event) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(event, nullptr);
}

} // namespace

Global::Global() {
    // These three exist from the start because their setters use them without a null test; the
    // unread-chat dictionary, by contrast, is made on first use.
    m_pHeroTowerDic = engine::RefPtr<Dictionary>::adopt(new Dictionary());
    m_pSigninDic = engine::RefPtr<Dictionary>::adopt(new Dictionary());
    m_pFirstReward = engine::RefPtr<Dictionary>::adopt(new Dictionary());
    // Read once, here; a later setPlatform replaces the value in memory and does not write the
    // setting.
    m_platformHost =
        engine::UserDefault::sharedUserDefault()->getStringForKey(kPlatformHostKey, kPlatformHostDefault);

    m_pCommonCfg = loadTable(Singleton<PathManager>::instance()->getCommonCfgFile());
    m_pPvxCfg = loadTable(ResourcePath::resourcePath(kPvxCfgFile));
    m_pOnlineLimitCfg = loadTable(ResourcePath::resourcePath(kOnlineLimitCfgFile));
    // The lottery total is the number of rows in the online table, 0 without one.
    player()->setLotteryTotalCount(m_pOnlineLimitCfg ? m_pOnlineLimitCfg->count() : 0);
}

Global::~Global() {
    initLayer();
    if (m_pSigninDic) m_pSigninDic->removeAllObjects();
    if (m_pFirstReward) m_pFirstReward->removeAllObjects();
}

// --- layers ----------------------------------------------------------------------------------------

void Global::setChatEntryLayer(engine::Layer* layer) {
    m_pChatEntryLayer = layer;
}
void Global::setPopupLayer(engine::Layer* layer) {
    m_pPopupLayer = layer;
}
void Global::setTopLayer(engine::Layer* layer) {
    // Null never counts as the same layer, so clearing always goes on to reset the switches and
    // holds and to advance the round, even when no top layer was set.
    if (layer && layer == m_pTopLayer.get()) return;
    m_pTopLayer = layer;
    m_topTouchOwners = 0;
    m_topTouchHolds = 0;
    // Makes older tickets stale: a hold taken in round 3 and released in round 4 must not lower
    // the new layer's count.
    ++m_topLayerRound;
}

void Global::applyTopTouch() {
    if (engine::Layer* top = m_pTopLayer.get())
        top->setTouchEnabled(m_topTouchOwners != 0 || m_topTouchHolds > 0);
}

// Each owner has one bit. With Spinner and Effects on the mask is 3; switching Spinner off leaves
// 2, so the touch stays on for Effects. Without a live layer the bit is still recorded, but
// setting a new top layer clears it.
void Global::setTopTouch(TopTouchOwner owner, bool on) {
    const auto bit = static_cast<unsigned>(owner);
    m_topTouchOwners = on ? (m_topTouchOwners | bit) : (m_topTouchOwners & ~bit);
    applyTopTouch();
}

bool Global::topTouchOn(TopTouchOwner owner) const {
    return (m_topTouchOwners & static_cast<unsigned>(owner)) != 0;
}

int Global::holdTopTouch() {
    engine::Layer* top = m_pTopLayer.get();
    // Rounds start at 0 and count up, so -1 matches none and can be passed to releaseTopTouch
    // without effect.
    if (!top) return -1;
    ++m_topTouchHolds;
    applyTopTouch();
    return m_topLayerRound;
}

void Global::releaseTopTouch(int ticket) {
    // The ticket names the layer's round, not the single hold: two holds on one layer get the same
    // number, and each must be released exactly once. The zero test keeps the count from going
    // negative.
    if (ticket != m_topLayerRound || m_topTouchHolds == 0) return;
    --m_topTouchHolds;
    applyTopTouch();
}
void Global::setBattleExtraLayer(engine::Layer* layer) {
    m_pBattleExtraLayer = layer;
}
void Global::setDialogLayer(engine::Layer* layer) {
    m_pDialogLayer = layer;
}
void Global::setLowerLayer(engine::Layer* layer) {
    m_pLowerLayer = layer;
}
void Global::setGuideLayer(engine::Layer* layer) {
    m_pGuideLayer = layer;
}
void Global::setBottomMenuLayer(engine::Layer* layer) {
    m_pBottomMenuLayer = layer;
}
void Global::setMapIconLayer(engine::Layer* layer) {
    m_pMapIconLayer = layer;
}
void Global::setVisitedMapLayer(engine::Layer* layer) {
    m_pVisitedMapLayer = layer;
}
void Global::setUpperLayer(engine::Layer* layer) {
    m_pUpperLayer = layer;
}
void Global::setFriendLayer(engine::Layer* layer) {
    m_pFriendLayer = layer;
}

void Global::initLayer() {
    m_pChatEntryLayer.reset();
    m_pPopupLayer.reset();
    // Goes through the setter rather than a plain reset, so that switches and holds are dropped
    // and tickets still out become stale. The bottom menu, map icon, visited map, upper and friend
    // layers are not cleared here; their weak pointers read null once the layers are gone.
    setTopLayer(nullptr);
    m_pBattleExtraLayer.reset();
    m_pDialogLayer.reset();
    m_pLowerLayer.reset();
    m_pGuideLayer.reset();
}

// --- metrics ---------------------------------------------------------------------------------------

engine::Point Global::getScreenCenter() const {
    return engine::Point(m_CurWinSize.width * 0.5f, m_CurWinSize.height * 0.5f);
}

engine::Point Global::getDefaultTipPos() const {
    // Three quarters of the height: the default 960 x 640 window gives (480, 480).
    return engine::Point(m_CurWinSize.width * 0.5f, m_CurWinSize.height * 3 / 4);
}

engine::Point Global::getTaskAwardPos() const {
    return engine::Point(m_CurWinSize.width * 0.5f, static_cast<float>(m_TaskAwardPos));
}

engine::Point Global::getBuildLayerOffset() const {
    // The base offset doubles from a height of 1280 up, while the half tile taken off x stays
    // 21.5: a height of 640 gives (207.5, 240), one of 1280 gives (436.5, 480).
    engine::Point offset = m_CurWinSize.height >= 1280 ? engine::Point(458, 480) : engine::Point(229, 240);
    offset.x -= getCityHalfTileWidth();
    return offset;
}

int Global::getUiBtnPriority() const {
    return cityPort().getBtnPriority();
}

// The more children the popup layer has, the lower the number: two children give -150 * 3 = -450
// for a panel menu, and the base grade stays at -150. The result is also left in SN, where getSN()
// reads it until the next call or setSN.
int16_t Global::getCCMenuHandlerPriority(MenuHandlerPriorityGrade grade) {
    setSN(0);
    engine::Layer* popup = getPopupLayer();
    if (popup)
        setSN(-150 * (static_cast<int>(popup->getChildrenCount()) + 1));
    else
        setSN(-150);
    if (grade == kMenuHandlerPriorityBase) setSN(-150);
    return static_cast<int16_t>(getSN());
}

// --- counters --------------------------------------------------------------------------------------

void Global::setUnReadMailNum(int n) {
    m_UnReadMailNum = n;
    announce("CHANGE_UNREAD_NUM");
}

void Global::setUnGetInteractionNum(int n) {
    m_UnGetInteractionNum = n;
    announce("CHANGE_UNGET_NUM");
}

void Global::setUnReadFriendNum(int n) {
    m_UnReadFriendNum = n;
    announce("CHANGE_UNREAD_NUM");
}

void Global::setUnReadFriChat(int friendId, int count) {
    // The player's own messages are not unread, so they neither count nor dispatch.
    if (friendId == player()->getID()) return;
    if (!m_pUnReadFriChat) m_pUnReadFriChat = engine::RefPtr<Dictionary>::adopt(new Dictionary());
    int stored = getUnReadFriChatCount(friendId);
    // Adds to the stored count despite the method's name: 2 stored and 3 arriving make 5. The sum
    // is kept as text, which getUnReadFriChatCount turns back into a number.
    m_pUnReadFriChat->setObject(String::createWithFormat("%d", ReplyNumber::add(stored, count)), friendId);
    GameEventListener::shareGameEventListener()->dispatcherEvent("REFRESH_FRI_CELL_UNREAD",
                                                                 String::createWithFormat("%d", friendId));
}

void Global::setUnReadFriChat(Dictionary* counts) {
    if (!counts || counts->count() == 0) return;
    for (engine::DictElement* e : *counts) {
        // The dictionary may be keyed by int or by text; both forms are brought to text first so
        // that one conversion serves for the id.
        const std::string key =
            counts->keyKind() == Dictionary::KeyKind::Int ? std::to_string(e->getIntKey()) : e->getStrKey();
        auto* value = dynamic_cast<String*>(e->getObject());
        const String friendId(key);
        // Going through the other overload applies the own-id test and sends one refresh event per
        // friend, and the counts add to those already held.
        setUnReadFriChat(ReplyNumber::intOf(&friendId), ReplyNumber::intOf(value));
    }
}

int Global::getUnReadFriChatCount(int friendId) const {
    if (!m_pUnReadFriChat) return 0;
    return ReplyNumber::intOf(m_pUnReadFriChat->objectForKey(friendId));
}

// Drops the entry, so the count reads 0 again; unlike an addition, no refresh event is dispatched.
void Global::removeUnReadFriChat(int friendId) {
    if (m_pUnReadFriChat) m_pUnReadFriChat->removeObjectForKey(friendId);
}

void Global::removeAllUnReadFriChat() {
    if (m_pUnReadFriChat) m_pUnReadFriChat->removeAllObjects();
}

// --- login values ----------------------------------------------------------------------------------

void Global::setHeroTowerByDic(Dictionary* d) {
    // Null leaves the dictionary empty here, whereas setSigninInfo keeps its old content on null.
    m_pHeroTowerDic->removeAllObjects();
    if (d) m_pHeroTowerDic->setObject(d->copy(), "HeroTowerBody");
}

void Global::setWorldBossIsOpen(int value, bool announceIt) {
    m_WorldBossIsOpen = value == 1;
    if (announceIt) announce("WORLD_BOSS_RESETSTATE");
}

void Global::setSigninInfo(Dictionary* d) {
    if (!d) return;
    m_pSigninDic->removeAllObjects();
    m_pSigninDic->setObject(d->copy(), "signin");
}

void Global::setCastleCdValue(long remaining) {
    engine::log("setCastleCdValue == %ld", remaining);
    // Stored as an end time so that it needs no ticking down: 300 seconds left at server time 1000
    // is kept as 1300. The timer manager must therefore have the server time before this is
    // called.
    m_CastleCdValue = remaining + Singleton<TimerManager>::instance()->getServerTime();
}

void Global::setArmsCdValue(long remaining) {
    engine::log("setArmsCdValue == %ld", remaining);
    m_ArmsCdValue = remaining + Singleton<TimerManager>::instance()->getServerTime();
}

void Global::setOpenBuilds(Array* builds) {
    // Cleared first, so an empty or null array leaves null and not the previous list.
    m_pOpenBuilds = nullptr;
    if (builds && builds->count() > 0) m_pOpenBuilds = builds->copy();
}

void Global::setFirstReward(engine::Object* a) {
    m_pFirstReward->removeAllObjects();
    // The object itself is stored, not a copy as in the neighbouring setters, so later changes to
    // it show through getFirstReward.
    if (a) m_pFirstReward->setObject(a, "FirstReward");
}

void Global::setGrowUpAward(Dictionary* d) {
    if (!d) return;
    m_pGrowUpAward = d->copy();
}

void Global::setTodyTarget(Dictionary* d) {
    if (!d || d->count() == 0) {
        m_haveTodyTarget = false;
        m_todyTargetType = 0;
        m_todyTargetValue = 0;
        return;
    }
    // Each round overwrites the one before, which is why the last entry wins. An entry "3" with
    // the value "50" gives type 3 and value 50.
    for (engine::DictElement* e : *d) {
        const String type(e->getStrKey());
        m_todyTargetType = d->keyKind() == Dictionary::KeyKind::Int ? ReplyNumber::saturated(e->getIntKey())
                                                                    : ReplyNumber::intOf(&type);
        auto* value = dynamic_cast<String*>(e->getObject());
        m_todyTargetValue = ReplyNumber::intOf(value);
        m_haveTodyTarget = true;
    }
}

void Global::setFormulaElement(Dictionary* d) {
    m_pFormula = d ? d->copy() : nullptr;
}

// --- commonCfg -------------------------------------------------------------------------------------

engine::Object* Global::getJobAdd(int job) const {
    if (!m_pCommonCfg) return nullptr;
    // The cast gives null for an entry of another type too, so a malformed table reads like one
    // without the entry.
    auto* jobAdd = dynamic_cast<Dictionary*>(m_pCommonCfg->objectForKey("JobAdd"));
    return jobAdd ? jobAdd->objectForKey(std::to_string(job)) : nullptr;
}

Array* Global::getBuffListByType(int type) const {
    // Created before any lookup, so the paths without a table or a matching type return an empty
    // array rather than null.
    Array* list = Array::create();
    if (!m_pCommonCfg) return list;
    auto* medalBuff = dynamic_cast<Dictionary*>(m_pCommonCfg->objectForKey("MedalBuff"));
    auto* buffs = medalBuff ? dynamic_cast<Array*>(medalBuff->objectForKey(std::to_string(type))) : nullptr;
    if (buffs) list->addObjectsFromArray(buffs->copy());
    return list;
}

int Global::getOneKeyStrengthenTimes() const {
    return ReplyNumber::intOf(m_pCommonCfg.get(), "StrengthenCount");
}

int Global::getOneKeyTrainTimes() const {
    return ReplyNumber::intOf(m_pCommonCfg.get(), "KeyGoldTrain");
}

void Global::setCommonCfg() {
    // The "::" is needed: the local pointer is already in scope in its own initializer and hides
    // the function of the same name.
    PlayerInfo* player = ::player();
    Dictionary* cfg = m_pCommonCfg.get();
    if (!cfg) {
        // Fallback limits for when the whole table is absent. The bag size, daily mission and VIP
        // values and m_BuyActionPre are not touched on this path, so m_BuyActionPre keeps its
        // earlier value, 50 at first. A table that merely lacks a key does not come here.
        player->setPlayerLvLimit(499);
        player->setGeneralMaxLevel(499);
        player->setTreasureMaxLevel(499);
        player->setWarbookMaxLevel(499);
        player->setLevelOffset(9999);
        m_buyActionLimit = 20;
        return;
    }
    player->setPlayerLvLimit(ReplyNumber::intOf(cfg, "MaxLevel_User"));
    player->setGeneralMaxLevel(ReplyNumber::intOf(cfg, "MaxLevel_General"));
    player->setTreasureMaxLevel(ReplyNumber::intOf(cfg, "MaxLevel_Treasure"));
    player->setWarbookMaxLevel(ReplyNumber::intOf(cfg, "MaxLevel_Warbook"));
    player->setMaxBagSize(ReplyNumber::intOf(cfg, "MaxBagSize"));
    player->setMissionDailyOpen(ReplyNumber::intOf(cfg, "MissionDailyOpen"));
    player->setMaxLevel_Vip(ReplyNumber::intOf(cfg, "MaxLevel_Vip"));
    player->setMaxLevel_Inter(ReplyNumber::intOf(cfg, "MaxLevel_Inter"));
    player->setLevelOffset(9999);
    m_BuyActionPre = ReplyNumber::intOf(cfg, "PerBuyAddPoint");
    auto* actCost = dynamic_cast<Dictionary*>(cfg->objectForKey("ActPointCost"));
    // The limit is the number of entries under "ActPointCost", so 12 entries allow 12; a table
    // without that dictionary gives 0, not the 20 used above.
    m_buyActionLimit = actCost ? static_cast<int>(actCost->count()) : 0;
}

// --- forwards and utilities ------------------------------------------------------------------------

bool Global::isNewIndex() {
    // The account prefix keeps the flags of several accounts on one device apart.
    std::string key = texts()->getServerIdAndUserId() + "isCompleted";
    return engine::UserDefault::sharedUserDefault()->getIntegerForKey(key.c_str()) == 1;
}

void Global::openShoppingMall() {
    cityPort().clickChargeHD();
}

void Global::otherMoney() {
    cityPort().otherMoney();
}

void Global::infromSeverFinishTask(int a, int b, int c, int d) {
    guidePort().informServerTaskFinish(a, b, c, d);
}

void Global::clearUnusedCache() {
    // Frames go first because a sprite frame holds a reference to its texture; in the other order,
    // textures held only by unused frames would still count as used and stay.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
    engine::TextureCache::sharedTextureCache()->dumpCachedTextureInfo();
}

bool Global::isPlatformHostAllowed(const std::string& host) {
    // Needs its own test, since none_of over an empty range is true.
    if (host.empty()) return false;
    // A host, with a port at most: nothing that could carry a path, credentials or a second request.
    return std::none_of(host.begin(), host.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20
        // limit; the cast keeps them out of the control range.
        const unsigned char u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '/' || c == '@' || c == '\\' || c == '?' || c == '#';
    });
}

std::string Global::getPlatform() const {
    // Tested on each call because setPlatform stores its argument unchecked; callers have to treat
    // an empty result as no service.
    if (!isPlatformHostAllowed(m_platformHost)) return std::string();
    // The service carries logins and payments: TLS always, but for the loopback test service.
    const char* scheme = m_bLoopbackHttp && isLoopbackHost(m_platformHost) ? "http://" : "https://";
    return scheme + m_platformHost + "/kw_platform/";
}

// Returns the time and logs nothing. Whole milliseconds only: 12 seconds and 345678 microseconds
// give 12345, where printMillisecs logs 12345.678.
int64_t Global::printCurrentTime() const {
    engine::TimeValue now = engine::clock().now();
    return now.seconds * 1000 + now.microseconds / 1000;
}

void Global::printMillisecs() const {
    engine::TimeValue now = engine::clock().now();
    double ms = static_cast<double>(now.seconds) * 1000.0 + static_cast<double>(now.microseconds) / 1000.0;
    engine::logDebug("Global::printMillisecs  ------------   %lf", ms);
}

void Global::closeGame() {
    engine::Director::sharedDirector()->end();
}
