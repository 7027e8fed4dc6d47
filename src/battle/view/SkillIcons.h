// SkillIcons: an army's row of status icons ("Icon%d.png" of "effectTextTip.plist"), one sprite per
// status id, tagged with the id and reused. At most five show; an id listed twice shows once; the n-th
// icon placed stands at x = (n - 1) x its width. The same list again leaves the row as it stands.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

class SkillIcons : public engine::Node {
public:
    static constexpr int kMaxShown = 5;

    static SkillIcons* create();
    void updateWithList(const std::vector<int>& ids);
    // The ids shown now, in the order placed.
    const std::vector<int>& getShown() const { return m_shown; }

private:
    std::vector<int> m_shown;
    std::vector<int> m_lastIds; // the list the row was last placed from
    bool m_placed = false;
};
