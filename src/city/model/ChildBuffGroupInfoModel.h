// ChildBuffGroupInfoModel: the buffs of one display group that share one source ("ViaId").
//
// Owns its records, keyed 0, 1, 2 ... in order of arrival. A buff id occurs at most once: a later
// record of the same buff id takes over the earlier one's key and place, and the earlier one is
// destroyed. Main thread only.
#pragma once

#include "city/model/BuffInfoModel.h"

#include <map>
#include <memory>

class ChildBuffGroupInfoModel final {
public:
    using RecordMap = std::map<int, std::unique_ptr<BuffInfoModel>>;

    virtual int getGroup_Id() const { return m_groupId; }
    virtual void setGroup_Id(int id) { m_groupId = id; }
    virtual int getViaId_Type() const { return m_viaIdType; }
    virtual void setViaId_Type(int viaId) { m_viaIdType = viaId; }
    virtual ~ChildBuffGroupInfoModel() = default;

    // Files the record (taking it over), writes its key and makes this group its parent.
    void add_BuffInfoModel(std::unique_ptr<BuffInfoModel> record);
    // The first record in key order with that buff id, or null.
    BuffInfoModel* checkBuffInfoModelById(int buffId) const;
    // Removes and destroys the record filed under the record's key.
    void delete_BuffIndoModel(BuffInfoModel* record);
    bool checkMyself_Is_DiTanGroup() const { return m_groupId == 1; }
    RecordMap& getBuffInfoModel_Map() { return m_buffInfoModel_Map; }
    const RecordMap& getBuffInfoModel_Map() const { return m_buffInfoModel_Map; }

private:
    int m_groupId = -1;
    int m_viaIdType = -1;
    RecordMap m_buffInfoModel_Map;
};
