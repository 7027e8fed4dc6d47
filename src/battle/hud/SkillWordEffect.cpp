/*
 * Plays a word animation as a chain of engine actions in which each stage starts the next by a
 * callback. initWithType builds the sprites and starts the slide, onSlid pops the words, flyWords
 * sends them up and onFlown sets m_finished. The stages take 0.5, 0.4 and 0.6 s, 1.5 s in all. The
 * node does not remove itself; its owner can ask isFinished.
 */
#include "battle/hud/SkillWordEffect.h"

#include "battle/view/BattleFrames.h"
#include "core/Global.h"
#include "engine/CallFuncAction.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kBeamSheet = "1024_768/battle/skill_trigger_effect/midNumEffect.plist";
constexpr int kBeamFrames = 19;
constexpr float kBeamDelay = 0.05f;
} // namespace

SkillWordEffect* SkillWordEffect::create(int type) {
    return engine::create<SkillWordEffect>(&SkillWordEffect::initWithType, type);
}

bool SkillWordEffect::initWithType(int type) {
    if (!engine::Node::init()) return false;
    // Checked before the cast and the choice of prefix, where any number other than 1 would pass
    // as snow and ice.
    if (type != kWordBurningTheCamps && type != kWordSnowAndIce) return false;
    m_type = static_cast<WordEffectType>(type);
    // Both sheets have to be loaded before their frames are looked up by name below.
    BattleFrames::loadSheet(Singleton<PathManager>::instance()->getPListFilePath("battleUI.plist"));
    BattleFrames::loadSheet(kBeamSheet);
    const engine::Point centre = global()->getScreenCenter();
    const char* prefix = type == kWordBurningTheCamps ? "BurningTheCamps_" : "SnowAndIce_";
    float width = 0;
    // The first pass only sums the widths, since the row's left edge depends on the total: four
    // words 100 wide around x 480 start at 280 and stand at 330, 430, 530 and 630.
    for (int i = 0; i < kWords; ++i) {
        m_words[i] = BattleFrames::spriteOfFrame(prefix + std::to_string(i + 1) + ".png");
        width += m_words[i]->getContentSize().width;
    }
    // Side by side, the row centred on the window's centre.
    float x = centre.x - width / 2;
    for (engine::Sprite* word : m_words) {
        const float w = word->getContentSize().width;
        word->setPosition(engine::Point(x + w / 2, centre.y));
        word->setVisible(false);
        addChild(word, kWordsZ);
        x += w;
    }
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pLeft = BattleFrames::spriteOfFrame("midNum_2.png");
    m_pRight = BattleFrames::spriteOfFrame("midNum_2.png");
    m_pRight->setFlipX(true);
    m_pLeft->setPosition(engine::Point(0, centre.y));
    m_pRight->setPosition(engine::Point(win.width, centre.y));
    addChild(m_pLeft);
    addChild(m_pRight);
    m_pLeft->runAction(engine::MoveTo::create(kSlideSeconds, centre));
    // Only one half carries the callback, as both moves take equally long; one on each would run
    // onSlid twice.
    m_pRight->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, centre),
        engine::CallFuncAction::create(this, callfunc_selector(SkillWordEffect::onSlid)), nullptr));
    return true;
}

void SkillWordEffect::onSlid() {
    // The left half goes on as the beam; the right one, now on the same spot, is hidden.
    BattleFrames::play(m_pLeft, "midNum_%d.png", 1, kBeamFrames, kBeamDelay, 1);
    m_pRight->setVisible(false);
    // One pop is 0.05 s up and 0.05 s down, so the words start at 0, 0.1, 0.2 and 0.3 s. flyWords
    // follows at 0.4 s, when the last pop is over.
    const float turn = 2 * kPopSeconds;
    for (int i = 0; i < kWords; ++i) {
        std::vector<engine::FiniteTimeAction*> steps;
        if (i > 0) steps.push_back(engine::DelayTime::create(turn * static_cast<float>(i)));
        steps.push_back(engine::CallFuncNAction::create(this, callfuncN_selector(SkillWordEffect::popWord)));
        m_words[i]->runAction(engine::Sequence::create(steps));
    }
    runAction(engine::Sequence::create(
        engine::DelayTime::create(turn * kWords),
        engine::CallFuncAction::create(this, callfunc_selector(SkillWordEffect::flyWords)), nullptr));
}

void SkillWordEffect::popWord(engine::Node* word) {
    word->setVisible(true);
    word->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, 1.2f),
                                             engine::ScaleTo::create(kPopSeconds, 1.0f), nullptr));
}

void SkillWordEffect::flyWords() {
    // With the centre at height 320, a word climbs 640 and ends at 960.
    const float rise = 2 * global()->getScreenCenter().y;
    for (int i = 0; i < kWords; ++i) {
        std::vector<engine::FiniteTimeAction*> steps;
        if (i > 0) steps.push_back(engine::DelayTime::create(kFlySeconds * static_cast<float>(i)));
        steps.push_back(engine::MoveBy::create(kFlySeconds, engine::Point(0, rise)));
        // The last word starts last and flies as long as the others, so its end is the end of the
        // whole effect.
        if (i == kWords - 1)
            steps.push_back(
                engine::CallFuncAction::create(this, callfunc_selector(SkillWordEffect::onFlown)));
        m_words[i]->runAction(engine::Sequence::create(steps));
    }
}

void SkillWordEffect::onFlown() {
    m_finished = true;
}
