// UserSoldierCell: a row of the soldier list ("UserSoldierCell.ccbi"): head, name, life, attack,
// defence, speed and the level icon; its background shows while selected. The unit list's row
// (UserInstrumentCell) is the same row without speed. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/NodeProperty.h"

#include <string>

class SoldierBase;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class UserSoldierCell : public engine::Layer {
public:
    static UserSoldierCell* create(int index);
    virtual void UpdateSoldierBase(SoldierBase* record);
    void setIsSelected(bool selected);
    bool isSelected() const;
    VELMO_NODE_PROPERTY(engine::Node, bg, m_pBg)
    VELMO_NODE_PROPERTY(engine::Sprite, HeadSprite, m_pHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Hp, m_pValues[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, attack, m_pValues[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, defense, m_pValues[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, speed, m_pValues[3])
    VELMO_NODE_PROPERTY(engine::Node, spriteNode, m_pHeadRef)
    VELMO_NODE_PROPERTY(engine::Sprite, levelIcon, m_pLevel)
    int getShownType() const { return m_type; }
    const std::string& getLevelFrame() const { return m_levelFrame; }

protected:
    bool initView(int index);
    // The layout with its tags 0-8 (values: life, attack, defence and, when there are 4, speed).
    bool initLayout(const char* name, const char* file, int values);
    // The head picture scaled to the width of tag 7; the level icon's frame.
    void showHead(const std::string& path);
    void showLevelFrame(const std::string& frame);
    void showValues(const std::string* values, int count);

    int m_type = 0;
    std::string m_levelFrame;
    engine::Node* m_pBg = nullptr;
    engine::Sprite* m_pHead = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pValues[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Node* m_pHeadRef = nullptr;
    engine::Sprite* m_pLevel = nullptr;
};
