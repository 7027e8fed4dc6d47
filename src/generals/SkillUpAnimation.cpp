#include "generals/SkillUpAnimation.h"

#include "core/MusicController.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/GeneralsViewIds.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"

using namespace engine;

namespace {
constexpr float kShownSeconds = 2;
constexpr int kSound = 77;
} // namespace

SkillUpAnimation::SkillUpAnimation(int skillId) : m_skillId(skillId) {
    BaseView::init();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    setPanelTouch(PanelTouchMode::ModalCloseOutside, -100);
    build(
        {"SkillUpAnimation",
         "UpgradeAnimation.ccbi",
         {node(m_pLight, "1"), label(m_pName, "2", nullptr, {16, 28}),
          label(m_pHeading, "5/1", "EffectUp", {16, 41}), label(m_pDescription, "5/2", nullptr, {16, 26})}});
    LanguageManager* language = texts();
    if (m_pName)
        m_pName->setString(
            (language->getSkillNameByType(skillId) + " +" + std::to_string(skillId % 100)).c_str());
    if (m_pDescription)
        m_pDescription->setString(language->getSkillDescribeByType(skillId, 0, 0, "").c_str());
    schedule(schedule_selector(SkillUpAnimation::Rotation));
    schedule(schedule_selector(SkillUpAnimation::TimingClose), 1.0f);
    Singleton<MusicController>::instance()->playEffect(kSound);
}

SkillUpAnimation* SkillUpAnimation::show(int skillId) {
    return panels()->lay<SkillUpAnimation>(ViewIds::kSkillUp, {.first = skillId});
}

void SkillUpAnimation::Rotation(float) {
    ++m_turns;
    if (m_pLight) m_pLight->setRotation(static_cast<float>(m_turns));
}

void SkillUpAnimation::TimingClose(float dt) {
    m_elapsed += dt;
    if (m_elapsed < kShownSeconds) return;
    unschedule(schedule_selector(SkillUpAnimation::Rotation));
    unschedule(schedule_selector(SkillUpAnimation::TimingClose));
    removeFromParentAndCleanup(true);
}
