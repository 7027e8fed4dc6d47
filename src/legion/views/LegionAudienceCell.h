// LegionAudienceCell: one welfare card of a legion ("LegionAudienceCell.ccbi"): the icon
// "buffer<kind>.png" and the text of "legionbuffer1" (kind 1) or "legionbuffer3" (any other kind, its
// icon smaller) followed by the value as a whole percentage, cut, not rounded (0.155: 15%). The hall
// shows two; the join window shows a looked-at legion's. Main thread only.
#pragma once

#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class LegionAudienceCell : public BaseButton {
public:
    static LegionAudienceCell* create();
    bool initView();
    void setRewardInfo(int kind, float value);
    // The text of a buff of kind at value (0.05: 5%).
    static std::string rewardText(int kind, float value);
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    const std::string& getIconFrame() const { return m_iconFrame; }

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    std::string m_iconFrame;
};
