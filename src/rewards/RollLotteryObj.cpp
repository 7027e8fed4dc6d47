/*
 * Runs a row of slot reels from a pair of scheduled steps, one that decides and one that moves.
 * The owner gives places, reel count and speed first; setUpdateNum then hands out the symbols and
 * starts the run itself. The two steps talk only through the reels' own state: the stepper brings
 * a reel to rest, and the watcher reads that on its next pass. The end of the run is left in a
 * flag for polling, with no callback.
 */
#include "rewards/RollLotteryObj.h"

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
#include "rewards/RollLottery.h"
#include "ui/base/ResourcePath.h"

namespace {
constexpr const char* kEffectSheet = "skin1024_768/LotteryOL.plist";

engine::Scheduler* scheduler() {
    return engine::Director::sharedDirector()->getScheduler();
}

float contentScale() {
    return engine::Director::sharedDirector()->getContentScaleFactor();
}
} // namespace

RollLotteryObj* RollLotteryObj::create() {
    return engine::create<RollLotteryObj>(&RollLotteryObj::init);
}

RollLotteryObj::~RollLotteryObj() {
    // A group can go in the middle of a run, and a step still scheduled would then be called on a
    // destroyed object.
    scheduler()->unscheduleAllForTarget(this);
}

bool RollLotteryObj::init() {
    if (!engine::Layer::init()) return false;
    m_speed = 50;
    m_complete = false;
    m_count = 0;
    m_pConfig =
        engine::PropertyList::dictionaryFromFile(Singleton<PathManager>::instance()->getGoodLuckCfg());
    return true;
}

int RollLotteryObj::configInt(const std::string& key) const {
    return m_pConfig ? m_pConfig->valueForKey(key)->intValue() : 0;
}

void RollLotteryObj::setPos(const std::vector<engine::Node*>& places) {
    // The nodes are kept by reference because their positions are read again later, when a reel
    // rests and its effect needs a point.
    m_places.assign(places.begin(), places.end());
}

void RollLotteryObj::setObjNum(int count) {
    m_count = count;
    // Reels are appended, so a second call adds to the first. One that cannot be created is left
    // out, and the group may then hold fewer than count, which star checks for.
    for (int i = 0; i < count; ++i)
        if (RollLottery* reel = RollLottery::create()) m_reels.push_back(reel);
}

RollLottery* RollLotteryObj::reelAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_reels.size()) ? m_reels[index].get() : nullptr;
}

void RollLotteryObj::place(RollLottery* reel, int index) {
    switch (engine::Application::getTargetPlatform()) {
    case engine::kTargetAndroid:
    case engine::kTargetIphone:
        // The node's position is taken over without conversion, so the group and the nodes must
        // share one coordinate space. A missing node leaves the reel where it is.
        if (index < static_cast<int>(m_places.size()) && m_places[index])
            reel->setPosition(m_places[index]->getPosition());
        break;
    case engine::kTargetIpad: {
        const std::string x = "OL_x" + std::to_string(index + 1);
        reel->setPosition(static_cast<float>(configInt(x)) / contentScale(),
                          static_cast<float>(configInt("OL_y")) / contentScale());
        break;
    }
    default:
        break;
    }
}

void RollLotteryObj::setInitNum(const std::vector<int>& symbols) {
    // The shorter of the two lists sets the limit: with three reels and two symbols, reel 2 is
    // neither changed nor added.
    for (int k = 0; k < static_cast<int>(m_reels.size()) && k < static_cast<int>(symbols.size()); ++k) {
        RollLottery* reel = m_reels[k].get();
        reel->setNum(symbols[k]);
        reel->setInitNum();
        if (!reel->getParent()) addChild(reel, 100);
        place(reel, k);
    }
}

