/*
 * Builds a skill tip once, then fills it from a record in updateNameDesc. Icon and quality frame
 * go through SkillCell's static helpers, so a change there alters the tip as well as the cell.
 */
#include "generals/SkillDescribe.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "generals/SkillCell.h"
#include "generals/SkillcfgInfo.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"

using namespace engine;

SkillDescribe* SkillDescribe::create(int) {
    return engine::create<SkillDescribe>(&SkillDescribe::initTip);
}

bool SkillDescribe::initTip() {
    if (!Layer::init()) return false;
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    frames->addSpriteFramesWithFile(paths->getIconsFile());
    frames->addSpriteFramesWithFile(paths->getPListFilePath("legionInfo.plist"));
    buildLayout(this, {"SkillDescribe",
                       "skilldes1.ccbi",
                       {node(m_pFrame, "0"), node(m_pIcon, "1"), label(m_pName, "2", nullptr, {18, 32}),
                        label(m_pDesc, "3", nullptr, {15, 28}), node(m_pIconBox, "10")}});
    // Read before updateNameDesc first swaps the frame, so that the quality frames keep the
    // layout's size.
    if (m_pFrame) m_frameSize = m_pFrame->getPreferredSize();
    return true;
}

void SkillDescribe::updateNameDesc(SkillcfgInfo* info, const std::string& idText) {
    if (!info) return;
    if (m_pName) m_pName->setString(info->getSkillName().c_str());
    if (m_pDesc) m_pDesc->setString(info->getSkillDesc().c_str());
    SkillCell::showIcon(m_pIcon, m_pIconBox, info->getIconPath());
    // The quality follows idText, not the record's own id, so the caller must pass the id that
    // belongs to info; "1203" looks up skill 1203.
    SkillCell::showQuality(m_pFrame, m_frameSize, m_pName, String(idText).intValue());
}
