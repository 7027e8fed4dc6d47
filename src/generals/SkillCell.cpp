/*
 * Draws one skill by binding the layout's nodes once and then refilling them from a record.
 * updateNameIcon can run again for another skill; the two static helpers keep no state, so
 * SkillDescribe draws its icon and frame through them too.
 */
#include "generals/SkillCell.h"

#include "config/SkillCfg.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/SkillcfgInfo.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

SkillCell* SkillCell::create(int) {
    return engine::create<SkillCell>(&SkillCell::initCell);
}

bool SkillCell::initCell() {
    if (!Layer::init()) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    buildLayout(this, {"SkillCell",
                       "skillcell.ccbi",
                       {node(m_pFrame, "0"), node(m_pIcon, "1"), label(m_pName, "2", nullptr, {15, 28}),
                        node(m_pIconBox, "3")}});
    // Keeps the layout's own frame size, since a quality frame set later is drawn to this size.
    if (m_pFrame) m_frameSize = m_pFrame->getPreferredSize();
    return true;
}

void SkillCell::showIcon(Sprite* icon, const Node* box, const std::string& file) {
    // A missing icon node, an empty path or a failed load returns before fitWidth, so the scale
    // stays as it was.
    if (!icon || file.empty() || !icon->initWithFile(file)) return;
    fitWidth(icon, box);
}

void SkillCell::showQuality(Scale9Sprite* frame, const Size& size, LabelTTF* name, int skillId) {
    const int quality = Singleton<SkillCfg>::instance()->getSkillQuality(skillId);
    const std::string frameName = PathManager::getPropQualityUnselected(quality);
    reframe(frame, frameName, size);
    if (name) style()->setColor(name, style()->getQualityDefColor(quality));
}

void SkillCell::updateNameIcon(SkillcfgInfo* info) {
    if (!info) return;
    if (m_pName) m_pName->setString(info->getSkillName().c_str());
    showIcon(m_pIcon, m_pIconBox, info->getIconPath());
    // The quality is looked up by the number parsed out of the record's id text.
    showQuality(m_pFrame, m_frameSize, m_pName, info->skillId());
}
