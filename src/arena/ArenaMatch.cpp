#include "arena/ArenaMatch.h"

#include "arena/ArenaDialog.h"
#include "arena/ArenaPanel.h"
#include "ui/PopUpViewManager.h"

void ArenaMatch::confirmed(int opponentIcon, const std::string& opponentName, int opponentLevel) {
    if (auto* arena = dynamic_cast<ArenaPanel*>(panels()->getPanelById(ArenaPanel::kViewId)))
        arena->updateOtherUserInfo(opponentIcon, opponentName, opponentLevel);
    else
        ArenaDialog::create(nullptr, nullptr);
}
