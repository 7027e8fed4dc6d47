// DefeatedModel: one player the user defeated, from one element of the 15124 reply: who the player is,
// the combat power ("Power"), whether another player holds the player as a vassal (IsFree 1 for a
// "HolderId" above 1; 0 and 1 count as no holder), the holder's name, and the protection left
// ("ProtectRestTime"), whose end on the server clock (ProtectHoldTimeSum) the panel sets. The holder's
// server id is not in the list and stays 0. Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class DefeatedModel : public engine::Object {
public:
    DefeatedModel() = default;
    explicit DefeatedModel(engine::Dictionary* d);
    static DefeatedModel* create(engine::Dictionary* d);

    int getPeerLevel() const { return PeerLevel; }
    void setPeerLevel(int v) { PeerLevel = v; }
    int getPeerVipLevel() const { return PeerVipLevel; }
    void setPeerVipLevel(int v) { PeerVipLevel = v; }
    int getPeerSID() const { return PeerSID; }
    void setPeerSID(int v) { PeerSID = v; }
    int getPeerCamp() const { return PeerCamp; }
    void setPeerCamp(int v) { PeerCamp = v; }
    int getPeerUID() const { return PeerUID; }
    void setPeerUID(int v) { PeerUID = v; }
    int getPeerIcon() const { return PeerIcon; }
    void setPeerIcon(int v) { PeerIcon = v; }
    std::string getPeerName() const { return PeerName; }
    void setPeerName(const std::string& v) { PeerName = v; }
    int getIsFree() const { return IsFree; }
    void setIsFree(int v) { IsFree = v; }
    int gethServerId() const { return hServerId; }
    void sethServerId(int v) { hServerId = v; }
    int gethUserId() const { return hUserId; }
    void sethUserId(int v) { hUserId = v; }
    std::string gethNickName() const { return hNickName; }
    void sethNickName(const std::string& v) { hNickName = v; }
    int getProtectHoldTime() const { return ProtectHoldTime; }
    void setProtectHoldTime(int v) { ProtectHoldTime = v; }
    int getProtectHoldTimeSum() const { return ProtectHoldTimeSum; }
    void setProtectHoldTimeSum(int v) { ProtectHoldTimeSum = v; }

private:
    int PeerLevel = 0;
    int PeerVipLevel = 0;
    int PeerSID = 0;
    int PeerCamp = 0;
    int PeerUID = 0;
    int PeerIcon = 0;
    std::string PeerName;
    int IsFree = 0;
    int hServerId = 0;
    int hUserId = 0;
    std::string hNickName;
    int ProtectHoldTime = 0;
    int ProtectHoldTimeSum = 0;
};
