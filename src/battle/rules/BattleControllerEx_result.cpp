// BattleControllerEx: the result builders and the result reply.
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleAssert.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleNumber.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/Global.h"
#include "core/base/StringUtils.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/model/WarCostInfo.h"

#include <string>

namespace {

using N = BattleNumber;

// Numbers that go into the result are stored as text, the form getBattleResult hands on;
// asIntegers turns them back for getAsynResult.
engine::String* text(int value) {
    return engine::String::createWithFormat("%d", value);
}

// Gives a fresh array in every case, empty when the object is missing or of another type. Callers
// can therefore append to it without a null check and without growing the reward lists kept in the
// scene model.
engine::Array* arrayCopy(engine::Object* object) {
    auto* array = dynamic_cast<engine::Array*>(object);
    return array ? engine::Array::createWithArray(array) : engine::Array::create();
}

// A dictionary of texts as a dictionary of integers.
engine::Dictionary* asIntegers(engine::Dictionary* texts) {
    // A missing dictionary gives an empty one, so the caller can store the result under its key
    // without a check.
    engine::Dictionary* out = engine::Dictionary::create();
    if (!texts) return out;
    for (const auto* element : *texts)
        out->setObject(engine::Integer::create(texts->valueForKey(element->getStrKey())->intValue()),
                       element->getStrKey());
    return out;
}

} // namespace

// Sums what the local side lost, per general and per soldier type, and rates the fight with stars.
// It reads m_won, so the outcome must be settled before the call. Both result builders take the
// dictionary it returns.
engine::Dictionary* BattleControllerEx::getResultExpend() {
    WarCostInfo* cost = global()->getWarCostInfoByType(m_pBattleSceneModel->getBattleType());
    // Without a cost row for this battle type the ratio is 0, and every loss below comes out as 0.
    const float cut = cost ? cost->getCutSoldRatio() : 0.0f;
    engine::Dictionary* generals = engine::Dictionary::create();
    engine::Dictionary* types = engine::Dictionary::create();
    float sumHp = 0, sumInit = 0;
    for (ArmyController* army : m_armyList) {
        if (!army->isMyArmy()) continue;
        ArmyModel* model = army->getArmyModel();
        // A dead army counts as 0 HP, whatever its HP counter still holds.
        const float hp = army->getIsDead() ? 0.0f : static_cast<float>(army->getCurHP());
        const float init = static_cast<float>(model->getInitBloodNum());
        // An army without starting HP reports no loss; the check keeps the division from 0.
        const float loss = init > 0 ? 1.0f - hp / init : 0.0f;
        // Only the cut share of the fallen counts as lost. With a cut of 0.5, 200 soldiers and 250
        // of 1000 HP left, the loss is 0.75 and 0.5 * 0.75 * 200 gives 75.
        const int lost = N::toInt(cut * loss * static_cast<float>(model->getSoldierNum()));
        // Two armies of one general add their losses.
        const std::string general = std::to_string(model->getGeneralID());
        // The sum is formed in double, so adding two large losses cannot overflow an int before
        // toInt narrows it.
        generals->setObject(text(N::toInt(static_cast<double>(ReplyNumber::intOf(generals, general)) + lost)),
                            general);
        const std::string type = std::to_string(model->getSoldierType());
        types->setObject(text(N::toInt(static_cast<double>(ReplyNumber::intOf(types, type)) + lost)), type);
        sumHp += hp;
        sumInit += init;
    }
    BattleBaseSceneEx* scene = getBattleScene();
    // A value other than 0 from the scene fixes the stars directly and sets box to 1, which later
    // moves the cards to another key. Otherwise the stars follow from the remaining HP.
    const int hard = scene ? scene->getStarHard() : 0;
    int star = 0;
    int box = 0;
    if (hard != 0) {
        star = hard;
        box = 1;
    } else {
        BATTLE_ASSERT(sumInit > 0, "不可能没有初始兵");
        BATTLE_ASSERT(sumHp >= 0, "不可能小于0");
        const float ratio = sumInit > 0 ? sumHp / sumInit : 0.0f;
        // The ratio is taken over the whole side, so large armies weigh more than small ones. With
        // 450 of 1000 HP left it is 0.45, which gives 2 stars; anything below 0.3 still gives 1.
        star = ratio >= 0.6f ? 3 : (ratio >= 0.3f ? 2 : 1);
    }
    // This comes after both branches, so a lost fight has 0 stars even when the scene fixed a
    // number. The box value stays as it was.
    if (!m_won) star = 0;
    engine::Dictionary* expend = engine::Dictionary::create();
    expend->setObject(generals, "GeneralExpend");
    expend->setObject(types, "Expend");
    expend->setObject(text(star), "star");
    expend->setObject(engine::Integer::create(box), "box");
    return expend;
}

