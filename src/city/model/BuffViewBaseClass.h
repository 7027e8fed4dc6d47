// BuffViewBaseClass: what the buff manager, the buff list panel and its blocks share: the buff tree
// (groups by group id, owned) and the two redraw calls the manager's tick makes on an open panel.
//
// Only the manager fills its tree; the panel and its blocks read the manager's. Main thread only.
#pragma once

#include "city/model/BuffGroupInfoModel.h"

#include <map>
#include <memory>

class BuffViewBaseClass {
public:
    using GroupMap = std::map<int, std::unique_ptr<BuffGroupInfoModel>>;
    // Child groups keyed 0, 1, 2 ... in ascending group id, then ascending via id; not owned.
    using ChildList = std::map<int, ChildBuffGroupInfoModel*>;

    virtual ~BuffViewBaseClass() = default;

    virtual void setMgr(BuffViewBaseClass*) {}
    virtual GroupMap& getBuffGroupInfoModel_Map() { return m_groupMap; }
    virtual ChildList getTotalChildBuffGroup_Map();
    virtual void refreshView() {}
    virtual void updatePartDataView() {}

    // The child group (groupId, viaId) of this tree, or null; adds nothing.
    ChildBuffGroupInfoModel* findChildGroup(int groupId, int viaId);

protected:
    GroupMap m_groupMap;
};
