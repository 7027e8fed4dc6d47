// InviteTabs: the invitation tabs (view 344): the own invitation, its rewards and, while the player has
// not entered a code (the hub's "UseCode" 0), the code entry, in that order; the rewards tab asks 23030
// each time it comes to the front (at the opening too), the own invitation asks 23022 once.
// The catalog road of 344 (RewardsPanels.cpp) closes a shown 344 and the view args.first names (the
// share page, when the player comes back from it), hands args.obj (the hub's entry that opened the tabs,
// or null) to the pages as their owner and frames the tabs with args' return.
// - callFuncInvitePanel(owner, closing) opens 344 by id for an owner, returning to the activities hub.
// - closeInvited(owner): a code was accepted: the code is marked used and the tabs open again without
//   the code entry.
// Main thread only.
#pragma once

namespace engine {
class Object;
}

class InviteTabs {
public:
    static void callFuncInvitePanel(engine::Object* owner, int closing);
    static void closeInvited(engine::Object* owner);
};
