#include "battle/view/SkillIcons.h"

#include "battle/view/BattleFrames.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"

#include <algorithm>

namespace {
// A row draws nothing of its own (its icons are children): an empty one is skipped by the visit.
[[maybe_unused]] const bool kSkillIconsDrawless = (engine::Node::declareDrawless(typeid(SkillIcons)), true);
} // namespace

using namespace engine;

SkillIcons* SkillIcons::create() {
    return engine::create<SkillIcons>();
}

void SkillIcons::updateWithList(const std::vector<int>& ids) {
    // The army's buffs give the same list frame after frame: the row stands as it is.
    if (m_placed && ids == m_lastIds) return;
    m_placed = true;
    m_lastIds = ids;
    BattleFrames::loadSheet(Singleton<PathManager>::instance()->getBattleFile("effectTextTip.plist"));
    if (getChildren())
        for (Object* child : *getChildren())
            static_cast<Node*>(child)->setVisible(false);
    m_shown.clear();
    for (int id : ids) {
        if (static_cast<int>(m_shown.size()) >= kMaxShown) break;
        if (std::find(m_shown.begin(), m_shown.end(), id) != m_shown.end()) continue;
        auto* icon = dynamic_cast<Sprite*>(getChildByTag(id));
        if (!icon) {
            icon = BattleFrames::spriteOfFrame(BattleFrames::format("Icon%d.png", id));
            addChild(icon, 0, id);
        }
        const float n = static_cast<float>(m_shown.size());
        icon->setPosition(Point((n - 1) * icon->getContentSize().width, 0));
        icon->setVisible(true);
        m_shown.push_back(id);
    }
}
