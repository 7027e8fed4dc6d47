// DefenseView: one defence building (a tower or a trap) on the battle layer: its picture by type and
// level and a label with its name and level. The tower's controller keeps it, takes its position as the
// tower's and reorders it every frame.
//
// Rules:
// - The layout "defense_view.ccbi" binds the picture (1), an effect hidden at set-up (2), an attack
//   effect (3), the name label (4), the fire point (5) and the HP node (6); a missing or wrong node leaves
//   its member empty (logged) and the view works on.
// - The picture is "<prefix>_<level>_2.png" from "defenseBuilding.plist": the prefix by building type
//   (201-205 and 301-305 give "B_019" to "B_028"), the level band 1-5 from the building level.
// - The name is the text of "soldiersName<type>" followed by " LV.<level>".
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

class DefenseModel;

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class DefenseView : public engine::Node {
public:
    static DefenseView* create();
    void initWithDefenseModel(DefenseModel* model);

    // The picture of a building type and level: "B_021_3_2.png"; "" for a type without a prefix.
    static std::string pictureOf(int type, int level);

    engine::Sprite* getSpriteTrap() const { return m_pSpriteTrap; }
    engine::Sprite* getSpriteEffect() const { return m_pSpriteEffect; }
    engine::Sprite* getSpriteAttackEffect() const { return m_pSpriteAttackEffect; }
    engine::LabelTTF* getLabelName() const { return m_pLabelName; }
    engine::Node* getNodeFirePos() const { return m_pNodeFirePos; }
    engine::Node* getNodeBlood() const { return m_pNodeBlood; }
    const std::string& getPictureName() const { return m_pictureName; }

private:
    engine::Sprite* m_pSpriteTrap = nullptr;
    engine::Sprite* m_pSpriteEffect = nullptr;
    engine::Sprite* m_pSpriteAttackEffect = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::Node* m_pNodeFirePos = nullptr;
    engine::Node* m_pNodeBlood = nullptr;
    std::string m_pictureName;
};
