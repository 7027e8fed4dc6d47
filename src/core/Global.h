// Global: the process-wide blackboard of the client.
//
// It holds the screen metrics, the touch priority of every menu, the live layers of the current scene,
// the unread and unclaimed counters (their setters announce on the event bus), the switches and values
// the game-server login delivers, values one panel hands to the next, the three configuration tables
// read once at construction (commonCfg, tb_cfg_pvx, the online lottery table), the gold prices with the
// VIP discount (Global_prices.cpp) and the fight-mode rules (Global_fight.cpp).
//
// Rules:
// - The scene's layers are held weakly: a pointer reads null once its layer is gone, so nothing reads
//   a dead layer after the scene that owned it was destroyed. The city's own layers (its scene, map, main
//   interface and building hub) are the game layer's CityContext.
// - Network state: 0 no fault, 1 the last connect failed, 2 the connection was lost.
// - The gold discount list is replaced at each login, never appended.
// - Missing tables, rows and keys read as 0, empty or null; nothing is reported.
// - What it asks of the city and the features above it goes through their ports (core/CityPort.h,
//   core/GuidePort.h, core/LegionPort.h), which start-up installs.
// Reached as global(). Main thread only; nothing is locked.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Layer;
} // namespace engine

class WarCostInfo;

// Grade of a menu's touch priority: 0 for the one kind of button that keeps the base priority, 1 for
// every panel's menus.
enum MenuHandlerPriorityGrade { kMenuHandlerPriorityBase = 0, kMenuHandlerPriorityPanel = 1 };

// The kind of a speed-up price: 1 building upgrade, 2 academy research, 4 general training.
enum QuickenType { kQuickenBuilding = 1, kQuickenAcademy = 2, kQuickenTrain = 4 };

// The coin a resource purchase pays in (the shortage dialog passes 2 and 3).
typedef int CoinType;

// A fight mode's number, the row key of tb_cfg_pvx.
typedef int fightType;

class Global final : public Singleton<Global> {
public:
    enum NetState { kNetOk = 0, kNetConnectFailed = 1, kNetLost = 2 };

    Global();
    ~Global();

    virtual int getSN() const { return m_SN; }
    virtual void setSN(int sn) { m_SN = sn; }

