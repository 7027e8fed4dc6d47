/*
 * Looks up the running city's objects afresh on each call and forwards to them, so no pointer is
 * kept that could outlast a scene. The lookups go through CityContext: mainUI() for the interface,
 * hub() for the building controller, cityMapLayer() and cityScene() for the map and the scene.
 * When a lookup gives null, an action is dropped without a sign and a query returns a neutral
 * value such as 0, false, null or a default point. The remaining calls go to shared singletons or
 * static functions and leave the question of a running city to them.
 */
#include "city/MainCityPort.h"

#include "buildings/BottomMenuLayer.h"
#include "buildings/BuildLayerController.h"
#include "buildings/InteriorBonusController.h"
#include "buildings/NewBuilding.h"
#include "city/BuffViewMgr.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/GameMainMenuPanel.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "city/NewCityBottomBtn.h"
#include "city/NewCityLayer.h"
#include "city/SiegeCountdown.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"

namespace {
// Null while the context holds no interface; the forwards below test for that before they use it.
MainUI* mainUI() {
    return Singleton<CityContext>::instance()->getMainUI();
}
// Callers run in destructors too: no city context is made here.
BuildLayerController* hub() {
    return CityContext::hasInstance() ? Singleton<CityContext>::instance()->getBuildLayerController()
                                      : nullptr;
}
} // namespace

// The 0 returned without an interface looks the same as a real priority of 0. A caller that must
// tell them apart asks mainUIUp() first.
int MainCityPort::getBtnPriority() {
    MainUI* ui = mainUI();
    return ui ? ui->getBtnPriority() : 0;
}

void MainCityPort::clickChargeHD() {
    if (MainUI* ui = mainUI()) ui->clickChargeHD(nullptr);
}

void MainCityPort::otherMoney() {
    if (MainUI* ui = mainUI()) ui->otherMoney(nullptr);
}

void MainCityPort::setName(const std::string& name) {
    if (MainUI* ui = mainUI()) ui->setName(name.c_str());
}

void MainCityPort::setCamp(int camp) {
    if (MainUI* ui = mainUI()) ui->setCamp(engine::Integer::create(camp));
}

void MainCityPort::flashingGround(int icon, bool on) {
    if (MainUI* ui = mainUI()) ui->flashingGround(icon, on);
}

engine::Node* MainCityPort::getGoldLabel() {
    MainUI* ui = mainUI();
    return ui ? ui->getGoldLabel() : nullptr;
}

engine::Node* MainCityPort::getCopperLabel() {
    MainUI* ui = mainUI();
    return ui ? ui->getCopperLabel() : nullptr;
}

engine::Node* MainCityPort::getUserHead() {
    MainUI* ui = mainUI();
    return ui ? ui->getUserHead() : nullptr;
}

void MainCityPort::removeAllButtomMenuItem() {
    if (BuildLayerController* h = hub()) h->removeAllButtomMenuItem();
}

void MainCityPort::showSelectedBuildToolBar() {
    if (BuildLayerController* h = hub()) h->showSelectedBuildToolBar();
}

void MainCityPort::showRoleButtomMenuItem() {
    if (BuildLayerController* h = hub()) h->showRoleButtomMenuItem();
}

void MainCityPort::removeRoleButtomMenuItem() {
    if (BuildLayerController* h = hub()) h->removeRoleButtomMenuItem();
}

void MainCityPort::removeButtomMenuItem() {
    if (BuildLayerController* h = hub()) h->removeButtomMenuItem();
}

void MainCityPort::removeBuildButtomMenuItem() {
    if (BuildLayerController* h = hub()) h->removeBuildButtomMenuItem();
}

void MainCityPort::setButtomBtnType(int kind) {
    if (BuildLayerController* h = hub()) h->setButtomBtnType(kind, nullptr);
}

void MainCityPort::openViewByViewId(int operation, int viewId, int first, int second, engine::Object* obj) {
    if (BuildLayerController* h = hub()) h->openViewByViewId(operation, viewId, first, second, obj);
}

// The dictionary is all the hub learns from this call; the numbers are fixed at 0 and the object
// is null. Callers with ids of their own use openViewByViewId.
void MainCityPort::openView(engine::Dictionary* params) {
    if (BuildLayerController* h = hub()) h->openView(params, 0, 0, nullptr);
}

void MainCityPort::openNewTreasure(int first, int second, int third) {
    if (BuildLayerController* h = hub()) h->openNewTreasure(first, second, third);
}

void MainCityPort::addSlaveTime() {
    if (BuildLayerController* h = hub()) h->addSlaveTime();
}

