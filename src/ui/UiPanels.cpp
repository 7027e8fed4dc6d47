#include "ui/UiPanels.h"

#include "engine/String.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

namespace {
PopUpViewManager* manager() {
    return Singleton<PopUpViewManager>::instance();
}

// The opener's object as the prompt's text ("" without one).
std::string textOf(const PanelArgs& args) {
    auto* text = dynamic_cast<engine::String*>(args.obj);
    return text ? text->getCString() : "";
}
} // namespace

// The standard prompts open by their own wrappers, which frame them; by id they carry no target, so
// their buttons only close them (and buy, for the purchase prompts).
void registerUiPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = PopUpViewManager::kGoldNotEnoughViewId,
                 .name = "MessagePrompt (gold shortage)",
                 .open = [](const PanelArgs&) { manager()->showGoldNotEnough(); }});
    // first: the shortage (1 gold, 2 JCoin, 3 copper); second: the amount.
    catalog.add({.viewId = PopUpViewManager::kGoodsNotEnoughViewId,
                 .name = "MessagePrompt (goods shortage)",
                 .open = [](const PanelArgs& args) {
                     const int type = args.first >= 1 && args.first <= 3 ? args.first : 1;
                     manager()->showGoodsNotEnough(static_cast<int16_t>(type), args.second, nullptr, nullptr,
                                                   nullptr, nullptr);
                 }});
    catalog.add({.viewId = PopUpViewManager::kTitleBtnMessageViewId,
                 .name = "MessagePrompt (titled buttons)",
                 .open = [](const PanelArgs& args) {
                     manager()->showTitleBtnMessage(nullptr, nullptr, textOf(args).c_str(), nullptr, nullptr,
                                                    nullptr);
                 }});
    catalog.add(
        {.viewId = PopUpViewManager::kWorkerNotEnoughViewId,
         .name = "MessagePrompt (no free worker)",
         .open = [](const PanelArgs&) { manager()->showWorkerNotEnough(nullptr, nullptr, nullptr); }});
    catalog.add({.viewId = PopUpViewManager::kBuyWorkerViewId,
                 .name = "MessagePrompt (hire a worker)",
                 .open = [](const PanelArgs&) { manager()->showBuyWorderPanel(); }});
    catalog.add({.viewId = PopUpViewManager::kPayGoldViewId,
                 .name = "MessagePrompt (pay gold)",
                 .open = [](const PanelArgs& args) {
                     manager()->showPayGoldMsg(args.second, nullptr, nullptr, nullptr, textOf(args),
                                               MessagePrompt::kPayGold);
                 }});
    catalog.add({.viewId = PopUpViewManager::kMessagePromptViewId,
                 .name = "MessagePrompt (plain message)",
                 .open = [](const PanelArgs& args) {
                     manager()->showMessagePrompt(textOf(args), nullptr, nullptr, nullptr, args.second);
                 }});
    catalog.add({.viewId = PopUpViewManager::kResourcePurchaseViewId,
                 .name = "resource purchase tabs",
                 .open = [](const PanelArgs&) { MessagePrompt::openResourcePurchase(); }});
}
