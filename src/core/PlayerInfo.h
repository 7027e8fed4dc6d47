// PlayerInfo: the logged-in player's state.
//
// Identity, level, experience, currencies and the two resource stocks, VIP data, workers, action points,
// soldiers, guide progress, daily counters, welfare-icon state (PlayerInfo_welfare.cpp), the current
// scene number, the two battle switches and the last battle result in the stored settings.
//
// Rules:
// - Setters of values the interface shows store first, then announce the stored value on the event bus
//   (an engine integer unless said otherwise). Setters reaching the interface do so only while Global
//   holds a live MainUI, through the city's port (core/CityPort.h); the features above are asked
//   through theirs (core/ProductPort.h, net/LoginPort.h).
// - Currency arithmetic saturates at the 32-bit range instead of overflowing. Copper and JCoin are
//   capped at their limits (the largest int, so in effect never); their "Sub" forms floor at 0; gold
//   and honour have no floor.
// - It subscribes to the pushes "108" (level) and "124" (action points, copper, soldiers) and to eight
//   currency events; the subscriptions go with the instance.
// - Built on first use and kept for the process; the next login overwrites its fields.
// Main thread only.
#pragma once

#include "core/AliveObject.h"
#include "core/base/Singleton.h"
#include "core/tagCHARDBINFO.h"
#include "engine/Object.h"

#include <climits>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// Scene numbers: 4 intro, 6 login progress, 1 city, 5 battle, 2 transition.
enum enumSceneType {
    kSceneNone = 0,
    MAIN_CITY_SCENE = 1,
    kSceneCity = MAIN_CITY_SCENE,
    kSceneTransition = 2,
    kSceneIntro = 4,
    kSceneBattle = 5,
    kSceneLogin = 6
};

// The engine object comes first so that selectors on it need no pointer adjustment.
class PlayerInfo : public engine::Object, public Singleton<PlayerInfo>, public AliveObject {
public:
    using enumSceneType = ::enumSceneType;
    static constexpr enumSceneType kSceneNone = ::kSceneNone;
    static constexpr enumSceneType kSceneCity = ::kSceneCity;
    static constexpr enumSceneType kSceneTransition = ::kSceneTransition;
    static constexpr enumSceneType kSceneIntro = ::kSceneIntro;
    static constexpr enumSceneType kSceneBattle = ::kSceneBattle;
    static constexpr enumSceneType kSceneLogin = ::kSceneLogin;

    // Welfare icon kinds of "REFRECH_FULI_ICON".
    enum FuliIcon {
        kFuliMonthCard = 1,
        kFuliSignIn = 2,
        kFuliFortune = 4,
        kFuliTreasureBox = 8,
        kFuliLottery = 9
    };
    // "REFRECH_FULI_ICON" with {"type": kind, "flag": 1 or 0} as texts: that icon glows or stops.
    static void announceFuliIcon(int kind, bool flag);
    // The kind and the glow an announcement carries; false when the event has no dictionary.
    static bool readFuliIcon(engine::Object* event, int& kind, bool& flag);

    PlayerInfo();
    ~PlayerInfo() override;

    virtual int getMissionTFlag() const { return m_MissionTFlag; }
    virtual void setMissionTFlag(int flag) { m_MissionTFlag = flag; }

    // --- the core record ---------------------------------------------------------------------------
    void SetID(int id) { m_info.id = id; }
    int getID() const { return m_info.id; }
    void setLevel(int level);
    int getLevel() const { return m_info.level; }
    void setVipLevel(int level);
    int getVipLevel() const { return m_info.vipLevel; }

    void setGold(int gold);
    void setGoldAdd(int n);
    void setGoldSub(int n);
    int getGold() const { return m_info.gold; }
    void setCopper(int copper);
    void setCopperByServer(int copper);
    void setCopperAdd(int n);
    void setCopperSub(int n);
    int getCopper() const { return m_info.copper; }
    void setMcoin(int mcoin);
    void setMcoinAdd(int n);
    int getMcoin() const { return m_info.mcoin; }
    void setHonor(int honor);
    void setHonorAdd(int n);
    void setHonorSub(int n);
    int getHonor() const { return m_info.honor; }
    // Announces the honour ("BROADCAST_PLAYER_HONOR_EVENT"), as setHonor does.
    void setSerVerId(int id);
    int getSerVerId() const { return m_info.serverId; }
    void setJCoin(int jcoin);
    void setJCoinByServer(int jcoin);
    void setJCoinAdd(int n);
    void setJCoinSub(int n);
    int getJCoin() const { return m_info.jcoin; }
    void setUserExp(int exp) { m_info.userExp = exp; }
    int getUserExp() const { return m_info.userExp; }

