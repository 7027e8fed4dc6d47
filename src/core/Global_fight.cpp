// The fight-mode rules of Global over tb_cfg_pvx: whether a mode is open (at a level, strictly above
// "OpenLevel", or at a guide step), the next opening level, and the sorted list of mode records.
#include "core/Global.h"

#include "core/GuidePort.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "ui/model/WarCostInfo.h"

using engine::Array;
using engine::Dictionary;

namespace {

// Equality counts as reached: a mode whose step is 5 opens once the player's guide process stands
// at 5.
bool guideReached(int mode) {
    int step = guidePort().getFrighGuideProcessID(mode);
    return step <= player()->getGuideProcessId();
}

} // namespace

// Rows are keyed by the mode number as decimal text. Null stands for an unloaded table as well as
// an entry that is not a dictionary, so callers test one pointer.
Dictionary* Global::pvxRow(int t) const {
    if (!m_pPvxCfg) return nullptr;
    return dynamic_cast<Dictionary*>(m_pPvxCfg->objectForKey(std::to_string(t)));
}

// Neither Status nor level is checked, so a closed mode that has a row still goes to create().
WarCostInfo* Global::getWarCostInfoByType(fightType t) const {
    if (!m_pPvxCfg) return nullptr;
    Dictionary* row = pvxRow(t);
    return row ? WarCostInfo::create(row, t) : nullptr;
}

bool Global::checkFightIsOpen(int t) const {
    Dictionary* row = pvxRow(t);
    if (!row || ReplyNumber::intOf(row, "Status") == 0) return false;
    if (ReplyNumber::intOf(row, "GuideOpen") == 1) return guideReached(t);
    return player()->getLevel() > ReplyNumber::intOf(row, "OpenLevel");
}

int Global::getNextOpenLevel(const std::vector<int>& modes) const {
    const int level = player()->getLevel();
    int result = level;
    bool locked = false;
    for (int mode : modes) {
        Dictionary* row = pvxRow(mode);
        if (!row || ReplyNumber::intOf(row, "Status") == 0 || ReplyNumber::intOf(row, "GuideOpen") != 0)
            continue;
        const int openLevel = ReplyNumber::intOf(row, "OpenLevel");
        if (level >= openLevel) continue;
        // The flag lets the first locked mode replace the starting level, which is below every
        // candidate. At level 12, OpenLevels 10, 20 and 15 give 15; with nothing locked, the level
        // itself is returned.
        if (!locked || openLevel < result) result = openLevel;
        locked = true;
    }
    return result;
}

Array* Global::getWarInfoCgf(const std::vector<int>& modes) const {
    Array* records = Array::create();
    // This reference is not released here; it passes to the caller with the array.
    records->retain();
    const int next = getNextOpenLevel(modes);
    for (int mode : modes) {
        Dictionary* row = pvxRow(mode);
        if (!row || ReplyNumber::intOf(row, "Status") == 0) continue;
        // Level modes are listed up to and including the next opening level: with next at 15,
        // modes of 10 and 15 appear and 20 does not.
        const bool listed = ReplyNumber::intOf(row, "GuideOpen") == 1
                                ? guideReached(mode)
                                : ReplyNumber::intOf(row, "OpenLevel") <= next;
        if (listed)
            if (WarCostInfo* info = WarCostInfo::create(row, mode)) records->addObject(info);
    }
    sortArrByPosID(records);
    return records;
}

void Global::sortArrByPosID(Array* records) {
    if (!records) return;
    const unsigned int count = records->count();
    auto position = [records](unsigned int i) {
        auto* info = dynamic_cast<WarCostInfo*>(records->objectAtIndex(i));
        return info ? info->getLocation() : 0;
    };
    // Each pass carries the smallest remaining position down to i - 1. Since i starts at 1, the
    // unsigned j - 1 cannot wrap, and the strict comparison keeps equal positions in their order.
    for (unsigned int i = 1; i < count; ++i)
        for (unsigned int j = count - 1; j >= i; --j)
            if (position(j - 1) > position(j)) records->exchangeObjectAtIndex(j - 1, j);
}
