/*
 * Lays out a skill row once and refills it from a skill record on each update, choosing the source
 * and the place of the description by the skill's type.
 */
#include "recruit/UserSkillCell.h"

#include "config/UserSkillCfg.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "resources/LanguageManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"

#include <cstdlib>

using namespace engine;

UserSkillCell* UserSkillCell::create(int index) {
    return engine::create<UserSkillCell>(&UserSkillCell::initView, index);
}

bool UserSkillCell::initView(int) {
    if (!Layer::init()) return false;
    if (!buildLayout(this, {"UserSkillCell",
                            "UserSkillCell.ccbi",
                            {node(m_pIcon, "1"), label(m_pName, "2", nullptr, {16, 28}),
                             label(m_pDesc, "4", nullptr, {16, 28}), node(m_pIconRef, "3")}}))
        return false;
    // The layout's own x is the base for each update. Adding 25 to the current x instead would
    // move a refilled row further each time: 100, 125, 150.
    if (m_pDesc) m_descX = m_pDesc->getPositionX();
    return true;
}

void UserSkillCell::UpdateSkill(UserSkillCfg* row) {
    if (!row) return;
    if (m_pName) m_pName->setString(row->getskillName().c_str());
    if (m_pDesc) {
        const bool unique = row->getskillType() == 1;
        // The id is text in the record; atoi gives 0 when it does not begin with a number.
        const std::string desc = unique ? texts()->getskillInDescByType(std::atoi(row->getSkillId().c_str()))
                                        : row->getskillDesc();
        m_pDesc->setString(desc.c_str());
        m_pDesc->setPositionX(m_descX + (unique ? 25 : 0));
    }
    if (m_pIcon) {
        showPicture(m_pIcon, ResourcePath::resourcePath("skill/skill_" + row->getskillIcon() + ".jpg"));
        // The fit comes after the picture is set, because it must scale the new picture to the
        // reference node's width.
        fitWidth(m_pIcon, m_pIconRef);
    }
}
