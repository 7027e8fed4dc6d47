#include "battle/view/BattleResManage.h"

#include "config/SkillCfg.h"
#include "config/SkillSpecialEffCfg.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"

#include <cstdio>

namespace {

const char* const kFixedSheets[] = {
    "1024_768/battle/attackEffect/addBloodEff.plist", "1024_768/battle/attackEffect/banyue1.plist",
    "1024_768/battle/attackEffect/banyue2.plist",     "1024_768/battle/attackEffect/banyue3.plist",
    "1024_768/battle/attackEffect/handEff1.plist",    "1024_768/battle/attackEffect/handEff2.plist",
    "1024_768/battle/attackEffect/handEff3.plist",    "1024_768/battle/attackEffect/handEff4.plist",
    "1024_768/battle/attackEffect/handEff5.plist",    "1024_768/battle/attackEffect/jianxue.plist",
    "1024_768/battle/attackEffect/jizhongxue.plist",  "1024_768/battle/attackEffect/shitou.plist",
    "1024_768/battle/attackEffect/shizi1.plist",      "1024_768/battle/attackEffect/shizi2.plist",
    "1024_768/battle/attackEffect/shizi3.plist",      "1024_768/battle/attackEffect/skillNameEff.plist",
    "1024_768/battle/attackEffect/zuoShao.plist",     "1024_768/battle/attackEffect/jianEff.plist",
    "1024_768/battle/battleResultBg.plist",           "1024_768/skin1024_768/mainUI_Quan.plist",
    "1024_768/battle/jueji/juejiQiangxi.plist",       "1024_768/battle/jueji/juejiTieBi.plist",
    "1024_768/battle/jueji/caoChuan.plist",
};

std::string formatted(const char* format, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

bool BattleResManage::isPlainName(const std::string& name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::string BattleResManage::generalSheetOf(const std::string& modelId) {
    if (!isPlainName(modelId)) return std::string();
    return "1024_768/battle/army/general/" + modelId + "_ALL.plist";
}

void BattleResManage::preloadBattleResource(engine::Dictionary* setup) {
    m_vecResQueue.clear();
    for (const char* sheet : kFixedSheets)
        m_vecResQueue.emplace_back(sheet);
    engine::Dictionary* body =
        setup ? dynamic_cast<engine::Dictionary*>(setup->objectForKey("body")) : nullptr;
    engine::Dictionary* armies =
        body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("armyInfo")) : nullptr;
    if (armies) {
        std::size_t queued = 0;
        for (engine::DictElement* entry : *armies) {
            if (queued == kMaxArmies) {
                engine::log("BattleResManage: more than %zu armies, the rest load with the battle",
                            kMaxArmies);
                break;
            }
            if (auto* army = dynamic_cast<engine::Dictionary*>(entry->getObject())) {
                queueArmy(army);
                ++queued;
            }
        }
    }
    m_nLoadIndex = 0;
}

void BattleResManage::queueArmy(engine::Dictionary* army) {
    m_vecResQueue.push_back(formatted("1024_768/battle/army/soldier/B_%03d_ALL.plist",
                                      army->valueForKey("soldierType")->intValue()));
    const std::string sheet = generalSheetOf(army->valueForKey("ModelId")->getCString());
    if (!sheet.empty())
        m_vecResQueue.push_back(sheet);
    else
        engine::log("BattleResManage: an army's model id is not a plain name; no general sheet");
    int skillId = army->valueForKey("SkillId")->intValue();
    if (skillId > 0) {
        int special = SkillCfg::instance()->getSpeciallyEffectId(skillId);
        int cartoon = SkillSpecialEffCfg::instance()->getSpecialEffInof(special).cartoon;
        m_vecResQueue.push_back(formatted("1024_768/battle/attackEffect/J_%03d_T.plist", cartoon));
    }
}

bool BattleResManage::loadBattleResource() {
    if (m_nLoadIndex >= 0 && static_cast<std::size_t>(m_nLoadIndex) < m_vecResQueue.size()) {
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
        engine::Texture2D::PVRImagesHavePremultipliedAlpha(true);
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            m_vecResQueue[static_cast<std::size_t>(m_nLoadIndex)]);
        ++m_nLoadIndex;
        engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
        return false;
    }
    m_vecResQueue.clear();
    return m_nAsyncCount <= 0;
}

void BattleResManage::releaseBattleResource() {
    m_vecResQueue.clear();
    m_nLoadIndex = 0;
}
