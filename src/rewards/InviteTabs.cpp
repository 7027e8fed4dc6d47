/*
 * Marks the code as used before it opens the tabs again, because the choice of tabs depends on
 * that mark; both methods share one opening call.
 */
#include "rewards/InviteTabs.h"

#include "activities/ActivitiesViewIds.h"
#include "activities/PanelID.h"
#include "rewards/RewardsViewIds.h"
#include "ui/PopUpViewManager.h"

void InviteTabs::callFuncInvitePanel(engine::Object* owner, int closing) {
    panels()->open(ViewIds::kInviteTabs,
                   {.first = closing, .obj = owner, .returnViewId = ViewIds::kActivities, .returnArg1 = 1});
}

void InviteTabs::closeInvited(engine::Object* owner) {
    g_PanelID.m_useCode = 1;
    callFuncInvitePanel(owner, 0);
}
