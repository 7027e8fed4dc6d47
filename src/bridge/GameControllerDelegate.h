// GameControllerDelegate: what the game controller asks of its platform: the network, device and
// channel data, stored account data, the extra keys of the platform login request, and the platform's
// own keys of the login reply. AndroidGameController (bridge/AndroidGameController.h) is the one
// implementation. Main thread.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class GameControllerDelegate {
public:
    virtual ~GameControllerDelegate() = default;
    virtual bool hasNetwork() = 0;
    virtual std::string getUserIdentifier() = 0;
    virtual std::string getMacAddress() = 0;
    virtual std::string getClientKey() = 0;
    virtual engine::Dictionary* getDeviceInfo() = 0;
    virtual bool getActivateFlag() = 0;
    virtual std::string getUserFromSecond() = 0;
    virtual int getUserFrom() = 0;
    virtual void saveUserFromInfo(engine::Dictionary* data) = 0;
    virtual std::string getLoginFunc() = 0;
    virtual void saveUserAccountInfo(const std::string& name, const std::string& password) = 0;
    virtual void getUserAccountInfo(std::string& name, std::string& password) = 0;
    virtual void setConfirmFlag(bool confirmed) = 0;
    virtual bool getConfirmFlag() = 0;
    virtual void setLoginSpecialParam(engine::Dictionary* param) = 0;
    virtual void analysisData(engine::Dictionary* body) = 0;

    int m_nUserFrom = 0;
    std::string m_strUserFromSecond;
};
