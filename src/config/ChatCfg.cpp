#include "config/ChatCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

ChatCfg::ChatCfg() {
    engine::RefPtr<engine::Dictionary> file = TableFile::readRelativeHeld("config/city/tb_cfg_chat.plist");
    if (!file) return;
    for (engine::DictElement* e : *file) {
        TableRow r(e->getObject());
        m_rows.push_back({r.integer("Level"), r.integer("Club"), r.integer("World"), r.integer("Private")});
    }
}

int ChatCfg::getTimeByType(int type, int level) {
    for (const tagCHATCFG& row : m_rows) {
        if (row.Level != level) continue;
        switch (type) {
        case 1:
            return row.World;
        case 3:
            return row.Club;
        case 4:
            return row.Private;
        default:
            return 0;
        }
    }
    return 0;
}
