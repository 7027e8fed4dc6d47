// AndroidGameController: the game controller's platform on Android: the network query through the SDK
// platform bridge, the device values of UserInfoMgr, the channel numbers, the platform's extra login
// keys and the table of downloadable resource packages of the login reply ("UpResUrlList", ordered by
// package number).
// The values kept in the local settings file (activation, channels, account, identification, target
// package) are held here until that file's manager joins; the resource package updater likewise.
// Main thread.
#pragma once

#include "bridge/GameControllerDelegate.h"

#include <map>
#include <memory>
#include <string>

struct UpResInfoType {
    int m_nPkgNum = 0;
    std::string m_strMd5;
    std::string m_strUrl;
};

class AndroidGameController : public GameControllerDelegate {
public:
    AndroidGameController();
    ~AndroidGameController() override;

    bool hasNetwork() override;
    std::string getUserIdentifier() override;
    std::string getMacAddress() override;
    std::string getClientKey() override;
    engine::Dictionary* getDeviceInfo() override;
    bool getActivateFlag() override { return m_bActivated; }
    std::string getUserFromSecond() override;
    int getUserFrom() override;
    void saveUserFromInfo(engine::Dictionary* data) override;
    std::string getLoginFunc() override { return "LoginUI.MoveLoginUser"; }
    void saveUserAccountInfo(const std::string& name, const std::string& password) override;
    void getUserAccountInfo(std::string& name, std::string& password) override;
    void setConfirmFlag(bool confirmed) override { m_bConfirmed = confirmed; }
    bool getConfirmFlag() override { return m_bConfirmed; }
    void setLoginSpecialParam(engine::Dictionary* param) override;
    void analysisData(engine::Dictionary* body) override;

    void initUpResInfoMap();
    void setUpResUrlVecByDataCtrl(engine::Dictionary* list);
    std::map<int, std::shared_ptr<UpResInfoType>> getUpResUrlMap() const { return m_mapUpResInfo; }

private:
    std::map<int, std::shared_ptr<UpResInfoType>> m_mapUpResInfo;
    // Until the local settings file holds them.
    bool m_bActivated = false;
    bool m_bConfirmed = false;
    std::string m_stored1stChannel;
    std::string m_stored2ndChannel;
    std::string m_storedIdentification;
};
