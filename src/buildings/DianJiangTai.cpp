/*
 * Puts one general's figure on a numbered city platform, with two looping effects for a general of
 * the best quality. The effect sprites and their loops are built once, hidden, at creation;
 * showing or hiding a general then switches them on or off. The held general type decides whether
 * a call changes anything, and each change ends in a report of the general id to the city map.
 * Sprites are held weakly because the node tree owns them, while the loops are held strongly so
 * that they can be run again after a stop.
 */
#include "buildings/DianJiangTai.h"

#include "buildings/BlinkMark.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/CityPort.h"
#include "engine/Animate.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"

namespace {
constexpr float kGeneralScale = 0.55f;
constexpr float kEffectScale = 0.5f;
const engine::Point kGeneralAt(3, 38);

engine::Action* loopOf(const char* stem) {
    return engine::RepeatForever::create(engine::Animate::create(BlinkMark::framesOf(stem, 1, 12, 0.1f)));
}
} // namespace

DianJiangTai* DianJiangTai::create(BuildType type, int number, bool open) {
    return engine::create<DianJiangTai>(&DianJiangTai::initDianJiangTai, type, number, open);
}

DianJiangTai::~DianJiangTai() = default;

bool DianJiangTai::initDianJiangTai(BuildType type, int number, bool open) {
    // Set before the base class initialises, so the number is already in place during
    // initBuilding.
    m_number = number;
    if (!initBuilding(type, open)) return false;
    initBestEff();
    return true;
}

// Does nothing once the glow sprite exists, so a second call adds no duplicates.
void DianJiangTai::initBestEff() {
    if (m_pEffect) return;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("bestGeneralEff.plist"));
    float y = 0;
    // Both effects sit 40 per cent of the picture's scaled height above its position: at y 10 with
    // height 100 they go to y 50. Without a picture they stay at 0.
    if (engine::Sprite* picture = getPicture())
        y = picture->getPositionY() + 0.4f * picture->boundingBox().size.height;
    struct Pair {
        const char* first;
        const char* stem;
        int z;
        engine::WeakPtr<engine::Sprite>& sprite;
        engine::RefPtr<engine::Action>& loop;
    };
    Pair pairs[] = {
        {"bestGeneralEff_1.png", "bestGeneralEff_", kEffectZ, m_pEffect, m_pEffectLoop},
        {"bestGeneralEffLizi_1.png", "bestGeneralEffLizi_", kParticleZ, m_pParticle, m_pParticleLoop}};
    for (Pair& p : pairs) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(p.first);
        // A missing first frame leaves both the sprite and the loop of this pair null, and
        // showBestEff then skips the pair.
        if (!sprite) continue;
        sprite->setScale(kEffectScale);
        sprite->setVisible(false);
        sprite->setPositionY(y);
        addChild(sprite, p.z);
        p.sprite = sprite;
        p.loop = loopOf(p.stem);
    }
}

void DianJiangTai::showBestEff(bool show) {
    for (auto [sprite, loop] : {std::pair{m_pEffect.get(), m_pEffectLoop.get()},
                                std::pair{m_pParticle.get(), m_pParticleLoop.get()}}) {
        if (!sprite || !loop) continue;
        // The same action object is run each time, so it must be off the sprite before runAction
        // gets it again; stopping also makes the loop start afresh.
        sprite->stopAllActions();
        sprite->setVisible(show);
        if (show) sprite->runAction(loop);
    }
}

void DianJiangTai::recordOnMap(int generalId) {
    m_generalId = generalId;
    // The map this platform stands on; before it is placed, the running city's.
    cityPort().setPlatformGeneral(this, m_number, generalId);
}

void DianJiangTai::showGeneral(int generalType, int generalId, bool show) {
    // A type of 0 or less with show set falls through both branches and changes nothing.
    if (show && generalType > 0 && generalType != m_generalType) {
        // Taken before the picture is loaded, so a failed load still counts as a held general that
        // the hide branch can clear.
        m_generalType = generalType;
        const std::string file = Singleton<PathManager>::instance()->getGeneralWholeImageName(generalType);
        engine::Sprite* picture = m_pGeneral.get();
        if (picture) {
            // An existing sprite is refilled in place and keeps its position and z order. If that
            // fails it is removed, so the former general's figure doesn't stay under the new type.
            if (file.empty() || !picture->initWithFile(file)) {
                removeChild(picture, true);
                picture = nullptr;
            }
        } else if (!file.empty()) {
            picture = engine::Sprite::create(file);
            if (picture) {
                picture->setPosition(kGeneralAt);
                addChild(picture, kGeneralZ);
            }
        }
        if (picture)
            picture->setScale(kGeneralScale);
        else
            engine::log("DianJiangTai: no figure for general type %d", generalType);
        m_pGeneral = picture;
        GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
        // A type without a table row counts as not best, which also turns off effects left from
        // the general before.
        showBestEff(row && row->getQuality() == kBestQuality);
        recordOnMap(generalId);
        return;
    }
    if (!show && m_generalType > 0) {
        showBestEff(false);
        if (engine::Sprite* picture = m_pGeneral.get()) removeChild(picture, true);
        m_pGeneral = nullptr;
        recordOnMap(0);
        // Cleared last: while the map is told of id 0, haveGeneral still answers true.
        m_generalType = 0;
    }
}
