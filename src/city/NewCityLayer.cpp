/*
 * Shows the city as a large background that the player drags, pinches and taps, with a building in
 * each slot the layout provides. Creation reads the layout, fills the slots, publishes the
 * building controller and the icon layer for others, and then sets the first scale and position. A
 * touch picks its target when the first finger comes down; movement turns it into a drag or a
 * pinch, and the lift decides between a tap, an empty tap and a glide. Scrolling, gliding and
 * zooming all clamp against the same window size, background size and least scale.
 */
#include "city/NewCityLayer.h"

#include "buildings/BuildLayerController.h"
#include "buildings/DianJiangTai.h"
#include "buildings/NewBuilding.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/VisitPort.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/VisitsModel.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Set.h"
#include "engine/Touch.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "ui/PanelLayout.h"
#include "ui/RequestDesk.h"
#include "ui/base/ResourcePath.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {
double nowMillis() {
    return engine::monotonicSeconds() * 1000.0;
}

float distance(const engine::Point& a, const engine::Point& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
} // namespace

// The index here is also the index into m_pSlots, and the platforms take their numbers 1 to 6 from
// their order: dianjiangtai1 sits at index 11 and is platform 1. Moving rows about would renumber
// them.
const NewCityLayer::Slot NewCityLayer::kSlots[kSlotCount] = {
    {"jiangjunfu", 1},     {"mofan", 2},          {"qianzhuang", 4},     {"zhubichang", 5},
    {"bingying", 6},       {"jiaochang", 7},      {"lifanyuan", 10},     {"tiejiangpu", 11},
    {"zhaoxianguan", 13},  {"wuguan", 14},        {"waishiyuan", 15},    {"dianjiangtai1", 18},
    {"dianjiangtai2", 18}, {"dianjiangtai3", 18}, {"dianjiangtai4", 18}, {"dianjiangtai5", 18},
    {"dianjiangtai6", 18},
};

// Types 2, 4, 5 and 11 stand on the map but are left out here, so hitSlot passes over them.
const BuildType NewCityLayer::kTouchableTypes[8] = {1, 15, 13, 7, 10, 14, 6, 18};

NewCityLayer* NewCityLayer::create() {
    return create(true);
}

NewCityLayer* NewCityLayer::create(bool mainCity) {
    return engine::create<NewCityLayer>(
        [mainCity](NewCityLayer* map) { return map->initWithFlag(mainCity); });
}

NewCityLayer::NewCityLayer()
    : m_pTouches(engine::RefPtr<engine::Array>::adopt(new engine::Array())),
      m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(NewCityLayer::showAchieveIcon), "103", nullptr);
    bus->addEventListener(this, callfuncO_selector(NewCityLayer::removeAchieveIcon),
                          "REMOVE_ACHIEVEMENT_ICON", nullptr);
    bus->addEventListener(this, callfuncO_selector(NewCityLayer::onOpenJubaoCountDown),
                          "OPEN_JUBAO_COUNT_DOWN", nullptr);
    bus->addEventListener(this, callfuncO_selector(NewCityLayer::showFollow), "115", nullptr);
}

NewCityLayer::~NewCityLayer() {
    Global* global = ::global();
    // Each shared pointer is cleared only while it still names this map's object. A map created
    // before this one goes has already put its own there, and that must stay.
    if (m_pController && Singleton<CityContext>::instance()->getBuildLayerController() == m_pController.get())
        Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
    if (m_pIconLayer && global->getMapIconLayer() == m_pIconLayer.get()) global->setMapIconLayer(nullptr);
    m_pAutoPlaced = nullptr;
}

// The flag and the layout must be in place before initCity, which uses them to make the buildings
// and fill the slots.
bool NewCityLayer::initWithFlag(bool mainCity) {
    if (!engine::Layer::init()) return false;
    setTouchPriority(kTouchPriority);
    m_bMainCity = mainCity;
    readLayout();
    initCity();
    initPengquan();
    return true;
}