    // Announces an engine point (x free workers, y worker total).
    void setWorkerTotal(unsigned short total);
    int getWorkerTotal() const { return m_info.workerTotal; }
    // Ignored (no event) when above the worker total.
    void setFreeWorker(unsigned short free);
    int getFreeWorker() const { return m_info.freeWorker; }

    void setPackCopperLimit(int limit) { m_info.packCopperLimit = limit; }
    int getPackCopperLimit() const { return m_info.packCopperLimit; }
    void setPackJCoinLimit(int limit) { m_info.packJCoinLimit = limit; }
    int getPackJCoinLimit() const { return m_info.packJCoinLimit; }
    void setGeneralFactor(int factor) { m_info.generalFactor = factor; }
    int getGeneralFactor() const { return m_info.generalFactor; }
    void setUserCamp(int camp);
    int getUserCamp() const { return m_info.userCamp; }
    void setBuyLandSum(unsigned short n) { m_info.buyLandSum = n; }
    unsigned short getBuyLandSum() const { return m_info.buyLandSum; }
    void setArmyAdviserId(unsigned short id) { m_info.armyAdviserId = id; }
    unsigned short getArmyAdviserId() const { return m_info.armyAdviserId; }
    void setGuideProcessId(unsigned short step);
    unsigned short getGuideProcessId() const { return m_info.guideProcessId; }
    void setGuideState(unsigned short state) { m_info.guideState = state; }
    unsigned short getGuideState() const { return m_info.guideState; }
    void setHeadID(int id) { m_info.headId = id; }
    int getHeadID() const { return m_info.headId; }
    void setProtectEndTime(int t);
    int getProtectEndTime() const { return m_info.protectEndTime; }
    // Extends the protection by n seconds (an engine integer), at most 8 hours ahead of the server time.
    void updateProtectEndTime(engine::Object* n);
    void setMaxWorkerNum(int n) { m_info.maxWorkerNum = n; }
    int getMaxWorkerNum() const { return m_info.maxWorkerNum; }
    void setFightLevel(int level) { m_info.fightLevel = level; }
    int getFightLevel() const { return m_info.fightLevel; }
    void setHoldEndTime(unsigned int t) { m_info.holdEndTime = t; }
    unsigned int getHoldEndTime() const { return m_info.holdEndTime; }
    // Whether the vassal hold still lasts (stores the answer in the held flag).
    bool getIsSlave();
    void setGiveRatio(float ratio) { m_info.giveRatio = ratio; }
    // 1.0 once the hold is over, else 1 minus the give ratio.
    float getGiveRatio() const;
    void setMissionFinish(unsigned int n) { m_info.missionFinish = n; }
    unsigned int getMissionFinish() const { return m_info.missionFinish; }
    void setMissionWait(unsigned int n) { m_info.missionWait = n; }
    unsigned int getMissionWait() const { return m_info.missionWait; }
    void setRewardDailyNum(unsigned int n);
    unsigned int getRewardDailyNum() const { return m_info.rewardDailyNum; }
    void setPcoin(int n) { m_info.pcoin = n; }
    int getPcoin() const { return m_info.pcoin; }
    void setScoin(int n);
    int getScoin() const { return m_info.scoin; }
    void setDiamond(int n) { m_info.diamond = n; }
    int getDiamond() const { return m_info.diamond; }

