#include "friends/FriendsPanels.h"

#include "buildings/BuildingsViewIds.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "friends/AddFriendPanel.h"
#include "friends/AuditListPanel.h"
#include "friends/FriendCardPanel.h"
#include "friends/FriendController.h"
#include "friends/FriendGeneralInfoPanel.h"
#include "friends/FriendGive.h"
#include "friends/FriendOneKeyVisit.h"
#include "friends/FriendsChat_New.h"
#include "friends/FriendsViewIds.h"
#include "friends/GeneralTalkDialog.h"
#include "friends/GeneralTalkLogPanel.h"
#include "friends/InteractionPanel.h"
#include "friends/JubaoMsgDlg.h"
#include "friends/JubaoPanel.h"
#include "ui/NodeFit.h"
#include "ui/PanelCatalog.h"

namespace {
constexpr int kFriendsTitleColour = 45;
}

void registerFriendsPanels(PanelCatalog& catalog) {
    // The private chat window, centred over the city like the other windows of the pop-up layer.
    catalog.add({.viewId = ViewIds::kFriendsChat,
                 .name = "FriendsChat_New",
                 .layer = [](const PanelArgs&) -> engine::Node* {
                     FriendsChat_New* window = FriendsChat_New::create();
                     centreInWindow(window);
                     return window;
                 }});
    // A treasure slot's message box (obj: the slot), centred under its tag.
    catalog.add({.viewId = ViewIds::kJubaoMsg,
                 .name = "JubaoMsgDlg",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     JubaoMsgDlg* dialog = JubaoMsgDlg::create(dynamic_cast<JubaoModel*>(args.obj));
                     centreInWindow(dialog);
                     return dialog;
                 },
                 .layerTag = JubaoMsgDlg::kTag});
    // A visited general's words (first: the general's kind, second: the favour, third: the gold won).
    catalog.add({.viewId = ViewIds::kGeneralTalk,
                 .name = "GeneralTalkDialog",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     return GeneralTalkDialog::create(args.first, args.second, args.third);
                 }});
    catalog.add({.viewId = ViewIds::kInteraction,
                 .name = "InteractionPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return InteractionPanel::create(); },
                 .titleKey = "interactionTitle",
                 .flags = PanelEntry::kNoToolBar,
                 .titleColour = kFriendsTitleColour});
    // The hub opens it with the 21005 reply's body and the general's id.
    catalog.add({.viewId = ViewIds::kGeneralTalkLog,
                 .name = "GeneralTalkLogPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     GeneralTalkLogPanel* panel = GeneralTalkLogPanel::create();
                     if (panel) panel->initPanel(dynamic_cast<engine::Dictionary*>(args.obj), args.first);
                     return panel;
                 },
                 .titleKey = "talkLogTile"});
    // The card of a user (first), else of the friend opened last, reopened by its view id; second is
    // the list's scroll offset it carries.
    catalog.add({.viewId = ViewIds::kFriendCard,
                 .name = "FriendCardPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     const int user = args.first > 0
                                          ? args.first
                                          : Singleton<FriendController>::instance()->getLastOpenUserID();
                     return FriendCardPanel::create(user, engine::Point(0, static_cast<float>(args.second)));
                 },
                 .titleKey = "friendCardTitle",
                 .flags = PanelEntry::kNoToolBar,
                 .titleColour = kFriendsTitleColour});
    // The generals of a user (first); second is the friend list's scroll offset it carries back to the
    // card. Its return button goes back to the card.
    catalog.add({.viewId = ViewIds::kFriendGeneralInfo,
                 .name = "FriendGeneralInfoPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return FriendGeneralInfoPanel::create(args.first,
                                                           engine::Point(0, static_cast<float>(args.second)));
                 },
                 .titleKey = "friendGeneralTitle",
                 .titleColour = kFriendsTitleColour,
                 .back = callfunc_selector(FriendGeneralInfoPanel::callBackFun)});
    // Its return button goes back to the friend list.
    catalog.add({.viewId = ViewIds::kAddFriend,
                 .name = "AddFriendPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return AddFriendPanel::create(); },
                 .titleKey = "addFriendTitle",
                 .flags = PanelEntry::kNoToolBar,
                 .titleColour = kFriendsTitleColour,
                 .back = callfunc_selector(AddFriendPanel::callBackFun)});
    catalog.add({.viewId = ViewIds::kAuditList,
                 .name = "AuditListPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return AuditListPanel::create(); },
                 .titleKey = "auditListTitle",
                 .titleColour = kFriendsTitleColour});
    catalog.add({.viewId = ViewIds::kFriendGive,
                 .name = "FriendGive",
                 .make = [](const PanelArgs&) -> BaseView* { return FriendGive::create(); },
                 .titleKey = "chooseGive",
                 .titleColour = kFriendsTitleColour});
    // With the rows of a visit reply (obj, an array) it shows them; without, it asks for them.
    catalog.add({.viewId = ViewIds::kFriendOneKeyVisit,
                 .name = "FriendOneKeyVisit",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return FriendOneKeyVisit::create(dynamic_cast<engine::Array*>(args.obj));
                 },
                 .titleKey = "FriendVisitLog",
                 .titleColour = kFriendsTitleColour});
    // The treasure gathering of a user (first; the hub passes the player's own id or a friend's; 0 the
    // player's own), under the player information's id, opened only by its name.
    catalog.add({.viewId = ViewIds::kPlayerInfo,
                 .name = "JubaoPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return JubaoPanel::create(args.first > 0 ? args.first : player()->getID());
                 },
                 .titleKey = "jubao",
                 .titleColour = kFriendsTitleColour,
                 .sharesId = true});
}