    // --- the current scene's layers (weak; see the rules above) -------------------------------------
    engine::Layer* getChatEntryLayer() const { return m_pChatEntryLayer.get(); }
    void setChatEntryLayer(engine::Layer* layer);
    // The layer on which the current scene opens its panels.
    engine::Layer* getPopupLayer() const { return m_pPopupLayer.get(); }
    void setPopupLayer(engine::Layer* layer);
    // The layer above every other that, while its touch is on, swallows every touch of the screen.
    engine::Layer* getTopLayer() const { return m_pTopLayer.get(); }
    // A new top layer starts switched off and with no holds; setting the same layer again keeps both.
    void setTopLayer(engine::Layer* layer);
    // Those that switch the top layer's touch on and off, each its own switch.
    enum class TopTouchOwner : unsigned {
        Spinner = 1u << 0,    // the loading spinner: any close of it switches it off
        Effects = 1u << 1,    // the tagged effects, on while any of them runs
        Strengthen = 1u << 2, // the strengthening panel's roll of gains
        CityCamera = 1u << 3, // the city camera's move to a building
    };
    // The top layer's touch is on while any owner's switch is on (setTopTouch) or while any hold is
    // counted (holdTopTouch: a request whose reply writes what the server changed). An owner switches
    // only its own: switching off lifts neither another owner's switch nor a hold.
    void setTopTouch(TopTouchOwner owner, bool on);
    bool topTouchOn(TopTouchOwner owner) const;
    // One hold more on the current top layer; the ticket it answers names the layer (-1: there is none,
    // nothing held). A release whose layer is no longer the top layer takes nothing.
    int holdTopTouch();
    void releaseTopTouch(int ticket);
    int topTouchHolds() const { return m_topTouchHolds; }
    // Counts the top layers set: what was started on an earlier one is not the current one's.
    int topLayerRound() const { return m_topLayerRound; }
    engine::Layer* getBattleExtraLayer() const { return m_pBattleExtraLayer.get(); }
    void setBattleExtraLayer(engine::Layer* layer);
    engine::Layer* getDialogLayer() const { return m_pDialogLayer.get(); }
    void setDialogLayer(engine::Layer* layer);
    engine::Layer* getLowerLayer() const { return m_pLowerLayer.get(); }
    void setLowerLayer(engine::Layer* layer);
    engine::Layer* getGuideLayer() const { return m_pGuideLayer.get(); }
    void setGuideLayer(engine::Layer* layer);
    engine::Layer* getBottomMenuLayer() const { return m_pBottomMenuLayer.get(); }
    void setBottomMenuLayer(engine::Layer* layer);
    engine::Layer* getMapIconLayer() const { return m_pMapIconLayer.get(); }
    void setMapIconLayer(engine::Layer* layer);
    // The visited city's map layer, stored by the visit scene.
    engine::Layer* getVisitedMapLayer() const { return m_pVisitedMapLayer.get(); }
    void setVisitedMapLayer(engine::Layer* layer);
    engine::Layer* getUpperLayer() const { return m_pUpperLayer.get(); }
    void setUpperLayer(engine::Layer* layer);
    engine::Layer* getFriendLayer() const { return m_pFriendLayer.get(); }
    void setFriendLayer(engine::Layer* layer);
    // Set when the building hub opens the sealed-book choice; read and cleared by that choice.
    unsigned char getSealedBookFlag() const { return m_sealedBookFlag; }
    void setSealedBookFlag(unsigned char flag) { m_sealedBookFlag = flag; }
    // Clears the layers from chat entry to lower layer and the guide layer (the city's own layers are
    // cleared with them by CityContext::initLayer).
    void initLayer();

    // --- metrics -----------------------------------------------------------------------------------
    float getTileWidth() const { return 68; }
    float getTileHeight() const { return 48; }
    float getHalfTileWidth() const { return 34; }
    float getHalfTileHeight() const { return 24; }
    float getCityTileWidth() const { return 43; }
    float getCityTileHeight() const { return 30; }
    float getCityHalfTileWidth() const { return 21.5f; }
    float getCityHalfTileHeight() const { return 15; }
    float getTileWidthAfterScale() const { return m_Scaling * 43; }
    float getTileHeightAfterScale() const { return m_Scaling * 30; }
    float getMinScale() const { return 0.5f; }
    float getMaxScale() const { return 2.0f; }
    float getReturnScale() const { return 0.5f; }
    float getCollectScale() const { return 0.1f; }
    engine::Point getScreenCenter() const;
    engine::Point getDefaultTipPos() const;
    engine::Point getTaskAwardPos() const;
    engine::Point getBuildLayerOffset() const;
    int getMainUIPriority() const { return 50; }
    // The interface's button priority; 0 without a live interface.
    int getUiBtnPriority() const;
    int getNetType() const { return 1; }
    bool buildingCanSellByType(int type) const { return type > 100 && type <= 999999; }
    engine::Point buildPosToViewPos(const engine::Point&, int) const { return engine::Point(0, 0); }

    // The touch priority of a menu about to be shown: -150 x (panels open + 1) for grade 1, -150 for
    // grade 0 or without a panel layer.
    int16_t getCCMenuHandlerPriority(MenuHandlerPriorityGrade grade);