    // --- own fields --------------------------------------------------------------------------------
    void setVerifyInfo(engine::Dictionary* info);
    engine::Dictionary* getVerifyInfo() const { return m_pVerifyInfo.get(); }
    void setEquipSaleOff(float factor) { m_EquipSaleOff = factor; }
    float getEquipSaleOff() const { return m_EquipSaleOff; }
    void setCopperPurNum(int n) { m_CopperPurNum = n; }
    int getCopperPurNum() const { return m_CopperPurNum; }
    void setJcoinPurNum(int n) { m_JcoinPurNum = n; }
    int getJcoinPurNum() const { return m_JcoinPurNum; }
    void setCopperPurMaxNum(int n) { m_CopperPurMaxNum = n; }
    int getCopperPurMaxNum() const { return m_CopperPurMaxNum; }
    void setJcoinPurMaxNum(int n) { m_JcoinPurMaxNum = n; }
    int getJcoinPurMaxNum() const { return m_JcoinPurMaxNum; }
    void setNickName(const std::string& name);
    std::string getNickName() const { return m_NickName; }
    // Reads the "PvpTime" rows of dict ("start" and "end" as h:m:s) into seconds after midnight; a
    // missing "PvpTime" leaves the lists as they were.
    void setPvpOpenTime(engine::Dictionary* dict);
    engine::Array* getPvpStartTime() const { return m_pPvpStartTime.get(); }
    engine::Array* getPvpEndTime() const { return m_pPvpEndTime.get(); }
    int updateStockLimit();
    void setUserId(const std::string& id);
    const std::string& getUserId() const { return m_strUserId; }
    // Clears the list and appends the values of rows "1".."n".
    void setBlessingCost(engine::Dictionary* costs);
    // Rows 1, 2 and 3 of the blessing-cost list; 0 for a row the list does not hold.
    int getPopulaceBlessingCost() const { return blessingCost(1); }
    int getBrocadeBlessingCost() const { return blessingCost(2); }
    int getSpunGoldBlessingCost() const { return blessingCost(3); }
    // Whether the list holds row (1 to 3): a row it does not hold is an unknown cost, not a cost of 0.
    bool hasBlessingCost(int row) const {
        return row >= 1 && static_cast<std::size_t>(row) <= m_blessingCost.size();
    }
    void setWebsite(const std::string& site) { m_Website = site; }
    const std::string& getWebsite() const { return m_Website; }
    void setAchieveSum(int n) { m_AchieveSum = n < 0 ? 0 : n; }
    int getAchieveSum() const { return m_AchieveSum; }
    void setExcitingActivitiesNum(int n) { m_ExcitingActivitiesNum = n; }
    int getExcitingActivitiesNum() const { return m_ExcitingActivitiesNum; }
    void setOpenServNum(int n) { m_OpenServNum = n; }
    int getOpenServNum() const { return m_OpenServNum; }
    void setFunctionTipsState(bool state) { m_FunctionTipsState = state; }
    bool getFunctionTipsState() const { return m_FunctionTipsState; }
    void setVipTotalPay(int n) { m_VipTotalPay = n; }
    int getVipTotalPay() const { return m_VipTotalPay; }
    // Clears the recharged prices and appends the integer value of every text of the array.
    void setRechargeDoubleInfo(engine::Array* prices);
    // Whether the product of index shopIndex + 1 still recharges double (its price not recharged yet);
    // false when no product has that index.
    bool isRechargeDouble(int shopIndex) const;
    void setRechargeDoulble(int flag) { m_RechargeDoulble = flag; }
    int getRechargeDoulble() const { return m_RechargeDoulble; }
    void setAccountId(int id) { m_AccountId = id; }
    int getAccountId() const { return m_AccountId; }
    void setPlayerLvLimit(int n) { m_PlayerLvLimit = n; }
    int getPlayerLvLimit() const { return m_PlayerLvLimit; }
    void setWXShaerState(bool state) { m_WXShaerState = state; }
    bool getWXShaerState() const { return m_WXShaerState; }
    void setGeneralMaxLevel(int n) { m_GeneralMaxLevel = n; }
    int getGeneralMaxLevel() const { return m_GeneralMaxLevel; }
    void setTreasureMaxLevel(int n) { m_TreasureMaxLevel = n; }
    int getTreasureMaxLevel() const { return m_TreasureMaxLevel; }
    void setWarbookMaxLevel(int n) { m_WarbookMaxLevel = n; }
    int getWarbookMaxLevel() const { return m_WarbookMaxLevel; }
    void setLevelOffset(int n) { m_LevelOffset = n; }
    int getLevelOffset() const { return m_LevelOffset; }
    void setActionPoint(int n);
    int getActionPoint() const { return m_ActionPoint; }
    void setActionPointLimit(int n) { m_ActionPointLimit = n; }
    int getActionPointLimit() const { return m_ActionPointLimit; }
    void setFightPower(int n);
    int getFightPower() const { return m_FightPower; }
    void setBuyActionCount(int n) { m_BuyActionCount = n; }
    int getBuyActionCount() const { return m_BuyActionCount; }
    void setMaxBagSize(int n) { m_MaxBagSize = n; }
    int getMaxBagSize() const { return m_MaxBagSize; }
    void setMissionDailyOpen(int n) { m_MissionDailyOpen = n; }
    int getMissionDailyOpen() const { return m_MissionDailyOpen; }
    void setGeneralCurIndex(int n) { m_GeneralCurIndex = n; }
    int getGeneralCurIndex() const { return m_GeneralCurIndex; }
    void setMaxLevel_Inter(int n) { m_MaxLevel_Inter = n; }
    int getMaxLevel_Inter() const { return m_MaxLevel_Inter; }
    void setMaxLevel_Vip(int n) { m_MaxLevel_Vip = n; }
    int getMaxLevel_Vip() const { return m_MaxLevel_Vip; }
    void setCurrScene(enumSceneType scene) { m_CurrScene = scene; }
    enumSceneType getCurrScene() const { return m_CurrScene; }
    void setArenaTime(int t) { m_ArenaTime = t; }
    int getArenaTime() const { return m_ArenaTime; }
    void setIsGuideAbility(int flag) { m_IsGuideAbility = flag; }
    int getGuideAbilityFlag() const { return m_IsGuideAbility; }
    void setIsOpenTargetSystemFlag(int flag) { m_IsOpenTargetSystemFlag = flag; }
    int getIsOepnTargetSystemFlag() const { return m_IsOpenTargetSystemFlag; }
    void setIsHasRewardToOpenTargetSysFlag(int n) { m_IsHasRewardToOpenTargetSysFlag = n; }
    int getIsHasRewardToOpenTargetSysFlag() const { return m_IsHasRewardToOpenTargetSysFlag; }
    void setRechargeTimes(int n);
    int getRechargeTimes() const { return m_RechargeTimes; }
    void setHasLegion(bool has) { m_HasLegion = has; }
    bool getHasLegion() const { return m_HasLegion; }
    void setCanOneKeyVisit(int n) { m_CanOneKeyVisit = n; }
    int getCanOneKeyVisit() const { return m_CanOneKeyVisit; }
    void setOneKeyVisitCost(int n) { m_OneKeyVisitCost = n; }
    int getOneKeyVisitCost() const { return m_OneKeyVisitCost; }
    void setOneKeyVisitCoinType(int n) { m_OneKeyVisitCoinType = n; }
    int getOneKeyVisitCoinType() const { return m_OneKeyVisitCoinType; }
    void setGoldOpenCost(int n) { m_GoldOpenCost = n; }
    int getGoldOpenCost() const { return m_GoldOpenCost; }
    void setCampaignId(int id) { m_CampaignId = id; }
    int getCampaignId() const { return m_CampaignId; }
    void setCoin3Limit(int n) { m_Coin3Limit = n; }
    int getCoin3Limit() const { return m_Coin3Limit; }
    void setCurCoin3(int n) { m_CurCoin3 = n; }
    int getCurCoin3() const { return m_CurCoin3; }
    void setCurCoin3Add(int n);
    void setCoin2Limit(int n) { m_Coin2Limit = n; }
    int getCoin2Limit() const { return m_Coin2Limit; }
    void setCurCoin2(int n) { m_CurCoin2 = n; }
    int getCurCoin2() const { return m_CurCoin2; }
    void setCurCoin2Add(int n);
    void setShugunLevel(int level) { m_ShugunLevel = level; }
    int getShugunLevel() const { return m_ShugunLevel; }
    // Negative counts are stored as 0.
    void setSoldierNum(int n);
    int getSoldierNum() const { return m_SoldierNum; }
    // The award icons to show, in order: 5 when mode 3 is open, 6, 7 while the server-opening activity
    // runs, 3 from the daily-feature level on.
    std::vector<int> getGainGroundList();
    void setPingLuanFight(int n) { m_PingLuanFight = n; }
    int getPingLuanFight() const { return m_PingLuanFight; }
    void setPingLuanCD(int n) { m_PingLuanCD = n < 0 ? 0 : n; }
    int getPingLuanCD() const { return m_PingLuanCD; }
    void setPingLuanOpen(bool open);
    bool pingLuanIsOpen() const { return m_PingLuanOpen; }
    void setPingLuanIsPassGuide(bool passed) { m_PingLuanIsPassGuide = passed; }
    bool getPingLuanIsPassGuide() const { return m_PingLuanIsPassGuide; }
    void setPingLuanFinish(bool finished) { m_PingLuanFinish = finished; }
    bool getPingLuanFinish() const { return m_PingLuanFinish; }
    void setRiChangOpenLevel(int level) { m_RiChangOpenLevel = level; }
    int getReChangOpenLevel() const { return m_RiChangOpenLevel; }
    void setActionSpeed(float seconds) { m_ActionSpeed = seconds; }
    float getActionSpeed() const { return m_ActionSpeed; }
    void setCanXunlian(bool can) { m_CanXunlian = can; }
    bool getCanXunlian() const { return m_CanXunlian; }
    void setHasSpeed(bool on) { m_HasSpeed = on; }
    bool getHasSpeed() const { return m_HasSpeed; }
    void setAutoUsePS(bool on) { m_AutoUsePS = on; }
    bool getAutoUsePS() const { return m_AutoUsePS; }

