#include "friends/FriendsPanels.h"

#include "friends/InteractionPanel.h"
#include "ui/PanelCatalog.h"

namespace {
constexpr int kInteractionViewId = 562;
} // namespace

void registerFriendsPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = kInteractionViewId,
                 .name = "InteractionPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return InteractionPanel::create(); },
                 .titleKey = "interactionTitle",
                 .flags = PanelEntry::kNoToolBar});
}
