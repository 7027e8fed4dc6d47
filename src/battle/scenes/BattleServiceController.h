// BattleServiceController: the campaign's progress as the login reply's "PVEWar" gives it: chapters
// (storyModel) by id with their battles (WarModel), the frontier (the highest open battle of the highest
// chapter with one), the action-point price table and the elite reset data; kept current after battles.
//
// Rules:
// - loadAllChaptersInfo ignores a dictionary with "flag" 2; values read as decimal text (missing 0); a
//   battle's stars are kept within 0 and 3.
// - A chapter is open when one of its battles has "fight" other than 0; its stars are the sum of every
//   battle record's stars, normal and elite.
// - The frontier is the highest open normal battle of the highest chapter with one (elite battles open
//   chapters but never hold the frontier).
// - resetMaxStoryAddWar moves the frontier only after a win of the frontier battle; past battle 5 it
//   goes to the next chapter, opening it; after the last battle of chapter 10 it stays there. A chapter
//   or battle the frontier names but the campaign lacks is skipped and logged.
// - clearAllChaptersInfo also clears the frontier, so a login whose campaign does not read leaves no
//   frontier in a chapter no longer held.
// - getCost: the price of purchase n (bought + 1); past the table's last entry, that entry's price.
// Owned by BattleGlobal. Main thread only.
#pragma once

#include "config/PveRewardCfg.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <map>
#include <memory>

#include "battle/scenes/BattleSelectSceneModel.h"
#include "battle/scenes/BattleServiceModel.h"

class WarModel;
class storyModel;

class BattleServiceController : public engine::Object {
public:
    BattleServiceController();
    ~BattleServiceController() override;

    void clearAllChaptersInfo();
    // The points of a chapters reply: false (nothing kept) unless the reply succeeded; else the chapters
    // count as loaded, "RestPoint" is the rest point (the player's action points too) and "MaxPoint" kept.
    bool loadRemainInfo(engine::Object* reply);
    int getMaxPoint() const { return m_maxPoint; }
    bool loadAllChaptersInfo(engine::Dictionary* pveWar);
    engine::Dictionary* getAllChaptersInfo() const { return m_pChapters.get(); }
    // None is kept as an empty dictionary.
    virtual void setAllChaptersInfo(engine::Dictionary* chapters) {
        m_pChapters = chapters ? chapters : engine::Dictionary::create();
    }
    // Two records made with the controller that no flow reads.
    virtual BattleServiceModel* getBattleServiceModel() const { return m_pServiceModel.get(); }
    virtual void setBattleServiceModel(BattleServiceModel* model) { m_pServiceModel = model; }
    virtual BattleSelectSceneModel* getBattleSelectSceneModel() const { return m_pSelectModel.get(); }
    virtual void setBattleSelectSceneModel(BattleSelectSceneModel* model) { m_pSelectModel = model; }
    storyModel* getStory(int chapter) const;
    WarModel* getWarSimpleModel(int chapter, int warId) const;
    int getStoryStar(int chapter) const;

    int getRestPoint() const;
    int getTotalPoint() const;
    void setRestPoint(int n) { m_restPoint = n; }
    int getBuyTime() const { return m_buyTime; }
    void setBuyTime(int n) { m_buyTime = n; }
    int getActNum() const { return m_actNum; }
    int getCanBuy() const { return m_canBuy; }
    void setCanBuy(int n) { m_canBuy = n; }
    int getCost() const;
    int getDayEliteTimes() const { return m_dayEliteTimes; }
    int getResetCampaignBuyCost() const;

    int getCurStory() const { return m_curStory; }
    void setCurStory(int n) { m_curStory = n; }
    int getCurWarID() const { return m_curWarId; }
    void setCurWarID(int n) { m_curWarId = n; }
    int getCurMaxStory() const { return m_curMaxStory; }
    void setCurMaxStory(int n) { m_curMaxStory = n; }
    int getCurMaxWarID() const { return m_curMaxWarId; }
    void setCurMaxWarID(int n) { m_curMaxWarId = n; }
    void resetMaxStoryAddWar();
    bool isLoadStory() const { return m_loadStory; }
    void setLoadStoryFlag(bool v) { m_loadStory = v; }

private:
    engine::RefPtr<engine::Dictionary> m_pChapters;
    int m_restPoint = 0;
    int m_maxPoint = 0;
    int m_buyTime = 0;
    int m_maxBuyActTimes = 0;
    int m_actNum = 0;
    int m_canBuy = 0;
    bool m_loadStory = false;
    std::map<int, int> m_buyPrices;
    int m_resetFee = 0;
    int m_dayEliteTimes = 0;
    std::shared_ptr<PveRewardCfg> m_pRewardCfg;
    engine::RefPtr<BattleServiceModel> m_pServiceModel;
    engine::RefPtr<BattleSelectSceneModel> m_pSelectModel;
    int m_curStory = 0;
    int m_curWarId = 0;
    int m_curMaxStory = 0;
    int m_curMaxWarId = 0;
};
