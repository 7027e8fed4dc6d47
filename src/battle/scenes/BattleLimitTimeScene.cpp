/*
 * Runs a fight against one boss army whose death ends its whole side, and reports a loss by the
 * damage done. refreshBattleLayer finds the boss among the armies and ties its allies to it; the
 * hit point bar, the damage and the death handling all work from that weak pointer and show
 * nothing new or give 0 without it. The ARMY_DEAD listener added in init lives as long as the
 * scene.
 */
#include "battle/scenes/BattleLimitTimeScene.h"

#include "battle/hud/BattleUIUpsideBoss.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleAssert.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/NetworkManage.h"
#include "battle/rules/PlayerController.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelCatalog.h"

BattleLimitTimeScene* BattleLimitTimeScene::create() {
    return engine::create<BattleLimitTimeScene>(&BattleLimitTimeScene::init);
}

BattleLimitTimeScene::~BattleLimitTimeScene() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, "ARMY_DEAD");
}

bool BattleLimitTimeScene::init() {
    if (!BattleBaseSceneEx::init()) return false;
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(BattleLimitTimeScene::onArmyDead), "ARMY_DEAD", nullptr);
    return true;
}

void BattleLimitTimeScene::initBattleData(engine::Dictionary* setup) {
    m_pBoss = nullptr;
    m_showNpcId = ReplyNumber::intOf(setup, "ShowNpcId");
    m_warId = ReplyNumber::intOf(setup, "LimitTimeWarId");
    battleController()->getRightPlayer()->initWithPveNPC(m_showNpcId);
    battleController()->getNetworkManage()->setIsScouring(true);
    battleController()->setNoTimeLimit(true);
}

void BattleLimitTimeScene::fightPrepareToStart() {
    initBattleUI();
    // The clock only measures the time fought (the flag lifts the limit).
    startWithCountDown(180);
}

void BattleLimitTimeScene::initBattleUI() {
    m_bars.build(this, m_showNpcId, 0);
    if (BattleUIUpsideBoss* top = m_bars.top()) top->hideBattleTime();
    // The bar starts at 0 of 0 and keeps that when no boss has been found yet, since showBossHp
    // then does nothing.
    m_bars.showBossHp(0, 0);
    // The armies already stand: the boss's hit points show from the start.
    showBossHp();
}

void BattleLimitTimeScene::showBossHp() {
    if (ArmyController* boss = m_pBoss.get())
        m_bars.showBossHp(getBossLife(), boss->getArmyModel()->getMaxBloodNum());
}

void BattleLimitTimeScene::refreshBattleUI() {
    showBossHp();
    m_bars.showPower();
    m_bars.updateAuto();
}

void BattleLimitTimeScene::hideBattleUI() {
    m_bars.hide();
}

void BattleLimitTimeScene::fightEnd() {
    if (isCurrentBattle()) battleController()->getNetworkManage()->sendFinalVerification();
}

ArmyController* BattleLimitTimeScene::getBossArmy() const {
    return m_pBoss.get();
}

void BattleLimitTimeScene::refreshBattleLayer() {
    BattleBaseSceneEx::refreshBattleLayer();
    // Cleared before the search, so a boss from an earlier army list cannot remain when the new
    // one has none.
    m_pBoss = nullptr;
    for (ArmyController* army : battleController()->armyList())
        if (army->getArmyModel()->getArmyId() == kBossArmyId) {
            m_pBoss = army;
            break;
        }
    ArmyController* boss = m_pBoss.get();
    if (!boss) {
        BATTLE_ASSERT(false, "不能没有boss");
        return;
    }
    boss->setHideHPBar(true);
    showBossHp();
    for (ArmyController* army : battleController()->armyList()) {
        // Needs the boss found first, hence a second loop: only the other armies on its side are
        // linked, and the player's keep their bars.
        if (army == boss || army->isEnemy(boss)) continue;
        army->setSoulArmy(boss);
        army->setHideHPBar(true);
    }
}

// The event comes for other armies too, so only the boss's own death passes. The same test stops
// the handler if the deaths it causes raise the event again.
void BattleLimitTimeScene::onArmyDead(engine::Object* object) {
    ArmyController* boss = m_pBoss.get();
    if (!boss || object != boss || !isCurrentBattle()) return;
    for (ArmyController* army : battleController()->armyList())
        if (army != boss && !army->isEnemy(boss) && !army->getIsDead()) army->dead();
    m_bars.showBossHp(0, boss->getArmyModel()->getMaxBloodNum());
}

// A dead boss counts as 0 whatever its hit points say, and a negative value is raised to 0, so the
// damage never exceeds the starting troops.
int BattleLimitTimeScene::getBossLife() const {
    ArmyController* boss = m_pBoss.get();
    if (!boss) return 0;
    const int hp = boss->getIsDead() ? 0 : boss->getCurHP();
    return hp >= 0 ? hp : 0;
}

// Measured from the starting troops, not the maximum the bar uses: 5000 at the start and 1200 left
// give 3800. The pointer is weak, so the result is 0 once the boss object is gone.
int BattleLimitTimeScene::getDamage() const {
    ArmyController* boss = m_pBoss.get();
    if (!boss) return 0;
    return ReplyNumber::subtract(boss->getArmyModel()->getInitBloodNum(), getBossLife());
}

void BattleLimitTimeScene::fightResult(engine::Dictionary* reply) {
    if (battleController()->isWin()) {
        showCommonResultPanel(reply);
        return;
    }
    // The timed war's finish: the damage dealt, the soldiers lost and the ways on.
    PanelCatalog::shared().placeInScene("LimitTimeFinish", this, 4,
                                        {.first = getDamage(), .second = m_warId, .obj = reply});
}
