// UserSkillCfg: one row of the skill introduction table "config/city/skill_intro.plist", with its name
// and description from the language table.
#pragma once

#include "engine/Dictionary.h"

#include <string>

class UserSkillCfg : public engine::Object {
public:
    static UserSkillCfg* create(const engine::Dictionary* row, const std::string& key);
    bool initCfg(const engine::Dictionary* row, const std::string& key);

    int getskillChance() const { return m_chance; }
    std::string getskillDesc() const { return m_desc; }
    std::string getskillIcon() const { return m_icon; }
    std::string getskillName() const { return m_name; }
    int getskillType() const { return m_type; }
    std::string getSkillId() const { return m_id; }

private:
    int m_chance = 0;
    std::string m_desc;
    std::string m_icon;
    std::string m_name;
    int m_type = 0;
    std::string m_id;
};
