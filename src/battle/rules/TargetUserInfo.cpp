/*
 * Fills a battle side's player record from a user dictionary, an NPC configuration row or a boss.
 * The user and NPC ways run init first, so the name and numbers of an earlier use do not linger.
 */
#include "battle/rules/TargetUserInfo.h"

#include "battle/rules/BattleNumber.h"
#include "config/PveNPCCfg.h"
#include "resources/PathManager.h"

void TargetUserInfo::init() {
    m_nickName.clear();
    m_level = m_gcoin = m_userCamp = m_jcoin = m_userId = m_vipLevel = m_honourWin = m_honourLost = 0;
}

void TargetUserInfo::initWithUserInfo(const engine::Dictionary* user) {
    init();
    // A null user leaves an empty name and zeros.
    if (!user) return;
    using N = BattleNumber;
    m_nickName = N::readText(user, "NickName");
    m_level = N::readInt(user, "UserLevel");
    m_gcoin = N::readInt(user, "Gcoin");
    m_userCamp = N::readInt(user, "UserCamp");
    m_jcoin = N::readInt(user, "Scoin");
    m_userId = N::readInt(user, "UserId");
    m_vipLevel = N::readInt(user, "VipLevel");
    m_honourWin = N::readInt(user, "HonourWin");
    m_honourLost = N::readInt(user, "HonourLost");
    // UserIcon 7 gives a path ending in "playerLogo_7.png".
    m_iconPath = "1024_768/logo/player/playerLogo_" + std::to_string(N::readInt(user, "UserIcon")) + ".png";
}

void TargetUserInfo::initWithBossInfo(BossInfo*) {
    m_level = m_gcoin = m_userCamp = m_jcoin = m_userId = m_vipLevel = m_honourWin = m_honourLost = 0;
}

void TargetUserInfo::initWithPveNPC(int npcId) {
    init();
    m_npcId = npcId;
    const tagPVENPCINFO row = Singleton<PveNPCCfg>::instance()->getPveNpcInfo(npcId);
    // The icon is looked up by the row's own id, not by the argument.
    m_iconPath = Singleton<PathManager>::instance()->getGeneralCicleLogoFile(row.npcId, 0);
    m_nickName = row.name;
    m_level = row.generalLevel;
}
