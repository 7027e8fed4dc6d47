// JubaoModel and JubaoFriendModel: the treasure-gathering records. A JubaoModel is one slot (a pot) of
// a player's row: the treasure drawn into it, its slot number, its countdown, its flags and the redraws
// left; a JubaoFriendModel is one player's row of slots as the state reply lists it (19030, and the
// bodies of 19035 and 19036).
//
// Rules:
// - fill() rebuilds the players from a state reply: "body"'s "FriendInfo", each player's "CollectInfo"
//   in order; a slot counts down "EndTime" - top-level "retime" when "EndTime" is 1 or more, else 0; the
//   flags "Protected", "CanSteal" and "Ready" hold only when exactly 1; redraws left are 5 - "ReSelect".
//   A row with fewer than 3 slots is padded with locked slots numbered on; a longer one keeps them all.
//   A player is stealable when one of his slots is. The player whose id is the shown one is selected
//   and is what fill answers (null when none is); every slot of the logged-in player is his own.
// - states: locked (not open), empty (no treasure), drawn (not confirmed), gathering (confirmed,
//   counting down), finished (confirmed, the countdown at 0 or below).
// - nextSlotToOpen: the open slots among a row, plus one, at most 3; 0 for no row.
// Reference-counted; main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class JubaoModel : public engine::Object {
public:
    enum class State { Locked, Empty, Drawn, Gathering, Finished };
    static constexpr int kRedraws = 5;

    static JubaoModel* create();
    virtual bool init() { return true; }

#define JUBAO_FIELD(Type, Name, Member)                                                                      \
    virtual Type get##Name() const {                                                                         \
        return Member;                                                                                       \
    }                                                                                                        \
    virtual void set##Name(Type value) {                                                                     \
        Member = value;                                                                                      \
    }
    JUBAO_FIELD(int, Type, m_type)
    JUBAO_FIELD(int, CollectId, m_collectId)
    JUBAO_FIELD(bool, CanSteal, m_canSteal)
    JUBAO_FIELD(bool, OpenFlag, m_openFlag)
    JUBAO_FIELD(int, GoodsId, m_goodsId)
    JUBAO_FIELD(int, CD, m_cd)
    JUBAO_FIELD(bool, IsProtecting, m_isProtecting)
    JUBAO_FIELD(bool, IsMyJubo, m_isMyJubo)
    JUBAO_FIELD(bool, Selected, m_selected)
    JUBAO_FIELD(bool, Ready, m_ready)
    JUBAO_FIELD(int, ReselectTime, m_reselectTime)
    JUBAO_FIELD(int, ReselectCost, m_reselectCost)
    JUBAO_FIELD(int, GoodsSum, m_goodsSum)

    State state() const;
    // A gathering's countdown: times' "EndTime" less the reply's top-level "retime" (each read as an
    // int, a missing one as 0), taken wide and kept within an int. The state reply and the
    // confirmation both count down this way.
    static int countdownOf(engine::Dictionary* times, engine::Dictionary* reply);
    // Back to an empty open slot (after a collect).
    void clearTreasure();

private:
    int m_type = 0;
    int m_collectId = 0;
    bool m_canSteal = false;
    bool m_openFlag = false;
    int m_goodsId = 0;
    int m_cd = 0;
    bool m_isProtecting = false;
    bool m_isMyJubo = false;
    bool m_selected = false;
    bool m_ready = false;
    int m_reselectTime = 0;
    int m_reselectCost = 0;
    int m_goodsSum = 0;
};

class JubaoFriendModel : public engine::Object {
public:
    static constexpr int kSlots = 3;

    static JubaoFriendModel* create();
    virtual bool init() { return true; }

    virtual std::string getNickname() const { return m_nickname; }
    virtual void setNickname(std::string value) { m_nickname = std::move(value); }
    JUBAO_FIELD(int, HeadId, m_headId)
    JUBAO_FIELD(int, UserId, m_userId)
    JUBAO_FIELD(bool, Cd, m_cd)
    JUBAO_FIELD(bool, State, m_state)
    JUBAO_FIELD(bool, Selected, m_selected)
#undef JUBAO_FIELD
    virtual engine::Array* getCollectInfo() const {
        return m_pCollectInfo.get();
    }
    virtual void setCollectInfo(engine::Array* slots) {
        m_pCollectInfo = slots;
    }

    // The slot at a row position; null past the end.
    JubaoModel* slotAt(int index) const;
    // The first slot numbered collectId; null when none is.
    JubaoModel* slotById(int collectId) const;

    // Empties players and refills it from a state reply; answers the shown player's record or null.
    static JubaoFriendModel* fill(engine::Dictionary* reply, int shownUserId, int myUserId, int reselectCost,
                                  engine::Array* players);
    static int nextSlotToOpen(engine::Array* slots);

private:
    std::string m_nickname;
    int m_headId = 0;
    int m_userId = 0;
    bool m_cd = false;
    bool m_state = false;
    bool m_selected = false;
    engine::RefPtr<engine::Array> m_pCollectInfo;
};
