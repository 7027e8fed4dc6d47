// PlayerInfo: the logged-in player's state.
//
// So far: the camp, the main residence level, the equipment sale factor and the stock limits that the
// configuration tables read; and what the server connections read: the current scene number, the
// server user id, the three currencies sent with battle requests and the stored battle result. The
// currency setters announce their change on the event bus with the stored value as an engine integer.
// The battle result lives in the stored user settings under "battleResult". The login fills the rest.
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

private:
    int m_userCamp = 0;
    int m_shugunLevel = 0;
    float m_equipSaleOff = 0;
    int m_currScene = kSceneNone;
    std::string m_strUserId;
    int m_gold = 0;
    int m_copper = 0;
    int m_jcoin = 0;
};
