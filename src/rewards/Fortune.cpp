/*
 * Runs a wheel of eight cells on chained engine actions. initView() builds the nodes and asks for
 * the panel data, and getPanelData() fills the price, count and amounts that callFuncBtn() and
 * getRewardData() rely on. A press starts the star and sends the prayer; each starAction() step
 * queues the next through an action on the lit cell's light, and the reply only sets m_targetPos,
 * which the steps read until endAction() takes over. From there control passes to playEndEffect()
 * and finish(), while a failed prayer goes to stopRun() instead. Both exits reset m_targetPos,
 * m_lapCount and m_running for the next run.
 */
#include "rewards/Fortune.h"

#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Blink.h"
#include "engine/CallFuncAction.h"
#include "engine/CallFuncOAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "resources/PathManager.h"
#include "rewards/RewardsLook.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"

#include <random>

using rewards_look::show;
using rewards_look::style;

namespace {
constexpr const char* kLayout = "Fortune.ccbi";
constexpr int kWinSound = 76;
// Equal to the time getResetTime() returns while no stop cell is known; changing only one would
// alter the star's speed at its first wrap.
constexpr float kFirstStep = 0.1f;

engine::Scheduler* scheduler() {
    return engine::Director::sharedDirector()->getScheduler();
}

// One generator, seeded on first use, serves every panel. The cell, 0 to 7, is only where the
// first run starts; the won cell comes from the reply.
int randomCell() {
    static std::mt19937 generator{std::random_device{}()};
    return static_cast<int>(generator() % Fortune::kCells);
}
} // namespace

Fortune* Fortune::create() {
    return engine::create<Fortune>(&Fortune::init);
}

Fortune::~Fortune() {
    scheduler()->unscheduleAllForTarget(this);
}

// The sheet is loaded first because the animation is put together from frame names. Only the group
// number is filled in here: group 2 gives "FortuneEffect_2_%d.png", with %d left for the frame
// number.
engine::FiniteTimeAction* Fortune::runEffect(int group, int frames, float delay) {
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("FortuneEffect.plist")))
        return nullptr;
    const std::string pattern = "FortuneEffect_" + std::to_string(group) + "_%d.png";
    return CommonFunc::createAnimate(pattern.c_str(), 1, frames, 1, delay);
}

bool Fortune::init() {
    return BaseView::init() && initView();
}

bool Fortune::initView() {
    setPanelTouch(PanelTouchMode::Modal);
    const LabelLook plain{20, 32};
    const bool iphone = engine::Application::getTargetPlatform() == engine::kTargetIphone;
    if (!build({"Fortune",
                kLayout,
                {node(m_background, "1"), nodes(m_cellLights, "1/", 1, "/1"),
                 labels(m_amountLabels, "1/", 1, plain, "/3"), nodes(m_effectHolders, "1/", 1, "/4"),
                 node(m_timesLabel, "0/0"), label(m_canPrayLabel, "0/1", "CanPray", plain),
                 label(m_unitLabel, "0/2", "ci", plain), node(m_btnHolder, "0/3"),
                 label(m_descLabel, "0/4", nullptr, {iphone ? 16 : 20, 1006})}}))
        return false;
    if (m_background) m_background->setScale(CommonFunc::getFullPicScale(m_background->getContentSize()));
    for (int i = 0; i < kCells; ++i) {
        // A cell without a holder keeps a null effect, so every later use of m_cellEffects tests
        // the pointer.
        if (!m_effectHolders[i]) continue;
        m_cellEffects[i] = engine::Sprite::create();
        if (!m_cellEffects[i]) continue;
        const engine::Size size = m_effectHolders[i]->getContentSize();
        m_cellEffects[i]->setPosition(size.width / 2, size.height / 2);
        m_effectHolders[i]->addChild(m_cellEffects[i]);
    }
    m_prayBtn = XCustomButton::create(this, callfunc_selector(Fortune::callFuncBtn), "FortuneBtn.png",
                                      "FortuneBtn.png", "FortuneBtn.png", "Fortune.plist", -25);
    if (m_prayBtn) {
        m_prayBtn->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_prayBtn->ignoreAnchorPointForPosition(false);
        if (m_btnHolder) m_btnHolder->addChild(m_prayBtn);
        // Off until getPanelData() has a price and amounts; a press before that would be tested
        // against a cost of 0.
        m_prayBtn->setEnabled(false);
    }
    m_btnEffect = engine::Sprite::create();
    if (m_btnEffect) {
        if (m_btnHolder) m_btnHolder->addChild(m_btnEffect);
        // RepeatForever takes an ActionInterval, while runEffect() returns the wider
        // FiniteTimeAction or null. The cast covers both, and without an animation the sprite is
        // simply left still.
        if (auto* glow = dynamic_cast<engine::ActionInterval*>(runEffect(3, 14, 0.06f)))
            m_btnEffect->runAction(engine::RepeatForever::create(glow));
        m_btnEffect->setScale(1.6f);
        m_btnEffect->setVisible(false);
    }
    m_starPos = randomCell();
    request(kDataRequest, nullptr, callfuncO_selector(Fortune::getPanelData));
    return true;
}

