/*
 * Reads a workshop slot from a reply entry, turns its remaining times into server end times, and
 * tells how the slot stands towards a given player.
 */
#include "legionhall/model/ProductionModel.h"

#include "config/base/TableRow.h"
#include "core/base/Singleton.h"
#include "core/base/TimerManager.h"
#include "engine/Create.h"
#include "net/base/ReplyNumber.h"

ProductionModel* ProductionModel::create() {
    return engine::create<ProductionModel>();
}

bool ProductionModel::setdata(engine::Dictionary* entry) {
    TableRow r(entry);
    // A null entry still counts as success; the record just keeps its values.
    if (!r) return true;
    const long long now = Singleton<TimerManager>::instance()->getServerTime();
    m_productType = ReplyNumber::intOf(r.dictionary(), "ProductType");
    m_productColId = ReplyNumber::intOf(r.dictionary(), "ProductColId");
    m_productId = ReplyNumber::intOf(r.dictionary(), "ProductId");
    m_userId = ReplyNumber::intOf(r.dictionary(), "UserId");
    m_nickName = r.text("NickName");
    m_assistUserId1 = ReplyNumber::intOf(r.dictionary(), "AssistUserId1");
    m_assistNickName1 = r.text("AssistNickName1");
    m_assistUserIcon1 = ReplyNumber::intOf(r.dictionary(), "AssistUserIcon1");
    m_assistUserId2 = ReplyNumber::intOf(r.dictionary(), "AssistUserId2");
    m_assistNickName2 = r.text("AssistNickName2");
    m_assistUserIcon2 = ReplyNumber::intOf(r.dictionary(), "AssistUserIcon2");
    m_cropRest = ReplyNumber::intOf(r.dictionary(), "CropRest");
    // A rest of 30 at server time 1000 ends at 1030. Both ends use the one time read above.
    if (m_cropRest > 0) m_cropRestSum = m_cropRest + now;
    m_invalidRest = ReplyNumber::intOf(r.dictionary(), "InvalidRest");
    if (m_invalidRest > 0) m_invalidRestSum = m_invalidRest + now;
    return true;
}

int ProductionModel::stateFor(int playerId) const {
    // Tested first, so a player id of 0 can't claim a free slot as its own.
    if (m_userId == 0) return kFree;
    if (m_userId == playerId && isProducing()) return kOwnProducing;
    if (m_userId == playerId && isReady()) return kOwnReady;
    // Catches the player's own slot when it is neither producing nor ready, so players are never
    // offered to assist themselves.
    if (m_userId < 1 || m_userId == playerId) return kOther;
    // One assistant leaves the slot assistable; it takes both to fill it.
    if (m_assistUserId1 >= 1 && m_assistUserId2 >= 1) return kAssistFull;
    return kAssistable;
}
