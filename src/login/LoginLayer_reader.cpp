// The login-reply reader, first half: the player, account, settings, currencies and the clock. The
// order matters: the setters announce their changes on the bus at once, and some values are written
// twice (the later write wins). The second half (the feature models) is LoginLayer_models.cpp.
#include "barracks/BarracksController.h"
#include "battle/scenes/BattleGlobal.h"
#include "city/BuffViewMgr.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "generals/model/GeneralListModel.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRoleModel.h"
#include "login/GameController.h"
#include "login/LoginLayer.h"
#include "login/LoginReplyReader.h"
#include "login/QuickSdkController.h"
#include "net/CitySocket.h"

#include <algorithm>
#include <cstdint>

namespace {
using R = LoginReplyReader;
using engine::Dictionary;

constexpr int kMissionTFlagLimit = 8;

// The ten hide switches of "HideSetting", in the order they are written.
struct HideRow {
    const char* key;
    // A pointer to a member function of Global, called through the global instance in readConfig.
    // A setter can be listed here only if it takes one int and returns nothing.
    void (Global::*set)(int);
};
// readConfig walks the whole table, so a new switch needs just one more row. Each row is written
// on every login that carries a Config.
const HideRow kHideRows[] = {
    {"hideRevenge", &Global::setHideRevenge},
    {"hideGrap", &Global::setHideGrap},
    {"skipGuideBuyBag", &Global::setSkipGuideBuyBag},
    {"hideBuyResouce", &Global::setHideBuyResouce},
    {"hideExchangeResouce", &Global::setHideExchangeResouce},
    {"hideBagOpen", &Global::setHideBagOpe},
    {"hideAltarSky", &Global::setHideAltarSky},
    {"hideTips", &Global::setHideTip},
    {"hideHomepage", &Global::setHideWebsite},
    {"hideRecharge", &Global::setHideRecharge},
};

// Fills the role-creation model from a reply whose role has no camp yet and opens the camp choice.
void startCampChoice(Dictionary* base) {
    PlayerInfo* player = ::player();
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    model->setToken(Singleton<CitySocket>::instance()->getServerToken());
    // Nickname and icon come from PlayerInfo rather than from the reply, because saveLoginInfo has
    // stored both just before calling this. Moving those setters behind the camp check would pass
    // on stale values.
    model->setNickName(player->getNickName());
    model->setUserIcon(player->getHeadID());
    model->setOldAccount(Singleton<GameController>::instance()->getOldAccount());
    model->setRCKey(R::textOf(base, "RCKey"));
    model->setRC(ReplyNumber::intOf(base, "RC"));
    // The model is filled before the panel is created, so the panel can rely on it from its first
    // moment. If no scene comes back, the current one stays, and saveLoginInfo still returns
    // false.
    if (engine::Scene* scene = CountrySelectPanel::scene())
        engine::Director::sharedDirector()->replaceScene(scene);
}

void readBaseInfo(Dictionary* base) {
    PlayerInfo* player = ::player();
    // Two different identifiers are kept: the number UserId goes to SetID, while setUserId
    // receives the text SuserId.
    player->SetID(ReplyNumber::intOf(base, "UserId"));
    // Provisional: when ActPointInfo is present, its BuyTimes overwrites this value further down.
    player->setBuyActionCount(ReplyNumber::intOf(base, "ActPointBuyTimes"));
    player->setUserId(R::textOf(base, "SuserId"));
    player->setVipTotalPay(ReplyNumber::intOf(base, "VipTotalPay"));
    player->setHoldEndTime(
        static_cast<unsigned int>(ReplyNumber::intOf(base, "HoldEndTime", ReplyNumber::kTime)));
    // Must be set before initCitySceneInfo runs, which subtracts the busy buildings from this
    // total to get the free workers.
    player->setWorkerTotal(
        static_cast<unsigned short>(ReplyNumber::intOf(base, "WorkerNumber", R::kUnsigned16)));
    player->setGuideProcessId(
        static_cast<unsigned short>(ReplyNumber::intOf(base, "GuideProcessId", R::kUnsigned16)));
    player->setGuideState(
        static_cast<unsigned short>(ReplyNumber::intOf(base, "GuideState", R::kUnsigned16)));
    player->setUserExp(ReplyNumber::intOf(base, "UserExp"));
    player->setBuyLandSum(
        static_cast<unsigned short>(ReplyNumber::intOf(base, "BuyMapTimes", R::kUnsigned16)));
    player->setArmyAdviserId(
        static_cast<unsigned short>(ReplyNumber::intOf(base, "ArmyAdviserId", R::kUnsigned16)));
    player->setFightPower(ReplyNumber::intOf(base, "Power", R::kUnsigned));

    if (Dictionary* points = R::dictOf(base, "ActPointInfo")) {
        // All four numbers are read before the first setter runs. Without ActPointInfo none of the
        // setters is called, so the points, the limit and the speed keep their earlier values.
        const int actPoint = ReplyNumber::intOf(points, "ActPoint");
        const int actPointMax = ReplyNumber::intOf(points, "ActPointMax");
        const int buyTimes = ReplyNumber::intOf(points, "BuyTimes");
        const int interval = ReplyNumber::intOf(points, "PerIncrTime");
        player->setActionPoint(actPoint);
        player->setActionPointLimit(actPointMax);
        player->setBuyActionCount(buyTimes);
        // No interval means no regeneration, not an endless one.
        player->setActionSpeed(interval > 0 ? static_cast<float>(600.0 / interval) : 0.0f);
    }

    player->setHonor(ReplyNumber::intOf(base, "UserHonour", R::kUnsigned));
    player->setSerVerId(ReplyNumber::intOf(base, "ServerId", R::kUnsigned));
    // Repeats the write saveLoginInfo made from the same entry, so the value does not change here;
    // the earlier write is the one the camp choice path gets.
    player->setUserCamp(ReplyNumber::intOf(base, "UserCamp", R::kUnsigned));
    player->setVipLevel(ReplyNumber::intOf(base, "VipLevel"));
    player->setLevel(ReplyNumber::intOf(base, "UserLevel"));
    player->setAccountId(ReplyNumber::intOf(base, "AccountId"));
    player->setProtectEndTime(ReplyNumber::intOf(base, "ProtectEndTime"));
    player->setShugunLevel(ReplyNumber::intOf(base, "HomeLevel"));
}

void readCounters(Dictionary* body) {
    PlayerInfo* player = ::player();
    Global* global = ::global();
    player->setSoldierNum(ReplyNumber::intOf(body, "SoldierNum"));
    global->setTipsType(ReplyNumber::intOf(body, "TipsType"));
    global->setTipsId(ReplyNumber::intOf(body, "TipsId"));
    player->setRiChangOpenLevel(ReplyNumber::intOf(body, "DailyOpenLevel"));
    player->setMissionWait(ReplyNumber::int64Of(body, "MissionWait", R::kUnsigned));
    player->setRewardDailyNum(ReplyNumber::int64Of(body, "RewardDailyNum", R::kUnsigned));
    Singleton<BuffViewMgr>::instance()->loadData(body);
    player->setExcitingActivitiesNum(ReplyNumber::intOf(body, "OpenServReward"));
    player->setOpenServNum(ReplyNumber::intOf(body, "OpenServNum"));
    player->setIsHasRewardToOpenTargetSysFlag(ReplyNumber::intOf(body, "RwTargetNum", R::kUnsigned));
    const int missionFlag = ReplyNumber::intOf(body, "MissionTFlag");
    // Values from the limit upwards are stored as 0: 7 stays 7, while 8 becomes 0. Negative values
    // pass unchanged.
    player->setMissionTFlag(missionFlag >= kMissionTFlagLimit ? 0 : missionFlag);

    if (engine::Array* gems = R::arrayOf(body, "EquipGemments")) goods()->InsertTreasureData(gems);
    if (Dictionary* pve = R::dictOf(body, "PVEWar")) {
        BattleServiceController* service = Singleton<BattleGlobal>::instance()->getBattleServiceController();
        // The old chapters are cleared first so that loading does not mix them with the new ones.
        // Both steps depend on PVEWar: a reply without it keeps the chapters already loaded.
        service->clearAllChaptersInfo();
        service->loadAllChaptersInfo(pve);
    }
    global->setFreeTrainNum(ReplyNumber::intOf(body, "FreeTrainNum"));
    global->setRestDailyNum(ReplyNumber::intOf(body, "RestDailyNum"));
}

void readNotice(Dictionary* config) {
    PlayerInfo* player = ::player();
    engine::Array* notices = R::arrayOf(config, "NoticeLogin");
    // Only the first notice is used. The count is checked before the index is touched, and an
    // entry that is not a dictionary becomes null, which the next test treats as no notice.
    auto* first =
        notices && notices->count() > 0 ? dynamic_cast<Dictionary*>(notices->objectAtIndex(0)) : nullptr;
    // A notice already shown is not offered again, even if the reply still carries it. The shown
    // mark is only read here; setting it is left to other code.
    if (!first || player->getNoticeShown()) {
        player->setHasNotice(false);
        return;
    }
    player->setHasNotice(true);
    player->setNotice(R::textOf(first, "Title"), R::textOf(first, "Content"), R::textOf(first, "ButtonDes"));
}

// Not called at all when the reply has no Config. Inside, most sections are optional and leave
// their old values when missing, but the hide switches are always rewritten.
void readConfig(Dictionary* config) {
    PlayerInfo* player = ::player();
    Global* global = ::global();
    GoodsConfig* goods = ::goods();
    readNotice(config);
    if (engine::Array* reward = R::arrayOf(config, "FirstRechargeReward")) global->setFirstReward(reward);
    if (Dictionary* discount = R::dictOf(config, "VipDiscount")) global->setGoldDiscount(discount);
    if (Dictionary* formula = R::dictOf(config, "kFormula")) global->setFormulaElement(formula);
    if (Dictionary* embattle = R::dictOf(config, "EmbattleNum"))
        Singleton<GeneralListModel>::instance()->setEmbattleGeneral(embattle);
    if (Dictionary* fee = R::dictOf(config, "AltarLandFee")) goods->setAltarLandFee(fee);

    player->setCopperPurMaxNum(ReplyNumber::intOf(config, "BuyGcoinLTimes"));
    player->setJcoinPurMaxNum(ReplyNumber::intOf(config, "BuyJcoinLTimes"));
    player->setGiveRatio(R::floatOf(config, "GiveRatio"));
    // Has to come before setClock, which starts the same timer and logs this offset.
    Singleton<TimerManager>::instance()->setTimezoneDif(ReplyNumber::intOf(config, "TimezoneDif"));
    player->setRechargeDoulble(ReplyNumber::intOf(config, "RechargeDouble"));
    // Called even without a usable list: an entry that is not an array arrives as null, unlike
    // FirstRechargeReward above, which is then skipped.
    player->setRechargeDoubleInfo(dynamic_cast<engine::Array*>(R::objectOf(config, "RechargeDoubleInfo")));
    global->setPantRate(ReplyNumber::intOf(config, "HeartBeatInterval", ReplyNumber::kTime));
    if (Dictionary* factor = R::dictOf(config, "Factor"))
        player->setGeneralFactor(ReplyNumber::intOf(factor, "kLeader"));

    player->setPackCopperLimit(ReplyNumber::intOf(config, "InitGcoin"));
    player->setPackJCoinLimit(ReplyNumber::intOf(config, "InitJcoin"));
    Singleton<BarracksController>::instance()->setUnitNum(R::floatOf(config, "HireNumPerGold"));
    player->setMaxWorkerNum(ReplyNumber::intOf(config, "MaxWorkerNum"));
    player->setFightLevel(ReplyNumber::intOf(config, "FightLevel"));
    global->setDivertCost(ReplyNumber::intOf(config, "DivertCost"));
    global->setPerSoldierCost(ReplyNumber::intOf(config, "PerSoldierCost"));
    global->setDivertCostType(ReplyNumber::intOf(config, "DivertCostType"));
    player->setGoldOpenCost(ReplyNumber::intOf(config, "OpenBoxFee"));
    goods->setTreasureGemSaleCost(config);

    Dictionary* hide = R::dictOf(config, "HideSetting");
    // Without HideSetting every switch in the table is written as 0, so a setting from an earlier
    // login does not survive.
    for (const HideRow& row : kHideRows)
        (global->*row.set)(hide ? ReplyNumber::intOf(hide, row.key) : 0);
}

void readCurrencies(Dictionary* body) {
    PlayerInfo* player = ::player();
    player->setEquipSaleOff(R::floatOf(body, "SaleOff"));
    player->setJcoinPurNum(ReplyNumber::intOf(body, "BuyJcoin"));
    player->setCopperPurNum(ReplyNumber::intOf(body, "BuyGcoin"));
    if (Dictionary* limits = R::dictOf(body, "ResLimitInfo")) {
        // Both limits are written before the current amounts, so anything that reacts to a new
        // amount at once already meets the matching limit.
        player->setCoin3Limit(ReplyNumber::intOf(limits, "Coin3Limit"));
        player->setCoin2Limit(ReplyNumber::intOf(limits, "Coin2Limit"));
        player->setCurCoin3(ReplyNumber::intOf(limits, "Coin3"));
        player->setCurCoin2(ReplyNumber::intOf(limits, "Coin2"));
    }
    // The balances are replaced together or not at all: a reply without Coin leaves all six as
    // they were.
    if (Dictionary* coin = R::dictOf(body, "Coin")) {
        player->setGold(ReplyNumber::intOf(coin, "GoldCoin", R::kUnsigned));
        player->setCopperByServer(ReplyNumber::intOf(coin, "Gcoin", R::kUnsigned));
        player->setMcoin(ReplyNumber::intOf(coin, "Mcoin", R::kUnsigned));
        player->setJCoinByServer(ReplyNumber::intOf(coin, "Jcoin", R::kUnsigned));
        player->setPcoin(ReplyNumber::intOf(coin, "Pcoin", R::kUnsigned));
        player->setScoin(ReplyNumber::intOf(coin, "Scoin", R::kUnsigned));
    }
    player->setMissionFinish(ReplyNumber::int64Of(body, "MissionFinish", R::kUnsigned));
}

// The device clock minus the server's, held within the 32-bit range the offset is kept in.
int clockOffset(long long local, long long server) {
    // Positive when the device runs ahead: local 1000 and server 940 give 60, the reverse gives
    // -60. The difference is taken and clamped in 64 bits, since narrowing it first could flip its
    // sign.
    return static_cast<int>(std::clamp<long long>(local - server, INT32_MIN, INT32_MAX));
}

void setClock(Dictionary* body) {
    TimerManager* timer = Singleton<TimerManager>::instance();
    // Read once, so the fallback time and the offset are both based on the same instant.
    const long long local = CitySocket::getLocalTime();
    // Read whole: a time past the signed 32-bit clock (or before 1970) would wrap into a wrong date.
    const long long serverTime = ReplyNumber::int64Of(body, "ServerTime");
    // INT32_MAX itself, 2147483647, is still accepted; 2147483648 and -1 both fall back to the
    // device clock.
    if (serverTime < 0 || serverTime > INT32_MAX) {
        engine::logWarn("LoginLayer::saveLoginInfo: ServerTime %lld is outside the clock's range, the device "
                        "clock stands in",
                        serverTime);
        timer->setServerTime(static_cast<long>(local));
        // The device time now serves as the server time, so the offset between them is 0. Leaving
        // an older offset in place would contradict the time just set.
        Singleton<CitySocket>::instance()->setTimeOffect(0);
    } else {
        timer->setServerTime(static_cast<long>(serverTime));
        Singleton<CitySocket>::instance()->setTimeOffect(clockOffset(local, serverTime));
        engine::logDebug("ServerTime===%d", static_cast<int>(serverTime));
    }
    // Started after either branch, once a time has been set, so the timer also runs when the
    // server's time was refused.
    timer->openTimer();
    engine::logDebug("TimezoneDif===%d", timer->getTimezoneDif());
}
} // namespace

