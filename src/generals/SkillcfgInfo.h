// SkillcfgInfo: one skill (or internal-affairs entry) as the skill cells and tips show it: name,
// description, icon picture, id text and general type. Empty strings and 0 in a new record.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class SkillcfgInfo : public engine::Object {
public:
    static SkillcfgInfo* create();
    SkillcfgInfo() = default;
    // A record made from a dictionary it does not read: empty as the plain one.
    explicit SkillcfgInfo(engine::Dictionary*) {}

    int getGeneralType() const { return m_generalType; }
    void settGeneralType(int type) { m_generalType = type; }
    std::string getSkillName() const { return m_skillName; }
    void setSkillName(const std::string& name) { m_skillName = name; }
    std::string getSkillDesc() const { return m_skillDesc; }
    void setSkillDesc(const std::string& desc) { m_skillDesc = desc; }
    std::string getIconPath() const { return m_iconPath; }
    void setIconPath(const std::string& path) { m_iconPath = path; }
    std::string getSkillOrInterId() const { return m_skillOrInterId; }
    void setSkillOrInterId(const std::string& id) { m_skillOrInterId = id; }
    // The leading integer of the id text: the skill's id in the skill table.
    int skillId() const;

private:
    int m_generalType = 0;
    std::string m_skillName;
    std::string m_skillDesc;
    std::string m_iconPath;
    std::string m_skillOrInterId;
};