engine::Node* NewCityLayer::readLayout() {
    // Tablets read theirs from their own folder, at the window's size.
    const bool tablet = engine::Application::getTargetPlatform() == engine::kTargetIpad;
    // Kept in a local because the layout request holds only a pointer to its characters.
    const std::string tabletDir = ResourcePath::resourcePath("CCB1024_768/");
    std::vector<PanelRow> rows = {named(node(m_pLayerBg, "m_pLayerBg"))};
    for (int i = 0; i < kSlotCount; ++i)
        rows.push_back(named(node(m_pSlots[i], kSlots[i].member)));
    rows.push_back(named(nodes(m_pGive, "m_pNodeGive", 1)));
    rows.push_back(named(nodes(m_pFountains, "pengquan", 1)));
    rows.push_back(named(nodes(m_pWaterfalls, "pubu", 1)));
    rows.push_back(named(node(m_pGiveBX, "m_pGiveBX")));
    return buildLayout(this, {.panel = "NewCityLayer",
                              .file = "NewCityLayer.ccbi",
                              .rows = std::move(rows),
                              .load = PanelLayout::Load::Owned,
                              .attach = PanelLayout::Attach::Add,
                              .directory = tablet ? tabletDir.c_str() : nullptr});
}

bool NewCityLayer::chackCanTouch(BuildType type) {
    for (BuildType t : kTouchableTypes)
        if (t == type) return true;
    return false;
}

void NewCityLayer::initCity() {
    if (!m_pLayerBg) engine::log("NewCityLayer: the layout has no background m_pLayerBg");
    int platform = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        NewBuilding* building = nullptr;
        if (kSlots[i].type == kPlatformType) {
            // The slot index is stored before the count goes up, and the raised count is the
            // platform's number: the first platform stores m_platformSlots[0] = 11 and is created
            // as number 1.
            m_platformSlots[platform] = i;
            ++platform;
            building = DianJiangTai::create(kPlatformType, platform, m_bMainCity);
        } else {
            building = NewBuilding::create(kSlots[i].type, m_bMainCity);
        }
        if (!m_pSlots[i]) {
            engine::log("NewCityLayer: no slot %s in the layout", kSlots[i].member);
            continue;
        }
        if (building) m_pSlots[i]->addChild(building, 0, kBuildingTag);
    }
    initUI();
    // The sizes and the least scale must be known before the first setCityScale and moveToPoint
    // below, which clamp against them. Without a background the map counts as large as the window.
    m_winSize = engine::Director::sharedDirector()->getWinSize();
    m_bgSize = m_pLayerBg ? m_pLayerBg->getContentSize() : m_winSize;
    m_minScale = CityMapMath::minimumScale(m_winSize, m_bgSize);

    m_pController = BuildLayerController::create();
    if (m_pController) {
        addChild(m_pController.get());
        Singleton<CityContext>::instance()->setBuildLayerController(m_pController.get());
    }
    // A child of the background, so the icons scroll and zoom with the map.
    m_pIconLayer = engine::Layer::create();
    m_pIconLayer->setPosition(engine::Point(0, 0));
    if (m_pLayerBg) m_pLayerBg->addChild(m_pIconLayer.get());
    global()->setMapIconLayer(m_pIconLayer.get());

    initGenerals();
    initGive();
    if (m_bMainCity)
        initIconLayer();
    else
        initTalkBtn();
    if (player()->getAchieveSum() > 0) showAchieveIcon(nullptr);
    VisitsModel* visit = m_bMainCity ? nullptr : visitPort().visitsModel();
    if (visit && visit->haveBox()) initBox();
    Global* global = ::global();
    global->setSceneWidth(static_cast<int>(m_bgSize.width));
    global->setSceneHeight(static_cast<int>(m_bgSize.height));
    if (Singleton<BuildListModel>::instance()->getJubaoTime() > 0) toOpenJubaoCountDown();

    setTouchEnabled(true);
    // The scale comes first, because moveToPoint clamps with the current one. In a window of 960
    // by 640 the target is (480 - 700, 320 - 888) = (-220, -568) before clamping.
    setCityScale(kStartScale);
    moveToPoint(engine::Point(700, 888), 0, engine::Point(0.5f, 0.5f));
}

