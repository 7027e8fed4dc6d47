// The sector and footprint tests of PointCalculate.
#include "battle/rules/PointCalculate.h"

#include "engine/Director.h"

#include <cmath>

// Each point is centre plus or minus an offset, so the centre itself is never among the eight
// unless w and h are both 0.
const std::vector<engine::Point>& PointCalculate::getDia8Point(const engine::Point& centre, int w, int h) {
    const float cx = centre.x;
    const float cy = centre.y;
    // The halving is done on whole numbers before the cast: w = 43 gives 21, not 21.5.
    const float hw = static_cast<float>(w / 2);
    const float hh = static_cast<float>(h / 2);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    m_points8 = {
        engine::Point(cx - fw, cy),      engine::Point(cx - hw, cy + hh), engine::Point(cx, cy + fh),
        engine::Point(cx + hw, cy + hh), engine::Point(cx + fw, cy),      engine::Point(cx + hw, cy - hh),
        engine::Point(cx, cy - fh),      engine::Point(cx - hw, cy - hh),
    };
    return m_points8;
}

bool PointCalculate::angelInHitSector(float angle, float dirAngle, float halfWidth) {
    if (std::isnan(angle) || std::isnan(dirAngle) || std::isnan(halfWidth)) return false;
    // The fold makes turns of 360 vanish: -45 against 315 differ by 360, which leaves 0, and -170
    // against 170 differ by 340, which folds to 20.
    float difference = std::fmod(std::fabs(angle - dirAngle), 360.0f);
    if (difference > 180.0f) difference = 360.0f - difference;
    // A negative halfWidth matches nothing, and 180 or more matches every angle.
    return difference <= halfWidth;
}

bool PointCalculate::pointInHitSector(const engine::Point& point, const engine::Point& centre, float radius,
                                      float dirAngle, float halfWidth) const {
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    // Comparing squares avoids a root but loses the sign of radius, so a negative one is refused
    // separately.
    if (dx * dx + dy * dy > radius * radius || radius < 0) return false;
    // The centre has no direction from itself, so it is answered before ppAngle is asked.
    if (dx == 0 && dy == 0) return true;
    return angelInHitSector(ppAngle(point, centre), dirAngle, halfWidth);
}

bool PointCalculate::pointInDir(const engine::Point& point, const engine::Point& centre, float radius,
                                int direction, float halfWidth) const {
    if (direction < 1 || direction > 8) return false;
    // Facing 3 becomes 90 and facing 8 becomes 315, where ppAngle says -45; angelInHitSector
    // treats the two as equal.
    return pointInHitSector(point, centre, radius, 45.0f * static_cast<float>(direction - 1), halfWidth);
}

const std::vector<engine::Point>&
PointCalculate::get8Point(const engine::Point& origin, const engine::Size& tiles, float tileW, float tileH) {
    const float u = tiles.width / 2;
    const float v = tiles.height / 2;
    // (u, v) tile offsets from the centre, in getDia8Point's order.
    const float corners[8][2] = {{-u, v}, {0, v}, {u, v}, {u, 0}, {u, -v}, {0, -v}, {-u, -v}, {-u, 0}};
    for (std::size_t i = 0; i < 8; ++i) {
        const float a = corners[i][0];
        const float b = corners[i][1];
        // For 2 x 2 tiles of 86 x 60, u and v are 1: offset (-1, 1) lands at (-86, 0), the left
        // corner, and (1, 1) at (0, 60), the top.
        m_points8[i] = engine::Point(origin.x + (a - b) * tileW / 2, origin.y + (a + b) * tileH / 2);
    }
    return m_points8;
}

namespace {
float contentScale() {
    const float factor = engine::Director::sharedDirector()->getContentScaleFactor();
    // A factor of 0 or less counts as 1, so the footprint cannot shrink to a single point.
    return factor > 0 ? factor : 1;
}

bool within(const engine::Point& a, const engine::Point& b, float distance) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return distance >= 0 && dx * dx + dy * dy <= distance * distance;
}
} // namespace

bool PointCalculate::checkInAttack(const engine::Point& attacker, float range, float dirAngle,
                                   float halfWidth, const engine::Point& origin, const engine::Size& tiles,
                                   float tileW, float tileH) {
    // Only the tile size is scaled; origin, attacker and range are used as given.
    const float scale = contentScale();
    // This walks the shared buffer, not a copy, so nothing called in the loop may refill it.
    for (const engine::Point& p : get8Point(origin, tiles, tileW * scale, tileH * scale)) {
        if (!within(p, attacker, range)) continue;
        // A NaN dirAngle stands for "no sector": being in range is then enough.
        if (std::isnan(dirAngle) || pointInHitSector(p, attacker, range, dirAngle, halfWidth)) return true;
    }
    return false;
}

bool PointCalculate::checkAttack(const engine::Point& attacker, float range, const engine::Point& origin,
                                 const engine::Size& tiles, float tileW, float tileH) {
    // No sector: any direction.
    return checkInAttack(attacker, range, std::nanf(""), 0, origin, tiles, tileW, tileH);
}

bool PointCalculate::checkSingleFt(const engine::Point& origin, const engine::Size& tiles, float tileW,
                                   float tileH, const engine::Point& point, float distance) {
    // The roles are turned round: point acts as the attacker and distance as its range.
    return checkAttack(point, distance, origin, tiles, tileW, tileH);
}

bool PointCalculate::checkSingleArmy(const engine::Point& army, float tileW, float tileH,
                                     const engine::Point& point, float distance) {
    return checkAttack(point, distance, army, engine::Size(1, 1), tileW, tileH);
}

bool PointCalculate::pointHitSector(const engine::Point& point, const engine::Point& centre, float radius,
                                    float startAngle, float endAngle) const {
    if (!within(point, centre, radius)) return false;
    if (point.x == centre.x && point.y == centre.y) return true;
    // Both angles are measured counter-clockwise from startAngle. From 170 to -170 the width is
    // -340, made 20; a point at -175 gives 15 and is inside, one at 160 gives 350 and is outside.
    float width = std::fmod(endAngle - startAngle, 360.0f);
    if (width < 0) width += 360.0f;
    float from = std::fmod(ppAngle(point, centre) - startAngle, 360.0f);
    if (from < 0) from += 360.0f;
    return from <= width;
}
