// AssistDescribe: the assist rules tip ("assistTip.ccbi"): four lines of rules in the tip's small size.
// It takes every touch at the top priority while it is up, and goes when the touch ends.
// Main thread only.
#pragma once

#include "widgets/BaseButton.h"

#include <array>

namespace engine {
class LabelTTF;
}

class AssistDescribe : public BaseButton {
public:
    // The argument is not used.
    static AssistDescribe* create(int unused);
    bool initDescribe(int unused);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getLine(int index) const;

private:
    std::array<engine::LabelTTF*, 4> m_lines{};
};
