#include "arena/model/RankingModelBase.h"

#include "core/model/PortraitNumber.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

RankingModelBase* RankingModelBase::create() {
    return engine::create<RankingModelBase>();
}

void RankingModelBase::readPlayer(const engine::Dictionary* row, const char* valueKey) {
    if (!row) return;
    m_id = row->valueForKey("UserId")->intValue();
    m_name = row->valueForKey("NickName")->getCString();
    m_camp = row->valueForKey("UserCamp")->intValue();
    m_level = row->valueForKey("UserLevel")->intValue();
    m_icon = portraitNumber(row->valueForKey("UserIcon")->getCString());
    m_rankChanged = row->valueForKey("RankChanged")->intValue();
    m_value = row->valueForKey(valueKey)->intValue();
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
    m_id = row->valueForKey("ClubId")->intValue();
    m_name = row->valueForKey("ClubName")->getCString();
    m_camp = row->valueForKey("ClubCamp")->intValue();
    m_level = row->valueForKey("UserLevel")->intValue();
    m_icon = portraitNumber(row->valueForKey("ClubLogoId")->getCString());
    m_rankChanged = row->valueForKey("RankChanged")->intValue();
    m_value = row->valueForKey("ClubLevel")->intValue();
    m_badge = m_icon;
}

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