void Fortune::showRestTimes() {
    if (m_timesLabel) m_timesLabel->setString(std::to_string(m_restTimes).c_str());
    if (m_btnEffect) m_btnEffect->setVisible(m_restTimes > 0);
}

void Fortune::getPanelData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    if (m_prayBtn) m_prayBtn->setEnabled(true);
    m_restTimes = ReplyNumber::intOf(body, "RestTimes");
    showRestTimes();
    m_cost = ReplyNumber::intOf(body, "Cost");
    engine::Dictionary* cells = rewards_look::dictOf(body, "GoodLuckCfg");
    m_amounts.clear();
    // The reply's keys count from 1 and the arrays from 0: key "3" fills m_amounts[2] and the
    // third label. getRewardData() makes the same shift. Clearing first keeps the list at eight
    // entries however often the data arrives.
    for (int n = 1; n <= kCells; ++n) {
        const int amount = ReplyNumber::intOf(rewards_look::dictOf(cells, std::to_string(n)), "GoodsNum");
        m_amounts.push_back(amount);
        show(m_amountLabels[n - 1], "x" + std::to_string(amount));
    }
    // The discounted price is unsigned: kept in int by saturating.
    m_cost = global()->getGoldPrice(static_cast<float>(m_cost));
    show(m_descLabel, text("CliffordDesc", {std::to_string(m_cost), std::to_string(m_amounts[0])}));
}

void Fortune::callFuncBtn() {
    // m_running also covers the time after the reply has come, when no request is pending but the
    // star is still on its way to the won cell.
    if (m_running || isRequestPending()) return;
    PlayerInfo* player = ::player();
    if (player->getGold() < m_cost) {
        toast("noenoughgold");
        return;
    }
    if (m_restTimes <= 0) {
        toast("noTimes");
        return;
    }
    // The star runs from the press until the prayer ends (it stops at once when nothing leaves).
    runAction();
    request(kPrayRequest, nullptr, callfuncO_selector(Fortune::getRewardData),
            {.button = m_prayBtn, .failed = callfuncO_selector(Fortune::onPrayFailed), .stores = true});
}

void Fortune::getRewardData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    const int index = ReplyNumber::intOf(body, "Index");
    // The size test keeps m_amounts[m_targetPos] in range should no panel data have filled the
    // list.
    if (!body || index < 1 || index > kCells || static_cast<int>(m_amounts.size()) < kCells) {
        engine::logWarn("Fortune: a prayer reply's cell %d is not one of the eight; the prayer ends", index);
        stopRun();
        return;
    }
    // The button stays off until the star has stopped; a reply after the time-out, which stopped the
    // star, sets it running again to the won cell.
    if (m_prayBtn) m_prayBtn->setEnabled(false);
    // Runs before m_targetPos is set. A star starting from cell 7 wraps on its very first step,
    // and with the target still -1 that wrap is not counted as a lap.
    if (!m_running) runAction();
    m_restTimes = ReplyNumber::intOf(body, "RestTimes");
    showRestTimes();
    m_targetPos = index - 1;
    PlayerInfo* player = ::player();
    // With 1000 gold, a price of 100 and 188 in the won cell, the player ends at 1088. This is
    // booked now, not when the star stops.
    player->setGold(
        ReplyNumber::add(ReplyNumber::subtract(player->getGold(), m_cost), m_amounts[m_targetPos]));
    player->setFuliHongYun(m_restTimes, true);
}

void Fortune::onPrayFailed(engine::Object*) {
    stopRun();
}

// A call-back action carries a single object, so the next position and its step time travel
// together as text. pos runs from 1 to 8, where 8 means the star must wrap.
engine::Dictionary* Fortune::stepRecord(int pos, float time) const {
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::create(std::to_string(pos)), "pos");
    record->setObject(engine::String::create(StringUtils::floatToString(time)), "time");
    return record;
}

void Fortune::runAction() {
    m_isStopped = false;
    m_running = true;
    if (m_cellLights[m_starPos]) m_cellLights[m_starPos]->setVisible(false);
    starAction(stepRecord(m_starPos + 1, kFirstStep));
}

float Fortune::getResetTime() {
    if (m_targetPos == -1) return 0.1f;
    ++m_lapCount;
    return m_lapCount == 1 ? 0.2f : 0.3f;
}

