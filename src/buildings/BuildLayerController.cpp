/*
 * Acts as the city's hub: it decides which bottom menu is up, moves the camera over the map and
 * answers timers and pushes with requests. The menu state is a type (0 for the lord, 1 for a
 * building) and the selected building; the show calls set them and showSelectedBuildToolBar
 * restores a menu from them. Requests go through a desk that points back at the hub, and the
 * vassal office's menu waits for such a reply. The destructor cuts that link and takes the hub off
 * the timers and the event bus.
 */
#include "buildings/BuildLayerController.h"

#include "academy/AltarDraws.h"
#include "buildings/BottomMenuLayer.h"
#include "buildings/NewBuilding.h"
#include "buildings/UPLevelDialog.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "engine/Array.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"

namespace {
// The bus events the hub answers itself; "104", "105" and "215" join with their handlers.
constexpr const char* kJubaoEvent = "OPEN_JUBAO_PANEL";

void showChatEntry() {
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController()) chat->showChatEntry();
}
} // namespace

BuildLayerController* BuildLayerController::create() {
    return engine::create<BuildLayerController>(&BuildLayerController::init);
}

namespace {
// The static holds a weak pointer: once the hub is destroyed, running() gives null instead of a
// dangling pointer, and nobody has to reset it.
engine::WeakPtr<BuildLayerController>& runningHub() {
    static engine::WeakPtr<BuildLayerController> hub;
    return hub;
}
} // namespace

BuildLayerController* BuildLayerController::running() {
    return runningHub().get();
}

void BuildLayerController::setRunning(BuildLayerController* hub) {
    runningHub() = hub;
}

// adopt takes over the reference that new created, so the desk is not counted twice. The desk
// keeps a pointer back to the hub.
BuildLayerController::BuildLayerController()
    : m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

bool BuildLayerController::init() {
    if (!engine::Layer::init()) return false;
    initListener();
    return true;
}

void BuildLayerController::initListener() {
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(BuildLayerController::toOpenJubao), kJubaoEvent, nullptr);
    listenCityPushes();
}

BuildLayerController::~BuildLayerController() {
    // The desk is reference counted and may outlive the hub, so its link back is cut before
    // anything else.
    m_pDesk->forget();
    // hasInstance keeps the destructor from creating a timer manager only to unregister from it.
    if (Singleton<TimerManager>::hasInstance()) {
        TimerManager* timers = Singleton<TimerManager>::instance();
        timers->removeTimerObjectForKey(this, callfuncO_selector(BuildLayerController::getSlaveRelation));
        timers->removeTimerObjectForKey(this, callfuncO_selector(BuildLayerController::getArenaRelation));
    }
    GameEventListener::shareGameEventListener()->removeEventListener(this, kJubaoEvent);
    dropCityPushes();
}

bool BuildLayerController::request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                                   const RequestOptions& options) {
    return m_pDesk->request(type, params, handler, options);
}

// --- bottom menus -------------------------------------------------------------------------------------

void BuildLayerController::showRoleButtomMenuItem() {
    // Counted before the checks, so the number also includes calls that show nothing.
    ++m_roleMenuShows;
    if (!cityPort().mainUIUp()) return;
    // From here the lord counts as selected, even if an open view or a menu already there means
    // that none is made.
    m_buttomMenuType = 0;
    m_pSelectedBuilding = nullptr;
    if (BottomMenuLayer::layer() && !BottomMenuLayer::shows(kRoleMenuTag)) {
        const int shown = panels()->getIsShowView();
        engine::log("sPopUpViewManager->getIsShowView()2==%d", shown);
        if (shown == 0) makeRoleMenu();
    }
    removeButtomMenuItem();
}

void BuildLayerController::removeRoleButtomMenuItem() {
    BottomMenuLayer::clearIfShowing(kRoleMenuTag);
}

void BuildLayerController::removeBuildButtomMenuItem() {
    BottomMenuLayer::clearIfShowing(kBuildMenuTag);
    m_pBuildMenu = nullptr;
}

void BuildLayerController::removeAllButtomMenuItem() {
    BottomMenuLayer::clear();
}

