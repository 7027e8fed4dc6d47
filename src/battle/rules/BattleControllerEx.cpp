#include "battle/rules/BattleControllerEx.h"

#include "battle/scenes/BattleBaseSceneEx.h"

BattleControllerEx::BattleControllerEx()
    : m_pBattleResManage(engine::RefPtr<BattleResManage>::adopt(new BattleResManage())) {}

BattleControllerEx::~BattleControllerEx() = default;

void BattleControllerEx::init(BattleBaseSceneEx* scene, engine::Dictionary* setup, bool) {
    m_pBattleScene = scene;
    m_pSetup = setup;
}
