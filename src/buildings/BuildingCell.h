// BuildingCell: a row of the building information list ("buildingCell"): the building's list logo
// (tag 1) fitted once to the frame's width (tag 0), a count (tag 2) and the name "buildName" + type
// (tag 3). A reload keeps the first logo's scale. BuildingSoilderCell is the same row for a soldier.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class BuildingCell : public engine::Layer {
public:
    static BuildingCell* create(int buildingType, const std::string& count);

    void setLable(const std::string& count);
    virtual void updataLogo(int type);

    engine::Sprite* getLogo() const { return m_pLogo; }
    engine::LabelTTF* getCountLabel() const { return m_pCount; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    int getType() const { return m_type; }

protected:
    bool initRow(const char* layout, int type, const std::string& count, int nameSize);
    virtual std::string logoFile(int type) const;
    virtual std::string nameKey(int type, bool reload) const;

    engine::Sprite* m_pLogo = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Node* m_pRoot = nullptr;
    int m_type = 0;
};