bool BuildLayerController::guideKeepsQuickMenu() {
    const std::string prefix = texts()->getServerIdAndUserId();
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    auto hand = [&](int n) {
        return settings->getIntegerForKey((prefix + "hand" + std::to_string(n)).c_str(), 0);
    };
    // True while a guide step is done and a following one is not. With hand1 to hand4 at 1 and
    // hand5 at 0 the third test holds; with no step done, or all six, none does.
    const int h1 = hand(1), h2 = hand(2), h3 = hand(3), h4 = hand(4), h5 = hand(5), h6 = hand(6);
    return (h1 == 1 && h2 == 0) || (h2 == 1 && h3 == 0) || (h2 == 1 && h4 == 1 && h5 == 0) ||
           (h3 == 1 && h4 == 0) || (h5 == 1 && h6 == 0);
}

void BuildLayerController::removeButtomMenuItem() {
    // While the guide holds the menu, the chat entry is not brought back either.
    if (guideKeepsQuickMenu()) return;
    BottomMenuLayer::clearIfShowing(kQuickMenuTag);
    showChatEntry();
}

void BuildLayerController::setButtomBtnType(TypeButtomMenuItem type, NewBuilding* building) {
    m_buttomMenuType = type;
    m_pSelectedBuilding = building;
}

void BuildLayerController::showBuildButtomMenuItem(NewBuilding* building) {
    if (!building) return;
    m_pSelectedBuilding = building;
    m_buttomMenuType = 1;
    const int type = building->getBuildType();
    // A task guide aimed at another building ends here.
    if (type != tasks()->getbuildType()) tasks()->removeAndUpdate();
    if (type == kVassalBuildType) {
        // Remembered apart from the selection, so that the reply can tell whether the office is
        // still the building selected. Its menu is made only then, after the reply's data is
        // stored.
        m_pVassalOfficeBuilding = building;
        request(kVassalInfoType, nullptr, callfuncO_selector(BuildLayerController::lifanyuanCallBack),
                {.alongside = true});
        return;
    }
    if (type == kLegionBuildType) {
        // This building gets no menu here; with the type back at 0, showSelectedBuildToolBar turns
        // to the lord's menu.
        m_buttomMenuType = 0;
        return;
    }
    if (BottomMenuLayer::shows(kBuildMenuTag)) {
        if (global()->getbuildValue1() == type) return;
        guide()->removeClipAndNewindexCell();
    }
    makeBuildMenu(building);
}

void BuildLayerController::showButtomMenuItem(int buildingId) {
    BuildingModel* record = Singleton<BuildListModel>::instance()->getBuildInfoFromID(buildingId, false);
    if (!record) return;
    if (record->getBuildType() == kVassalBuildType) {
        request(kVassalMenuType, nullptr, callfuncO_selector(BuildLayerController::lifanyuanCallBack),
                {.alongside = true});
    } else if (panels()->getIsShowView() == 0) {
        global()->setbuildValue1(buildingId);
        if (engine::Layer* layer = BottomMenuLayer::layer()) {
            auto* dialog = new UPLevelDialog(buildingId);
            engine::log("点击招贤馆加速＝＝＝%d", buildingId);
            layer->addChild(dialog, 0, kQuickMenuTag);
            // The layer holds its own reference after addChild; this gives up the one from new, so
            // that clearing the layer can free the dialog.
            dialog->release();
        }
    }
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController())
        chat->hideChatEntry(nullptr);
    removeRoleButtomMenuItem();
}

void BuildLayerController::lifanyuanCallBack(engine::Object* reply) {
    CJsonPrintObject::Print(reply);
    // A refusal never gets here: the resistance data held stays.
    Singleton<GeneralListModel>::instance()->setResistInfo(NetReply::accepted(reply));
    engine::Dictionary* body = NetReply::body(reply);
    auto* revenge = body ? dynamic_cast<engine::Array*>(body->objectForKey("Revenge")) : nullptr;
    // A reply without a "Revenge" array stores 0, so no earlier count is left standing.
    global()->setbuildValue(revenge ? static_cast<int>(revenge->count()) : 0);
    // The menu only while the office is still the building selected: a late reply leaves the menu of
    // a building tapped since, or the lord's, where it stands.
    NewBuilding* building = m_pVassalOfficeBuilding.get();
    // The null check matters: with no office and no selection both pointers would be null and
    // compare equal.
    if (building && building == m_pSelectedBuilding.get()) makeBuildMenu(building);
}

