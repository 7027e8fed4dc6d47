#include "config/BastionPointsCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

std::optional<std::vector<engine::Point>> BastionPointsCfg::getBastionPointsByType(int group, int path) {
    engine::RefPtr<engine::Dictionary> file = TableFile::readRelativeHeld("config/battle/pve_coord.plist");
    engine::Dictionary* paths = TableRow::child(file, group);
    if (!paths) return std::nullopt;
    std::vector<engine::Point> points;
    points.reserve(64);
    if (auto* list = dynamic_cast<engine::Array*>(TableRow(paths).object(TableRow::key(path)))) {
        for (engine::Object* o : *list) {
            TableRow p(o);
            if (p)
                points.emplace_back(static_cast<float>(p.integer("x")), static_cast<float>(p.integer("y")));
        }
    }
    return points;
}
