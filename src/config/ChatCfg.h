// ChatCfg: the chat waits of "config/city/tb_cfg_chat.plist", read at construction in file order.
#pragma once

#include "config/tagCHATCFG.h"
#include "core/base/Singleton.h"

#include <vector>

class ChatCfg : public Singleton<ChatCfg> {
public:
    ChatCfg();
    // Channel 1 world, 3 legion, 4 private, from the first row of that level; 0 otherwise.
    int getTimeByType(int type, int level);

private:
    std::vector<tagCHATCFG> m_rows;
};
