/*
 * Starts arrows above the attacking army and picks a flight for each one from its sector, angle
 * and distance. shoot sends it straight or along one of four curved flights, and leaves the launch
 * to the play methods of the base. The arc fields are shared state: shoot changes them for sectors
 * 2 and 6 before it asks for a control point, and resetArc puts back 250 and 0.5.
 */
#include "battle/view/TowerEff.h"

#include "battle/rules/ArmyController.h"
#include "engine/Create.h"

namespace {
// Draws nothing of its own (what it shows are its children): skipped by the visit when they are too.
[[maybe_unused]] const bool kTowerEffDrawless = (engine::Node::declareDrawless(typeid(TowerEff)), true);
} // namespace

TowerEff::TowerEff() {
    m_offsets = {{-70, 30}, {-50, -40}, {-10, -10}, {-20, 40}, {60, 10},  {-50, 20}, {40, 10}, {0, 0},
                 {50, -30}, {10, -40},  {50, 50},   {70, 40},  {30, -20}, {60, 60},  {50, 20}};
    // Power 1 selects picture 1 in pictureNumber; from power 3 up the picture stays at 2.
    m_power = 1;
    m_flightTime = 0.7f;
}

TowerEff* TowerEff::create() {
    return engine::create<TowerEff>(&TowerEff::init);
}

engine::Point TowerEff::volleyOrigin() const {
    // Without a parameter or an attacker the start falls back to (0, 70).
    ArmyController* attacker = getParam() ? getParam()->m_pAttacker.get() : nullptr;
    const engine::Point base = attacker ? attacker->getWorldPos() : engine::Point();
    return {base.x, base.y + 70};
}

int TowerEff::sectorOf(int c) const {
    if (c >= 0 && c <= 39) return 1;
    if (c >= 40 && c <= 89) return 2;
    return ArrowEffect::sectorOf(c);
}

void TowerEff::shoot(int sector, int c, float d, const engine::Point& start, const engine::Point& landing,
                     float delay) {
    if (sector == 2) {
        m_arcHeight = 200;
        m_arcRatio = 0.3f;
    } else if (sector == 6) {
        m_arcHeight = 350;
        m_arcRatio = 0.5f;
    }
    const float straight = getTwoPointAngle(start, landing) - 90;
    // Up to a distance of 320 every sector flies straight. At 400, angle 45 in sector 2 is still
    // straight, while angle 60 takes the curve.
    if (d <= 320 || sector == 1 || sector == 4 || sector == 5 || sector == 8 ||
        (sector == 2 && c >= 40 && c <= 50)) {
        playArrow1(start, landing, straight, delay);
        return;
    }
    const engine::Point control = controlOf(start, landing);
    if (sector == 2) {
        playArrow(start, control, landing, getTwoPointAngle(start, control) - 90, straight,
                  getTwoPointAngle(control, landing) - 97, delay);
    } else if (sector == 3) {
        // A line angle of 150 turns the arrow from 20 to 90; the cast drops any fraction, so both
        // ends are whole degrees.
        const int k = static_cast<int>(getTwoPointAngle(start, landing) - 130);
        playArrow(start, landing, static_cast<float>(k), static_cast<float>(k + 70), delay);
    } else if (sector == 6) {
        playArrow(start, landing, getTwoPointAngle(start, control) - 90,
                  getTwoPointAngle(control, landing) - 90, delay);
    } else {
        // The turn runs the other way here: a line angle of 150 goes from 120 down to 0.
        const int k = static_cast<int>(getTwoPointAngle(start, landing) - 30);
        playArrow(start, landing, static_cast<float>(k), static_cast<float>(k - 120), delay);
    }
}