// The hub forwards are dropped silently when there is no hub, so this is how a caller finds out
// whether they will reach anything.
bool MainCityPort::hubUp() {
    return hub() != nullptr;
}

void MainCityPort::updateFighting() {
    if (BuildLayerController* h = hub()) h->updateFighting();
}

void MainCityPort::closeSchedule() {
    if (BuildLayerController* h = hub()) h->closeSchedule();
}

void MainCityPort::enterPvp() {
    if (BuildLayerController* h = hub()) h->EnterPvp();
}

void MainCityPort::addArenaTime() {
    if (BuildLayerController* h = hub()) h->addArenaTime();
}

void MainCityPort::openEquipStrenXianlian(int startTab, int second, int third) {
    if (BuildLayerController* h = hub()) h->openEquipStrenXianlian(startTab, second, third);
}

// Reaches the hub's showGeneralLogo, which takes a location. The port's own showGeneralLogo goes
// to the map layer with a general's type, id and position, so the two are not interchangeable.
void MainCityPort::showHubGeneralLogo(long location) {
    if (BuildLayerController* h = hub()) h->showGeneralLogo(location);
}

void MainCityPort::openRisingStarPanel() {
    if (BuildLayerController* h = hub()) h->openRisingStarPanel(nullptr);
}

void MainCityPort::openSuperShop(int tab) {
    if (BuildLayerController* h = hub()) h->openSuperShop(tab);
}

void MainCityPort::claimTaskAward(int mid) {
    if (BuildLayerController* h = hub()) h->claimTaskAward(mid);
}

void MainCityPort::openSelectSoilder() {
    if (BuildLayerController* h = hub()) h->openSelectSoilder(nullptr);
}

// Puts the role menu back in place of the building menu. It does nothing without a hub, without a
// bottom menu layer, or when the role menu is already up, so a repeated call does not rebuild the
// menu.
void MainCityPort::restoreRoleMenu() {
    BuildLayerController* h = hub();
    if (!h || !BottomMenuLayer::layer() || BottomMenuLayer::shows(BuildLayerController::kRoleMenuTag)) return;
    // The building items are taken off before the role items go on, so the two sets are not asked
    // for together.
    h->removeBuildButtomMenuItem();
    h->showRoleButtomMenuItem();
}

// This call, playRoleGeneralAction and the two lord bubble calls are static on
// BuildLayerController. They are made without hub(), so what happens with no hub up is decided
// there.
bool MainCityPort::roleGeneralPos(engine::Point& at) {
    return BuildLayerController::roleGeneralPos(at);
}

void MainCityPort::playRoleGeneralAction() {
    BuildLayerController::playRoleGeneralAction();
}

void MainCityPort::loginBattlePVPScene(int arenaType) {
    if (CityScene* scene = Singleton<CityContext>::instance()->getCityScene())
        scene->loginBattlePVPScene(arenaType);
}

void MainCityPort::chackCanGet() {
    if (GetAwardPrompt* prompt = GetAwardPrompt::shareGetAwardPrompt()) prompt->chackCanGet();
}

void MainCityPort::setUpgradeEffectType(int kind) {
    Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(kind);
}

void MainCityPort::openGameMenu() {
    GameMainMenuPanel::open();
}

// Needs no running city: the caller's limit goes through the interior bonus singleton under the
// soldier-limit key. trainCopperWithBonus does the same for a training cost under its own key.
double MainCityPort::soldierLimitWithBonus(double limit) {
    return Singleton<InteriorBonusController>::instance()->getBonusValue(kInteriorSoldierLimit, limit);
}

// The panel is closed only if the interface reports it as showing, so callers need not check
// first.
void MainCityPort::closeBuffView() {
    MainUI* ui = mainUI();
    if (ui && ui->IsShowingBuffView()) ui->closeBuffViewPanel();
}

void MainCityPort::refreshLordBubbles() {
    BuildLayerController::refreshRoleMenuBubbles();
}

void MainCityPort::lordMailArrived() {
    BuildLayerController::roleMenuMailArrived();
}

// --- what the arena, the barracks, the chat, the academy and the generals ask of the city ---

void MainCityPort::enterBattlePVCScene(engine::Dictionary* params) {
    if (CityScene* scene = Singleton<CityContext>::instance()->getCityScene())
        scene->enterBattlePVCScene(params);
}

void MainCityPort::showGeneralLogo(int generalType, int generalId, int position, bool show) {
    if (NewCityLayer* map = Singleton<CityContext>::instance()->getCityMapLayer())
        map->showGeneralLogo(generalType, generalId, position, show);
}

