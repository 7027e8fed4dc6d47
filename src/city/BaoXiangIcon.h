// BaoXiangIcon: the main interface's animated treasure-box icon.
//
// So far the animated button and its start; what it shows and opens joins this same class.
// Main thread only.
#pragma once

#include "widgets/XAnimationButton.h"

class BaoXiangIcon : public XAnimationButton {
public:
    static BaoXiangIcon* create();
    // Starts the icon's looping animation.
    void initAnimation() { initAniSprite(); }
};
