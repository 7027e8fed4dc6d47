// BuffInfoModel: one buff of the player, as the server lists it under "BuffInfo".
//
// A plain record (not reference counted), owned by the child group it is filed in. Every integer
// starts at -1, the user text empty and the parent null; the buff sort field is never filled and
// stays -1. Main thread only.
#pragma once

#include <string>

class ChildBuffGroupInfoModel;

class BuffInfoModel final {
public:
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual const std::string& getBuffUser() const { return m_buffUser; }
    virtual void setBuffUser(const std::string& user) { m_buffUser = user; }
    virtual int getBuffId() const { return m_buffId; }
    virtual void setBuffId(int id) { m_buffId = id; }
    virtual int getBuffType() const { return m_buffType; }
    virtual void setBuffType(int type) { m_buffType = type; }
    virtual int getGroup_Id() const { return m_groupId; }
    virtual void setGroup_Id(int id) { m_groupId = id; }
    virtual int getRestTime() const { return m_restTime; }
    virtual void setRestTime(int seconds) { m_restTime = seconds; }
    virtual int getBuffSort() const { return m_buffSort; }
    virtual void setBuffSort(int sort) { m_buffSort = sort; }
    virtual int getViaId() const { return m_viaId; }
    virtual void setViaId(int id) { m_viaId = id; }
    virtual ChildBuffGroupInfoModel* getParentGroupPtr() const { return m_pParentGroup; }
    virtual void setParentGroupPtr(ChildBuffGroupInfoModel* parent) { m_pParentGroup = parent; }

private:
    int m_id = -1;
    std::string m_buffUser;
    int m_buffId = -1;
    int m_buffType = -1;
    int m_groupId = -1;
    int m_restTime = -1;
    int m_buffSort = -1;
    int m_viaId = -1;
    ChildBuffGroupInfoModel* m_pParentGroup = nullptr; // not owned
};
