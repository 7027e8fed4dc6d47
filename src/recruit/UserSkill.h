// UserSkill: the list of the skills of one skill type (1 unique, 3 specialist) from the skill table;
// a page of the skill tab panels (views 323 and 553).
//
// So far the page itself and its type; the rows join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class UserSkill : public BaseView {
public:
    // The building hub's two-page skill list (types 1 and 3).
    static constexpr int kViewId = 323;
    // The general details' exclusive-skill page beside the specialist skills.
    static constexpr int kGeneralSkillsViewId = 553;

    explicit UserSkill(int type);
    static UserSkill* create(int type);

    // The two-page tab panels: types 1 and 3 as view 323; the specialist skills as view 553.
    static void openSkillTabs();
    static void openGeneralSkills();

    int getType() const { return m_type; }
    // Loads the rows on the first call; later calls change nothing.
    void refresh(engine::Object* sender = nullptr);

private:
    int m_type;
};
