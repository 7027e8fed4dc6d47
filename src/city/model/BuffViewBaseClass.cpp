/*
 * Walks the two-level buff tree, either to list its child groups or to find one of them. Both ways
 * go through the virtual map getter, so a subclass can supply another tree.
 */
#include "city/model/BuffViewBaseClass.h"

BuffViewBaseClass::ChildList BuffViewBaseClass::getTotalChildBuffGroup_Map() {
    ChildList list;
    for (const auto& [groupId, group] : getBuffGroupInfoModel_Map()) {
        if (!group) continue;
        // Group 1 with via ids 5 and 9 and group 2 with via id 3 give the keys 0, 1 and 2; null
        // entries use up no key.
        for (const auto& [viaId, child] : group->getChildBuffGroupInfoModel_Map())
            if (child) list[static_cast<int>(list.size())] = child.get();
    }
    return list;
}

ChildBuffGroupInfoModel* BuffViewBaseClass::findChildGroup(int groupId, int viaId) {
    GroupMap& groups = getBuffGroupInfoModel_Map();
    auto group = groups.find(groupId);
    if (group == groups.end() || !group->second) return nullptr;
    auto& children = group->second->getChildBuffGroupInfoModel_Map();
    auto child = children.find(viaId);
    return child == children.end() ? nullptr : child->second.get();
}