// The timer calls back into this layer, so it is taken out when the layer leaves the scene; the
// flag limits this to a timer that was really set.
void NewCityLayer::onExit() {
    if (m_bJubaoTimer) {
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(NewCityLayer::jubaoCountDown));
        m_bJubaoTimer = false;
    }
    engine::Layer::onExit();
}

// --- scrolling and zoom --------------------------------------------------------------------------------

void NewCityLayer::setCityScale(float scale) {
    if (m_pLayerBg) m_pLayerBg->setScale(CityMapMath::clampScale(scale, m_minScale));
}

// Scrolls so that map point p, already multiplied by the scale, lies at the fraction of the window
// given by ratio, as far as the clamp allows. The glide is stopped first, or its next step would
// overwrite the position.
void NewCityLayer::moveToPoint(const engine::Point& p, float duration, const engine::Point& ratio) {
    stopAutoMove();
    if (!m_pLayerBg) return;
    const engine::Point target(m_winSize.width * ratio.x - p.x, m_winSize.height * ratio.y - p.y);
    const engine::Point clamped =
        CityMapMath::clampScroll(target, m_winSize, m_bgSize, m_pLayerBg->getScale());
    m_pLayerBg->stopAllActions();
    if (duration > 0)
        m_pLayerBg->runAction(engine::MoveTo::create(duration, clamped));
    else
        m_pLayerBg->setPosition(clamped);
}

// getBuildingPoint gives unscaled map coordinates, hence the multiplication: (400, 300) at scale
// 1.5 becomes (600, 450). A building that is not found gives (0, 0), so the move then aims at the
// map's origin.
void NewCityLayer::moveToBuild(BuildType type, float duration, int n, const engine::Point& ratio) {
    const float scale = m_pLayerBg ? m_pLayerBg->getScale() : 1;
    const engine::Point p = getBuildingPoint(type, n);
    moveToPoint(engine::Point(p.x * scale, p.y * scale), duration, ratio);
}

engine::Node* NewCityLayer::getSlotNode(int slot) const {
    return slot >= 0 && slot < kSlotCount ? m_pSlots[slot].get() : nullptr;
}

engine::Node* NewCityLayer::getGiveNode(int position) const {
    return position >= 1 && position <= kGiveCount ? m_pGive[position - 1].get() : nullptr;
}

namespace {
// The slot of a type: for platforms the n-th (1 to 6), for others the first; -1 for none.
int slotOf(const int* platformSlots, BuildType type, int n) {
    if (type == NewCityLayer::kPlatformType)
        return n >= 1 && n <= NewCityLayer::kPlatformCount ? platformSlots[n - 1] : -1;
    for (int i = 0; i < NewCityLayer::kSlotCount; ++i)
        if (NewCityLayer::kSlots[i].type == type) return i;
    return -1;
}
} // namespace

engine::Point NewCityLayer::getBuildingPoint(BuildType type, int n) const {
    engine::Node* node = getSlotNode(slotOf(m_platformSlots, type, n));
    return node ? node->getPosition() : engine::Point(0, 0);
}

NewBuilding* NewCityLayer::buildingOfSlot(int slot) const {
    engine::Node* node = getSlotNode(slot);
    return node ? dynamic_cast<NewBuilding*>(node->getChildByTag(kBuildingTag)) : nullptr;
}

NewBuilding* NewCityLayer::getBuildingByType(BuildType type, int n) const {
    return buildingOfSlot(slotOf(m_platformSlots, type, n));
}

