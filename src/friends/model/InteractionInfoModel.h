// InteractionInfoModel: one friend of the interactions window, from a row of "FriendData" (19013,
// 19015-19017): who he is, the kind of gift given to him ("GiveId", 0 none) and the one he gave
// ("ReceiveId", claimed when "IsReceive"), and the body's three full flags (kind 1 action points, 2
// training, 3 strengthening: a full kind can no longer be claimed). Numbers read from their texts,
// missing ones 0; a give id outside 0..3 is stored as 0. Reference-counted; main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class InteractionInfoModel : public engine::Object {
public:
    static InteractionInfoModel* create(engine::Dictionary* row);
    void initModel(engine::Dictionary* row);

    int getFriendId() const { return m_friendId; }
    std::string getFriendNickName() const { return m_nickName; }
    std::string getFriendIcon() const;
    int getFriendLevel() const { return m_level; }
    int getGiveId() const { return m_giveId; }
    void setGiveId(int v) { m_giveId = v >= 0 && v <= 3 ? v : 0; }
    bool getIsGet() const { return m_bGet; }
    int getReceiveId() const { return m_receiveId; }
    bool getIsReceive() const { return m_bReceive; }
    void setIsReceive(bool v) { m_bReceive = v; }
    bool getActPointFullFlag() const { return m_bActFull; }
    void setActPointFullFlag(bool v) { m_bActFull = v; }
    bool getTrainNumFullFlag() const { return m_bTrainFull; }
    void setTrainNumFullFlag(bool v) { m_bTrainFull = v; }
    bool getStrengthFullFlag() const { return m_bStrengthFull; }
    void setStrengthFullFlag(bool v) { m_bStrengthFull = v; }
    // The full flag of a gift kind (1..3); false for any other kind.
    bool isKindFull(int kind) const;
    // A gift waits to be claimed.
    bool hasGiftToClaim() const { return m_receiveId >= 1 && !m_bReceive; }

private:
    int m_friendId = 0;
    std::string m_nickName;
    int m_icon = 0;
    int m_level = 0;
    int m_giveId = 0;
    bool m_bGet = false;
    int m_receiveId = 0;
    bool m_bReceive = false;
    bool m_bActFull = false;
    bool m_bTrainFull = false;
    bool m_bStrengthFull = false;
};