    // The login notice: the reader of the login reply fills it; the city sets the shown flag once it
    // has shown the notice, after which later logins of the process store none.
    bool getNoticeShown() const { return m_bNoticeShown; }
    void setNoticeShown(bool shown) { m_bNoticeShown = shown; }
    bool getHasNotice() const { return m_bHasNotice; }
    void setHasNotice(bool has) { m_bHasNotice = has; }
    const std::string& getNoticeTitle() const { return m_NoticeTitle; }
    const std::string& getNoticeContent() const { return m_NoticeContent; }
    const std::string& getNoticeButton() const { return m_NoticeButton; }
    void setNotice(const std::string& title, const std::string& content, const std::string& button) {
        m_NoticeTitle = title;
        m_NoticeContent = content;
        m_NoticeButton = button;
    }

    // --- derived -----------------------------------------------------------------------------------
    int getCopperLimit() const { return INT_MAX; }
    int getJCoinLimit() const { return INT_MAX; }
    bool getCopperIsFull() const { return m_info.copper >= getCopperLimit(); }
    bool getJCoinIsFull() const { return m_info.jcoin >= getJCoinLimit(); }
    std::string getHeadPicUrl() const;
    // The buildings' soldier limit with the interior bonus of kind 3.
    int getSoldierLimit() const;
    int getBaoWuOpenLevel() const { return 12; }
    // Type 3 applies a currency entry (Global::attaptAttachment); other types do nothing.
    void updateRes(int type, int a, int b, bool flag);

