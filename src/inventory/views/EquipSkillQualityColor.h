// EquipSkillQualityColor: the quality colour of the equipment panels' property and material labels, in
// one place: a quality from 1 to the form's highest gives the label the default face at the form's
// nominal size in the colour id 1000 + quality; the shared form (1 to 6, size 16) also redraws the
// label at once. Any other quality changes nothing but that redraw. The forms of the pages that differ
// are named here. Also the one way these panels give a label a look (style). Main thread only.
#pragma once

#include "ui/PanelLayout.h"

namespace engine {
class LabelTTF;
} // namespace engine

class EquipSkillQualityColor {
public:
    struct Form {
        int size;
        int highest;
        bool refresh;
    };
    static constexpr Form kShared{16, 6, true};
    // Decomposition materials and forging materials: 1 to 5 at size 14, no redraw.
    static constexpr Form kMaterial{14, 5, false};
    // The forge window's re-roll page: 1 to 5 at size 16, no redraw.
    static constexpr Form kForgeReroll{16, 5, false};

    static void apply(engine::LabelTTF* label, int quality, const Form& form = kShared);
    static void style(engine::LabelTTF* label, LabelLook look);
};