// Builds a reply on the client in the shape handResult reads: the result sits under "0" in the
// body, with "Result" as 1 or 0. The rewards come from the scene model's pre-reward data, and
// missing parts turn into empty containers.
engine::Dictionary* BattleControllerEx::getBattleResult(engine::Dictionary* expend) {
    // The star count stays text because it is also the key into StarReward and CardReward.
    const std::string star = N::readText(expend, "star");
    const int box = N::readInt(expend, "box");
    engine::Dictionary* pre = m_pBattleSceneModel->getPreReward();
    engine::Dictionary* starReward = N::readDict(pre, "StarReward");
    engine::Dictionary* cardReward = N::readDict(pre, "CardReward");
    engine::Dictionary* failDetail = N::readDict(pre, "FailDetail");
    engine::Array* fix = arrayCopy(pre ? pre->objectForKey("FixReward") : nullptr);
    engine::Array* lose = arrayCopy(pre ? pre->objectForKey("LoseReward") : nullptr);
    engine::Array* rewards = engine::Array::create();
    if (m_won) {
        // A win lists the reward for its star count first and the fixed reward after it; a defeat
        // gets only the LoseReward list.
        rewards->addObjectsFromArray(arrayCopy(starReward ? starReward->objectForKey(star) : nullptr));
        rewards->addObjectsFromArray(fix);
    } else {
        rewards->addObjectsFromArray(lose);
    }
    // The cards are looked up whether or not the fight was won; a defeat looks under "0", and no
    // entry there means no cards.
    engine::Array* cards = arrayCopy(cardReward ? cardReward->objectForKey(star) : nullptr);
    const int showWarMap = m_won && m_battleType == 1 ? 1 : 0;
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(N::readDict(expend, "GeneralExpend") ? N::readDict(expend, "GeneralExpend")
                                                           : engine::Dictionary::create(),
                      "GeneralExpend");
    result->setObject(N::readDict(expend, "Expend") ? N::readDict(expend, "Expend")
                                                    : engine::Dictionary::create(),
                      "Expend");
    result->setObject(engine::String::create(star), "Star");
    result->setObject(text(m_won ? 1 : 0), "Result");
    result->setObject(text(showWarMap), "ShowWarMap");
    result->setObject(rewards, "bReward");
    result->setObject(failDetail ? failDetail : engine::Dictionary::create(), "FailDetail");
    result->setObject(engine::Dictionary::create(), "ProceedCost");
    // The same cards go under one of two keys, depending on whether the scene fixed the stars (box
    // 1) or the remaining HP decided them.
    result->setObject(cards, box == 1 ? "bReward5" : "Reward");
    engine::Dictionary* body = engine::Dictionary::create();
    body->setObject(result, "0");
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(body, "body");
    reply->setObject(engine::String::create("1"), "flag");
    return reply;
}

