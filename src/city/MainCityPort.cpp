#include "city/MainCityPort.h"

#include "buildings/BottomMenuLayer.h"
#include "buildings/BuildLayerController.h"
#include "buildings/InteriorBonusController.h"
#include "city/BuffViewMgr.h"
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
