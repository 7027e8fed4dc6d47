/*
 * Turns legion reply dictionaries into records. The static fromReply readers each build a fresh
 * value struct for one list row, while applyInfo overwrites the fields of an existing LegionModel
 * through its setters. Numbers pass through ReplyNumber::intOf, and texts and nested dictionaries
 * through the LegionRead helpers, which check the runtime type before using an entry. The copper
 * allowance is the one value that is calculated, from a configuration row rather than from a
 * reply.
 */
#include "core/model/LegionModel.h"

#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "core/model/LegionBossModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include <algorithm>
#include <cstdlib>

using engine::Dictionary;

namespace LegionRead {
// The dynamic_cast makes an entry of another type end like a null dictionary, with 0, so callers
// need no check of their own.
double decimalOf(Dictionary* d, const char* key) {
    auto* text = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return text ? text->doubleValue() : 0;
}
std::string textOf(Dictionary* d, const char* key) {
    auto* text = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}
// Passes null through, which lets applyInfo look up its sections without testing the body first.
// The returned pointer is borrowed: no reference is taken here.
Dictionary* dictOf(Dictionary* d, const char* key) {
    return d ? dynamic_cast<Dictionary*>(d->objectForKey(key)) : nullptr;
}
} // namespace LegionRead

using namespace LegionRead;

// Leaves techs empty, since no key is read for it.
tagLEGIONINFO tagLEGIONINFO::fromReply(Dictionary* club) {
    tagLEGIONINFO info;
    info.name = textOf(club, "ClubName");
    info.leaderName = textOf(club, "LeaderName");
    info.leaderId = ReplyNumber::intOf(club, "LeaderId");
    info.legionId = ReplyNumber::intOf(club, "ClubId");
    info.curMember = ReplyNumber::intOf(club, "CurrentMember");
    info.maxMember = ReplyNumber::intOf(club, "MaxMember");
    info.level = ReplyNumber::intOf(club, "ClubLevel");
    // A number is reduced to a flag: 1 or 2 gives true, 0 or a negative number gives false.
    info.applied = ReplyNumber::intOf(club, "Applied") > 0;
    info.logoId = ReplyNumber::intOf(club, "ClubLogoId");
    info.allowState = ReplyNumber::intOf(club, "AllowState");
    info.notice = textOf(club, "ClubNotice");
    return info;
}

tagLEGIONMEMBERIFNO tagLEGIONMEMBERIFNO::fromReply(Dictionary* member) {
    tagLEGIONMEMBERIFNO info;
    info.userId = ReplyNumber::intOf(member, "UserId");
    info.name = textOf(member, "NickName");
    info.vipLevel = ReplyNumber::intOf(member, "VipLevel");
    info.level = ReplyNumber::intOf(member, "UserLevel");
    info.devoteCurrent = ReplyNumber::intOf(member, "DevoteCurrent");
    info.devoteTotal = ReplyNumber::intOf(member, "DevoteTotal");
    // Exactly 1 counts as online; 2 or -1 is stored as 0, so the field holds just 0 or 1.
    info.online = ReplyNumber::intOf(member, "Onlined") == 1 ? 1 : 0;
    info.offlineDays = ReplyNumber::intOf(member, "OffLineTime");
    info.iconId = ReplyNumber::intOf(member, "UserIcon");
    info.memberType = ReplyNumber::intOf(member, "MemberType");
    info.power = ReplyNumber::intOf(member, "Power");
    return info;
}

tagPlayerItem tagPlayerItem::fromReply(Dictionary* entry) {
    tagPlayerItem item;
    item.createTime = ReplyNumber::intOf(entry, "CreateTime");
    item.goodsNum = ReplyNumber::intOf(entry, "GoodsNum");
    item.goodsId = ReplyNumber::intOf(entry, "GoodsId");
    item.boxType = ReplyNumber::intOf(entry, "BoxType");
    item.userId = ReplyNumber::intOf(entry, "UserId");
    item.userIcon = ReplyNumber::intOf(entry, "UserIcon");
    item.nickName = textOf(entry, "NickName");
    item.rewardType = ReplyNumber::intOf(entry, "RewardType");
    return item;
}

int LegionModel::copperAllowance(int donated) {
    BuildingCfgModel* row = Singleton<BuildCfgListModel>::instance()->getConfigByLevel(0);
    const int limit = row ? row->getClubDevoteLimit() : 0;
    // With a limit of 1000, a donation of 300 leaves 700, while 1200 would give -200 and is raised
    // to 0. Without a configuration row the limit is 0, so a donated amount of 0 or more leaves
    // nothing.
    return std::max(ReplyNumber::subtract(limit, donated), 0);
}

// Every setter below runs on each call. A section that is absent therefore resets its fields to 0
// or empty text instead of keeping the values of an earlier reply.
void LegionModel::applyInfo(Dictionary* body) {
    Dictionary* base = dictOf(body, "BaseInfo");
    Dictionary* members = dictOf(body, "MemberNum");
    Dictionary* leader = dictOf(body, "LeaderInfo");
    Dictionary* mine = dictOf(body, "MyInfo");
    setCanUseContribution(ReplyNumber::intOf(mine, "DevoteCurrent"));
    setCurMember(ReplyNumber::intOf(members, "CurNum"));
    setMaxMember(ReplyNumber::intOf(members, "MaxNum"));
    setLegionID(ReplyNumber::intOf(base, "ClubId"));
    setLegionCamp(ReplyNumber::intOf(base, "ClubCamp"));
    setLegionLevel(ReplyNumber::intOf(base, "ClubLevel"));
    setLegionFlag(ReplyNumber::intOf(base, "ClubLogoId"));
    // The temporary string lives until the end of this statement, and the setter copies the
    // characters into its own string, so no pointer outlives it.
    setLegionName(textOf(base, "ClubName").c_str());
    setNotice(textOf(base, "ClubNotice"));
    setMaxExp(ReplyNumber::intOf(base, "ClubUpLevelExp"));
    setCurExp(ReplyNumber::intOf(base, "ClubCurrentExp"));
    setAllowState(ReplyNumber::intOf(base, "AllowState"));
    setLeaderID(ReplyNumber::intOf(leader, "UserId"));
    setLeaderName(textOf(leader, "NickName").c_str());
}

// Copies four numbers out and keeps no hold on the dictionary.
LegionBossModel::LegionBossModel(Dictionary* boss)
    : m_generalType(ReplyNumber::intOf(boss, "BossGeneralType")),
      m_bossType(ReplyNumber::intOf(boss, "BoossType")), m_killed(ReplyNumber::intOf(boss, "Killed")),
      m_opened(ReplyNumber::intOf(boss, "Opened")) {}
