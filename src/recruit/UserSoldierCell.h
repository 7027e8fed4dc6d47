// UserSoldierCell: a row of the soldier list ("UserSoldierCell.ccbi"): head, name, life, attack,
// defence, speed and the level icon; its background shows while selected. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

class SoldierBase;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class UserSoldierCell : public engine::Layer {
public:
    static UserSoldierCell* create(int index);
    void UpdateSoldierBase(SoldierBase* record);
    void setIsSelected(bool selected);
    bool isSelected() const;
    engine::LabelTTF* getName() const { return m_pName; }
    engine::Sprite* getLevelIcon() const { return m_pLevel; }
    int getShownType() const { return m_type; }
    const std::string& getLevelFrame() const { return m_levelFrame; }

private:
    bool initView(int index);

    int m_type = 0;
    std::string m_levelFrame;
    engine::Node* m_pBg = nullptr;
    engine::Sprite* m_pHead = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pValues[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Node* m_pHeadRef = nullptr;
    engine::Sprite* m_pLevel = nullptr;
};
