// LegionAudienceCell: one legion buff: the icon "buffer<kind>.png" and the text of "legionbuffer1"
// (kind 1) or "legionbuffer3" (any other kind) followed by the value as a whole percentage. Main
// thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class LegionAudienceCell : public engine::Layer {
public:
    static LegionAudienceCell* create();
    bool init() override;
    void setRewardInfo(int kind, float value);
    // The text of a buff of kind at value (0.05: 5%).
    static std::string rewardText(int kind, float value);
    engine::LabelTTF* getLabel() const { return m_pLabel; }

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
};
