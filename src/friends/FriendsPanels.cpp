#include "friends/FriendsPanels.h"

#include "engine/Dictionary.h"
#include "friends/FriendCardPanel.h"
#include "friends/FriendController.h"
#include "friends/GeneralTalkLogPanel.h"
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
    // The hub opens it with the 21005 reply's body and the general's id.
    catalog.add({.viewId = GeneralTalkLogPanel::kViewId,
                 .name = "GeneralTalkLogPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     GeneralTalkLogPanel* panel = GeneralTalkLogPanel::create();
                     if (panel) panel->initPanel(dynamic_cast<engine::Dictionary*>(args.obj), args.first);
                     return panel;
                 },
                 .titleKey = "talkLogTile"});
    // The card of a user (first), else of the friend opened last, reopened by its view id.
    catalog.add({.viewId = FriendCardPanel::kViewId,
                 .name = "FriendCardPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     const int user = args.first > 0
                                          ? args.first
                                          : Singleton<FriendController>::instance()->getLastOpenUserID();
                     return FriendCardPanel::create(user, engine::Point(0, 0));
                 },
                 .titleKey = "friendCardTitle"});
}
