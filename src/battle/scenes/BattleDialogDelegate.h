// BattleDialogDelegate: what a battle scene with story dialogues answers when a dialogue ends; called
// once, after the dialogue's last turn.
#pragma once

class BattleDialogDelegate {
public:
    virtual ~BattleDialogDelegate() = default;
    virtual void overBattleDialog() {}
};