engine::Size NewCityLayer::getBuildSize(BuildType type, int n) const {
    NewBuilding* building = getBuildingByType(type, n);
    return building ? building->getBuildRect().size : engine::Size(0, 0);
}

void NewCityLayer::setBuildOpen(BuildType type, bool open) {
    if (NewBuilding* building = getBuildingByType(type, 1)) building->setBuildOpen(open);
}

void NewCityLayer::resetBuildName() {
    if (!m_bMainCity) return;
    for (BuildType type : kTouchableTypes) {
        if (type == kPlatformType) continue;
        if (NewBuilding* building = getBuildingByType(type, 1)) building->setBuildName(nullptr);
    }
    for (int p = 1; p <= kGiveCount; ++p)
        if (engine::Node* node = getGiveNode(p))
            if (auto* box = dynamic_cast<NewBuilding*>(node->getChildByTag(kBuildingTag)))
                box->setBuildName(nullptr);
}

// The times go back to 0 so that a later lift does not work with the samples of an older drag.
void NewCityLayer::stopAutoMove() {
    if (m_bAutoMoving) unschedule(schedule_selector(NewCityLayer::autoMoveSchedule));
    m_bAutoMoving = false;
    m_lastMoveTime = 0;
    m_prevMoveTime = 0;
}

// Drops a touch in progress: with the list empty, the lift that follows runs neither a tap nor a
// glide.
void NewCityLayer::stopMapTouches() {
    m_touchedSlot = -1;
    m_touchedGive = -1;
    m_bMoved = false;
    m_pTouches->removeAllObjects();
}

// The position comes from the origin and the distance for the whole elapsed time, not from the
// last step, so clamping or rounding in one frame does not carry into the next. Origin (-200,
// -100), distance 50 and direction (0.6, 0.8) give (-170, -60).
void NewCityLayer::autoMoveSchedule(float dt) {
    m_inertiaElapsed += dt;
    float s = 0;
    if (!m_pLayerBg || !CityMapMath::inertiaDistance(m_inertia, m_inertiaElapsed, &s)) {
        stopAutoMove();
        return;
    }
    const engine::Point p(m_inertiaOrigin.x + s * m_inertia.cosine, m_inertiaOrigin.y + s * m_inertia.sine);
    m_pLayerBg->setPosition(CityMapMath::clampDrag(p, m_winSize, m_bgSize, m_pLayerBg->getScale()));
}

// --- touches -------------------------------------------------------------------------------------------

bool NewCityLayer::rectHolds(NewBuilding* building, const engine::Point& location) const {
    if (!building) return false;
    const engine::Rect rect = building->getBuildRect();
    // The conversion to world space already applies the map's scale to the origin, but the size is
    // still unscaled. A rectangle of 100 by 80 at scale 1.5 covers 150 by 120.
    const float scale = m_pLayerBg ? m_pLayerBg->getScale() : 1;
    const engine::Point origin = building->convertToWorldSpace(rect.origin);
    return engine::Rect(origin.x, origin.y, rect.size.width * scale, rect.size.height * scale)
        .containsPoint(location);
}

int NewCityLayer::hitSlot(engine::Touch* touch) const {
    std::vector<CityMapMath::HitCandidate> candidates(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) {
        if (!chackCanTouch(kSlots[i].type)) continue;
        NewBuilding* building = buildingOfSlot(i);
        candidates[i].insideRect = rectHolds(building, m_touchStart);
        // The pixel test is handed over as a function, so it runs only if firstHit calls it. The
        // building is null for an empty slot; rectHolds is false then, and the function may be
        // called only where insideRect is true.
        candidates[i].pixelHit = [building, touch] { return building->chackTouch(touch); };
    }
    const bool guide = ::guide()->getNewTaskProcessid() != 0;
    return CityMapMath::firstHit(candidates, guide);
}

