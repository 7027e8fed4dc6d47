// The loaders no battle road calls: a skill's effect sheet, the advance sheets with one frame kept each,
// and the pending count of asynchronous texture loads.
#include "battle/view/BattleResManage.h"

#include "config/SkillCfg.h"
#include "config/SkillSpecialEffCfg.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "resources/PathManager.h"

#include <cstdio>

namespace {
std::string attackEff(const std::string& name) {
    return Singleton<PathManager>::instance()->getBattleAttackEff(name);
}

// The second number is for patterns that use two; printf formatting ignores a surplus argument, so
// "handEff%d.plist" works with the default. Text beyond 63 characters is cut.
std::string printed(const char* format, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The advance sheets under the battle folder, each with the frame kept from it.
const struct {
    const char* sheet;
    // Used as a look-up key in the frame cache, so the spelling must match the sheet's own entry.
    const char* frame;
} kAdvanceSheets[] = {
    {"attackEffect/skillNameEff.plist", "sLiziEff1.png"},
    {"attackEffect/zuoShao.plist", "zuoshao_1.png"},
    {"attackEffect/addBloodEff.plist", "andBloodEff1.png"},
    {"attackEffect/jianxue.plist", "jianxue_1.png"},
    {"attackEffect/jizhongxue.plist", "jizhong_1.png"},
    {"jueji/TrapEffect_J_105.plist", "J_105_T_01.png"},
    {"jueji/TrapEffect_J_106.plist", "J_106_T_01.png"},
    {"skillEffectEffect.plist", "giddy_01.png"},
    {"effectTextTip.plist", "Icon1.png"},
};
} // namespace

// Looks the frame up by name in the shared cache, so its sheet must have been added first. On
// failure the array is left as it was.
bool BattleResManage::keepFrame(const std::string& frame) {
    engine::SpriteFrame* kept = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    if (!kept) {
        engine::log("BattleResManage: no frame %s to keep", frame.c_str());
        return false;
    }
    // After releaseAll the kept frames start again in a new array.
    if (!m_pKeepArray) m_pKeepArray = engine::Array::create();
    m_pKeepArray->addObject(kept);
    return true;
}

// Cartoon 7 loads J_007_T.plist and keeps J_007_T_01.png. A missing frame is just logged, as the
// result of keepFrame is not used.
void BattleResManage::loadSkillEff(int skillId) {
    engine::log("加载技能资源 ＝＝＝ %d", skillId);
    if (skillId < 1) return;
    const int special = SkillCfg::instance()->getSpeciallyEffectId(skillId);
    const int cartoon = SkillSpecialEffCfg::instance()->getSpecialEffInof(special).cartoon;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        attackEff(printed("J_%03d_T.plist", cartoon)));
    keepFrame(printed("J_%03d_T_%02d.png", cartoon, 1));
}

void BattleResManage::loadAdvanceRes() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 1; i <= 5; ++i)
        frames->addSpriteFramesWithFile(attackEff(printed("handEff%d.plist", i)));
    // Results are ignored, so a row whose frame is missing doesn't stop the rows after it.
    for (const auto& row : kAdvanceSheets)
        loadResByName(row.sheet, row.frame);
}

bool BattleResManage::loadResByName(const std::string& sheet, const std::string& frame) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getBattleFile(sheet));
    return keepFrame(frame);
}

void BattleResManage::addImageAsync(const std::string& file) {
    // Counted before the request, because the callback may arrive during the call when the texture
    // is already cached. Counting afterwards would leave the count at 1 and loadBattleResource
    // would go on answering false.
    ++m_nAsyncCount;
    engine::TextureCache::sharedTextureCache()->addImageAsync(
        file, this, callfuncO_selector(BattleResManage::onLoadImageFinish));
}

void BattleResManage::onLoadImageFinish(engine::Object*) {
    // The floor at zero keeps an extra callback from cancelling out a later request that is still
    // pending.
    if (m_nAsyncCount > 0) --m_nAsyncCount;
}