    // --- bus handlers ------------------------------------------------------------------------------
    void updateLevelByEvent(engine::Object* reply); // push "108"
    void toUpdatePlayerInfo(engine::Object* reply); // push "124"
    void updateGold(engine::Object* n);             // "player_update_gold_event"
    void resetGold(engine::Object* n);              // "PLAYER_RESET_GOLD_EVENT"
    void updateCopper(engine::Object* n);           // "player_update_copper_event"
    void resetCopper(engine::Object* n);            // "PLAYER_RESET_COPPER_EVENT"
    void updateHonor(engine::Object* n);            // "player_update_honor_event"
    void resetHonor(engine::Object* n);             // "PLAYER_RESET_HONOR_EVENT"
    void updateJCoin(engine::Object* n);            // "PLAYER_UPDATE_JCOIN_EVENT"
    void resetJCoin(engine::Object* n);             // "PLAYER_RESET_JCOIN_EVENT"

    // --- battle result and switches in the stored settings -----------------------------------------
    void writeBattleInfo(engine::Dictionary* result);
    std::string getBattleInfo() const;
    void clearBattleInfo();
    void initBattleBtn();

    // --- welfare (PlayerInfo_welfare.cpp) ----------------------------------------------------------
    void setFuliHongYun(int count, bool notify);
    int getFuliHongYun() const { return m_FuliHongYun; }
    void setFuliYueKa(bool flag, bool notify);
    bool getFuliYueKa() const { return m_FuliYueKa; }
    void setBaiBaoXiang(engine::Dictionary* boxes, bool notify);
    engine::Dictionary* getBaiBaoXiang() const { return m_pBaiBaoXiang.get(); }
    bool getCanOpenBaiXiang() const;
    void updateBaoxiang(bool notify);
    void setLotteryCount(int used, bool notify);
    int getLotteryCount() const { return m_LotteryCount; }
    void setLotteryTotalCount(int n) { m_LotteryTotalCount = n; }
    int getLotteryTotalCount() const { return m_LotteryTotalCount; }
    void setDayOnLineTime(int seconds) { m_DayOnLineTime = seconds; }
    int getDayOnLineTime() const { return m_DayOnLineTime; }
    void setLotteryCanTime(int n) { m_LotteryCanTime = n; }
    int getLotteryCanTime() const { return m_LotteryCanTime; }
    // Seconds still missing to the next online-lottery draw.
    int getLotteryCountdown() const { return m_LotteryCountdown; }
    void updateLottery(bool notify);
    void setFuliInfo(engine::Dictionary* info);
    void setFuliCfg(engine::Dictionary* cfg);
    bool checkFuliOpen(int welfareId) const;
    std::vector<int> getFuLiList() const;

private:
    void subscribe();
    void unsubscribe();
    int blessingCost(int row) const;