int NewCityLayer::hitGive(const engine::Point& location) const {
    for (int i = 0; i < kGiveCount; ++i) {
        engine::Node* node = m_pGive[i].get();
        if (!node) continue;
        if (rectHolds(dynamic_cast<NewBuilding*>(node->getChildByTag(kBuildingTag)), location)) return i;
    }
    return -1;
}

void NewCityLayer::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

void NewCityLayer::ccTouchesBegan(engine::Set* touches, engine::Event*) {
    stopAutoMove();
    if (!touches) return;
    // Only the start of a gesture picks the target and resets the flags. A second finger that
    // follows joins the list and leaves them alone, and further fingers are ignored.
    if (m_pTouches->count() == 0) {
        m_bMultiTouch = false;
        m_touchedSlot = -1;
        m_touchedGive = -1;
        m_bMoved = false;
        auto* first = dynamic_cast<engine::Touch*>(touches->anyObject());
        if (!first) return;
        m_touchStart = first->getLocation();
        if (m_bMainCity) {
            m_touchedSlot = hitSlot(first);
            if (m_touchedSlot < 0) m_touchedGive = hitGive(m_touchStart);
        }
    }
    for (engine::Object* o : *touches)
        if (m_pTouches->count() < 2) m_pTouches->addObject(o);
}

// Steps 1, 2 and 7 are those for which the building menu points at its first item, and the task
// case is the second item of type 6, recruiter. While one of them is current, both dragging and
// zooming are off.
bool NewCityLayer::dragLocked() const {
    const int step = guide()->getNewTaskProcessid();
    if (step == 1 || step == 2 || step == 7) return true;
    TaskIndexController* task = tasks();
    return task->getNumbyTag("markflag") == 0 && task->getNumbyTag("t_buildtype") == 6 &&
           task->getNumbyTag("t_tag") == 2;
}

void NewCityLayer::ccTouchesMoved(engine::Set*, engine::Event*) {
    if (dragLocked()) return;
    if (m_pTouches->count() == 1)
        dragStep(dynamic_cast<engine::Touch*>(m_pTouches->objectAtIndex(0)));
    else if (m_pTouches->count() == 2)
        pinchStep();
}

void NewCityLayer::dragStep(engine::Touch* touch) {
    if (!touch || !m_pLayerBg) return;
    const engine::Point location = touch->getLocation();
    // The threshold is measured from where the finger came down, so a slight tremor stays a tap.
    // Once set, m_bMoved holds for the rest of the gesture, even if the finger returns.
    if (!CityMapMath::passedDragThreshold(m_touchStart, location)) return;
    m_bMoved = true;
    const engine::Point delta = location - touch->getPreviousLocation();
    const engine::Point moved = m_pLayerBg->getPosition() + delta;
    m_pLayerBg->setPosition(CityMapMath::clampDrag(moved, m_winSize, m_bgSize, m_pLayerBg->getScale()));
    // The last sample moves to the previous place before it is overwritten, because startInertia
    // needs the latest two.
    m_prevMoveTime = m_lastMoveTime;
    m_lastMoveTime = nowMillis();
    m_prevTouchPoint = m_lastTouchPoint;
    m_lastTouchPoint = location;
}

