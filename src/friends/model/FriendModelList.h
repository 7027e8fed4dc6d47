// FriendModelList: the lists the friend windows show, each filled from the "body" of one reply and read
// back by position ("0" to "n-1", the panels' table rows): the friends (19001) with their count, limit
// and favourite, the applications (19002), the candidates offered when looking for friends (19005) and a
// friend's generals (19008). It also records the friend the open private chat window shows, which
// that window sets and clears.
//
// Rules:
// - Each setter empties its list and adds one record per entry in reply order; nothing is merged or
//   sorted. "FriendList" and "ApplyList" are objects keyed "1" to "n": a missing member is skipped.
//   Numbers are read as integers from their texts (missing reads 0); the friend list's "Power" is a real
//   number cut toward zero.
// - The favourite is the first friend with the highest favour above 0; position 0 when none is above 0.
// - The friend positions by user id survive a new friend list (a friend gone keeps his old position);
//   callers check a position against their row count.
// - "OneKeyVisit" of a friend list goes to the player's one-key visit coin type and cost; without it they
//   stay as they were.
// Reached as Singleton<FriendModelList>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <string>

class FriendModel;
class GeneralModel;

class FriendModelList : public Singleton<FriendModelList> {
public:
    FriendModelList();
    ~FriendModelList();

    // The friend whose conversation the private chat window shows; 0 while none is open.
    int getChatFriendId() const { return m_chatFriendId; }
    void setChatFriendId(int id) { m_chatFriendId = id; }

    void setFriendListInfo(engine::Dictionary* body);
    engine::Dictionary* getFriendListInfo() const { return m_pFriends.get(); }
    FriendModel* getFriendInfo(const std::string& position) const;
    // The first friend (in position order) with that user id; empty when none.
    std::string getNickName(int userId) const;
    // The friend's position; -1 when the user id was never listed.
    int getFriendListIndex(int userId) const;
    int getMaxFavorIndex() const { return m_maxFavorIndex; }
    void setFriendNum(int n) { m_friendNum = n; }
    int getFriendNum() const { return m_friendNum; }
    void setFriendMaxNum(int n) { m_friendMaxNum = n; }
    int getFriendMaxNum() const { return m_friendMaxNum; }

    void setFriendApplyListInfo(engine::Dictionary* body);
    engine::Dictionary* getFriendApplyListInfo() const { return m_pApplies.get(); }
    FriendModel* getFriendApplyInfo(const std::string& position) const;

    void setUserByRankListInfo(engine::Dictionary* body);
    engine::Dictionary* getUserByRankListInfo() const { return m_pCandidates.get(); }
    FriendModel* getUserByRankInfo(const std::string& position) const;
    // The first candidate whose nickname is exactly name; null when none.
    FriendModel* getByNmeInfo(const std::string& name) const;

    void setFriendGeneralListInfo(engine::Dictionary* body);
    engine::Dictionary* getFriendGeneralListInfo() const { return m_pGenerals.get(); }
    GeneralModel* getFriendGeneralInfo(const std::string& position) const;
    int getMaxGeneralLevel() const { return m_maxGeneralLevel; }

private:
    int m_friendNum = 0;
    int m_friendMaxNum = 0;
    int m_maxGeneralLevel = 0;
    engine::RefPtr<engine::Dictionary> m_pFriends;
    engine::RefPtr<engine::Dictionary> m_pApplies;
    engine::RefPtr<engine::Dictionary> m_pCandidates;
    engine::RefPtr<engine::Dictionary> m_pGenerals;
    engine::RefPtr<engine::Dictionary> m_pPositions;
    int m_maxFavorIndex = 0;
    int m_chatFriendId = 0;
};
