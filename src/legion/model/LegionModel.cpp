/*
 * Copies legion replies, which arrive as nested dictionaries of text, into typed values: a club, a
 * member, a treasure-box entry, a boss and the player's own legion. The small readers in
 * LegionRead do the lookups and turn a null dictionary or an absent entry into 0, an empty text or
 * null, so the functions built on them need no checks of their own. Nothing here reports a
 * malformed reply; it shows up as zeros.
 */
#include "legion/model/LegionModel.h"

#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "legion/model/LegionBossModel.h"

#include <algorithm>
#include <cstdlib>

using engine::Dictionary;

namespace LegionRead {
// The cast accepts only a String entry, so a value held as another object type reads as 0, just
// like a missing one.
int intOf(Dictionary* d, const char* key) {
    auto* text = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return text ? text->intValue() : 0;
}
double decimalOf(Dictionary* d, const char* key) {
    auto* text = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return text ? text->doubleValue() : 0;
}
std::string textOf(Dictionary* d, const char* key) {
    auto* text = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}
// A null result can go straight into the other readers, which is how applyInfo copes with a reply
// that lacks a section.
Dictionary* dictOf(Dictionary* d, const char* key) {
    return d ? dynamic_cast<Dictionary*>(d->objectForKey(key)) : nullptr;
}
} // namespace LegionRead

using namespace LegionRead;

tagLEGIONINFO tagLEGIONINFO::fromReply(Dictionary* club) {
    tagLEGIONINFO info;
    info.name = textOf(club, "ClubName");
    info.leaderName = textOf(club, "LeaderName");
    info.leaderId = intOf(club, "LeaderId");
    info.legionId = intOf(club, "ClubId");
    info.curMember = intOf(club, "CurrentMember");
    info.maxMember = intOf(club, "MaxMember");
    info.level = intOf(club, "ClubLevel");
    // A count or flag above 0 means applied; 0, a negative number or a missing key means not
    // applied.
    info.applied = intOf(club, "Applied") > 0;
    info.logoId = intOf(club, "ClubLogoId");
    info.allowState = intOf(club, "AllowState");
    info.notice = textOf(club, "ClubNotice");
    return info;
}

tagLEGIONMEMBERIFNO tagLEGIONMEMBERIFNO::fromReply(Dictionary* member) {
    tagLEGIONMEMBERIFNO info;
    info.userId = intOf(member, "UserId");
    info.name = textOf(member, "NickName");
    info.vipLevel = intOf(member, "VipLevel");
    info.level = intOf(member, "UserLevel");
    info.devoteCurrent = intOf(member, "DevoteCurrent");
    info.devoteTotal = intOf(member, "DevoteTotal");
    // Only exactly 1 counts as online, so the field holds 0 or 1 even when the reply sends 2.
    info.online = intOf(member, "Onlined") == 1 ? 1 : 0;
    info.offlineDays = intOf(member, "OffLineTime");
    info.iconId = intOf(member, "UserIcon");
    info.memberType = intOf(member, "MemberType");
    info.power = intOf(member, "Power");
    return info;
}

tagPlayerItem tagPlayerItem::fromReply(Dictionary* entry) {
    tagPlayerItem item;
    auto* time = entry ? dynamic_cast<engine::String*>(entry->objectForKey("CreateTime")) : nullptr;
    // strtol takes the leading digits in base 10: "123abc" gives 123, and text without leading
    // digits gives 0.
    item.createTime = time ? static_cast<int>(std::strtol(time->getCString(), nullptr, 10)) : 0;
    item.goodsNum = intOf(entry, "GoodsNum");
    item.goodsId = intOf(entry, "GoodsId");
    item.boxType = intOf(entry, "BoxType");
    item.userId = intOf(entry, "UserId");
    item.userIcon = intOf(entry, "UserIcon");
    item.nickName = textOf(entry, "NickName");
    item.rewardType = intOf(entry, "RewardType");
    return item;
}

int LegionModel::copperAllowance(int donated) {
    BuildingCfgModel* row = Singleton<BuildCfgListModel>::instance()->getConfigByLevel(0);
    const int limit = row ? row->getClubDevoteLimit() : 0;
    // With a limit of 1000, 400 donated leaves 600 and 1200 donated leaves 0, not -200. Without a
    // level 0 row the limit is 0, so nothing may be donated.
    return std::max(limit - donated, 0);
}

// Each setter runs whether or not its section came, so a partial reply resets the absent values to
// 0 or empty instead of keeping the old ones.
void LegionModel::applyInfo(Dictionary* body) {
    Dictionary* base = dictOf(body, "BaseInfo");
    Dictionary* members = dictOf(body, "MemberNum");
    Dictionary* leader = dictOf(body, "LeaderInfo");
    Dictionary* mine = dictOf(body, "MyInfo");
    setCanUseContribution(intOf(mine, "DevoteCurrent"));
    setCurMember(intOf(members, "CurNum"));
    setMaxMember(intOf(members, "MaxNum"));
    setLegionID(intOf(base, "ClubId"));
    setLegionCamp(intOf(base, "ClubCamp"));
    setLegionLevel(intOf(base, "ClubLevel"));
    setLegionFlag(intOf(base, "ClubLogoId"));
    setLegionName(textOf(base, "ClubName").c_str());
    setNotice(textOf(base, "ClubNotice"));
    setMaxExp(intOf(base, "ClubUpLevelExp"));
    setCurExp(intOf(base, "ClubCurrentExp"));
    setAllowState(intOf(base, "AllowState"));
    setLeaderID(intOf(leader, "UserId"));
    setLeaderName(textOf(leader, "NickName").c_str());
}

// A null boss dictionary gives a record with all four values 0.
LegionBossModel::LegionBossModel(Dictionary* boss)
    : m_generalType(intOf(boss, "BossGeneralType")), m_bossType(intOf(boss, "BoossType")),
      m_killed(intOf(boss, "Killed")), m_opened(intOf(boss, "Opened")) {}