void NewCityLayer::pinchStep() {
    // Set before the early returns, so that a gesture with two fingers ends as neither tap nor
    // glide even when the scale did not change.
    m_bMultiTouch = true;
    auto* a = dynamic_cast<engine::Touch*>(m_pTouches->objectAtIndex(0));
    auto* b = dynamic_cast<engine::Touch*>(m_pTouches->objectAtIndex(1));
    if (!a || !b || !m_pLayerBg) return;
    // A zero coordinate is taken as having no earlier position. The current one stands in, so that
    // finger adds nothing to the change in distance.
    auto previous = [](engine::Touch* t) {
        const engine::Point inView = t->getPreviousLocationInView();
        return inView.x == 0 || inView.y == 0 ? t->getLocation() : t->getPreviousLocation();
    };
    const engine::Point a1 = a->getLocation(), b1 = b->getLocation();
    float s = 0;
    if (!CityMapMath::pinchScale(m_pLayerBg->getScale(), distance(a1, b1), distance(previous(a), previous(b)),
                                 &s))
        return;
    // The map point between the fingers and its place in the window are fixed once for each pinch,
    // and moveToPoint then keeps the one under the other as the scale changes.
    if (!m_bPinchCentreSet) {
        const engine::Point centre((a1.x + b1.x) / 2, (a1.y + b1.y) / 2);
        m_pinchMapPoint = m_pLayerBg->convertToNodeSpace(centre);
        m_pinchScreenRatio = engine::Point(centre.x / m_winSize.width, centre.y / m_winSize.height);
        m_bPinchCentreSet = true;
    }
    setCityScale(s);
    // Read back because setCityScale may have clamped the wanted scale, and the map must be placed
    // with the one it really has. Map point (500, 400) at 1.2 gives (600, 480).
    const float scale = m_pLayerBg->getScale();
    moveToPoint(engine::Point(m_pinchMapPoint.x * scale, m_pinchMapPoint.y * scale), 0, m_pinchScreenRatio);
}

void NewCityLayer::ccTouchesEnded(engine::Set*, engine::Event*) {
    // Held: a tap may open panels that change what the map holds.
    engine::RefPtr<NewCityLayer> hold(this);
    if (m_pTouches->count() == 1 && !m_bMultiTouch) {
        // A tap first undoes the previous choice, so that tapBuilding can record a new one; a drag
        // leaves the choice as it is.
        if (!m_bMoved && m_pChosen) {
            m_pChosen.get()->setChoose(false);
            m_pChosen = nullptr;
        }
        if (!m_bMoved && m_touchedSlot >= 0) {
            tapBuilding(buildingOfSlot(m_touchedSlot), true);
        } else if (!m_bMoved && m_touchedGive >= 0) {
            engine::Node* node = m_pGive[m_touchedGive].get();
            tapBuilding(node ? dynamic_cast<NewBuilding*>(node->getChildByTag(kBuildingTag)) : nullptr,
                        false);
        } else if (!m_bMoved) {
            emptyTap();
        } else if (m_pLayerBg) {
            m_inertiaOrigin = m_pLayerBg->getPosition();
            CityMapMath::Inertia inertia;
            if (CityMapMath::startInertia(m_lastMoveTime, m_prevMoveTime, m_lastTouchPoint, m_prevTouchPoint,
                                          &inertia)) {
                m_inertia = inertia;
                m_inertiaElapsed = 0;
                schedule(schedule_selector(NewCityLayer::autoMoveSchedule));
                m_bAutoMoving = true;
            }
            m_lastMoveTime = 0;
            m_prevMoveTime = 0;
        }
    }
    // The list is emptied at the first lift, so a finger left over from a pinch moves nothing
    // until a new touch begins.
    m_pTouches->removeAllObjects();
    m_bPinchCentreSet = false;
}

// A cancelled touch neither taps nor glides. The target picked at its start stays stored, but the
// next touch resets it before use.
void NewCityLayer::ccTouchesCancelled(engine::Set*, engine::Event*) {
    m_pTouches->removeAllObjects();
    m_bPinchCentreSet = false;
    m_lastMoveTime = 0;
    m_prevMoveTime = 0;
}

// The friend list closes even when there is no building. Boxes come with choose false, so they are
// not remembered in m_pChosen and the next tap does not unmark them.
void NewCityLayer::tapBuilding(NewBuilding* building, bool choose) {
    Singleton<CityContext>::instance()->closeFriendList(true);
    if (!building) return;
    building->clickBuild();
    if (choose) m_pChosen = building;
}

void NewCityLayer::emptyTap() {
    Singleton<CityContext>::instance()->closeFriendList(true);
    if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
        hub->showRoleButtomMenuItem();
    tasks()->removeTaskHand();
}
