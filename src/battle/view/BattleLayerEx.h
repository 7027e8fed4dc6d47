// BattleLayerEx: the layer a battle scene places its army and defence-building views on. Each insert
// makes the view for a record, places it and adds it with the one-argument add, so the view keeps its
// own z-order and tag; the view comes back without an extra reference (null when it cannot be made).
// An army view stands at scale 0.8; the others keep the scale their views give themselves.
// Main thread only.
#pragma once

#include "engine/Layer.h"

class ArmyModel;
class ArmyView;
class BossInfo;
class DefenseModel;
class DefenseView;
class MemberInfo;

class BattleLayerEx : public engine::Layer {
public:
    static constexpr float kArmyScale = 0.8f;

    static BattleLayerEx* create();

    ArmyView* insertArmy(ArmyModel* model);
    ArmyView* insertMember(MemberInfo* member);
    ArmyView* insertBoss(BossInfo* boss);
    DefenseView* insertDefense(DefenseModel* model);
};
