/*
 * Shows an upgraded skill for a short time. The constructor does nearly all the work: it builds
 * the layout, fills it for the skill id, starts two timers and plays a sound. One timer turns the
 * light; the other adds up the time shown and takes the panel down.
 */
#include "generals/SkillUpAnimation.h"

#include "config/SkillCfg.h"
#include "core/MusicController.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/GeneralsViewIds.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr float kShownSeconds = 2;
constexpr int kSound = 77;
} // namespace

SkillUpAnimation::SkillUpAnimation(int skillId) : m_skillId(skillId) {
    BaseView::init();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    setPanelTouch(PanelTouchMode::ModalCloseOnTap, -100);
    build({"SkillUpAnimation",
           "UpgradeAnimation.ccbi",
           {node(m_pLight, "1"), label(m_pName, "2", nullptr, {16, 28}), node(m_pFrame, "3"),
            node(m_pIcon, "4"), label(m_pHeading, "5/1", "EffectUp", {16, 41}),
            label(m_pDescription, "5/2", nullptr, {16, 26}), node(m_pFrameWidth, "6"),
            node(m_pIconWidth, "7")}});
    LanguageManager* language = texts();
    const int quality = Singleton<SkillCfg>::instance()->getSkillQuality(skillId);
    // The level is the last two digits of the id: skill 1203 reads as its name and "+3".
    if (m_pName) {
        // The name and the level as the details show them ("+" and the level).
        m_pName->setString(
            (language->getSkillNameByType(skillId) + "+" + std::to_string(skillId % 100)).c_str());
        SystemStyle* look = style();
        look->setColor(m_pName, look->getQualityDefColor(quality));
    }
    if (m_pDescription)
        m_pDescription->setString(language->getSkillDescribeByType(skillId, 0, 0, "").c_str());
    if (m_pFrame) {
        // The picture goes in before the width is fitted, as the scale depends on the picture's
        // own width.
        showFrame(m_pFrame, PathManager::getPropQualityUnselected(quality));
        fitWidth(m_pFrame, m_pFrameWidth);
    }
    if (m_pIcon) {
        showPicture(m_pIcon, Singleton<PathManager>::instance()->getSkillIconUrl(skillId));
        fitWidth(m_pIcon, m_pIconWidth);
    }
    schedule(schedule_selector(SkillUpAnimation::Rotation));
    schedule(schedule_selector(SkillUpAnimation::TimingClose), 1.0f);
    Singleton<MusicController>::instance()->playEffect(kSound);
}

SkillUpAnimation* SkillUpAnimation::show(int skillId) {
    return panels()->lay<SkillUpAnimation>(ViewIds::kSkillUp, {.first = skillId});
}

void SkillUpAnimation::Rotation(float) {
    // One step of angle per call, whatever the time passed, so the turning speed follows the frame
    // rate.
    ++m_turns;
    if (m_pLight) m_pLight->setRotation(static_cast<float>(m_turns));
}

void SkillUpAnimation::TimingClose(float dt) {
    // Adds up the time passed rather than counting calls: two calls of 1.0 second reach 2.0 and
    // close the panel.
    m_elapsed += dt;
    if (m_elapsed < kShownSeconds) return;
    unschedule(schedule_selector(SkillUpAnimation::Rotation));
    unschedule(schedule_selector(SkillUpAnimation::TimingClose));
    // Must stay last: it may drop the final reference and delete the panel, so no member may be
    // used after it.
    removeFromParentAndCleanup(true);
}

void SkillUpAnimation::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
