// VisitsModel: the visited friend's city: who it is, its generals and gift boxes (the same dictionary
// keys as the own city's lists), the talking general, the visit's treasure box and the flower count.
//
// So far the record the visited city's map reads, filled by the visit road as it joins. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Object.h"

#include <string>

class VisitsModel : public engine::Object {
public:
    int getUserId() const { return m_userId; }
    void setUserId(int id) { m_userId = id; }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(const std::string& name) { m_nickName = name; }
    bool haveBox() const { return m_bHaveBox; }
    void setHaveBox(bool have) { m_bHaveBox = have; }
    int getBoxShowTime() const { return m_boxShowTime; }
    void setBoxShowTime(int seconds) { m_boxShowTime = seconds; }
    // Arrays of dictionaries: "PosId", "GeneralId", "GeneralType"; "PosId", "EndTime", "SendType",
    // "NickName", "UserId". Null reads as none.
    engine::Array* getGeneralList() const { return m_pGenerals.get(); }
    void setGeneralList(engine::Array* list) { m_pGenerals = list; }
    engine::Array* getGiveInfo() const { return m_pGive.get(); }
    void setGiveInfo(engine::Array* list) { m_pGive = list; }
    int getTalkGeneralId() const { return m_talkGeneralId; }
    int getTalkGeneralType() const { return m_talkGeneralType; }
    void setTalkGeneral(int id, int type) {
        m_talkGeneralId = id;
        m_talkGeneralType = type;
    }
    // The visited player's lord's-mansion level, which the buildings' pictures follow.
    int getJiangjunfuLevel() const { return m_jiangjunfuLevel; }
    void setJiangjunfuLevel(int level) { m_jiangjunfuLevel = level; }
    int getFlowerNum() const { return m_flowerNum; }
    void setFlowerNum(int n) { m_flowerNum = n; }

private:
    int m_jiangjunfuLevel = 1;
    int m_userId = 0;
    std::string m_nickName;
    bool m_bHaveBox = false;
    int m_boxShowTime = 0;
    engine::RefPtr<engine::Array> m_pGenerals;
    engine::RefPtr<engine::Array> m_pGive;
    int m_talkGeneralId = 0;
    int m_talkGeneralType = 0;
    int m_flowerNum = 0;
};
