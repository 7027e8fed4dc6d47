#include "city/MainCityPort.h"

#include "buildings/BuildLayerController.h"
#include "buildings/InteriorBonusController.h"
#include "city/CityContext.h"
#include "city/GameMainMenuPanel.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"

namespace {
MainUI* mainUI() {
    return Singleton<CityContext>::instance()->getMainUI();
}
BuildLayerController* hub() {
    return Singleton<CityContext>::instance()->getBuildLayerController();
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