// Checks first, then stores the identity, then either opens the camp choice or reads everything
// else. False therefore has two meanings: an incomplete reply, with nothing written and an error
// shown, or a role without a camp, with only the first few player values written and the scene
// change requested.
bool LoginLayer::saveLoginInfo(engine::Dictionary* reply) {
    // What every reply must carry is checked before anything is written.
    Dictionary* body = R::dictOf(reply, "body");
    Dictionary* base = R::dictOf(body, "BaseInfo");
    // A camp of 0 marks a role that has not chosen one. Such a reply needs only BaseInfo; WarInfo
    // and Scene are demanded just from roles with a camp.
    const bool noCamp = base && ReplyNumber::int64Of(base, "UserCamp", R::kUnsigned) == 0;
    if (!base || (!noCamp && (!R::dictOf(body, "WarInfo") || !R::dictOf(body, "Scene")))) {
        engine::log("LoginLayer::saveLoginInfo: the reply lacks %s, nothing applied",
                    !body   ? "its body"
                    : !base ? "BaseInfo"
                            : "WarInfo or Scene");
        Singleton<GameController>::instance()->showSystemConnentError(2, nullptr);
        return false;
    }

    PlayerInfo* player = ::player();
    // Placed after the check, so a refused reply does not cost the player the battle info already
    // held.
    player->clearBattleInfo();
    player->setIsGuideAbility(ReplyNumber::intOf(base, "IsGuideAbility"));
    player->setIsOpenTargetSystemFlag(ReplyNumber::intOf(base, "TodayFirstLogin"));
    player->setHeadID(ReplyNumber::intOf(base, "UserIcon"));
    player->setUserCamp(ReplyNumber::intOf(base, "UserCamp", R::kUnsigned));
    player->setNickName(R::textOf(base, "NickName"));
    // The writes above are shared by both kinds of role, and the camp choice needs the icon and
    // nickname among them. Everything below is for roles with a camp.
    if (noCamp) {
        startCampChoice(base);
        return false;
    }

    readBaseInfo(base);
    readCounters(body);
    if (Dictionary* config = R::dictOf(body, "Config")) readConfig(config);
    readCurrencies(body);
    // The position matters on both sides: the config before it supplies the timezone difference,
    // and the feature models after it turn remaining seconds into server times.
    setClock(body);
    readFeatureModels(body);
    // Comes last so that the role's level, camp and currencies in PlayerInfo are already those of
    // this reply.
    Singleton<QuickSdkController>::instance()->updateRoleInfo(false);
    return true;
}
