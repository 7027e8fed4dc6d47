// BATTLE_ASSERT: a battle's check of its data. When cond fails it logs the text, then the file, function
// and line, at error level, and the battle carries on. Unlike ENGINE_ASSERT it is not counted among the
// engine's failed assertions: a set-up or table the battle cannot use is the server's or the data's
// fault, met by design in play, not a fault of the program.
#pragma once

#include "engine/Log.h"

#define BATTLE_ASSERT(cond, text)                                                                            \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            engine::logError("%s", (text));                                                                  \
            engine::logError("%s function:%s line:%d", __FILE__, __func__, __LINE__);                        \
        }                                                                                                    \
    } while (0)