    float getSkillUpProbability() const { return m_SkillUpProbability; }
    void setSkillUpProbability(float p) { m_SkillUpProbability = p; }
    float getJobsMuseumDiscount() const { return m_JobsMuseumDiscount; }
    void setJobsMuseumDiscount(float d) { m_JobsMuseumDiscount = d; }
    bool getChestMark() const { return m_ChestMark != 0; }
    void setChestMark(int mark) { m_ChestMark = mark; }
    int getTargetSystemUnNum() const { return m_TargetSystemUnNum; }
    void setTargetSystemUnNum(int n) { m_TargetSystemUnNum = n; }
    int getSceneWidth() const { return m_SceneWidth; }
    void setSceneWidth(int w) { m_SceneWidth = w; }
    int getSceneHeight() const { return m_SceneHeight; }
    void setSceneHeight(int h) { m_SceneHeight = h; }
    float getScaling() const { return m_Scaling; }
    void setScaling(float s) { m_Scaling = s; }

    // --- counters ----------------------------------------------------------------------------------
    int getUnReadMailNum() const { return m_UnReadMailNum; }
    void setUnReadMailNum(int n); // "CHANGE_UNREAD_NUM"
    int getUnGetInteractionNum() const { return m_UnGetInteractionNum; }
    void setUnGetInteractionNum(int n); // "CHANGE_UNGET_NUM"
    int getUnReadFriendNum() const { return m_UnReadFriendNum; }
    void setUnReadFriendNum(int n); // "CHANGE_UNREAD_NUM"
    int getUnRFriendNum() const { return m_UnRFriendNum; }
    void setUnRFriendNum(int n) { m_UnRFriendNum = n; }
    int getUnRMailNum() const { return m_UnRMailNum; }
    void setUnRMailNum(int n) { m_UnRMailNum = n; }
    int getUngetGiftNum() const { return m_UngetGiftNum; }
    // The gift packs not taken: a count below zero (a server's or a miscount) is stored as none.
    void setUnGetGiftNum(int n) { m_UngetGiftNum = n < 0 ? 0 : n; }

    // Unread private chats by friend id. The player's own id is ignored; each change dispatches
    // "REFRESH_FRI_CELL_UNREAD" with the friend id as text.
    void setUnReadFriChat(int friendId, int count);
    // Applies every pair (friend id as text, count) in the dictionary's order.
    void setUnReadFriChat(engine::Dictionary* counts);
    int getUnReadFriChatCount(int friendId) const;
    void removeUnReadFriChat(int friendId);
    void removeAllUnReadFriChat();
    engine::Dictionary* getUnReadFriChat() const { return m_pUnReadFriChat.get(); }

    // --- login values and switches -----------------------------------------------------------------
    bool getOpenTime() const { return m_OpenTime; }
    void setOpenTime(bool open) { m_OpenTime = open; }
    int getPantRate() const { return m_PantRate; }
    void setPantRate(int seconds) { m_PantRate = seconds; }
    bool getAcceptPush() const { return m_bAcceptPush; }
    void setAcceptPush(bool accept) { m_bAcceptPush = accept; }
    int getNetState() const { return m_netState; }
    void setNetState(int state) { m_netState = state; }
    int getbuildValue() const { return m_buildValue; }
    void setbuildValue(int v) { m_buildValue = v; }
    int getbuildValue1() const { return m_buildValue1; }
    void setbuildValue1(int v) { m_buildValue1 = v; }
    int getequipValue() const { return m_equipValue; }
    void setequipValue(int v) { m_equipValue = v; }
    int getDivertCost() const { return m_DivertCost; }
    void setDivertCost(int cost) { m_DivertCost = cost; }
    int getDivertCostType() const { return m_DivertCostType; }
    void setDivertCostType(int type) { m_DivertCostType = type; }
    const std::string& getActLink() const { return m_ActLink; }
    void setActLink(const std::string& link) { m_ActLink = link; }
    int getOpenStatus() const { return m_OpenStatus; }
    void setOpenStatus(int status) { m_OpenStatus = status; }
    const std::string& getWellRecievedUrl() const { return m_wellRecievedUrl; }
    int getWellRecievedAward() const { return m_wellRecievedAward; }
    int getShowWellRecievedFlag() const { return m_showWellRecievedFlag; }
    void setShowWellRecievedFlag(int flag) { m_showWellRecievedFlag = flag; }
    void setWellRecievedUrl(const std::string& url) { m_wellRecievedUrl = url; }
    void setWellRecievedAward(int award) { m_wellRecievedAward = award; }
    bool getSkipUpdataInfo() const { return m_SkipUpdataInfo; }
    void setSkipUpdataInfo(bool skip) { m_SkipUpdataInfo = skip; }
    engine::Size getCurWinSize() const { return m_CurWinSize; }
    void setCurWinSize(const engine::Size& size) { m_CurWinSize = size; }