    int m_MissionTFlag = 0;
    engine::RefPtr<engine::Dictionary> m_pVerifyInfo;
    float m_EquipSaleOff = 0;
    int m_CopperPurNum = 0;
    int m_JcoinPurNum = 0;
    int m_CopperPurMaxNum = 0;
    int m_JcoinPurMaxNum = 0;
    tagCHARDBINFO m_info;
    std::string m_NickName;
    engine::RefPtr<engine::Array> m_pPvpStartTime;
    engine::RefPtr<engine::Array> m_pPvpEndTime;
    int m_stockLimit = 0;
    std::string m_strUserId;
    std::vector<int> m_blessingCost;
    std::string m_Website;
    int m_AchieveSum = 0;
    int m_ExcitingActivitiesNum = 0;
    int m_OpenServNum = 0;
    bool m_FunctionTipsState = true;
    int m_VipTotalPay = 0;
    std::vector<int> m_rechargedPrices;
    int m_RechargeDoulble = 0;
    int m_AccountId = 0;
    int m_PlayerLvLimit = 0;
    bool m_WXShaerState = false;
    int m_GeneralMaxLevel = 0;
    int m_TreasureMaxLevel = 0;
    int m_WarbookMaxLevel = 0;
    int m_LevelOffset = 0;
    int m_ActionPoint = 0;
    int m_ActionPointLimit = 0;
    int m_FightPower = 0;
    int m_BuyActionCount = 0;
    int m_MaxBagSize = 0;
    int m_MissionDailyOpen = 0;
    int m_GeneralCurIndex = 0;
    int m_MaxLevel_Inter = 0;
    int m_MaxLevel_Vip = 0;
    enumSceneType m_CurrScene = kSceneNone;
    int m_ArenaTime = 0;
    int m_IsGuideAbility = 0;
    int m_IsOpenTargetSystemFlag = 0;
    int m_IsHasRewardToOpenTargetSysFlag = 0;
    int m_RechargeTimes = 0;
    bool m_HasLegion = false;
    int m_CanOneKeyVisit = 0;
    int m_OneKeyVisitCost = 0;
    int m_OneKeyVisitCoinType = 3;
    int m_GoldOpenCost = 0;
    int m_CampaignId = 0;
    int m_Coin3Limit = 0;
    int m_CurCoin3 = 0;
    int m_Coin2Limit = 0;
    int m_CurCoin2 = 0;
    int m_ShugunLevel = 0;
    int m_SoldierNum = 0;
    std::vector<int> m_gainGroundList;
    int m_PingLuanFight = 0;
    int m_PingLuanCD = 0;
    bool m_PingLuanOpen = false;
    bool m_PingLuanIsPassGuide = false;
    bool m_PingLuanFinish = false;
    int m_RiChangOpenLevel = 0;
    float m_ActionSpeed = 0;
    bool m_CanXunlian = false;
    bool m_HasSpeed = false;
    bool m_AutoUsePS = false;
    int m_FuliHongYun = 0;
    bool m_FuliYueKa = false;
    engine::RefPtr<engine::Dictionary> m_pBaiBaoXiang;
    int m_LotteryCount = 0;
    int m_LotteryTotalCount = 0;
    int m_DayOnLineTime = 0;
    int m_LotteryCanTime = 0;
    int m_LotteryCountdown = 0;
    bool m_boxIconAnnounced = false;
    bool m_lotteryIconAnnounced = false;
    engine::RefPtr<engine::Dictionary> m_pFuliCfg;
    bool m_bNoticeShown = false;
    bool m_bHasNotice = false;
    std::string m_NoticeTitle;
    std::string m_NoticeContent;
    std::string m_NoticeButton;
};

// The player's state.
inline PlayerInfo* player() {
    return Singleton<PlayerInfo>::instance();
}
