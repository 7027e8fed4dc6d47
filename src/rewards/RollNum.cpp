/*
 * Splits a number into decimal digits, gives one to each reel and rolls the reels to rest from
 * left to right. setNum and setInitNum share handOut, which also places the reels; a roll then
 * needs a separate call to star. From there two scheduled ticks do the work, one reading which
 * reels rest and one moving them. The owner learns of the end by polling.
 */
#include "rewards/RollNum.h"

#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/PropertyList.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/PathManager.h"

namespace {
engine::Scheduler* scheduler() {
    return engine::Director::sharedDirector()->getScheduler();
}

engine::Dictionary* readConfig() {
    return engine::PropertyList::dictionaryFromFile(Singleton<PathManager>::instance()->getGoodLuckCfg());
}
} // namespace

RollNum* RollNum::create() {
    return engine::create<RollNum>(&RollNum::init);
}

RollNum::~RollNum() {
    // Removes ticks still scheduled when the set goes in mid-roll, so none reaches a destroyed
    // object.
    scheduler()->unscheduleAllForTarget(this);
}

bool RollNum::init() {
    if (!engine::Layer::init()) return false;
    m_pConfig = readConfig();
    for (int i = 0; i < kReels; ++i) {
        Roll* roll = Roll::create();
        // One missing reel fails the whole set. After a successful init there are exactly five,
        // which is why the code below indexes m_rolls without checks.
        if (!roll) return false;
        m_rolls.push_back(roll);
    }
    m_speed = 50;
    m_finished = false;
    return true;
}

int RollNum::configInt(const std::string& key) const {
    return m_pConfig ? m_pConfig->valueForKey(key)->intValue() : 0;
}

void RollNum::setPos(const std::vector<engine::Node*>& anchors) {
    m_anchors.assign(anchors.begin(), anchors.end());
}

Roll* RollNum::reelAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_rolls.size()) ? m_rolls[index].get() : nullptr;
}

// Digits are taken from the right, so short numbers get leading zeros: 42 gives 0, 0, 0, 4, 2, and
// 1234567 keeps 3, 4, 5, 6, 7. The negation is done as long long because the smallest int has no
// positive counterpart in int.
std::vector<int> RollNum::digitsOf(int number) {
    // Five low digits; a negative number shows as its magnitude's (the game never sends one).
    long long rest = number < 0 ? -static_cast<long long>(number) : number;
    std::vector<int> digits(kReels, 0);
    for (int i = kReels - 1; i >= 0; --i) {
        digits[i] = static_cast<int>(rest % 10);
        rest /= 10;
    }
    return digits;
}

void RollNum::setNum(int number) {
    handOut(number, false);
}

void RollNum::setInitNum(int number) {
    handOut(number, true);
}

void RollNum::handOut(int number, bool still) {
    // The configuration is read afresh for each number; if that fails, the dictionary from before
    // stays in use.
    if (engine::Dictionary* config = readConfig()) m_pConfig = config;
    const int y = configInt("y");
    const std::vector<int> digits = digitsOf(number);
    for (int i = 0; i < kReels; ++i) {
        Roll* roll = m_rolls[i].get();
        roll->setNum(digits[i]);
        // A still reel is drawn at its digit now. A rolling one only gets its speed, so setSpeed
        // must come before setNum, and its window first changes on the first tick.
        if (still)
            roll->setInitNum();
        else
            roll->setInitSpeed(m_speed);
        if (!roll->getParent()) addChild(roll, 100);
        switch (engine::Application::getTargetPlatform()) {
        case engine::kTargetAndroid:
        case engine::kTargetIphone:
            if (i < static_cast<int>(m_anchors.size()) && m_anchors[i])
                roll->setPosition(m_anchors[i]->getPosition());
            break;
        case engine::kTargetIpad:
            roll->setPosition(static_cast<float>(configInt("x" + std::to_string(i + 1))),
                              static_cast<float>(y));
            break;
        default:
            break;
        }
    }
}

void RollNum::star() {
    // Reel 0 may stop from the start. With digit 3 and speed 50 it wraps on tick 1 and lands on
    // tick 11, and tick 12 passes the stop on to reel 1.
    m_rolls[0]->setState(true);
    scheduler()->scheduleSelector(schedule_selector(RollNum::setUpdateState), this, kTickInterval, false);
    scheduler()->scheduleSelector(schedule_selector(RollNum::StatIng), this, kTickInterval, false);
}

void RollNum::setUpdateState(float) {
    // A reel's rest does not depend on its stop flag, so setting the flags in this order does not
    // cascade: the stop moves on by one reel once that reel has really landed.
    for (int i = 1; i < kReels; ++i)
        m_rolls[i]->setState(m_rolls[i - 1]->getState());
    if (m_rolls[kReels - 1]->getState()) {
        // The set counts as finished while reel 4's flash is only starting, so the end of the roll
        // is not the end of the flashes.
        m_finished = true;
        // This ends later ticks only; the current call runs on, and the loop below still starts
        // reel 4's flash.
        scheduler()->unscheduleSelector(schedule_selector(RollNum::setUpdateState), this);
    }
    for (int i = 0; i < kReels; ++i) {
        if (!m_rolls[i]->getState() || !m_flashPending[i]) continue;
        // The reel goes on reporting rest, so the flag is what keeps its flash to a single one.
        m_flashPending[i] = false;
        switch (engine::Application::getTargetPlatform()) {
        case engine::kTargetAndroid:
        case engine::kTargetIphone:
            if (i < static_cast<int>(m_anchors.size()) && m_anchors[i])
                playAnimation(static_cast<int>(m_anchors[i]->getPositionX() + 10),
                              static_cast<int>(m_anchors[i]->getPositionY()));
            break;
        case engine::kTargetIpad:
            playAnimation(configInt("x" + std::to_string(i + 1)), configInt("y"));
            break;
        default:
            break;
        }
    }
}

void RollNum::StatIng(float) {
    for (auto& roll : m_rolls)
        roll->star();
    if (m_rolls[kReels - 1]->getState())
        scheduler()->unscheduleSelector(schedule_selector(RollNum::StatIng), this);
}

void RollNum::playAnimation(int x, int y) {
    // Loaded first, since the animation below finds its frames by name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getGoodLuckFile());
    engine::Sprite* flash = engine::Sprite::create();
    if (!flash) return;
    addChild(flash, 100, kFlashTag);
    engine::FiniteTimeAction* end =
        engine::CallFuncAction::create(this, callfunc_selector(RollNum::OnFinish));
    // The flash lasts 11 x 0.05 = 0.55 s and then calls OnFinish. With no animation OnFinish still
    // runs, so the sprite does not stay behind.
    if (engine::ActionInterval* animation = CommonFunc::createAnimate("GoodLuck_%d.png", 1, 11, 1, 0.05f))
        flash->runAction(engine::Sequence::createWithTwoActions(animation, end));
    else
        flash->runAction(end);
    flash->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void RollNum::OnFinish() {
    removeChildByTag(kFlashTag, true);
}
