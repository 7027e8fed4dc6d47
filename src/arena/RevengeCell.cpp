/*
 * Builds one foe row from its layout and fills it from a RevengeModel. Content and highlight are
 * set by separate calls, so a list that reuses a row has to make both.
 */
#include "arena/RevengeCell.h"

#include "engine/Create.h"
#include "engine/LabelProtocol.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "legion/model/RevengeModel.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"

#include <string>

RevengeCell* RevengeCell::create(int index) {
    return engine::create<RevengeCell>(&RevengeCell::initView, index);
}

bool RevengeCell::initView(int) {
    if (!BaseButton::init()) return false;
    m_pRoot =
        buildLayout(this, {"RevengeCell",
                           "revengeCell.ccbi",
                           {node(m_pBg, "0"), node(m_pHeadSprite, "1"), node(m_pIconNode, "2"),
                            label(m_pLevel, "3", nullptr, {16, 41}), label(m_pName, "4", nullptr, {16, 28}),
                            node(m_pVIP, "5"), node(m_pFight, "6")}});
    if (!m_pRoot) return false;
    if (m_pLevel) m_pLevel->setVisible(false);
    // A new row starts dark until its list says otherwise.
    setIsSelected(false);
    return true;
}

void RevengeCell::updateFoe(RevengeModel* foe, int) {
    if (!foe) return;
    if (m_pName) m_pName->setString(foe->getNickName().c_str());
    // This node and the power node are declared as plain nodes, so the cast finds out whether the
    // layout put a label there. A missing node or one of another kind gives null and is skipped.
    if (auto* level = dynamic_cast<engine::LabelProtocol*>(m_pVIP))
        level->setString(std::to_string(foe->getUserLevel()).c_str());
    if (auto* power = dynamic_cast<engine::LabelProtocol*>(m_pFight))
        power->setString(std::to_string(foe->getPower()).c_str());
    // The existing sprite is reloaded in place. The fit follows a successful load, since another
    // picture may have another size.
    if (m_pHeadSprite && m_pHeadSprite->initWithFile(ResourcePath::resourcePath(
                             "logo/player/playerLogo_" + std::to_string(foe->getUserIcon()) + ".jpg"))) {
        fitWidth(m_pHeadSprite, m_pIconNode);
    }
}

void RevengeCell::setIsSelected(bool selected) {
    if (m_pBg) m_pBg->setVisible(selected);
}
