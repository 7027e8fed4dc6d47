// RoleRotation: the role portrait carousel of role creation. It draws nothing itself: it works on the
// nodes of the role-creation layout, whose root it is given (container tag 0 with the five portrait
// slots, tags 1 to 5; root tag 2 is a placeholder whose top bounds the front portrait's height).
//
// Role i sits in slot (i - front) mod 5: slot 0 is the front (opacity 255, the front scale), slots 1
// and 4 beside it (180, 0.6), slots 2 and 3 behind (100, 0.4). Each portrait carries its title picture
// and a box with the role's name and talent; those of the front role alone are shown. A turn moves,
// scales and fades every portrait into its new slot in 0.3 s, then plays sound 24 and switches the
// target's touch back on. The front scale makes the front portrait fill the window above root tag 2
// less 20 points. No state of its own about the front role: the caller passes it each time.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <array>
#include <cstdint>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine

class RoleRotation : public engine::Layer {
public:
    static constexpr int kRoleCount = 5;
    static constexpr int kFrontZ = 100;
    static constexpr int kTurnSound = 24;

    // Null when the root holds no container with the five portraits.
    static RoleRotation* create(engine::Node* root, engine::Layer* target);
    RoleRotation();

    void ChangTo(int index, bool first);
    // End of a turn; the front role in an engine integer.
    void finish(engine::Object* index);

    engine::Sprite* getPortrait(int role) const { return m_portraits[role]; }
    engine::Sprite* getTitle(int role) const { return m_titles[role]; }
    engine::Scale9Sprite* getBox(int role) const { return m_boxes[role]; }
    engine::LabelTTF* getNameLabel(int role) const { return m_names[role]; }
    engine::LabelTTF* getTalentLabel(int role) const { return m_talents[role]; }
    const engine::Point& getSlotPosition(int slot) const { return m_slotPositions[slot]; }
    float getSlotScale(int slot) const { return m_slotScales[slot]; }
    uint8_t getSlotOpacity(int slot) const { return m_slotOpacities[slot]; }

private:
    bool initRole();
    void initNameByIcon(int role);
    void initDesc(int role);
    // The four nodes that show only on the front role.
    std::array<engine::Node*, 4> frontNodes(int role) const;

    std::array<engine::Sprite*, kRoleCount> m_portraits{};
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pContainer = nullptr;
    std::array<engine::Point, kRoleCount> m_slotPositions{};
    std::array<uint8_t, kRoleCount> m_slotOpacities{255, 180, 100, 100, 180};
    std::array<float, kRoleCount> m_slotScales{1.0f, 0.6f, 0.4f, 0.4f, 0.6f};
    std::array<engine::Sprite*, kRoleCount> m_titles{};
    std::array<engine::Scale9Sprite*, kRoleCount> m_boxes{};
    std::array<engine::LabelTTF*, kRoleCount> m_names{};
    std::array<engine::LabelTTF*, kRoleCount> m_talents{};
    float m_moveDuration = 0.3f;
    engine::WeakPtr<engine::Layer> m_pTarget;
    bool m_bBuilt = false;
};
