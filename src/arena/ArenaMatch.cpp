/*
 * Passes a confirmed match to the view that can show it.
 */
#include "arena/ArenaMatch.h"

#include "arena/ArenaDialog.h"
#include "arena/ArenaPanel.h"
#include "arena/ArenaViewIds.h"
#include "ui/PopUpViewManager.h"

void ArenaMatch::confirmed(int opponentIcon, const std::string& opponentName, int opponentLevel) {
    // The cast gives null both without a panel and for another type, so either opens the dialog.
    if (auto* arena = dynamic_cast<ArenaPanel*>(panels()->getPanelById(ViewIds::kArena)))
        arena->updateOtherUserInfo(opponentIcon, opponentName, opponentLevel);
    else
        ArenaDialog::create(nullptr, nullptr);
}
