#include "buildings/NewBuilding.h"

#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"

NewBuilding* NewBuilding::create(BuildType type, bool open) {
    return engine::create<NewBuilding>([&](NewBuilding* b) { return b->initBuilding(type, open); });
}

bool NewBuilding::initBuilding(BuildType type, bool open) {
    if (!engine::Node::init()) return false;
    m_type = type;
    m_bMainCity = open;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const std::string frame = pictureFrame();
    // Adding a sheet that is in the cache already costs a look-up; asking for the frame first would
    // report a miss for every building whose sheet is not loaded yet.
    frames->addSpriteFramesWithFile(pictureSheet());
    if (frames->spriteFrameByName(frame)) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
        picture->setAnchorPoint(engine::Point(0.5f, 0));
        addChild(picture, 0, kPictureTag);
    } else {
        engine::log("NewBuilding: no picture %s for type %d", frame.c_str(), type);
    }
    setBuildName(nullptr);
    return true;
}

std::string NewBuilding::pictureFrame() const {
    return Singleton<PathManager>::instance()->getBuildingFile(m_type, 1);
}

std::string NewBuilding::pictureSheet() const {
    return Singleton<PathManager>::instance()->getBuildPlistByLvAndType(m_type, 1);
}

engine::Sprite* NewBuilding::getPicture() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
}

engine::Rect NewBuilding::getBuildRect() const {
    engine::Sprite* picture = getPicture();
    return picture ? picture->boundingBox() : engine::Rect(0, 0, 0, 0);
}

bool NewBuilding::chackTouch(engine::Touch* touch) const {
    engine::Sprite* picture = getPicture();
    if (!picture || !touch) return false;
    const engine::Size size = picture->getContentSize();
    if (!(size.width >= 1 && size.height >= 1 && size.width <= 8192 && size.height <= 8192)) return false;
    const engine::Point p = picture->convertTouchToNodeSpace(touch);
    if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height) return false;
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return false;
    // The picture alone, unscaled, its bottom-left corner at the texture's origin; put back after.
    engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(picture->displayFrame());
    if (!copy) return false;
    copy->setAnchorPoint(engine::Point(0, 0));
    copy->setPosition(engine::Point(0, 0));
    unsigned char rgba[4] = {0, 0, 0, 0};
    target->beginWithClear(0, 0, 0, 0);
    copy->visit();
    target->readPixel(static_cast<int>(p.x), static_cast<int>(p.y), rgba);
    target->end();
    return rgba[0] || rgba[1] || rgba[2] || rgba[3];
}

void NewBuilding::clickBuild() {
    m_bChoose = true;
    if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
        hub->showBuildButtomMenuItem(this);
}

void NewBuilding::setBuildName(const char* name) {
    if (name) {
        m_name = name;
        return;
    }
    m_name = Singleton<LanguageManager>::instance()->getLanguageByKey("buildName" + std::to_string(m_type),
                                                                      nullptr, nullptr);
}
