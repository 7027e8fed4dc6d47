#include "city/MainCityPort.h"

#include "buildings/BottomMenuLayer.h"
#include "buildings/BuildLayerController.h"
#include "buildings/InteriorBonusController.h"
#include "buildings/NewBuilding.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/GameMainMenuPanel.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"

namespace {
MainUI* mainUI() {
    return Singleton<CityContext>::instance()->getMainUI();
}
// Callers run in destructors too: no city context is made here.
BuildLayerController* hub() {
    return CityContext::hasInstance() ? Singleton<CityContext>::instance()->getBuildLayerController()
                                      : nullptr;
}
} // namespace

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

void MainCityPort::openView(engine::Dictionary* params) {
    if (BuildLayerController* h = hub()) h->openView(params, 0, 0, nullptr);
}

void MainCityPort::openNewTreasure(int first, int second, int third) {
    if (BuildLayerController* h = hub()) h->openNewTreasure(first, second, third);
}

void MainCityPort::addSlaveTime() {
    if (BuildLayerController* h = hub()) h->addSlaveTime();
}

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

void MainCityPort::openRisingStarPanel() {
    if (BuildLayerController* h = hub()) h->openRisingStarPanel(nullptr);
}

void MainCityPort::openSuperShop(int tab) {
    if (BuildLayerController* h = hub()) h->openSuperShop(tab);
}

void MainCityPort::claimTaskAward(int mid) {
    if (BuildLayerController* h = hub()) h->claimTaskAward(mid);
}

void MainCityPort::restoreRoleMenu() {
    BuildLayerController* h = hub();
    if (!h || !BottomMenuLayer::layer() || BottomMenuLayer::shows(BuildLayerController::kRoleMenuTag)) return;
    h->removeBuildButtomMenuItem();
    h->showRoleButtomMenuItem();
}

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

double MainCityPort::soldierLimitWithBonus(double limit) {
    return Singleton<InteriorBonusController>::instance()->getBonusValue(kInteriorSoldierLimit, limit);
}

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

// --- what the guide points at and opens ---

namespace {
NewCityLayer* cityMap() {
    return Singleton<CityContext>::instance()->getCityMapLayer();
}
NewBuilding* cityBuildingOf(int type) {
    NewCityLayer* map = cityMap();
    return map ? map->getBuildingByType(static_cast<BuildType>(type), 1) : nullptr;
}
} // namespace

bool MainCityPort::mainUIUp() {
    return mainUI() != nullptr;
}

engine::Point MainCityPort::mainUISpot(MainUISpot spot) {
    MainUI* ui = mainUI();
    if (!ui) return engine::Point();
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

engine::Size MainCityPort::mainUIChestSize() {
    MainUI* ui = mainUI();
    return ui ? ui->getBoxSize() : engine::Size();
}

void MainCityPort::clickAttackHD() {
    if (MainUI* ui = mainUI()) ui->clickAttackHD(nullptr);
}

void MainCityPort::callFuncBackBox(int tab) {
    if (MainUI* ui = mainUI()) ui->callFuncBackBox(engine::Integer::create(tab));
}

void MainCityPort::clicktaskHD() {
    if (MainUI* ui = mainUI()) ui->clicktaskHD(nullptr);
}

void MainCityPort::refrechGainGround() {
    if (MainUI* ui = mainUI()) ui->refrechGainGround(nullptr);
}

void MainCityPort::StopTaskVissual(bool show, int state) {
    if (MainUI* ui = mainUI()) ui->StopTaskVissual(show, state);
}

void MainCityPort::removeNewTaskIcon(int state) {
    if (MainUI* ui = mainUI()) ui->removeNewTaskIcon(state);
}

engine::Node* MainCityPort::cityBuilding(int type) {
    return cityBuildingOf(type);
}

bool MainCityPort::cityBuildingOpen(int type) {
    NewBuilding* building = cityBuildingOf(type);
    return building && building->getBuildOpen();
}

engine::Size MainCityPort::cityBuildingSize(int type) {
    NewCityLayer* map = cityMap();
    return map ? map->getBuildSize(static_cast<BuildType>(type), 1) : engine::Size();
}

engine::Point MainCityPort::cityBuildingSlot(int type) {
    NewCityLayer* map = cityMap();
    return map ? map->getBuildingPoint(static_cast<BuildType>(type), 1) : engine::Point();
}

void MainCityPort::moveToCityBuilding(int type) {
    if (NewCityLayer* map = cityMap())
        map->moveToBuild(static_cast<BuildType>(type), 0, 0, engine::Point(0.5f, 0.5f));
}

void MainCityPort::openCityBuilding(int type) {
    if (NewCityLayer* map = cityMap()) map->setBuildOpen(static_cast<BuildType>(type), true);
}
