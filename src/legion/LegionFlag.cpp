/*
 * Makes badge nodes, puts them into a page list and shows which one is chosen. addBadges creates
 * them with ids from 1, initialization lays each out unselected with its picture, and selectOnly
 * later moves the selection by calling setSelect on them. The caller's vector and the list refer
 * to the same nodes.
 */
#include "legion/LegionFlag.h"

#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "widgets/XListView.h"

#include <string>

LegionFlag* LegionFlag::create(int id) {
    return engine::create<LegionFlag>(&LegionFlag::initialization, id);
}

void LegionFlag::addBadges(XListView* list, int count, std::vector<engine::RefPtr<LegionFlag>>& flags) {
    if (!list) return;
    for (int id = 1; id <= count; ++id) {
        engine::RefPtr<LegionFlag> flag(create(id));
        if (!flag) continue;
        flags.push_back(flag);
        list->addPage(flag.get(), -1);
    }
}

// All are cleared before one is set, so choosing the selected badge again gives it a new effect,
// not a second one.
void LegionFlag::selectOnly(const std::vector<engine::RefPtr<LegionFlag>>& flags, int index) {
    for (const auto& flag : flags)
        flag->setSelect(false);
    if (index >= 0 && index < static_cast<int>(flags.size()))
        flags[static_cast<std::size_t>(index)]->setSelect(true);
}

LegionFlag::~LegionFlag() {
    if (m_pEffect && m_pEffect->getParent()) m_pEffect->removeFromParentAndCleanup(true);
}

bool LegionFlag::initialization(int id) {
    if (!engine::Layer::init()) return false;
    // Set before setIcon, which builds the frame name from it.
    m_id = id;
    buildLayout(
        this, {"LegionFlag",
               "LegionFlag.ccbi",
               {node(m_pSelected, "1"), node(m_pNormal, "2"), node(m_pBadge, "3"), node(m_pBadgeBox, "4")}});
    setSelect(false);
    setIcon();
    return true;
}

void LegionFlag::setIcon() {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath("legionInfo.plist");
    if (!path || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path) ||
        !m_pBadge)
        return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
        "badge" + std::to_string(m_id) + ".png");
    if (!frame) return;
    // The frame goes in before fitWidth, so that the fit uses this picture's size and not the
    // layout's.
    m_pBadge->setDisplayFrame(frame);
    m_pBadge->setAnchorPoint(engine::Point(0, 0));
    if (!m_pBadgeBox) return;
    fitWidth(m_pBadge, m_pBadgeBox);
    m_pBadge->setPosition(m_pBadgeBox->getPosition());
}

void LegionFlag::setSelect(bool on) {
    if (m_pSelected) m_pSelected->setVisible(on);
    if (m_pNormal) m_pNormal->setVisible(!on);
    // m_pEffect holds its own reference, so the effect can still exist without a parent, hence the
    // test. Dropping the old one first keeps at most one effect on the badge.
    if (m_pEffect && m_pEffect->getParent()) m_pEffect->removeFromParentAndCleanup(true);
    m_pEffect = nullptr;
    if (!on) return;
    engine::Sprite* effect = Singleton<ParticleController>::instance()->createCellSelectedEffect();
    if (!effect) return;
    const engine::Point at = m_pSelected ? m_pSelected->getPosition() : engine::Point();
    if (engine::Application::getTargetPlatform() == 5) {
        effect->setScale(1.02f);
        // With the selected frame at (10, 10) this gives (6, 6) and the other branch (4, 5);
        // without that node the offsets count from (0, 0).
        effect->setPosition(engine::Point(at.x - 4, at.y - 4));
    } else {
        effect->setScale(1.29f);
        effect->setPosition(engine::Point(at.x - 6, at.y - 5));
    }
    effect->setAnchorPoint(engine::Point(0, 0));
    addChild(effect);
    m_pEffect = effect;
}