void MainCityPort::closeFriendList() {
    Singleton<CityContext>::instance()->closeFriendList(false);
}

int MainCityPort::diTanBuffId() {
    return Singleton<BuffViewMgr>::instance()->get_DiTan_BuffId();
}

double MainCityPort::trainCopperWithBonus(double cost) {
    return Singleton<InteriorBonusController>::instance()->getBonusValue(kInteriorTrainCopper, cost);
}

// --- what the building hub and the buildings ask of the city ---------------------------------------

namespace {
// Null without a city map. The building queries below turn that into null, false or a default size
// or point.
NewCityLayer* cityMapLayer() {
    return Singleton<CityContext>::instance()->getCityMapLayer();
}
CityScene* cityScene() {
    return Singleton<CityContext>::instance()->getCityScene();
}
} // namespace

bool MainCityPort::mainUIUp() {
    return mainUI() != nullptr;
}

void MainCityPort::clickHeadHD() {
    if (MainUI* ui = mainUI()) ui->clickHeadHD(nullptr);
}

void MainCityPort::clickVipHD() {
    if (MainUI* ui = mainUI()) ui->clickVipHD(nullptr);
}

// The handler that MainUI gives its attack button, as clickBuildHD is that of the quick menu
// button. No button was pressed here, so the sender is null.
void MainCityPort::clickAttackHD() {
    if (MainUI* ui = mainUI()) ui->clickAttackHD(nullptr);
}

void MainCityPort::clickBuildHD() {
    if (MainUI* ui = mainUI()) ui->clickBuildHD(nullptr);
}

void MainCityPort::removeNewTaskIcon(int state) {
    if (MainUI* ui = mainUI()) ui->removeNewTaskIcon(state);
}

// Returns false and leaves the caller's point untouched when there is no interface. mainUISpot
// offers the same position but gives a default point in that case.
bool MainCityPort::taskBottmRightPoint(engine::Point& at) {
    MainUI* ui = mainUI();
    if (!ui) return false;
    at = ui->getTaskBottmRightPoint();
    return true;
}

// Takes and returns plain nodes, so callers need not know the city's classes. The cast yields null
// for a null node or one that is not a NewBuilding, and then no menu is made.
engine::Node* MainCityPort::makeBuildMenu(engine::Node* building) {
    auto* touched = dynamic_cast<NewBuilding*>(building);
    return touched ? NewCityBottomBtn::create(touched) : nullptr;
}

// The countdown is already started when it is returned, but it has no parent yet: the caller has
// to add it to a node. Null means it could not be created.
engine::Node* MainCityPort::makeSiegeCountdown(int seconds, const std::string& attackerName) {
    SiegeCountdown* countdown = SiegeCountdown::create();
    if (countdown) countdown->callTimer(seconds, attackerName);
    return countdown;
}

engine::Node* MainCityPort::cityMap() {
    return cityMapLayer();
}

// The cast to BuildType checks nothing, so type must be a valid BuildType value. The same holds
// for the other calls that take a building type as an int.
engine::Node* MainCityPort::cityBuilding(int type, int n) {
    NewCityLayer* map = cityMapLayer();
    return map ? map->getBuildingByType(static_cast<BuildType>(type), n) : nullptr;
}

// Prefers the map that the node sits in over the one the context knows, so a node in another map,
// or in one the context does not hold, updates its own map.
void MainCityPort::setPlatformGeneral(engine::Node* node, int platform, int generalId) {
    NewCityLayer* map = nullptr;
    // Climbs from the parent, not from the node itself. For a node in a building in a map, the
    // building fails the cast, the map passes, and the loop stops there. A null node skips the
    // climb.
    for (engine::Node* n = node ? node->getParent() : nullptr; n && !map; n = n->getParent())
        map = dynamic_cast<NewCityLayer*>(n);
    // Reached for a null node or one with no map among its ancestors.
    if (!map) map = cityMapLayer();
    if (map) map->setGeneralId(platform, generalId);
}

void MainCityPort::addGoodWineBtn(int generalId) {
    if (NewCityLayer* map = cityMapLayer()) map->addGoodWineBtn(generalId);
}

void MainCityPort::removeGiveBox(int position) {
    if (NewCityLayer* map = cityMapLayer()) map->removeGiveBox(position);
}

void MainCityPort::addGiveBox(int position, int type, int endTime, const std::string& nickName, int userId) {
    if (NewCityLayer* map = cityMapLayer())
        map->addGiveBox(position, static_cast<BuildType>(type), endTime, nickName.c_str(), userId);
}