void BuildLayerController::makeBuildMenu(NewBuilding* building) {
    engine::Layer* layer = BottomMenuLayer::layer();
    if (!layer) {
        engine::log("BuildLayerController: no bottom menu layer, no building menu");
        return;
    }
    // The layer is emptied before the menu is made, so if none comes back no old menu stays up.
    removeAllButtomMenuItem();
    engine::Node* menu = cityPort().makeBuildMenu(building);
    if (!menu) return;
    layer->addChild(menu, 0, kBuildMenuTag);
    m_pBuildMenu = menu;
}

void BuildLayerController::showSelectedBuildToolBar() {
    ++m_toolBarShows;
    if (!BottomMenuLayer::layer()) return;
    NewBuilding* building = m_pSelectedBuilding.get();
    // Type 1 without a building, or a type other than 0 and 1, falls to the last branch.
    if (m_buttomMenuType == 0) {
        showRoleButtomMenuItem();
    } else if (m_buttomMenuType == 1 && building) {
        showBuildButtomMenuItem(building);
    } else {
        cityPort().clickHeadHD();
    }
    showChatEntry();
}

void BuildLayerController::CanceBox() {
    showRoleButtomMenuItem();
}

// --- switches and camera ------------------------------------------------------------------------------

void BuildLayerController::openSchedule() {
    // The flag is set once and not cleared here, so repeated calls open the timer a single time.
    if (m_openScheduleFlag) return;
    m_openScheduleFlag = true;
    Singleton<TimerManager>::instance()->openTimer();
}

void BuildLayerController::showIconLayer() {
    if (engine::Layer* icons = global()->getMapIconLayer()) icons->setVisible(true);
}

void BuildLayerController::hideIconLayer() {
    if (engine::Layer* icons = global()->getMapIconLayer()) icons->setVisible(false);
}

engine::Point BuildLayerController::cityCameraTarget(const engine::Point& centre, const engine::Point& p,
                                                     float s, const engine::Size& map,
                                                     const engine::Size& win) {
    // The map is placed so that p lands on the screen centre, then pushed back so that no edge
    // leaves a gap. With a map of 2000 by 1500, a window of 960 by 640, scale 1, centre (480, 320)
    // and p (100, 1400), the target (380, -1080) becomes (0, -860).
    engine::Point target(centre.x - p.x * s, centre.y - p.y * s);
    if (target.x > 0) target.x = 0;
    if (target.y > 0) target.y = 0;
    // Tested after the zero limit, so it wins for a map smaller than the window: 800 wide in 960
    // ends at x 160.
    if (target.x + map.width * s < win.width) target.x = win.width - map.width * s;
    if (target.y + map.height * s < win.height) target.y = win.height - map.height * s;
    return target;
}

void BuildLayerController::moveCitySceneByPos(const engine::Point& mapPoint, bool, float seconds,
                                              bool keepTouches) {
    engine::Director* director = engine::Director::sharedDirector();
    const float scale = director->getContentScaleFactor();
    const engine::Point offset = global()->getBuildLayerOffset();
    // The stored offset is divided by the content scale factor, the map point is not: offset 200,
    // factor 2 and point 50 give 150.
    const engine::Point p(offset.x / scale + mapPoint.x, offset.y / scale + mapPoint.y);
    engine::Node* map = cityPort().cityMap();
    // The return has to come before the touch lock is set: without a move no callback would
    // release it.
    if (!map) return;
    const engine::Point target = cityCameraTarget(global()->getScreenCenter(), p, global()->getScaling(),
                                                  map->getContentSize(), director->getWinSize());
    engine::Sequence* move = engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(seconds, target),
        engine::CallFuncNAction::create(this,
                                        callfuncN_selector(BuildLayerController::toCitySceneMovedCallBack)));
    // Set before the move starts and released by the callback that ends the sequence.
    if (!keepTouches) global()->setTopTouch(Global::TopTouchOwner::CityCamera, true);
    move->setTag(kCameraActionTag);
    map->runAction(move);
}