    // The ten login switches: each is on exactly when its value is 1.
    bool getHideRevenge() const { return m_HideRevenge; }
    void setHideRevenge(int v) { m_HideRevenge = v == 1; }
    bool getHideGrap() const { return m_HideGrap; }
    void setHideGrap(int v) { m_HideGrap = v == 1; }
    bool getSkipGuideBuyBag() const { return m_SkipGuideBuyBag; }
    void setSkipGuideBuyBag(int v) { m_SkipGuideBuyBag = v == 1; }
    bool getHideBuyResouce() const { return m_HideBuyResouce; }
    void setHideBuyResouce(int v) { m_HideBuyResouce = v == 1; }
    bool getHideExchangeResouce() const { return m_HideExchangeResouce; }
    void setHideExchangeResouce(int v) { m_HideExchangeResouce = v == 1; }
    bool getHideBagOpe() const { return m_HideBagOpe; }
    void setHideBagOpe(int v) { m_HideBagOpe = v == 1; }
    bool getHideAltarSky() const { return m_HideAltarSky; }
    void setHideAltarSky(int v) { m_HideAltarSky = v == 1; }
    bool getHideTip() const { return m_HideTip; }
    void setHideTip(int v) { m_HideTip = v == 1; }
    bool getHideWebsite() const { return m_HideWebsite; }
    void setHideWebsite(int v) { m_HideWebsite = v == 1; }
    bool getHideRecharge() const { return m_HideRecharge; }
    void setHideRecharge(int v) { m_HideRecharge = v == 1; }

