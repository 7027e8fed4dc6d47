// EmbattleTip: the formation's three-line help tip ("embattleMess1" to 3). It claims every touch above
// everything else (priority -65535, swallowing) and goes when a touch ends. Nothing in the game shows it.
// Main thread only.
#pragma once

#include "widgets/BaseButton.h"

#include <array>

namespace engine {
class LabelTTF;
}

class EmbattleTip : public BaseButton {
public:
    static constexpr int kPriority = -65535;

    static EmbattleTip* create();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::LabelTTF* getLine(int n) const;

private:
    bool initView();

    std::array<engine::LabelTTF*, 3> m_lines{};
};
