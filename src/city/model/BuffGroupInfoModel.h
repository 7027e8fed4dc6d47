// BuffGroupInfoModel: one display group of buffs ("BuffSort"; group 1 is the altar blessing), its
// child groups by source ("ViaId"), which it owns. Main thread only.
#pragma once

#include "city/model/ChildBuffGroupInfoModel.h"

#include <map>
#include <memory>

class BuffGroupInfoModel final {
public:
    using ChildMap = std::map<int, std::unique_ptr<ChildBuffGroupInfoModel>>;

    virtual int getGroup_Id() const { return m_groupId; }
    virtual void setGroup_Id(int id) { m_groupId = id; }
    virtual ~BuffGroupInfoModel() = default;

    // Files the record into the child group of viaId, made when there is none.
    void addChildGroup(int viaId, std::unique_ptr<BuffInfoModel> record);
    // Removes and destroys the child group filed under its via id.
    void delChildGroup(ChildBuffGroupInfoModel* child);
    ChildMap& getChildBuffGroupInfoModel_Map() { return m_childMap; }
    const ChildMap& getChildBuffGroupInfoModel_Map() const { return m_childMap; }

private:
    int m_groupId = -1;
    ChildMap m_childMap;
};
