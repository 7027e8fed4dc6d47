// SWarModel: one battle of a chapter's choice screen: section, battle id and name, stars, attempts, where its
// icon stands and whether it is open. Declared with SelectSceneModel; no screen builds one. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>

class SWarModel : public engine::Object {
public:
    static SWarModel* create();

    int getSectionId() const { return m_sectionId; }
    void setSectionId(int v) { m_sectionId = v; }
    int getWarId() const { return m_warId; }
    void setWarId(int v) { m_warId = v; }
    const std::string& getWarName() const { return m_warName; }
    void setWarName(const std::string& v) { m_warName = v; }
    int getStar() const { return m_star; }
    void setStar(int v) { m_star = v; }
    int getCount() const { return m_count; }
    void setCount(int v) { m_count = v; }
    const engine::Point& getIconPoint() const { return m_iconPoint; }
    void setIconPoint(const engine::Point& v) { m_iconPoint = v; }
    int getFight() const { return m_fight; }
    void setFight(int v) { m_fight = v; }

private:
    int m_sectionId = 0;
    int m_warId = 0;
    std::string m_warName;
    int m_star = 0;
    int m_count = 0;
    engine::Point m_iconPoint;
    int m_fight = 0;
};
