// The result panel's pictures, loaded ahead one at a time.
#include "battle/scenes/BattleGlobal.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "ui/base/ResourcePath.h"

namespace {
// The pictures load in this order.
const char* const kEndPictures[] = {
    "battle/attackEffect/skillNameEff.png",
    "battle/attackEffect/zuoShao.png",
    "battle/attackEffect/addBloodEff.png",
    "battle/attackEffect/jianxue.png",
    "battle/attackEffect/jizhongxue.png",
    "battle/jueji/TrapEffect_J_105.png",
    "battle/jueji/TrapEffect_J_106.png",
    "battle/skillEffectEffect.png",
    "battle/effectTextTip.png",
    "skin1024_768/generalBattleReward.png",
};
} // namespace

// Resolves the paths, resets the index and starts the chain by calling the completion handler
// itself with null.
void BattleGlobal::loadBattleEndRes() {
    // A second chain beside a running one would load the same pictures twice over.
    if (m_endLoading) return;
    m_endPictures.clear();
    for (const char* picture : kEndPictures)
        m_endPictures.push_back(ResourcePath::getResourcePath(picture));
    m_nextEndPicture = 0;
    m_endLoading = true;
    addImageAsync(nullptr);
}

// Serves as both the first step and each picture's completion. Ten pictures make eleven calls: the
// last finds index 10 at the end of the list and clears m_endLoading, which allows a new chain.
void BattleGlobal::addImageAsync(engine::Object*) {
    engine::log("预加载结束面板的资源 m_Key == %zu", m_nextEndPicture);
    if (m_nextEndPicture >= m_endPictures.size()) {
        m_endLoading = false;
        return;
    }
    // The index moves on before the request, so a completion that arrives during the call asks for
    // the next picture, not this one again.
    const std::string& picture = m_endPictures[m_nextEndPicture++];
    engine::TextureCache::sharedTextureCache()->addImageAsync(
        picture, this, callfuncO_selector(BattleGlobal::addImageAsync));
}
