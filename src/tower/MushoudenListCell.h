// MushoudenListCell: one team instance in the instance list ("MushoudenListCell.ccbi", members bound by
// name): the boss's picture and name in its quality's colour, the instance's name, "(left/per day)",
// dimmed while locked, and the selection frame with its animation ("GeneralsSelectedEffect_1.png" to
// "_24.png" of "GeneralSelectedEffect.plist", 0.08 s a frame, for ever; from its first frame at each
// selection).
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/RepeatForever.h"

#include <string>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine

class MushoudenListCell : public engine::Layer {
public:
    static MushoudenListCell* create();
    bool init() override;
    void setSelected(bool selected);
    void setBoss(int generalType);
    void setFBName(const std::string& name);
    void setTimesCount(int left, int perDay);
    void setEnabled(bool enabled);

    bool isSelected() const { return m_selected; }
    engine::LabelTTF* getTimesLabel() const { return labelTimesCount; }
    engine::LabelTTF* getBossName() const { return labelBossName; }
    engine::Sprite* getBoss() const { return spriteBoss; }
    // The selection animation's sprite and action; null when the sheet is missing.
    engine::Sprite* getEffect() const { return m_pEffect; }
    engine::RepeatForever* getEffectAction() const { return m_pEffectAction.get(); }
    // The boss picture's centre in world space; (0, 0) without one on the stage.
    engine::Point getCenterPos() const;

private:
    void buildEffect();

    engine::Node* scale9Unselected = nullptr;
    engine::Node* scale9Selected = nullptr;
    engine::Sprite* spriteBoss = nullptr;
    engine::LabelTTF* labelBossName = nullptr;
    engine::LabelTTF* labelFBName = nullptr;
    engine::LabelTTF* labelTimesCount = nullptr;
    engine::Node* spriteBoosSize = nullptr;
    engine::Sprite* m_pEffect = nullptr;
    engine::RefPtr<engine::RepeatForever> m_pEffectAction;
    bool m_selected = false;
};
