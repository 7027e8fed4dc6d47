/*
 * Passes each call on to the interface the caller hands in, turning plain values into what MainUI
 * takes: a C string for the name, a boxed engine::Integer for the camp, a null sender for the
 * click handlers. The two calls that carry no interface go to the shared award prompt and the
 * level-up effect instead.
 */
#include "city/MainCityHooks.h"

#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"

int MainCityHooks::getBtnPriority(MainUI& mainUI) {
    return mainUI.getBtnPriority();
}

void MainCityHooks::clickChargeHD(MainUI& mainUI) {
    mainUI.clickChargeHD(nullptr);
}

void MainCityHooks::otherMoney(MainUI& mainUI) {
    mainUI.otherMoney(nullptr);
}

void MainCityHooks::setName(MainUI& mainUI, const std::string& name) {
    mainUI.setName(name.c_str());
}

// MainUI::setCamp takes an engine object and reads the number back with ReplyNumber::intOf, hence
// the boxing.
void MainCityHooks::setCamp(MainUI& mainUI, int camp) {
    mainUI.setCamp(engine::Integer::create(camp));
}

engine::Node* MainCityHooks::getGoldLabel(MainUI& mainUI) {
    return mainUI.getGoldLabel();
}

engine::Node* MainCityHooks::getCopperLabel(MainUI& mainUI) {
    return mainUI.getCopperLabel();
}

engine::Node* MainCityHooks::getUserHead(MainUI& mainUI) {
    return mainUI.getUserHead();
}

void MainCityHooks::flashingGround(MainUI& mainUI, int icon, bool on) {
    mainUI.flashingGround(icon, on);
}

void MainCityHooks::chackCanGet() {
    if (GetAwardPrompt* prompt = GetAwardPrompt::shareGetAwardPrompt()) prompt->chackCanGet();
}

void MainCityHooks::setUpgradeEffectType(int kind) {
    Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(kind);
}
