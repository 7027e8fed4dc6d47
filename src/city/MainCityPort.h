// MainCityPort: the city's answers to what the lower layers ask of it (core/CityPort.h): the main
// interface and the hub of the running city, found through Global each call (nothing happens without
// them), the award prompt, the level-up effect, the game menu and the buildings' interior bonus.
// Stateless.
#pragma once

#include "core/CityPort.h"

class MainCityPort : public CityPort {
public:
    int getBtnPriority() override;
    void clickChargeHD() override;
    void otherMoney() override;
    void setName(const std::string& name) override;
    void setCamp(int camp) override;
    void flashingGround(int icon, bool on) override;
    engine::Node* getGoldLabel() override;
    engine::Node* getCopperLabel() override;
    engine::Node* getUserHead() override;
    void removeAllButtomMenuItem() override;
    void showSelectedBuildToolBar() override;
    void showRoleButtomMenuItem() override;
    void removeRoleButtomMenuItem() override;
    void removeButtomMenuItem() override;
    void removeBuildButtomMenuItem() override;
    void setButtomBtnType(int kind) override;
    void openViewByViewId(int operation, int viewId, int first, int second, engine::Object* obj) override;
    void openView(engine::Dictionary* params) override;
    void openNewTreasure(int first, int second, int third) override;
    void addSlaveTime() override;
    bool hubUp() override;
    void updateFighting() override;
    void closeSchedule() override;
    void enterPvp() override;
    void addArenaTime() override;
    void openEquipStrenXianlian(int startTab, int second, int third) override;
    void openRisingStarPanel() override;
    void showHubGeneralLogo(long location) override;
    void openSuperShop(int tab) override;
    void claimTaskAward(int mid) override;
    void openSelectSoilder() override;
    void restoreRoleMenu() override;
    bool roleGeneralPos(engine::Point& at) override;
    void playRoleGeneralAction() override;
    void chackCanGet() override;
    void loginBattlePVPScene(int arenaType) override;
    void setUpgradeEffectType(int kind) override;
    void openGameMenu() override;
    double soldierLimitWithBonus(double limit) override;
    void closeBuffView() override;
    void refreshLordBubbles() override;
    void lordMailArrived() override;
    // --- what the arena, the barracks, the chat, the academy and the generals ask of the city ---
    void enterBattlePVCScene(engine::Dictionary* params) override;
    void showGeneralLogo(int generalType, int generalId, int position, bool show) override;
    void closeFriendList() override;
    int diTanBuffId() override;
    double trainCopperWithBonus(double cost) override;

    // --- what the building hub and the buildings ask of the city ---
    bool mainUIUp() override;
    void clickHeadHD() override;
    void clickVipHD() override;
    void clickAttackHD() override;
    void clickBuildHD() override;
    void removeNewTaskIcon(int state) override;
    bool taskBottmRightPoint(engine::Point& at) override;
    engine::Node* makeBuildMenu(engine::Node* building) override;
    engine::Node* makeSiegeCountdown(int seconds, const std::string& attackerName) override;
    engine::Node* cityMap() override;
    engine::Node* cityBuilding(int type, int n) override;
    void setPlatformGeneral(engine::Node* node, int platform, int generalId) override;
    void addGoodWineBtn(int generalId) override;
    void removeGiveBox(int position) override;
    void addGiveBox(int position, int type, int endTime, const std::string& nickName, int userId) override;
    void loginDefenseScene() override;
    void loginBattleReport() override;
    // --- what the guide points at and opens ---
    engine::Point mainUISpot(MainUISpot spot) override;
    engine::Size mainUIChestSize() override;
    void callFuncBackBox(int tab) override;
    void clicktaskHD() override;
    void refrechGainGround() override;
    void StopTaskVissual(bool show, int state) override;
    bool cityBuildingOpen(int type) override;
    engine::Size cityBuildingSize(int type) override;
    engine::Point cityBuildingSlot(int type) override;
    void moveToCityBuilding(int type) override;
    void openCityBuilding(int type) override;
    void moveCitySceneByPos(const engine::Point& mapPoint, bool flag, float seconds,
                            bool keepTouches) override;
};
