/*
 * Shows the map picture as a child of the layer and pans by moving the whole layer, so everything
 * else added to it moves along. initWithMapID has to run before touches arrive, since it sets the
 * map size that bounds the panning and builds the camera from that size. A shake comes in as a
 * shared event, changes the scale through the camera and is undone by a one-shot timer. The grid
 * functions are plain arithmetic and use no state.
 */
#include "battle/view/BattleMapLayerEx.h"

#include "battle/view/BattleZoomController.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {
constexpr const char* kShakeEvent = "SPECIAL_EFFECTS_SHAKE";
}

BattleMapLayerEx* BattleMapLayerEx::create() {
    return engine::create<BattleMapLayerEx>(&BattleMapLayerEx::init);
}

BattleMapLayerEx::BattleMapLayerEx() = default;

BattleMapLayerEx::~BattleMapLayerEx() {
    // Undoes the registration made in init, so that no shake event is sent to a layer that is
    // gone.
    GameEventListener::shareGameEventListener()->removeEventListener(this, kShakeEvent);
    if (m_pCamera) {
        m_pCamera->disable();
        m_pCamera = nullptr;
    }
}

bool BattleMapLayerEx::init() {
    if (!Layer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(BattleMapLayerEx::shake), kShakeEvent, nullptr);
    return true;
}

std::string BattleMapLayerEx::mapPathOf(int mapId) {
    char path[64];
    // The longest id fits: 29 characters before it, 11 for the sign and digits, 4 after it and the
    // terminator make 45 of the 64 bytes.
    std::snprintf(path, sizeof path, "1024_768/battle/battleMap/map%d.jpg", mapId);
    return path;
}

void BattleMapLayerEx::initWithMapID(int mapId) {
    // A second call starts over, so one picture and one enabled camera remain. The child list
    // holds the sprite, not this plain pointer, which is therefore cleared as soon as the sprite
    // is removed.
    if (m_pMapSprite) {
        m_pMapSprite->removeFromParentAndCleanup(true);
        m_pMapSprite = nullptr;
    }
    if (m_pCamera) {
        m_pCamera->disable();
        m_pCamera = nullptr;
    }
    // A set-up without a map (id 0 or below) names no picture.
    m_pMapSprite = mapId > 0 ? Sprite::create(mapPathOf(mapId)) : nullptr;
    if (!m_pMapSprite) {
        engine::log("BattleMapLayerEx: no picture for map %d; the map is empty", mapId);
        m_pMapSprite = Sprite::create();
        m_pMapSprite->setContentSize(Director::sharedDirector()->getWinSize());
    }
    m_pMapSprite->setAnchorPoint(Point(0, 0));
    m_pMapSprite->setPosition(Point(0, 0));
    addChild(m_pMapSprite, 0);
    m_mapSize = m_pMapSprite->getContentSize();
    setContentSize(m_mapSize);
    m_pCamera = BattleZoomController::controllerWithNode(this);
    m_pCamera->setBoundingRect(Rect(0, 0, m_mapSize.width, m_mapSize.height));
    m_fBestScale = m_pCamera->getOptimalZoomOutLimit();
    // A best scale of 0.8 gives a limit of 1.0, and 1.3 gives 1.3.
    const float limit = m_fBestScale > 1.0f ? m_fBestScale : 1.0f;
    m_pCamera->setMaxScale(limit);
    m_pCamera->setMinScale(limit);
    m_pCamera->setPinchZoom(false);
    m_pCamera->enableWithTouchPriority(kCameraTouchPriority, false);
    setScale(1.0f);
}

void BattleMapLayerEx::zoomCamera(float scale, float duration) {
    runAction(ScaleTo::create(duration, scale));
}

void BattleMapLayerEx::shake(Object*) {
    m_fShakeBaseScale = 1.0f;
    // Also ends a running zoomCamera, which would otherwise keep writing its own scale over the
    // pulse. The return to 1.0 is a scheduled call, not an action, so it is not cancelled here.
    stopAllActions();
    if (m_pCamera) m_pCamera->mapScaleTo(static_cast<float>(m_fShakeBaseScale * kShakeScale), Point(0, 0));
    scheduleOnce(schedule_selector(BattleMapLayerEx::regainScale), kShakeSeconds);
}

void BattleMapLayerEx::regainScale(float) {
    if (m_pCamera) m_pCamera->mapScaleTo(1.0f, Point(0, 0));
}

void BattleMapLayerEx::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool BattleMapLayerEx::ccTouchBegan(Touch* touch, Event*) {
    const Point at = convertToNodeSpace(touch->getLocation());
    if (DisplayEffectManage* effects = DisplayEffectManage::getShare()) effects->showTouchEffect(at);
    return true;
}

void BattleMapLayerEx::ccTouchMoved(Touch* touch, Event*) {
    const Point d = touch->getLocation() - touch->getPreviousLocation();
    float x = getPosition().x + d.x;
    float y = getPosition().y + d.y;
    if (x > 0) x = 0;
    if (y > 0) y = 0;
    const float scale = getScale();
    // Sizes are taken at the current scale: a map 2048 wide at scale 1 in a window 1024 wide keeps
    // x between -1024 and 0.
    const int w = static_cast<int>(m_mapSize.width * scale);
    const int h = static_cast<int>(m_mapSize.height * scale);
    const Size win = Director::sharedDirector()->getWinSize();
    if (x < win.width - w) x = win.width - w;
    if (y < win.height - h) y = win.height - h;
    setPosition(Point(x, y));
}

void BattleMapLayerEx::ccTouchEnded(Touch*, Event*) {}

Point BattleMapLayerEx::gridToPoint(int w, int h, const Point& cell) {
    if (w <= 0 || h <= 0) return Point();
    const int row = static_cast<int>(cell.y);
    // With w 100 and h 50, cell (2, 3) gives x = 200 + 50 + 50 = 300 and y = 4 * 50 * 0.5 = 100.
    const float x =
        cell.x * static_cast<float>(w) + static_cast<float>(w / 2) + static_cast<float>(((row % 2) * w) / 2);
    const float y = static_cast<float>(row + 1) * static_cast<float>(h) * 0.5f;
    return Point(x, y);
}

Point BattleMapLayerEx::pointToGrid(int w, int h, const Point& point) {
    if (w <= 0 || h <= 0) return Point();
    const int px = static_cast<int>(point.x);
    const int py = static_cast<int>(point.y);
    const int c = px / w;
    const int r = py / h;
    const int cx = c * w + w / 2;
    const int cy = r * h + h / 2;
    int column = 0;
    int row = 0;
    // 64-bit products: a far point times a large cell stays exact.
    const long long inside = std::llabs(static_cast<long long>(px - cx) * h / 2) +
                             std::llabs(static_cast<long long>(py - cy) * w / 2);
    // True inside the diamond that fills the w by h box around (cx, cy); such a point belongs to
    // an even row. With w 100 and h 50, (250, 75) sums to 0 and gives (2, 2), while (300, 100)
    // sums to 2500, above 1250, and goes to an odd row.
    if (inside <= static_cast<long long>(w) * h / 4) {
        column = c;
        row = 2 * r;
    } else {
        column = px == w / 2 ? 0 : (px - w / 2) / w + 1;
        row = 2 * ((py - h / 2) / h) + 1;
    }
    // The odd branch counts columns one too high, which is taken off here: (300, 100) finds column
    // 3 in row 3 and returns (2, 3), the cell gridToPoint places there.
    return Point(static_cast<float>(column - (row % 2)), static_cast<float>(row));
}
