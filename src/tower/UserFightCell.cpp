/*
 * Shows one opponent: initView binds the layout's nodes with the selection hidden, and setInfo
 * then fills them from a SnatchInfo. Selection and marker are kept only as the visibility of their
 * nodes, which isSelected and isMarked read back.
 */
#include "tower/UserFightCell.h"

#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"
#include "tower/model/SnatchInfo.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"

UserFightCell* UserFightCell::create(int index) {
    return engine::create<UserFightCell>(&UserFightCell::initView, index);
}

bool UserFightCell::initView(int index) {
    if (!Layer::init()) return false;
    m_index = index;
    if (!buildLayout(this, {"UserFightCell",
                            "UserfightCell.ccbi",
                            {node(m_pSelected, "0"), node(m_pPortrait, "2"), node(m_pFrame, "3"),
                             label(m_pLevel, "4", nullptr, {15, 41}), label(m_pName, "5", nullptr, {15, 26}),
                             node(m_pMarker, "6"), node(m_pPower, "7")}}))
        return false;
    removeEffects();
    return true;
}

// A null info leaves the cell as it was. Each node is checked on its own, so one that is not bound
// skips just its own part.
void UserFightCell::setInfo(SnatchInfo* info) {
    if (!info) return;
    if (m_pPortrait) {
        showPicture(m_pPortrait, Singleton<PathManager>::instance()->getPlayerIconFile(info->getUserIcon()));
        // Fitted after the picture is set, since the scale depends on the width of the picture now
        // shown.
        fitWidth(m_pPortrait, m_pFrame);
    }
    if (m_pLevel) m_pLevel->setString(std::to_string(info->getUserLevel()).c_str());
    if (m_pPower) m_pPower->setString(std::to_string(info->getPower()).c_str());
    if (m_pName) m_pName->setString(info->getNickName().c_str());
    // Only the value 1 hides the marker; 0 or 2, for example, shows it.
    if (m_pMarker) m_pMarker->setVisible(info->getFighting() != 1);
}

void UserFightCell::SelectedEffect() {
    if (m_pSelected) m_pSelected->setVisible(true);
}

void UserFightCell::removeEffects() {
    if (m_pSelected) m_pSelected->setVisible(false);
}

bool UserFightCell::isSelected() const {
    return m_pSelected && m_pSelected->isVisible();
}

bool UserFightCell::isMarked() const {
    return m_pMarker && m_pMarker->isVisible();
}
