#include "login/QuickSdkController.h"

#include "core/PlayerInfo.h"

void QuickSdkController::updateRoleInfo(bool newRole) {
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    m_lastRole.id = player->getID();
    m_lastRole.level = player->getLevel();
    m_lastRole.nickName = player->getNickName();
    m_lastRole.vipLevel = player->getVipLevel();
    m_lastRole.gold = player->getGold();
    m_lastRole.serverId = player->getSerVerId();
    m_lastRole.newRole = newRole;
    ++m_reports;
}