void RollLotteryObj::setUpdateNum(const std::vector<int>& symbols) {
    for (int k = 0; k < static_cast<int>(m_reels.size()) && k < static_cast<int>(symbols.size()); ++k) {
        RollLottery* reel = m_reels[k].get();
        reel->setNum(symbols[k]);
        // The speed is copied into the reel here, so a later setSpeed does not change a run under
        // way.
        reel->setSpeed(m_speed);
        place(reel, k);
        // Reels shown still beforehand already have a parent, and a node may be added only once.
        if (!reel->getParent()) addChild(reel, 100);
    }
    star();
}

void RollLotteryObj::star() {
    // The run addresses its three reels by index: a group with fewer has nothing to run.
    if (static_cast<int>(m_reels.size()) < kReels) return;
    m_reels[0]->setState(true);
    m_running = true;
    scheduler()->scheduleSelector(schedule_selector(RollLotteryObj::setUpdateState), this, kStepInterval,
                                  false);
    scheduler()->scheduleSelector(schedule_selector(RollLotteryObj::StatIng), this, kStepInterval, false);
}

bool RollLotteryObj::effectPoint(int index, engine::Point& point) const {
    switch (engine::Application::getTargetPlatform()) {
    case engine::kTargetAndroid:
    case engine::kTargetIphone:
        if (index >= static_cast<int>(m_places.size()) || !m_places[index]) return false;
        // Going through int drops the fraction, so a node at 120.7 gives an effect at 120.
        point = engine::Point(static_cast<float>(static_cast<int>(m_places[index]->getPositionX())),
                              static_cast<float>(static_cast<int>(m_places[index]->getPositionY())));
        return true;
    case engine::kTargetIpad:
        point =
            engine::Point(static_cast<float>(configInt("OL_x" + std::to_string(index + 1))) / contentScale(),
                          static_cast<float>(configInt("OL_y")) / contentScale());
        return true;
    default:
        return false;
    }
}

void RollLotteryObj::setUpdateState(float) {
    // This step runs before StatIng, so it sees the states left by the previous pass. When reel 2
    // comes to rest, the next pass starts its effect and ends the run.
    for (int k = 0; k < kReels; ++k) {
        if (m_reels[k]->getState() && m_effectPending[k]) {
            // A resting reel reports rest on each later pass too; clearing the flag first limits
            // it to one effect. It is cleared even where there is no point to play at.
            m_effectPending[k] = false;
            engine::Point point;
            if (effectPoint(k, point)) playAnimation(point);
        }
    }
    m_reels[1]->setState(m_reels[0]->getState());
    m_reels[2]->setState(m_reels[1]->getState());
    if (m_reels[2]->getState()) {
        m_complete = true;
        m_running = false;
        scheduler()->unscheduleSelector(schedule_selector(RollLotteryObj::setUpdateState), this);
    }
}

void RollLotteryObj::StatIng(float) {
    for (auto& reel : m_reels)
        reel->setState1();
    // Index 2 exists because star schedules this step only with three reels or more, and reels are
    // not removed.
    if (m_reels[2]->getState())
        scheduler()->unscheduleSelector(schedule_selector(RollLotteryObj::StatIng), this);
}

void RollLotteryObj::playAnimation(const engine::Point& point) {
    // The sheet has to be loaded before createAnimate looks up its frames by name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        ResourcePath::getResourcePath(kEffectSheet));
    engine::Sprite* effect = engine::Sprite::create();
    if (!effect) return;
    addChild(effect, 100, kEffectTag);
    effect->setPosition(point);
    engine::ActionInterval* animation = CommonFunc::createAnimate("LotteryOLEffect_%d.png", 1, 11, 1, 0.05f);
    engine::FiniteTimeAction* end =
        engine::CallFuncAction::create(this, callfunc_selector(RollLotteryObj::OnFinish));
    // Without an animation the end action runs alone, so the empty sprite is still removed.
    if (animation)
        effect->runAction(engine::Sequence::createWithTwoActions(animation, end));
    else
        effect->runAction(end);
}

void RollLotteryObj::OnFinish() {
    // The reels' windows carry the same tag, but they are children of the reels and not of the
    // group, so this does not touch them.
    removeChildByTag(kEffectTag, true);
}