    // Empties the hero-tower dictionary and stores a copy of d under "HeroTowerBody".
    void setHeroTowerByDic(engine::Dictionary* d);
    engine::Dictionary* geHeroTowerByDic() const { return m_pHeroTowerDic.get(); }
    int getAcoin() const { return m_Acoin; }
    void setAcoin(int coin) { m_Acoin = coin; }
    int getMatchState() const { return m_MatchState; }
    void setMatchState(int state) { m_MatchState = state; }
    bool getWorldBossIsOpen() const { return m_WorldBossIsOpen; }
    // Open when value is 1; announce dispatches "WORLD_BOSS_RESETSTATE".
    void setWorldBossIsOpen(int value, bool announce);
    bool getLegionOpen() const { return m_LegionOpen; }
    void setLegionOpen(int value) { m_LegionOpen = value > 0; }
    int getWorldBossEndTime() const { return m_WorldBossEndTime; }
    void setWorldBossEndTime(int t) { m_WorldBossEndTime = t; }
    int getPerSoldierCost() const { return m_PerSoldierCost; }
    void setPerSoldierCost(int cost) { m_PerSoldierCost = cost; }
    engine::Dictionary* getCommonCfg() const { return m_pCommonCfg.get(); }
    int getTipsType() const { return m_TipsType; }
    void setTipsType(int type) { m_TipsType = type; }
    int getTipsId() const { return m_TipsId; }
    void setTipsId(int id) { m_TipsId = id; }
    int getNewLegionLevel() const { return m_NewLegionLevel; }
    void setNewLegionlevel(int level) { m_NewLegionLevel = level; }
    int getNewLegionContr() const { return m_NewLegionContr; }
    void setNewLegionContr(int contr) { m_NewLegionContr = contr; }
    // Empties the sign-in dictionary and stores a copy of d under "signin"; a null d changes nothing.
    void setSigninInfo(engine::Dictionary* d);
    engine::Dictionary* getSigninInfo() const { return m_pSigninDic.get(); }
    int getSelectGenInfo() const { return m_SelectGenInfo; }
    void setSelectGenInfo(int id) { m_SelectGenInfo = id; }
    int getSlecectEquipIndex() const { return m_SelectEquipIndex; }
    void setSelectEquipIndex(int index) { m_SelectEquipIndex = index; }
    int getSlecectEquipId() const { return m_SelectEquipId; }
    void setSelectEquipId(int id) { m_SelectEquipId = id; }
    // The cool-downs arrive as remaining seconds and are kept as server times.
    long getCastleCdValue() const { return m_CastleCdValue; }
    void setCastleCdValue(long remaining);
    int getCastleTimesValue() const { return m_CastleTimesValue; }
    void setCastleTimesValue(int n) { m_CastleTimesValue = n; }
    long getArmsCdValue() const { return m_ArmsCdValue; }
    void setArmsCdValue(long remaining);
    int getArmsTimesValue() const { return m_ArmsTimesValue; }
    void setArmsTimesValue(int n) { m_ArmsTimesValue = n; }
    // Keeps a copy of a non-empty array; an empty or null one leaves none.
    void setOpenBuilds(engine::Array* builds);
    engine::Array* getOpenBuilds() const { return m_pOpenBuilds.get(); }
    engine::Dictionary* getPvxCfg() const { return m_pPvxCfg.get(); }
    // Empties the first-recharge reward dictionary and stores a under "FirstReward".
    void setFirstReward(engine::Object* a);
    engine::Dictionary* getFirstReward() const { return m_pFirstReward.get(); }
    int getFreeTrainNum() const { return m_FreeTrainNum; }
    void setFreeTrainNum(int n) { m_FreeTrainNum = n; }
    int getRestDailyNum() const { return m_RestDailyNum; }
    void setRestDailyNum(int n) { m_RestDailyNum = n; }
    void setTaskAwardPos(int y) { m_TaskAwardPos = y; }
    // A null d is ignored; otherwise a copy replaces the held dictionary.
    void setGrowUpAward(engine::Dictionary* d);
    engine::Dictionary* getGrowUpAward() const { return m_pGrowUpAward.get(); }
    int getYWCAward() const { return m_YWCAward; }
    void setYWCAward(int award) { m_YWCAward = award; }
    // The last entry of d gives today's target type (its key) and value; a null or empty d clears it.
    void setTodyTarget(engine::Dictionary* d);
    int getTodyTargetType() const { return m_todyTargetType; }
    int getTodyTargetValue() const { return m_todyTargetValue; }
    bool getHaveTodyTarget() const { return m_haveTodyTarget; }
    // A copy of the login reply's "kFormula" (null clears it).
    void setFormulaElement(engine::Dictionary* d);
    engine::Dictionary* getFormulaElement() const { return m_pFormula.get(); }
    engine::Dictionary* getOnLineLimitCgf() const { return m_pOnlineLimitCfg.get(); }
    int getIsOpenShop() const { return m_IsOpenShop; }
    void setIsOpenShop(int open) { m_IsOpenShop = open; }

    // --- commonCfg ---------------------------------------------------------------------------------
    // The row of commonCfg "JobAdd" under the job's number.
    engine::Object* getJobAdd(int job) const;
    // A new array copied from commonCfg "MedalBuff" under the type's number (empty when missing).
    engine::Array* getBuffListByType(int type) const;
    int getOneKeyStrengthenTimes() const;
    int getOneKeyTrainTimes() const;
    // Pushes commonCfg's limits into the player's state and sets the buy-action values.
    void setCommonCfg();

