// BattleDialogDelegate: what a battle scene with story dialogues answers when a dialogue ends.
//
// So far only the base that the campaign and first-battle scenes carry; the dialogue calls join it
// with the battle scenes.
#pragma once

class BattleDialogDelegate {
public:
    virtual ~BattleDialogDelegate() = default;
};
