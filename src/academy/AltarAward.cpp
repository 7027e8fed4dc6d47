/*
 * Builds one award slot from a layout chosen by kind and switches its backgrounds between lit and
 * unlit. create() runs initView(), which binds the nodes through the setters and then puts the
 * award picture on. The lit state is not stored apart: isLit() reads it from the lit background's
 * visibility.
 */
#include "academy/AltarAward.h"

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"

using namespace engine;

AltarAward* AltarAward::create(int index, int kind) {
    return engine::create<AltarAward>(&AltarAward::initView, index, kind);
}

bool AltarAward::loadSheet() {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(kSheet);
    return path && SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}

bool AltarAward::initView(int index, int kind) {
    if (!Layer::init()) return false;
    m_index = index;
    const bool sky = kind == 1;
    m_pRoot = buildLayout(
        this, {"AltarAward",
               sky ? "altaraward.ccbi" : "groundaward.ccbi",
               {node(this, &AltarAward::setNormalbg, "1"), node(this, &AltarAward::setr_unseletedbg, "2"),
                node(this, &AltarAward::setr_Seletedbg, "3"), node(this, &AltarAward::setAwardSprite, "4")}});
    if (!m_pRoot) return false;
    if (m_pAward) m_pAward->setScale(0.9f);
    setScale(1.3f);
    // A sheet that does not load is no failure: the slot is still made and keeps the layout's own
    // picture.
    if (loadSheet() && m_pAward) {
        // Index counts from 0, picture names from 1: index 0 of kind 1 takes "altar_1.png", index
        // 4 of another kind "ground_5.png".
        const std::string name = (sky ? "altar_" : "ground_") + std::to_string(index + 1) + ".png";
        showFrame(m_pAward, name);
    }
    return true;
}

void AltarAward::updateLightbg(bool lit) {
    if (m_pNormalbg) m_pNormalbg->setVisible(false);
    if (m_pLit) m_pLit->setVisible(lit);
    if (m_pUnlit) m_pUnlit->setVisible(!lit);
}

void AltarAward::seletedLightbg(bool flag) {
    if (flag) updateLightbg(false);
}

bool AltarAward::isLit() const {
    return m_pLit && m_pLit->isVisible();
}
