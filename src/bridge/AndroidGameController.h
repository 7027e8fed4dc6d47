// AndroidGameController: the game controller's platform on Android: the network query through the SDK
// platform bridge, the device values of UserInfoMgr, the channel numbers, the platform's extra login
// keys and the table of downloadable resource packages of the login reply ("UpResUrlList", ordered by
// package number).
// The values it keeps (activation, channels, account, identification, confirmation, the reached
// package) live in the local settings file (VerifyMgr). It owns the one resource package updater
// (UpdateResMgr), made by the constructor and deleted with it. Main thread.
#pragma once

#include "bridge/GameControllerDelegate.h"
#include "bridge/UpResInfoType.h"

#include <map>
#include <memory>
#include <string>

class UpdateResMgr;

class AndroidGameController : public GameControllerDelegate {
public:
    AndroidGameController();
    ~AndroidGameController() override;

    bool hasNetwork() override;
    std::string getUserIdentifier() override;
    std::string getMacAddress() override;
    std::string getClientKey() override;
    engine::Dictionary* getDeviceInfo() override;
    bool getActivateFlag() override;
    std::string getUserFromSecond() override;
    int getUserFrom() override;
    void saveUserFromInfo(engine::Dictionary* data) override;
    std::string getLoginFunc() override { return "LoginUI.MoveLoginUser"; }
    void saveUserAccountInfo(const std::string& name, const std::string& password) override;
    void getUserAccountInfo(std::string& name, std::string& password) override;
    void setConfirmFlag(bool confirmed) override;
    bool getConfirmFlag() override;
    void setLoginSpecialParam(engine::Dictionary* param) override;
    void analysisData(engine::Dictionary* body) override;

    void initUpResInfoMap();
    void setUpResUrlVecByDataCtrl(engine::Dictionary* list);
    std::map<int, std::shared_ptr<UpResInfoType>> getUpResUrlMap() const { return m_mapUpResInfo; }
    // Gives the updater the login reply's target package number ("UpResAimNum") and a copy of the
    // package table: the one entry of the quiet resource download.
    void initUpdateResMgr();
    static UpdateResMgr* getUpdateResMgr() { return m_pUpdateResMgr; }

private:
    std::map<int, std::shared_ptr<UpResInfoType>> m_mapUpResInfo;
    static UpdateResMgr* m_pUpdateResMgr;
};