    // --- forwards and utilities --------------------------------------------------------------------
    // Whether the per-account setting "<account prefix>isCompleted" holds 1.
    bool isNewIndex();
    void openShoppingMall();
    void otherMoney();
    void infromSeverFinishTask(int a, int b, int c, int d);
    void clearUnusedCache();
    // The platform web service's base URL: "https://" + host + "/kw_platform/". The host is the stored
    // setting "platformHost" when present, else the value given to setPlatform. Only with loopback http
    // on (off by default, a switch for tests against the local service) is 127.0.0.1, with or without a
    // port, reached over plain "http://"; every other host stays https. A host that is empty or holds
    // "/", "@", a space or another byte that is no part of a host gives "" (nothing is sent).
    std::string getPlatform() const;
    static bool isPlatformHostAllowed(const std::string& host);
    void setPlatform(const std::string& host) { m_platformHost = host; }
    void setLoopbackHttp(bool on) { m_bLoopbackHttp = on; }
    bool getLoopbackHttp() const { return m_bLoopbackHttp; }
    void printMillisecs() const;
    int64_t printCurrentTime() const;
    void closeGame();

    // --- prices (Global_prices.cpp) ----------------------------------------------------------------
    // Replaces the discount list: 1.0 for VIP 0, then the values under "1".."n" of d.
    void setGoldDiscount(engine::Dictionary* d);
    const std::vector<float>& getGoldDiscountList() const { return m_goldDiscount; }
    unsigned int getGoldDiscount(float price) const;
    // The discounted price as an int, held at INT_MAX: the form every caller that keeps an int uses.
    int getGoldPrice(float price) const;
    int getQuickenCostGold(float seconds, QuickenType kind);
    int countBuildingMakeCost(int seconds) const;
    int countGoldBuyResources(int amount, CoinType coin) const;
    int getBuyActionCost(int n) const;
    int getBuyActionPre() const { return m_BuyActionPre; }
    int getBuyActionLimit() const { return m_buyActionLimit; }
    int getJubaoOpenCost(int kind) const;
    int getFriendGivingAct() const { return 3; }
    int getFriendGivingCost() const { return 10000; }
    int getFriendInReturnAward() const { return 5; }
    int getFriendInReturnMaxTimes() const { return 20; }
    int getClubGoldDonateLimit() const { return 1000; }
    void attaptAttachment(int type, int kind, int value);
    std::string getAttachmentIcon(int type, int kind) const;

    // --- fight modes (Global_fight.cpp) ------------------------------------------------------------
    // An auto-released cost record of mode t; null without the table or the row.
    WarCostInfo* getWarCostInfoByType(fightType t) const;
    bool checkFightIsOpen(int t) const;
    int getNextOpenLevel(const std::vector<int>& modes) const;
    // The open modes and the nearest locked ones, sorted by position; the caller owns one reference.
    engine::Array* getWarInfoCgf(const std::vector<int>& modes) const;
    static void sortArrByPosID(engine::Array* records);

private:
    // The row of tb_cfg_pvx for mode t, or null.
    engine::Dictionary* pvxRow(int t) const;
    float discountFactor() const;
    // Puts the top layer's touch on while an owner's switch is on or a hold is counted, else off.
    void applyTopTouch();

    int m_SN = 0;

    engine::WeakPtr<engine::Layer> m_pChatEntryLayer;
    engine::WeakPtr<engine::Layer> m_pPopupLayer;
    engine::WeakPtr<engine::Layer> m_pTopLayer;
    unsigned m_topTouchOwners = 0;
    int m_topTouchHolds = 0;
    int m_topLayerRound = 0;
    engine::WeakPtr<engine::Layer> m_pBattleExtraLayer;
    engine::WeakPtr<engine::Layer> m_pDialogLayer;
    engine::WeakPtr<engine::Layer> m_pLowerLayer;
    engine::WeakPtr<engine::Layer> m_pGuideLayer;
    engine::WeakPtr<engine::Layer> m_pBottomMenuLayer;
    engine::WeakPtr<engine::Layer> m_pMapIconLayer;
    engine::WeakPtr<engine::Layer> m_pVisitedMapLayer;
    engine::WeakPtr<engine::Layer> m_pUpperLayer;
    engine::WeakPtr<engine::Layer> m_pFriendLayer;
    unsigned char m_sealedBookFlag = 0;

