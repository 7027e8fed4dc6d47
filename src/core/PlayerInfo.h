// PlayerInfo: the logged-in player's state.
//
// So far what the server connections, the configuration tables and the language table read: the
// current scene number, the player and server ids, the server user id, the three currencies sent with
// battle requests, the stored battle result, the camp, the main residence level, the equipment sale
// factor and the stock limits. The currency setters announce their change on the event bus with the
// stored value as an engine integer. The battle result lives in the stored user settings under
// "battleResult". The login fills the rest; the rest of the player's state joins this same class.
// Main thread only.
#pragma once

#include "core/Singleton.h"

#include <climits>
#include <string>

namespace engine {
class Dictionary;
}

class PlayerInfo : public Singleton<PlayerInfo> {
public:
    // Scene numbers: 4 intro, 6 login progress, 1 city, 5 battle, 2 transition.
    enum enumSceneType {
        kSceneNone = 0,
        kSceneCity = 1,
        kSceneTransition = 2,
        kSceneIntro = 4,
        kSceneBattle = 5,
        kSceneLogin = 6
    };

    int getCurrScene() const { return m_currScene; }
    void setCurrScene(int scene) { m_currScene = scene; }

    // The player id and the id of the server the player is on.
    int getID() const { return m_ID; }
    void setID(int id) { m_ID = id; }
    int getSerVerId() const { return m_serVerId; }
    void setSerVerId(int id) { m_serVerId = id; }

    const std::string& getUserId() const { return m_strUserId; }
    void setUserId(const std::string& id);

    int getGold() const { return m_gold; }
    void setGold(int gold);
    int getCopper() const { return m_copper; }
    void setCopper(int copper);
    int getJCoin() const { return m_jcoin; }
    void setJCoin(int jcoin);

    // The JSON text of the last battle result the battle server confirmed ("" when none); writing and
    // clearing flush the settings.
    void writeBattleInfo(engine::Dictionary* result);
    std::string getBattleInfo() const;
    void clearBattleInfo();

    // 1 to 3 once a camp is chosen ("UserCamp").
    int getUserCamp() const { return m_userCamp; }
    void setUserCamp(int camp) { m_userCamp = camp; }
    // The main residence level ("HomeLevel").
    int getShugunLevel() const { return m_shugunLevel; }
    void setShugunLevel(int level) { m_shugunLevel = level; }
    // The equipment sale factor ("SaleOff").
    float getEquipSaleOff() const { return m_equipSaleOff; }
    void setEquipSaleOff(float factor) { m_equipSaleOff = factor; }
    // No effective cap.
    int getCopperLimit() const { return INT_MAX; }
    int getJCoinLimit() const { return INT_MAX; }

private:
    int m_currScene = kSceneNone;
    int m_ID = 0;
    int m_serVerId = 0;
    std::string m_strUserId;
    int m_gold = 0;
    int m_copper = 0;
    int m_jcoin = 0;
    int m_userCamp = 0;
    int m_shugunLevel = 0;
    float m_equipSaleOff = 0;
};
