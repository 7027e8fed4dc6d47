// The player's own side of a battle's top bar (the normal, arena-preview and boss bars alike): the
// nickname, the level, the flag of the player's camp (never the campaign being fought) and the portrait.
#pragma once

#include "core/PlayerInfo.h"

template <class TopBar> void showOwnPlayer(TopBar* bar) {
    if (!bar) return;
    PlayerInfo* player = ::player();
    bar->setLeftPlayer(player->getNickName().c_str(), player->getLevel(), player->getUserCamp());
    bar->setLeftLogo(player->getHeadPicUrl().c_str());
}
