/*
 * Keeps one text per class-3 soldier row: setDefenseNum rewrites each of those keys on every call,
 * and getDefenseSumBy reads the text back as an integer.
 */
#include "core/model/WallModel.h"

#include "config/BarracksTable.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <string>

void WallModel::setDefenseNum(engine::Dictionary* numbers) {
    // Made on the first call and refilled afterwards, so getDefenseNum hands out the same
    // dictionary after later replies.
    if (!m_pDefenseNum) m_pDefenseNum = engine::Dictionary::create();
    const bool given = numbers && numbers->count() > 0;
    for (const tagSOLDIERSDETAILEDINFO& row : Singleton<BarracksTable>::instance()->getAllInfoByClass(3)) {
        const std::string id = std::to_string(row.id);
        const std::string value = given ? numbers->valueForKey(id)->getString() : std::string("0");
        m_pDefenseNum->setObject(engine::String::create(value), id);
    }
}

int WallModel::getDefenseSumBy(int soldierId) const {
    return ReplyNumber::intOf(m_pDefenseNum.get(), std::to_string(soldierId));
}
