// VisitsModel: the visited friend's city as a visit reply (21001, 21010) tells it: who it is, what the
// visitor gained on arrival, the friends offered for the next visit, the general that may be talked
// to, the gift box, the city's generals, buildings and bought land, the favour, coin and flower
// counters, the gift boxes earlier visitors left, the one-key visit results and the home level.
//
// Rules:
// - setVisitsInfo reads the friend-only keys ("FriendList", "isFTV", "GainAward", "GeneralId",
//   "ExistBox", "Sended") only when "IsFriend" is non-zero; with "IsFriend" 0 there are no friends, no
//   award, no talk general, no box and nothing to give. The award applies only when "isFTV" is 1.
// - Buildings of types 501 to 516 are gift boxes and go to their own dictionary; a second row with the
//   same building id replaces the first. Bought land is appended, never emptied.
// - "SendInfo" replaces the gift entries only when it is a non-empty array; "OneKeyInfo" is kept only
//   when present. The box shows for 60 seconds after every parse.
// - Numbers are read as integers from their texts; a missing number reads 0, a missing text empty.
// Reference-counted; main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "net/base/ReplyNumber.h"

#include <string>
#include <vector>

class BuildingModel;
class FriendModel;

struct spacePos {
    int x = 0;
    int y = 0;
};

class VisitsModel : public engine::Object {
public:
    static constexpr int kBoxShowSeconds = 60;

    VisitsModel();
    ~VisitsModel() override;

    void setVisitsInfo(engine::Dictionary* body);
    void setBuildListInfo(engine::Array* rows);
    void insertBuildInfo(BuildingModel* record);
    void setBuyLandInfo(engine::Array* rows);
    void setGiveInfo(engine::Array* entries);

    int getUserId() const { return m_userId; }
    int getIntervieweeId() const { return m_userId; }
    void setUserId(int id) { m_userId = id; }
    std::string getNickName() const { return m_nickName; }
    void setNickName(const std::string& name) { m_nickName = name; }
    int getHeadId() const { return m_headId; }
    int getUserLv() const { return m_userLevel; }
    bool isFriend() const { return m_bFriend; }
    engine::Dictionary* getFriendList() const { return m_pFriends.get(); }
    FriendModel* getFriendInfo(int position) const;
    // Arrays of dictionaries: "PosId", "GeneralId", "GeneralType", "Location"; "PosId", "EndTime",
    // "SendType", "NickName", "UserId". Null reads as none.
    engine::Array* getGeneralList() const { return m_pGenerals.get(); }
    void setGeneralList(engine::Array* list) { m_pGenerals = list; }
    engine::Array* getGiveInfo() const { return m_pGive.get(); }
    int getTalkGeneralId() const { return m_talkGeneralId; }
    // "GeneralType" of the talk general's entry; 0 when it has none.
    int getTalkGeneralType() const;
    void setTalkGeneral(int id) { m_talkGeneralId = id; }
    // "Location" of the general's entry; 0 when none.
    int getBuildIdByGeneralId(unsigned int generalId) const;
    bool haveBox() const { return m_bHaveBox; }
    void setHaveBox(bool have) { m_bHaveBox = have; }
    int getBoxShowTime() const { return m_boxShowTime; }
    void setBoxShowTime(int seconds) { m_boxShowTime = seconds; }
    bool getAwardFlag() const { return m_bAward; }
    int getGainFavor() const { return m_gainFavor; }
    int getGainMcoin() const { return m_gainMcoin; }
    int getFavor() const { return m_favor; }
    void setFavorAdd(int n) { m_favor = ReplyNumber::add(m_favor, n); }
    int getFlowerNum() const { return m_flowerNum; }
    void setFlowerNum(int n) { m_flowerNum = n; }
    int getMcoinNum() const { return m_mcoin; }
    void setMcoinAdd(int n) { m_mcoin = ReplyNumber::add(m_mcoin, n); }
    int getCanGiveCount() const { return m_canGive; }
    void setCanGiveCount(int n) { m_canGive = n; }
    engine::Array* getOneKeyInfo() const { return m_pOneKey.get(); }
    // The visited player's home level, which the buildings' pictures follow.
    int getJiangjunfuLevel() const { return m_jiangjunfuLevel; }
    void setJiangjunfuLevel(int level) { m_jiangjunfuLevel = level; }
    // Set while the visit scene shows this visit.
    bool getIsMyCity() const { return m_bVisiting; }
    void setIsMyCity(bool visiting) { m_bVisiting = visiting; }
    engine::Dictionary* getBuildListInfo() const { return m_pBuildings.get(); }
    engine::Dictionary* getGiveList() const { return m_pGiftBoxes.get(); }
    BuildingModel* getBuildInfoById(int id, bool giftBox) const;
    const std::vector<spacePos>& getBuyLand() const { return m_buyLand; }
    // Marks every friend offered as visited (after a one-key visit).
    void refreshOneKeyVisit();

private:
    engine::RefPtr<engine::Dictionary> m_pGiftBoxes;
    engine::RefPtr<engine::Dictionary> m_pBuildings;
    engine::RefPtr<engine::Dictionary> m_pFriends;
    engine::RefPtr<engine::Array> m_pGenerals;
    int m_userId = 0;
    std::string m_nickName;
    int m_headId = 1;
    int m_userLevel = 0;
    bool m_bFriend = false;
    int m_gainFavor = 0;
    int m_gainMcoin = 0;
    int m_favor = 0;
    int m_flowerNum = 0;
    int m_mcoin = 0;
    bool m_bHaveBox = false;
    int m_talkGeneralId = 0;
    std::vector<spacePos> m_buyLand;
    bool m_bAward = false;
    int m_boxShowTime = 0;
    bool m_bVisiting = false;
    int m_canGive = 0;
    engine::RefPtr<engine::Array> m_pOneKey;
    engine::RefPtr<engine::Array> m_pGive;
    int m_jiangjunfuLevel = 1;
};
