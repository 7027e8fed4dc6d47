// BastionPointsCfg: point paths of a fortress, "config/battle/pve_coord.plist" (group, then path), read
// afresh on every call.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <optional>
#include <vector>

class BastionPointsCfg : public engine::Object {
public:
    virtual bool init() { return true; }
    // The points ("x", "y") of a path; none when the group is missing, empty when the path is.
    static std::optional<std::vector<engine::Point>> getBastionPointsByType(int group, int path);
};
