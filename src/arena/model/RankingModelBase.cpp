/*
 * Fills one leaderboard row from a reply dictionary. readRow picks the reader by board type; the
 * four player boards share readPlayer and differ only in the key their ranked value comes from,
 * while the legion board reads its own keys. The place is not touched here, so setRank has to
 * follow.
 */
#include "arena/model/RankingModelBase.h"

#include "core/model/PortraitNumber.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

RankingModelBase* RankingModelBase::create() {
    return engine::create<RankingModelBase>();
}

// A null row leaves the fields as they were. On the level board valueKey is "UserLevel" too, so
// level and value are then equal. The badge is not written and stays 0 for a player.
void RankingModelBase::readPlayer(const engine::Dictionary* row, const char* valueKey) {
    if (!row) return;
    m_id = ReplyNumber::intOf(row, "UserId");
    m_name = row->valueForKey("NickName")->getCString();
    m_camp = ReplyNumber::intOf(row, "UserCamp");
    m_level = ReplyNumber::intOf(row, "UserLevel");
    m_icon = portraitNumber(row->valueForKey("UserIcon")->getCString());
    m_rankChanged = ReplyNumber::intOf(row, "RankChanged");
    m_value = ReplyNumber::intOf(row, valueKey);
}

void RankingModelBase::setLevelRank(const engine::Dictionary* row) {
    readPlayer(row, "UserLevel");
}

void RankingModelBase::setHonorRank(const engine::Dictionary* row) {
    readPlayer(row, "UserHonour");
}

void RankingModelBase::setEnbuRank(const engine::Dictionary* row) {
    readPlayer(row, "TotalNum");
}

void RankingModelBase::setCombatRank(const engine::Dictionary* row) {
    readPlayer(row, "Power");
}

void RankingModelBase::setLegionRank(const engine::Dictionary* row) {
    if (!row) return;
    m_id = ReplyNumber::intOf(row, "ClubId");
    m_name = row->valueForKey("ClubName")->getCString();
    m_camp = ReplyNumber::intOf(row, "ClubCamp");
    m_level = ReplyNumber::intOf(row, "UserLevel");
    m_icon = portraitNumber(row->valueForKey("ClubLogoId")->getCString());
    m_rankChanged = ReplyNumber::intOf(row, "RankChanged");
    m_value = ReplyNumber::intOf(row, "ClubLevel");
    // The logo number serves as both icon and badge, so getIcon works for players and legions
    // alike.
    m_badge = m_icon;
}

// The result tells only whether the board type is known: type 2 with a null row still returns true
// and reads nothing.
bool RankingModelBase::readRow(int rankType, const engine::Dictionary* row) {
    switch (rankType) {
    case 1:
        setLevelRank(row);
        return true;
    case 2:
        setHonorRank(row);
        return true;
    case 3:
        setEnbuRank(row);
        return true;
    case 4:
        setCombatRank(row);
        return true;
    case 5:
        setLegionRank(row);
        return true;
    default:
        return false;
    }
}
