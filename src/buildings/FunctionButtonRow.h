// FunctionButtonRow: the layout of a row of one to five function buttons in their holders and the frame
// behind them, shared by the city's function menus (the lord's quick menu, a building's menu).
//
// Rules:
// - Places from the holders' current places P0 to P4: 1 at P2; 2 at P2 -/+ 50 / content scale (47 on the
//   tablet); 3 at P1, P2, P3; 4 at (P1.x - 50, P0.y), (P2.x - 50), (P2.x + 50), (P3.x + 50) over the
//   content scale (50 r, 45 r, 45 r, 50 r on the tablet, r the relative scale); 5 where they are.
// - Phone frames: anchor (0.45, 0.5) at (panel width / 2, -35); below five buttons the width is the cell
//   width x 1.3 for one, the icons' distance x the count's factor otherwise (2 x distance - cell width /
//   1.8 for four), the layout's height, moved right by the count's offset. Tablet frames: the layout's
//   width less the whole cell width x the count's factor, moved right by that width x its shift factor.
// Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace engine {
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

class FunctionButtonRow {
public:
    static constexpr int kMaxButtons = 5;

    // What the frame takes for a count: the phone's factor and offset and which icons measure it, the
    // tablet's width and shift factors (none for five).
    struct Fit {
        float phoneScale;
        int phoneOffset;
        int firstIcon; // -1: none
        int lastIcon;
        float padWidthFactor;
        float padShiftFactor;
        bool padFits;
    };

    // The holders' places for count buttons (1 to 5); empty for any other count.
    static std::vector<engine::Point> placesFor(int count, const engine::Point (&places)[kMaxButtons],
                                                bool pad, float contentScale, float relativeScale);
    static Fit fitFor(int count);
    // The phone's frame for count buttons; first and last are icons measured in ancestor's space.
    static void fitPhoneFrame(engine::Scale9Sprite* frame, const engine::Size& layoutSize, float panelWidth,
                              int count, const Fit& fit, float cellWidth, engine::Sprite* first,
                              engine::Sprite* last, engine::Node* ancestor);
    static void fitPadFrame(engine::Scale9Sprite* frame, const engine::Size& layoutSize, float cellWidth,
                            float widthFactor, float shiftFactor);
};