// Builds the report of the fight from the enemy's remaining HP and the losses in expend. Unlike
// getBattleResult it carries numbers as integers, apart from the time, its key and the progress,
// which are text.
engine::Dictionary* BattleControllerEx::getAsynResult(engine::Dictionary* expend) {
    float sumHp = 0, sumInit = 0;
    for (ArmyController* army : m_armyList) {
        if (!army->isEnemyToPlayer(m_pLeftPlayer.get())) continue;
        // A dead army adds nothing to the remaining HP, but its starting HP still counts below;
        // leaving it out would make the progress too small.
        if (!army->getIsDead()) sumHp += static_cast<float>(army->getCurHP());
        sumInit += static_cast<float>(army->getArmyModel()->getInitBloodNum());
    }
    // An enemy without starting HP counts as untouched rather than reading "nan".
    BATTLE_ASSERT(sumInit > 0, "error");
    float left = sumInit > 0 ? sumHp / sumInit : 1.0f;
    // The limits keep the progress between 0.00 and 1.00 even if the enemy ends with more HP than
    // it started with. With 500 of 2000 HP left, left is 0.25 and fightProcess reads "0.75".
    if (left < 0) left = 0;
    if (left > 1) left = 1;
    // The clock is read once, so that VT and the key in VK belong to the same second.
    const long long seconds = engine::clock().now().seconds;
    engine::Dictionary* asyn = engine::Dictionary::create();
    asyn->setObject(engine::String::createWithFormat("%.2lld", seconds), "VT");
    asyn->setObject(engine::String::create(StringUtils::battleVTKey(seconds)), "VK");
    asyn->setObject(engine::String::createWithFormat("%0.2f", static_cast<double>(1.0f - left)),
                    "fightProcess");
    asyn->setObject(engine::Integer::create(m_pBattleSceneModel->getBattleId()), "BattleId");
    asyn->setObject(engine::Integer::create(m_won ? 1 : 0), "Result");
    asyn->setObject(engine::Integer::create(N::readInt(expend, "star")), "Star");
    asyn->setObject(asIntegers(N::readDict(expend, "GeneralExpend")), "GeneralExpend");
    asyn->setObject(asIntegers(N::readDict(expend, "Expend")), "Expend");
    BattleBaseSceneEx* scene = getBattleScene();
    asyn->setObject(engine::Integer::create(scene ? scene->getBossLife() : 0), "BossLife");
    return asyn;
}

// Takes the reply that carries the outcome, settles m_won from it and starts the way to the result
// view. Without a result it goes to leaveWithoutResult and changes neither m_won nor the battle
// resources here.
void BattleControllerEx::handResult(engine::Dictionary* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    engine::Dictionary* result = body ? N::readDict(body, "0") : nullptr;
    if (!result) {
        // A refused reply may lack a result; one that reports success may not, so only the latter
        // trips the assertion.
        BATTLE_ASSERT(!NetReply::succeeded(reply), "error");
        leaveWithoutResult(reply);
        return;
    }
    // The reply's verdict replaces the one held so far, and the end banner uses it too.
    m_won = N::readInt(result, "Result") == 1;
    m_pBattleResManage->releaseBattleResource();
    // The result opens when the end banner has played; the banner's action holds the reply till then.
    BattleBaseSceneEx* scene = getBattleScene();
    // Without a scene, or without its effect layer, no banner can call back, so the result is
    // opened at once.
    DisplayEffectManage* effects = scene ? scene->getDisplayEffects() : nullptr;
    if (effects && effects->getScreenEffectLayer())
        effects->showBattleEndEffect(this, callfuncO_selector(BattleControllerEx::onFuncFightEndEffect),
                                     reply, m_won);
    else
        onFuncFightEndEffect(reply);
}

void BattleControllerEx::leaveWithoutResult(engine::Dictionary* reply) {
    // A refusal says why in its message; otherwise the player learns that the result did not come.
    auto* message = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")) : nullptr;
    // Only a refusal with a non-empty message shows its own text. A reply that reports success but
    // has no result gets the timeout tip.
    if (!NetReply::succeeded(reply) && message && message->count() > 0)
        texts()->printMessageByServerMsg(reply);
    else
        showTip("battle_result_timeout");
    backCity();
}

void BattleControllerEx::onFuncFightEndEffect(engine::Object* reply) {
    // Holds the reply until showResult returns, even if the banner's action lets go of it
    // meanwhile.
    engine::RefPtr<engine::Object> keep(reply);
    if (BattleBaseSceneEx* scene = getBattleScene())
        scene->showResult(dynamic_cast<engine::Dictionary*>(reply));
}
