/*
 * Loads the target table once, in the constructor, into a list of rows, and then answers lookups
 * by a zero-based index. Key "1" of the table becomes index 0.
 */
#include "battle/rules/BattlePosTarget.h"
#include "battle/rules/BattleAssert.h"

#include "config/base/TableFile.h"
#include "engine/Log.h"
#include "engine/String.h"

#include <string>

BattlePosTarget::BattlePosTarget() {
    engine::Dictionary* table = TableFile::read("1024_768/battle/config/battle_pos_target.plist");
    if (!table) {
        engine::logWarn("BattlePosTarget: no target table; no army finds a target");
        return;
    }
    // The first key that is absent or not a text ends the reading, so rows behind a gap in the
    // keys are not loaded.
    for (int key = 1;; ++key) {
        auto* row = dynamic_cast<engine::String*>(table->objectForKey(std::to_string(key)));
        if (!row) break;
        std::vector<int> positions;
        const std::string text = row->getCString();
        std::size_t start = 0;
        // "7,8,9" is cut at its commas into 7, 8 and 9. The loop leaves after the piece that has
        // no comma behind it.
        while (start <= text.size()) {
            const std::size_t comma = text.find(',', start);
            const std::string piece =
                text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            positions.push_back(engine::String(piece).intValue());
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        m_rows.push_back(std::move(positions));
    }
}

const std::vector<int>& BattlePosTarget::getTargetsByIndex(int index) const {
    static const std::vector<int> kNone;
    if (index < 0 || static_cast<std::size_t>(index) >= m_rows.size()) {
        BATTLE_ASSERT(false, "error");
        return kNone;
    }
    return m_rows[static_cast<std::size_t>(index)];
}
