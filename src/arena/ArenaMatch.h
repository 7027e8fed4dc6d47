// ArenaMatch: what the city shows once the server confirms an arena match. The open arena panel shows the
// opponent (its match animation then opens the match dialog); without it the match dialog opens at once.
// The city hub calls it on its match confirmation. Main thread only.
#pragma once

#include <string>

class ArenaMatch {
public:
    static void confirmed(int opponentIcon, const std::string& opponentName, int opponentLevel);
};
