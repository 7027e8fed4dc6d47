/*
 * Paints one mode of the battle hub from a model it borrows. updataCellInfo binds the model and
 * draws the whole cell; after that each UPDATA_FIGHT_CD event reaches updataCdTime, which redraws
 * just the parts that change. The cool-down, the opening-level text and the pacification text
 * share one state label, so the order in which they are written decides what the player sees.
 */
#include "campaign/FightPanelCell.h"

#include "campaign/FightPanelModel.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr int kPacification = 8;
constexpr int kPacificationLevel = 15;

} // namespace

FightPanelCell* FightPanelCell::create() {
    return engine::create<FightPanelCell>(&FightPanelCell::initCell);
}

bool FightPanelCell::initCell() {
    if (!engine::Layer::init()) return false;
    if (!buildLayout(
            this, {"FightPanelCell",
                   "FightPanelCell.ccbi",
                   {node(m_pIcon, "0/0"), node(m_pBadge, "0/1"), label(m_pTimes, "0/1/1", nullptr, {14, 45}),
                    label(m_pName, "1", nullptr, {16, 28}), label(m_pState, "2", nullptr, {16, 28})}}))
        return false;
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(FightPanelCell::updataCdTime), "UPDATA_FIGHT_CD", nullptr);
    return true;
}

// A value of 3661 shows 01:01:01 and 0 clears the label, while -1 writes nothing and leaves the
// text that was there.
void FightPanelCell::paintCd() {
    if (!m_pState || !m_pEntry) return;
    const int cd = m_pEntry->getCdValue();
    if (cd >= 1) {
        style()->setColor(m_pState, 1006);
        m_pState->setString(StringUtils::formatTime(cd).c_str());
    } else if (cd == 0) {
        style()->setColor(m_pState, 41);
        m_pState->setString("");
    }
}

// Zero attempts still show the badge with "0"; -1 empties the label and hides the badge.
void FightPanelCell::paintTimes() {
    if (!m_pEntry) return;
    const int times = m_pEntry->getRemainTimes();
    if (m_pTimes) m_pTimes->setString(times < 0 ? "" : std::to_string(times).c_str());
    if (m_pBadge) m_pBadge->setVisible(times >= 0);
}

void FightPanelCell::updataCellInfo(FightPanelModel* entry) {
    m_pEntry = entry;
    if (!entry) return;
    if (m_pState) {
        // Cleared first because paintCd skips a negative cool-down, which would leave the previous
        // entry's text in a rebound cell.
        m_pState->setString("");
        paintCd();
        if (player()->getLevel() < entry->getOpenLevel()) {
            m_pState->setString(panelText("snatchopen", {std::to_string(entry->getOpenLevel())}).c_str());
            style()->setColor(m_pState, 1006);
        }
    }
    updatePingLuan();
    paintTimes();
    if (m_pName) m_pName->setString(entry->getEntryLable().c_str());
    // The frames must be in the cache before the icon is set by frame name; if the plist does not
    // load, the icon keeps its picture.
    if (m_pIcon && engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                       Singleton<PathManager>::instance()->getPListFilePath("fightPanel.plist")))
        m_pIcon->initWithSpriteFrameName("fighticon" + std::to_string(entry->getFightType()) + ".png");
}

// Has to run after paintCd, which blanks the label at 0. From level 15, a state other than 1 or 2
// picks no key and leaves the label alone.
void FightPanelCell::updatePingLuan() {
    if (!m_pEntry || m_pEntry->getFightType() != kPacification || !m_pState) return;
    const char* key = nullptr;
    if (player()->getLevel() >= kPacificationLevel) {
        if (player()->getPingLuanFight() == 1)
            key = player()->getPingLuanFinish() ? "PINGLUANyiPingDing" : "PingLuanIconTime";
        else if (player()->getPingLuanFight() == 2)
            key = "PINGLUANJJKS";
    } else {
        key = player()->getPingLuanIsPassGuide() ? "PingLUanZhanWPL" : "PingLuanIconTime";
    }
    if (!key) return;
    style()->setColor(m_pState, 41);
    m_pState->setString(panelText(key).c_str());
}

void FightPanelCell::updataCdTime(engine::Object*) {
    // Below the opening level the tick ends here, otherwise paintCd would wipe the level text at
    // cool-down 0.
    if (!m_pEntry || player()->getLevel() < m_pEntry->getOpenLevel()) return;
    paintCd();
    paintTimes();
    updatePingLuan();
}
