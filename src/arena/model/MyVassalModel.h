// MyVassalModel: one of the user's vassals, from one element of the 15123 reply ("Holds"): who it is and
// the tribute it has gathered and not yet paid (copper "Gcoin", JCoin "Jcoin"). Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class MyVassalModel : public engine::Object {
public:
    MyVassalModel() = default;
    explicit MyVassalModel(engine::Dictionary* d);
    static MyVassalModel* create(engine::Dictionary* d);

    std::string getUserName() const { return UserName; }
    void setUserName(const std::string& v) { UserName = v; }
    int getGcoin() const { return Gcoin; }
    void setGcoin(int v) { Gcoin = v; }
    int getJcoin() const { return Jcoin; }
    void setJcoin(int v) { Jcoin = v; }
    int getUserLevel() const { return UserLevel; }
    void setUserLevel(int v) { UserLevel = v; }
    int getUserCamp() const { return UserCamp; }
    void setUserCamp(int v) { UserCamp = v; }
    int getUserId() const { return UserId; }
    void setUserId(int v) { UserId = v; }
    int getVipLevel() const { return VipLevel; }
    void setVipLevel(int v) { VipLevel = v; }
    int getServerId() const { return ServerId; }
    void setServerId(int v) { ServerId = v; }
    int getUserIcon() const { return UserIcon; }
    void setUserIcon(int v) { UserIcon = v; }

private:
    int Gcoin = 0;
    int UserCamp = 0;
    int Jcoin = 0;
    int UserId = 0;
    int UserLevel = 0;
    int VipLevel = 0;
    std::string UserName;
    int UserIcon = 0;
    int ServerId = 0;
};
