// ButtonSkin: the pictures and touch priority of a picture button, named once here so that panels name a
// skin rather than its frame names. Frames are of the sheet "skin1024_768/" + sheet; an empty selected or
// disabled picture is the normal one. The priority is relative to the topmost panel's menu priority.
#pragma once

struct ButtonSkin {
    const char* normal;
    const char* selected;
    const char* disabled;
    const char* sheet;
    int priority;
};

namespace ButtonSkins {
// The dialogs' confirm and cancel buttons.
inline constexpr ButtonSkin kConfirm{"tipsurebtn.png", "tipsurebtnOver.png", "tipsurebtn.png",
                                     "component.plist", -25};
inline constexpr ButtonSkin kCancel{"tipconcalbtn.png", "tipconcalbtnOver.png", "tipconcalbtn.png",
                                    "component.plist", -25};
} // namespace ButtonSkins