void Fortune::starAction(engine::Object* object) {
    auto* record = dynamic_cast<engine::Dictionary*>(object);
    if (!record || !m_running) return;
    int pos = record->valueForKey("pos")->intValue();
    const float time = record->valueForKey("time")->floatValue();
    float nextTime = time;
    // A wrap changes only the next step's time, so cell 0 still blinks at the old speed. Example
    // with "Index" 4, target 3: after the first counted wrap cell 0 takes 0.1 s and cells 1 to 7
    // take 0.2 s; after the second, cell 0 takes 0.2 s and the rest 0.3 s; after the third, cells
    // 0 to 2 light up and the step for cell 3 calls endAction().
    if (pos >= kCells) {
        nextTime = getResetTime();
        pos = 0;
    }
    if (m_lapCount >= 3 && pos == m_targetPos) {
        endAction();
        return;
    }
    if (m_isStopped) return;
    m_litCell = pos;
    if (engine::Sprite* effect = m_cellEffects[pos]) {
        effect->setVisible(true);
        effect->stopAllActions();
        if (engine::FiniteTimeAction* play = runEffect(1, 12, 0.05f)) effect->runAction(play);
    }
    engine::Sprite* light = m_cellLights[pos];
    if (!light) return;
    light->runAction(engine::Sequence::createWithTwoActions(
        engine::Blink::create(time, 1),
        engine::Spawn::createWithTwoActions(
            engine::CallFuncOAction::create(this, callfuncO_selector(Fortune::endEffect),
                                            engine::Integer::create(pos)),
            engine::CallFuncOAction::create(this, callfuncO_selector(Fortune::starAction),
                                            stepRecord(pos + 1, nextTime)))));
}

void Fortune::endEffect(engine::Object* cell) {
    auto* index = dynamic_cast<engine::Integer*>(cell);
    if (!index || m_isStopped) return;
    const int pos = index->getValue();
    if (pos >= 0 && pos < kCells && m_cellEffects[pos]) m_cellEffects[pos]->setVisible(false);
}

// m_isStopped ends the stepping, but m_running stays true until finish(), so a press during the
// win effect is still ignored. m_starPos moves to the won cell here, and the next run starts from
// it.
void Fortune::endAction() {
    m_isStopped = true;
    m_starPos = m_targetPos;
    m_litCell = m_starPos;
    engine::Sprite* light = m_cellLights[m_starPos];
    engine::FiniteTimeAction* next =
        engine::CallFuncAction::create(this, callfunc_selector(Fortune::playEndEffect));
    if (light)
        light->runAction(engine::Sequence::createWithTwoActions(engine::Blink::create(0.3f, 1), next));
    else
        playEndEffect();
}

void Fortune::playEndEffect() {
    engine::Sprite* effect = m_cellEffects[m_starPos];
    std::vector<engine::FiniteTimeAction*> steps;
    if (engine::FiniteTimeAction* first = runEffect(1, 12, 0.05f)) steps.push_back(first);
    if (engine::FiniteTimeAction* second = runEffect(2, 12, 0.05f)) steps.push_back(second);
    // finish() closes the sequence even when neither animation could be made; without it the
    // button would stay off and m_running true.
    steps.push_back(engine::CallFuncAction::create(this, callfunc_selector(Fortune::finish)));
    if (!effect) {
        finish();
        return;
    }
    effect->stopAllActions();
    effect->setVisible(true);
    effect->runAction(engine::Sequence::create(steps));
}

void Fortune::finish() {
    const int won = m_starPos;
    m_targetPos = -1;
    m_lapCount = 0;
    m_running = false;
    m_litCell = -1;
    if (m_prayBtn) m_prayBtn->setEnabled(true);
    if (m_cellLights[won]) m_cellLights[won]->setVisible(true);
    if (m_cellEffects[won]) m_cellEffects[won]->setVisible(false);
    toast("CongratulationsgetGold",
          {std::to_string(won < static_cast<int>(m_amounts.size()) ? m_amounts[won] : 0)});
    Singleton<MusicController>::instance()->playEffect(kWinSound);
}

// The step chain lives in the lights' actions, so stopping those cancels the step already queued.
// m_starPos changes only in endAction(), so it still names the cell the run started from, and its
// light, hidden by runAction(), is shown again.
void Fortune::stopRun() {
    // The star stays where the prayer began; nothing of the prayer is kept.
    for (int i = 0; i < kCells; ++i) {
        if (m_cellLights[i]) {
            m_cellLights[i]->stopAllActions();
            m_cellLights[i]->setVisible(false);
        }
        if (m_cellEffects[i]) {
            m_cellEffects[i]->stopAllActions();
            m_cellEffects[i]->setVisible(false);
        }
    }
    if (m_cellLights[m_starPos]) m_cellLights[m_starPos]->setVisible(true);
    m_running = false;
    m_isStopped = false;
    m_targetPos = -1;
    m_lapCount = 0;
    m_litCell = -1;
    if (m_prayBtn) m_prayBtn->setEnabled(true);
}

void Fortune::close() {
    scheduler()->unscheduleAllForTarget(this);
    BaseView::close();
}
