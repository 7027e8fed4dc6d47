// The standard prompts in the panel-open test: each shown through its wrapper under its own view id.
// The purchase prompts are then pressed OK on, with the player able to pay, so that each has its
// request under way when it is closed.
#include "buildings/model/BuildListModel.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "support/PanelRegistry.h"
#include "ui/MessagePrompt.h"
#include "ui/PopUpViewManager.h"

namespace testsupport {

namespace {

PopUpViewManager* manager() {
    return Singleton<PopUpViewManager>::instance();
}

// Enough gold for any prompt, and a building being built with no free worker.
void ableToPay() {
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    player->setGold(1000000);
    player->setCopper(0);
    player->setWorkerTotal(2);
    player->setFreeWorker(0);
    auto* building = new BuildingModel();
    building->autorelease();
    building->setBuildId(7);
    building->setCreatingFlag(true);
    building->setCreateEndTime(
        static_cast<uint32_t>(Singleton<TimerManager>::instance()->getServerTime() + 600));
    Singleton<BuildListModel>::instance()->insertBuildInfo(building);
}

void pressOk(BaseView* panel) {
    if (auto* prompt = dynamic_cast<MessagePrompt*>(panel)) prompt->toClickOk();
}

} // namespace

void registerPromptPanels(PanelRegistry::Table& table) {
    struct Row {
        int viewId;
        const char* name;
        void (*show)();
        bool purchase;
    };
    const Row rows[] = {
        {PopUpViewManager::kGoldNotEnoughViewId, "gold shortage", [] { manager()->showGoldNotEnough(); },
         false},
        {PopUpViewManager::kGoodsNotEnoughViewId, "copper shortage",
         [] { manager()->showGoodsNotEnough(3, 500, nullptr, nullptr, nullptr, nullptr); }, true},
        {PopUpViewManager::kTitleBtnMessageViewId, "message with titled buttons",
         [] { manager()->showTitleBtnMessage("OK", "Cancel", "message", nullptr, nullptr, nullptr); }, false},
        {PopUpViewManager::kWorkerNotEnoughViewId, "no free worker",
         [] { manager()->showWorkerNotEnough(nullptr, nullptr, nullptr); }, true},
        {PopUpViewManager::kBuyWorkerViewId, "hire a worker", [] { manager()->showBuyWorderPanel(); }, true},
        {PopUpViewManager::kPayGoldViewId, "pay gold",
         [] { manager()->showPayGoldMsg(10, nullptr, nullptr, nullptr, "text", MessagePrompt::kPayGold); },
         false},
        {PopUpViewManager::kMessagePromptViewId, "plain message",
         [] { manager()->showMessagePrompt("message", nullptr, nullptr, nullptr, 0); }, false},
    };
    for (const Row& row : rows) {
        PanelEntry entry;
        entry.name = row.name;
        entry.frameStyle = 2;
        entry.open = [show = row.show](int) {
            ableToPay();
            show();
        };
        entry.sendsRequest = row.purchase;
        if (row.purchase) entry.act = &pressOk;
        PanelRegistry::add(table, row.viewId, std::move(entry));
    }

    // The resource purchase tabs, opened from a prompt as its "buy resources" road does.
    PanelEntry tabs;
    tabs.name = "resource purchase tabs";
    tabs.frameStyle = 0;
    tabs.sendsRequest = false;
    tabs.open = [](int) {
        engine::RefPtr<MessagePrompt> prompt(
            MessagePrompt::create(MessagePrompt::kPayGold, 0, nullptr, nullptr, nullptr, "", nullptr));
        prompt->purchaseRes();
    };
    PanelRegistry::add(table, PopUpViewManager::kResourcePurchaseViewId, std::move(tabs));
}

} // namespace testsupport
