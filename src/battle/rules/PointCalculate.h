// PointCalculate: the battle's angle and point helpers: the angle and 8-way facing of a vector, and
// points on a circle. DIRECTION: 1 right, then counter-clockwise in 45-degree steps (3 up, 5 left, 7 down).
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"

#include <vector>

class PointCalculate : public Singleton<PointCalculate> {
public:
    // √2749, the length of the battlefield's diagonal step (43, 30).
    static float axisLength();

    // Degrees (-180..180) of the vector from b to a.
    float ppAngle(const engine::Point& a, const engine::Point& b) const;
    // The facing of the vector from b to a; 1 for an angle in no interval (NaN).
    int ppDirection(const engine::Point& a, const engine::Point& b) const;
    std::vector<engine::Point> getRoundPoints(int n, int radius, const engine::Point& centre) const;

    // Sector and footprint tests no battle rule uses.
    // The diamond of half-width w and half-height h around centre: left, upper-left edge, top, upper-right
    // edge, right, lower-right edge, bottom, lower-left edge (the edge points at w / 2 and h / 2, whole
    // numbers towards zero). The same buffer is filled and handed back by every call.
    const std::vector<engine::Point>& getDia8Point(const engine::Point& centre, int w, int h);
    // Whether angle lies within halfWidth degrees of dirAngle either way (the difference folded into
    // 0..180, so -170 and 170 are 20 apart); edges included.
    static bool angelInHitSector(float angle, float dirAngle, float halfWidth);
    // Whether point lies within radius of centre (edge included) and within halfWidth degrees of
    // dirAngle as seen from centre (ppAngle's degrees). The centre itself lies in every sector.
    bool pointInHitSector(const engine::Point& point, const engine::Point& centre, float radius,
                          float dirAngle, float halfWidth) const;
    // The same around a facing (1..8, DIRECTION); false for a facing outside 1..8.
    bool pointInDir(const engine::Point& point, const engine::Point& centre, float radius, int direction,
                    float halfWidth) const;

    // The eight points around a footprint of tiles.width x tiles.height tiles (1 x 3, 3 x 1 or square) of
    // an isometric map, centred on origin: tile (u, v) from the centre stands at
    // ((u - v) * tileW / 2, (u + v) * tileH / 2); in getDia8Point's order (left corner, the edge midpoint
    // towards the top corner, top, ..., the edge midpoint towards the left corner). The buffer again.
    const std::vector<engine::Point>& get8Point(const engine::Point& origin, const engine::Size& tiles,
                                                float tileW, float tileH);
    // Whether any of a footprint's eight points, its offsets scaled by the screen's content scale
    // factor, lies within distance of point (edge included).
    bool checkSingleFt(const engine::Point& origin, const engine::Size& tiles, float tileW, float tileH,
                       const engine::Point& point, float distance);
    // The same for an army, which stands on one tile.
    bool checkSingleArmy(const engine::Point& army, float tileW, float tileH, const engine::Point& point,
                         float distance);
    // Whether an attacker at attacker reaches the footprint within range.
    bool checkAttack(const engine::Point& attacker, float range, const engine::Point& origin,
                     const engine::Size& tiles, float tileW, float tileH);
    // The same, the point reached also within halfWidth degrees of dirAngle as seen from the attacker.
    bool checkInAttack(const engine::Point& attacker, float range, float dirAngle, float halfWidth,
                       const engine::Point& origin, const engine::Size& tiles, float tileW, float tileH);
    // Whether point lies within radius of centre and inside the sector from startAngle counter-clockwise
    // to endAngle (degrees, ppAngle's; a sector may cross 180).
    bool pointHitSector(const engine::Point& point, const engine::Point& centre, float radius,
                        float startAngle, float endAngle) const;
    engine::Point getStartPoint() const { return engine::Point(0, 0); }
    engine::Point getTargetPoint() const { return engine::Point(0, 0); }

private:
    std::vector<engine::Point> m_points8 = std::vector<engine::Point>(8);
};