void MainCityPort::loginDefenseScene() {
    if (CityScene* scene = cityScene()) scene->loginDefenseScene(nullptr);
}

void MainCityPort::loginBattleReport() {
    if (CityScene* scene = cityScene()) scene->loginBattleReport(nullptr);
}

// --- what the guide points at and opens ---

namespace {
// Fixes the second argument at 1, where cityBuilding leaves it to the caller. Null without a map.
NewBuilding* cityBuildingOf(int type) {
    NewCityLayer* map = cityMapLayer();
    return map ? map->getBuildingByType(static_cast<BuildType>(type), 1) : nullptr;
}
} // namespace

// The two bottom-left spots both belong to the attack button: the AR one is its anchor point in
// world coordinates, the other lies a fraction of the button's height above a point taken from it.
engine::Point MainCityPort::mainUISpot(MainUISpot spot) {
    MainUI* ui = mainUI();
    if (!ui) return engine::Point();
    // There is no default label, so a compiler can warn when a new MainUISpot has no case here. A
    // value that matches none falls through to the default point.
    switch (spot) {
    case MainUISpot::TaskBottomRight:
        return ui->getTaskBottmRightPoint();
    case MainUISpot::TaskBottomLeft:
        return ui->getTaskBottmLeftPoint();
    case MainUISpot::TaskBottomLeftAR:
        return ui->getTaskBottmLeftPointAR();
    case MainUISpot::CentreRight:
        return ui->getCentreRight();
    case MainUISpot::UserIcon:
        return ui->getUserIconPos();
    case MainUISpot::MenuGame:
        return ui->getMenuGamePos();
    case MainUISpot::Chest:
        return ui->getBaoXiangPos();
    case MainUISpot::ShoppingButton:
        return ui->getShoppingBtnPos();
    }
    return engine::Point();
}

// Measures the round prompt box beside the treasure box, the same node whose position
// MainUISpot::Chest gives, so size and position belong together.
engine::Size MainCityPort::mainUIChestSize() {
    MainUI* ui = mainUI();
    return ui ? ui->getBoxSize() : engine::Size();
}

// The treasure box calls the same handler with a boxed 0 when it is pressed, which is why the tab
// is boxed here.
void MainCityPort::callFuncBackBox(int tab) {
    if (MainUI* ui = mainUI()) ui->callFuncBackBox(engine::Integer::create(tab));
}

void MainCityPort::clicktaskHD() {
    if (MainUI* ui = mainUI()) ui->clicktaskHD(nullptr);
}

// The handler ignores its argument and rereads the player's list, so null is enough.
void MainCityPort::refrechGainGround() {
    if (MainUI* ui = mainUI()) ui->refrechGainGround(nullptr);
}

void MainCityPort::StopTaskVissual(bool show, int state) {
    if (MainUI* ui = mainUI()) ui->StopTaskVissual(show, state);
}

// False stands for a closed building as well as for a missing map or building.
bool MainCityPort::cityBuildingOpen(int type) {
    NewBuilding* building = cityBuildingOf(type);
    return building && building->getBuildOpen();
}

engine::Size MainCityPort::cityBuildingSize(int type) {
    NewCityLayer* map = cityMapLayer();
    return map ? map->getBuildSize(static_cast<BuildType>(type), 1) : engine::Size();
}

engine::Point MainCityPort::cityBuildingSlot(int type) {
    NewCityLayer* map = cityMapLayer();
    return map ? map->getBuildingPoint(static_cast<BuildType>(type), 1) : engine::Point();
}

void MainCityPort::moveToCityBuilding(int type) {
    if (NewCityLayer* map = cityMapLayer())
        map->moveToBuild(static_cast<BuildType>(type), 0, 0, engine::Point(0.5f, 0.5f));
}

// Goes through the hub, whereas moveToCityBuilding goes to the map layer, so the two depend on
// different objects being up.
void MainCityPort::moveCitySceneByPos(const engine::Point& mapPoint, bool flag, float seconds,
                                      bool keepTouches) {
    if (BuildLayerController* buildings = hub())
        buildings->moveCitySceneByPos(mapPoint, flag, seconds, keepTouches);
}

// Only ever opens. cityBuildingOpen reads the open state from the building itself.
void MainCityPort::openCityBuilding(int type) {
    if (NewCityLayer* map = cityMapLayer()) map->setBuildOpen(static_cast<BuildType>(type), true);
}