    float m_SkillUpProbability = 0;
    float m_JobsMuseumDiscount = 0;
    int m_ChestMark = 0;
    int m_TargetSystemUnNum = 0;
    int m_SceneWidth = 0;
    int m_SceneHeight = 0;
    float m_Scaling = 1.0f;

    int m_UnReadMailNum = 0;
    int m_UnGetInteractionNum = 0;
    int m_UnReadFriendNum = 0;
    int m_UnRFriendNum = 0;
    int m_UnRMailNum = 0;

    float m_k2 = 0, m_k3 = 0, m_k1 = 0, m_k4 = 0;
    bool m_OpenTime = false;
    std::string m_platformHost;
    bool m_bLoopbackHttp = false;
    std::vector<float> m_goldDiscount;
    int m_PantRate = 30;
    bool m_bAcceptPush = true;
    int m_buildValue = 0;
    int m_buildValue1 = 0;
    int m_equipValue = 0;
    int m_netState = kNetOk;
    int m_DivertCost = 0;
    int m_DivertCostType = 0;
    int m_UngetGiftNum = 0;
    int m_buyActionLimit = 20;
    int m_BuyActionPre = 50;
    std::string m_ActLink;
    int m_OpenStatus = 0;
    std::string m_wellRecievedUrl;
    int m_wellRecievedAward = 0;
    int m_showWellRecievedFlag = 0;
    bool m_SkipUpdataInfo = false;
    engine::Size m_CurWinSize{960, 640};

    bool m_HideRevenge = false;
    bool m_HideGrap = false;
    bool m_SkipGuideBuyBag = false;
    bool m_HideBuyResouce = false;
    bool m_HideExchangeResouce = false;
    bool m_HideBagOpe = false;
    bool m_HideAltarSky = false;
    bool m_HideTip = false;
    bool m_HideWebsite = false;
    bool m_HideRecharge = false;

    engine::RefPtr<engine::Dictionary> m_pHeroTowerDic;
    int m_Acoin = 0;
    int m_MatchState = 0;
    bool m_WorldBossIsOpen = false;
    bool m_LegionOpen = false;
    int m_WorldBossEndTime = 0;
    int m_PerSoldierCost = 0;
    engine::RefPtr<engine::Dictionary> m_pCommonCfg;
    int m_TipsType = 0;
    int m_TipsId = 0;
    int m_NewLegionLevel = 0;
    int m_NewLegionContr = 0;
    engine::RefPtr<engine::Dictionary> m_pUnReadFriChat;
    engine::RefPtr<engine::Dictionary> m_pSigninDic;
    int m_SelectGenInfo = 0;
    int m_SelectEquipIndex = 0;
    int m_SelectEquipId = 0;
    long m_CastleCdValue = 0;
    int m_CastleTimesValue = 0;
    long m_ArmsCdValue = 0;
    int m_ArmsTimesValue = 0;
    engine::RefPtr<engine::Array> m_pOpenBuilds;
    engine::RefPtr<engine::Dictionary> m_pPvxCfg;
    engine::RefPtr<engine::Dictionary> m_pFirstReward;
    int m_FreeTrainNum = 0;
    int m_RestDailyNum = 0;
    int m_TaskAwardPos = 0;
    engine::RefPtr<engine::Dictionary> m_pGrowUpAward;
    int m_YWCAward = 0;
    int m_todyTargetType = 0;
    int m_todyTargetValue = 0;
    bool m_haveTodyTarget = false;
    engine::RefPtr<engine::Dictionary> m_pFormula;
    engine::RefPtr<engine::Dictionary> m_pOnlineLimitCfg;
    int m_IsOpenShop = 0;
};

// The process's global state.
inline Global* global() {
    return Singleton<Global>::instance();
}