void BuildLayerController::toCitySceneMovedCallBack(engine::Node*) {
    if (engine::Node* map = cityPort().cityMap()) map->stopActionByTag(kCameraActionTag);
    // Runs even if the map is gone, and also after a move that did not take the lock.
    global()->setTopTouch(Global::TopTouchOwner::CityCamera, false);
}

// --- the city scene's calls ---------------------------------------------------------------------------

namespace {
long long holdEndTime() {
    return player()->getHoldEndTime();
}
} // namespace

void BuildLayerController::addSlaveTime() {
    if (holdEndTime() <= Singleton<TimerManager>::instance()->getServerTime()) return;
    Singleton<TimerManager>::instance()->addTimerObjectForKey(
        this, callfuncO_selector(BuildLayerController::getSlaveRelation));
}

void BuildLayerController::getSlaveRelation(engine::Object*) {
    // The timer calls this until the end is reached: with an end of 1000 it waits at 999 and goes
    // on at 1000.
    if (holdEndTime() > Singleton<TimerManager>::instance()->getServerTime()) return;
    // Unregistered before asking, so the timer does not send the request again on its next call.
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(
        this, callfuncO_selector(BuildLayerController::getSlaveRelation));
    // Asked by the clock: a refusal has nothing to tell the player.
    request(kSlaveRelationType, nullptr, callfuncO_selector(BuildLayerController::onGetSlaveRelation),
            {.quiet = true, .alongside = true});
}

void BuildLayerController::MatchPushCallBack(engine::Object* push) {
    engine::log("BuildLayerController: match found");
    CJsonPrintObject::Print(push);
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    auto* body = message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
    // dynamic_cast gives null for a missing or wrongly typed value, so a malformed push ends here
    // with nothing changed.
    if (!body || body->count() == 0) return;
    if (auto* user = dynamic_cast<engine::Dictionary*>(body->objectForKey("opUser"))) {
        m_matchUserLevel = ReplyNumber::intOf(user, "UserLevel");
        m_matchNickName = user->valueForKey("NickName")->getString();
        m_matchUserIcon = ReplyNumber::intOf(user, "UserIcon");
    }
    // The opponent rides with the confirmation: another push may name another while it is out.
    engine::Dictionary* opponent = engine::Dictionary::create();
    opponent->setObject(engine::Integer::create(m_matchUserLevel), "UserLevel");
    opponent->setObject(engine::String::create(m_matchNickName), "NickName");
    opponent->setObject(engine::Integer::create(m_matchUserIcon), "UserIcon");
    // No parameters are sent; the opponent stays with the request and comes back with its reply.
    request(kMatchConfirmType, nullptr, callfuncO_selector(BuildLayerController::UpdatePvpCallBack),
            {.data = opponent, .alongside = true});
}

// The vassal relation's refresh joins with the vassal panels.
void BuildLayerController::onGetSlaveRelation(engine::Object*) {}

void BuildLayerController::SureCallBack(engine::Object* object) {
    engine::log("卖出樱花返回");
    // Cleared first: the clear empties the whole layer and could otherwise take the lord's menu
    // with it.
    removeButtomMenuItem();
    showRoleButtomMenuItem();
    auto* dict = dynamic_cast<engine::Dictionary*>(object);
    engine::log("BuildLayerController: sale reply, flag %d, %u entries", NetReply::flagOf(object),
                dict ? dict->count() : 0u);
}

void BuildLayerController::onGetSkyAwardCallBack(engine::Object* reply) {
    Singleton<AltarDraws>::instance()->onGetSkyAwardCallBack(reply);
}

void BuildLayerController::onGetGroundAwardCallBack(engine::Object* reply) {
    Singleton<AltarDraws>::instance()->onGetGroundAwardCallBack(reply);
}

void BuildLayerController::isCountingDown(int seconds, const std::string& attackerName) {
    engine::Layer* top = global()->getTopLayer();
    if (!top) return;
    engine::Node* countdown = cityPort().makeSiegeCountdown(seconds, attackerName);
    // Stored even when null, so the hub does not keep pointing at an earlier countdown.
    m_siegeCountdown = countdown;
    if (countdown) top->addChild(countdown);
}
