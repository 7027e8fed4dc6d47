/*
 * Shows the short-lived effects of a battle: frame animations, rising numbers, text tips and skill
 * banners. Each is a node put on the map layer, the screen layer or a given node, and most carry
 * an action that removes them at the end; the looping tip and the effects of
 * showSkillEspecialEffect stay until someone else removes them. Frame effects go through frames(),
 * numbers through number() and then RiseAndGo or PopAndFade. An effect whose layer is gone does
 * nothing, and its callback is not called either.
 */
#include "battle/view/DisplayEffectManage.h"
#include "battle/rules/BattleAssert.h"

#include "battle/view/BattleFrames.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/views/CommonFunc.h"
#include "engine/CallFuncNAction.h"
#include "engine/CallbackAction.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Hide.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RGBAProtocol.h"
#include "engine/RemoveSelf.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "resources/PathManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {
// Not an owner: the constructor enters the instance here and the destructor takes it out.
DisplayEffectManage* s_share = nullptr;

// A node's rise by `by` in `rise` seconds and its removal `stay` seconds after, as one action: the rise
// is stepped as a move of that length would be (the same progress at every step) and the removal comes
// in the step in which a sequence of a delay of each length and a removal would make it; between the
// two it rests. The battle's numbers and tips each take one action and one record so, instead of two.
class RiseAndGo : public ActionInterval {
public:
    static RiseAndGo* create(float rise, const Point& by, float stay) {
        return make<RiseAndGo>(rise, by, stay);
    }
    bool initWithDuration(float rise, const Point& by, float stay) {
        // Each length as an interval of it would take it, and their ends summed in double, part after
        // part, as a sequence sums them.
        m_rise = rise > 0 ? rise : 0;
        m_by = by;
        // With a rise of 0.4 and a stay of 0.3 the node goes at about 0.7; a negative length
        // counts as 0.
        m_goneAt = double(m_rise) + double(stay > 0 ? stay : 0);
        m_bMayRest = true;
        return ActionInterval::initWithDuration(static_cast<float>(m_goneAt));
    }
    // The start is read here and not at creation, so the node rises from where it stands when the
    // action begins. Clearing both flags lets the action run again.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        if (target) m_start = target->getPosition();
        m_risen = false;
        m_gone = false;
    }
    // Between the end of the rise and the removal no step changes anything, so the action offers
    // to rest. The time it gives stays two epsilons short of the removal, so that the step that
    // removes the node is not slept through; while the node still rises, or once it is gone, the
    // empty result offers no rest.
    Rest rest() override {
        if (m_firstTick || !m_pTarget || !m_risen || m_gone) return {};
        // Short of the removal, and of the whole's end as the float progress sees it.
        return {&m_elapsed,
                std::max(-1.0, std::min(m_goneAt, double(m_fDuration) * (1 - 1e-6)) - 2 * kTimeEpsilon)};
    }

protected:
    // The rise and the removal are tested one after the other, not as alternatives, so one long
    // step can finish both. With a move of (0, 32) in 0.4 s, a step at 0.1 s puts the node 8 above
    // its start; a step at 0.8 s puts it at 32 and removes it.
    void advance(double elapsed) override {
        if (!m_risen) {
            // A rise of 0 counts as done on the first step, which also keeps the division below
            // from a zero length.
            const bool risen = m_rise <= 0 || elapsed + kTimeEpsilon >= m_rise;
            const float progress = risen ? 1.0f : static_cast<float>(std::clamp(elapsed / m_rise, 0.0, 1.0));
            if (m_pTarget) m_pTarget->setPosition(m_start + m_by * progress);
            m_risen = risen;
        }
        if (!m_pTarget || m_gone) return;
        if (progressAt(elapsed) >= 1 || elapsed + kTimeEpsilon >= m_goneAt) {
            // Set before the removal, whose clean-up stops this very action; nothing of the action
            // is touched after that call.
            m_gone = true;
            m_pTarget->removeFromParentAndCleanup(true);
        }
    }

private:
    float m_rise = 0;
    Point m_by;
    Point m_start;
    double m_goneAt = 0;
    bool m_risen = false;
    bool m_gone = false;
};

// A falling number's pop, wait, rise with fade and removal as one action: the parts of the sequence
// it stands for (a zoom to `pop` in 0.1 s, back to `settle` in 0.1 s, a wait of 0.3 s, a move by `by`
// beside a fade out in 0.4 s, the removal) are stepped as that sequence steps them: each takes its
// start when it is reached, a step that crosses an end finishes the part and goes on into the next
// with the same time, and the same float progress reaches each; it rests in the wait.
class PopAndFade : public ActionInterval {
public:
    static PopAndFade* create(float pop, float settle, const Point& by) {
        return make<PopAndFade>(pop, settle, by);
    }
    bool initWithDuration(float pop, float settle, const Point& by) {
        m_scales[0] = pop;
        m_scales[1] = settle;
        m_by = by;
        double total = 0;
        // Running ends of the parts, about 0.1, 0.2, 0.5, 0.9 and 0.9: the removal has no length
        // and shares its end with the rise.
        for (int i = 0; i < kParts; ++i) {
            total += kLengths[i];
            m_ends[i] = total;
        }
        m_bMayRest = true;
        return ActionInterval::initWithDuration(static_cast<float>(total));
    }
    // Back to the first part with no rest on offer, so that a second run does not go on from where
    // the first one ended.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_current = 0;
        m_partRunning = false;
        m_restUntil = -1;
    }
    void stop() override {
        m_partRunning = false;
        m_restUntil = -1;
        ActionInterval::stop();
    }
    // A value of 0 or more in m_restUntil means that the last step ended inside the wait; advance
    // sets it anew each time.
    Rest rest() override {
        if (m_restUntil < 0 || m_firstTick || !m_pTarget) return {};
        return {&m_elapsed, m_restUntil};
    }

protected:
    // Walks through as many parts as the time covers, so a slow frame skips no end state. After a
    // step at 0.08 (the pop at 0.8 of its way), one at 0.25 finishes the pop, runs the settle from
    // start to end, enters the wait and leaves a rest until just before 0.5.
    void advance(double now) override {
        const bool finished = progressAt(now) >= 1;
        while (m_current < kParts) {
            if (!m_partRunning) {
                m_partRunning = true;
                begin(m_current);
            }
            const double end = m_ends[m_current];
            const float length = kLengths[m_current];
            // When the whole is finished, the remaining parts are all driven to their end, even if
            // rounding leaves the time a little short. The removal always passes this test when it
            // is reached, because its end equals that of the rise, so the division by its zero
            // length below is not reached.
            if (finished || now + kTimeEpsilon >= end) {
                show(m_current, 1);
                // Showing a part may cost the action its target, as the removal does when its
                // clean-up stops the action; the loop must not go on then.
                if (!m_pTarget) return;
                m_partRunning = false;
                ++m_current;
                continue;
            }
            show(m_current, static_cast<float>((now - (end - length)) / length));
            break;
        }
        m_restUntil = -1;
        // Only the wait may be rested through: in the other parts each step changes the node. The
        // limit stays short of both the wait's end and the whole's end, so the rise starts on
        // time.
        if (m_pTarget && m_partRunning && m_current == kWait)
            m_restUntil =
                std::max(-1.0, std::min(m_ends[kWait], double(m_fDuration) * (1 - 1e-6)) - 2 * kTimeEpsilon);
    }

private:
    static constexpr int kParts = 5;
    // These indexes go with the order of kLengths. The parts before kWait are the two scalings and
    // also index m_scales, so a part added or moved means changing all of them together.
    static constexpr int kWait = 2;
    static constexpr int kRise = 3;
    static constexpr float kLengths[kParts] = {0.1f, 0.1f, 0.3f, 0.4f, 0};

    // A part's start state, taken when it is reached.
    void begin(int part) {
        if (!m_pTarget) return;
        // The settle starts from the scale the pop has reached, which is why the scale is read
        // part by part and not once for the whole action.
        if (part < kWait) {
            m_fromScaleX = m_pTarget->getScaleX();
            m_fromScaleY = m_pTarget->getScaleY();
        } else if (part == kRise) {
            m_from = m_pTarget->getPosition();
            // Null for a target without an opacity; the node then moves without fading.
            m_rgba = dynamic_cast<RGBAProtocol*>(m_pTarget);
            m_risen = false;
        }
    }
    void show(int part, float progress) {
        if (!m_pTarget) return;
        if (part < kWait) {
            const float to = m_scales[part];
            m_pTarget->setScaleX(m_fromScaleX + (to - m_fromScaleX) * progress);
            m_pTarget->setScaleY(m_fromScaleY + (to - m_fromScaleY) * progress);
        } else if (part == kRise && !m_risen) {
            // The move and the fade of one length, as a spawn of the two steps them: each done at the
            // step that reaches its length, and not shown again.
            const double at = double(progress) * kLengths[kRise];
            // Half way, at 0.2 s, a move of (0, 40) has brought the node 20 up and the opacity is
            // 128 (127.5 rounded). Once the full length is reached, m_risen keeps the part from
            // being shown again.
            m_risen = progress >= 1 || at + kTimeEpsilon >= kLengths[kRise];
            const float p = m_risen ? 1.0f : static_cast<float>(at / kLengths[kRise]);
            m_pTarget->setPosition(m_from + m_by * p);
            if (m_rgba) m_rgba->setOpacity(static_cast<uint8_t>(std::lround(255 * (1 - p))));
        } else if (part == kParts - 1) {
            m_pTarget->removeFromParentAndCleanup(true);
        }
    }

    float m_scales[2] = {1, 1};
    Point m_by;
    double m_ends[kParts] = {};
    int m_current = 0;
    bool m_partRunning = false;
    double m_restUntil = -1;
    float m_fromScaleX = 1;
    float m_fromScaleY = 1;
    Point m_from;
    RGBAProtocol* m_rgba = nullptr;
    bool m_risen = false;
};

// The last step of a frame effect: the sprite leaves its layer, then the callback is told. One step, since
// a removal with clean-up stops what the sprite still runs (a later step would never come).
class RemoveAndCall : public CallbackAction<SEL_CallFuncO> {
public:
    // Both target and selector are expected here; frames() falls back to a plain removal if either
    // is missing.
    static RemoveAndCall* create(Object* target, SEL_CallFuncO selector, Object* object) {
        auto* a = make<RemoveAndCall>(target, selector);
        a->m_object = object;
        return a;
    }
    void update(float) override {
        // Held here: removing the sprite lets go of this action.
        Callback<SEL_CallFuncO> callback = m_callback;
        RefPtr<Object> object = m_object;
        if (m_pTarget) m_pTarget->removeFromParentAndCleanup(true);
        callback.invoke(object.get());
    }

private:
    // Retained as long as the action lives, so the callback's argument lasts through the whole
    // animation.
    RefPtr<Object> m_object;
};

// 35 with '-' gives "-35". The amount should not be negative, as it would bring a second sign of
// its own. The buffer holds the sign and the longest int (11 characters), and to_chars writes no
// terminator, so the string is cut at the returned end.
std::string signedText(char sign, int amount) {
    char text[24];
    text[0] = sign;
    const auto end = std::to_chars(text + 1, text + sizeof text, amount).ptr;
    return std::string(text, end);
}
} // namespace

DisplayEffectManage::DisplayEffectManage() {
    BATTLE_ASSERT(!s_share, "一个就好了，是不是之前没有释放了？");
    s_share = this;
}

DisplayEffectManage::~DisplayEffectManage() {
    // Only the registered instance clears the pointer, so the end of another one does not drop it.
    if (s_share == this) s_share = nullptr;
}

// Creates nothing: the result is null until an instance has been constructed and again after it is
// destroyed, so callers have to check it.
DisplayEffectManage* DisplayEffectManage::getShare() {
    // Asked every frame by the armies' steps: the miss is told once.
    if (!s_share) engine::logOnce(engine::LogLevel::Error, "还没有创建吧");
    return s_share;
}

const char* DisplayEffectManage::subFontOf(bool skill) {
    return skill ? "1024_768/fnt/fntIconEffect.fnt" : "1024_768/fnt/fnt_redBlood.fnt";
}

void DisplayEffectManage::removeEffect(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void DisplayEffectManage::frames(Layer* layer, const Point& point, const std::string& sheet,
                                 const char* pattern, int first, int last, float delay, Object* target,
                                 SEL_CallFuncO selector, Object* object) {
    if (!layer) return;
    // The sheet comes first, since the sprite is made from its first frame right after.
    BattleFrames::loadSheet(sheet);
    Sprite* sprite = BattleFrames::spriteOfFrame(BattleFrames::format(pattern, first));
    sprite->setPosition(point);
    layer->addChild(sprite);
    std::vector<FiniteTimeAction*> steps = {
        Show::create(), BattleFrames::play(sprite, pattern, first, last, delay, 1), Hide::create()};
    // The ending depends on the caller: with both target and selector the removal and the callback
    // are one step, otherwise the sprite just removes itself.
    if (target && selector)
        steps.push_back(RemoveAndCall::create(target, selector, object));
    else
        steps.push_back(RemoveSelf::create(true));
    sprite->runAction(Sequence::create(steps));
}

void DisplayEffectManage::showBattleStartEffect(Object* target, SEL_CallFuncO selector, Object* object) {
    Layer* layer = m_pScreenLayer.get();
    if (!layer) return;
    const Point centre = global()->getScreenCenter();
    // Frames 10 to 57 at 0.1 s each run for 4.8 s, and only then is the callback told.
    frames(layer, centre, "1024_768/battle/battleStartEffect.plist", "startEffect_%d.png", 10, 57, 0.1f,
           target, selector, object);
    // A sprite without a picture carries the sounds, so their timeline runs beside the animation
    // and goes with the layer.
    Sprite* ticks = Sprite::create();
    layer->addChild(ticks);
    // The ticks sound at 0.9, 1.9 and 2.9 s and the start sound at 3.9 s, all timed to the frames
    // above; a new frame delay there means new delays here.
    ticks->runAction(Sequence::create(
        {DelayTime::create(0.9f),
         CallFuncNAction::create(this, callfuncN_selector(DisplayEffectManage::tick)), DelayTime::create(1),
         CallFuncNAction::create(this, callfuncN_selector(DisplayEffectManage::tick)), DelayTime::create(1),
         CallFuncNAction::create(this, callfuncN_selector(DisplayEffectManage::tick)), DelayTime::create(1),
         CallFuncNAction::create(this, callfuncN_selector(DisplayEffectManage::tickStart)),
         RemoveSelf::create(true)}));
}

void DisplayEffectManage::tick(Node*) {
    runSound();
}

void DisplayEffectManage::tickStart(Node*) {
    runSoundStart();
}

void DisplayEffectManage::runSound() {
    Singleton<MusicController>::instance()->playEffect(27);
}

void DisplayEffectManage::runSoundStart() {
    Singleton<MusicController>::instance()->playEffect(28);
}

void DisplayEffectManage::showBattleEndEffect(Object* target, SEL_CallFuncO selector, Object* object,
                                              bool win) {
    Layer* layer = m_pScreenLayer.get();
    if (!layer) return;
    // The volume is stored as text, so "0.8" sets the music to 0.4. Half is taken from the stored
    // value, not from the current volume, and is not written back, so repeated battles do not make
    // the music ever quieter.
    const std::string stored = UserDefault::sharedUserDefault()->getStringForKey("musicVolume", "");
    Singleton<MusicController>::instance()->setBackgroundMusicVolume(
        static_cast<float>(std::strtod(stored.c_str(), nullptr) / 2));
    Singleton<MusicController>::instance()->playEffect(win ? 102 : 103);
    frames(layer, global()->getScreenCenter(),
           Singleton<PathManager>::instance()->getBattleFile(win ? "battleEndEffect_Win.plist"
                                                                 : "battleEndEffect_Fail.plist"),
           win ? "win_%d.png" : "fail_%d.png", 1, 15, 0.1f, target, selector, object);
}

void DisplayEffectManage::showDeathEffect(const Point& point, Object* target, SEL_CallFuncO selector,
                                          Object* object) {
    frames(m_pMapLayer.get(), point, "1024_768/battle/deathEffect.plist", "death_%d.png", 1, 11, 0.1f, target,
           selector, object);
}

void DisplayEffectManage::showTouchEffect(const Point& point) {
    frames(m_pMapLayer.get(), point, "1024_768/battle/touchEffect.plist", "touch_%d.png", 1, 12, 0.05f,
           nullptr, nullptr, nullptr);
}

// Null when the map layer is gone or the label cannot be made; callers must check before they run
// an action on the result.
Node* DisplayEffectManage::number(const char* font, const std::string& text, const Point& point,
                                  float scale) {
    Layer* layer = m_pMapLayer.get();
    if (!layer) return nullptr;
    LabelBMFont* label = LabelBMFont::create(text, font);
    if (!label) return nullptr;
    label->setScale(scale);
    label->setPosition(Point(point.x, point.y + kNumberRise));
    layer->addChild(label);
    return label;
}

void DisplayEffectManage::showSubHPEffect(int amount, const Point& point, bool skill, bool critical) {
    // A critical hit starts at 0.8, pops to 2 and settles at 1; a plain one goes from 0.5 to 1 and
    // back to 0.5. Both are gone after 0.9 s.
    Node* label = number(subFontOf(skill), signedText('-', amount), point, critical ? 0.8f : 0.5f);
    if (!label) return;
    label->runAction(PopAndFade::create(critical ? 2.0f : 1.0f, critical ? 1.0f : 0.5f, Point(0, 40)));
}

// Uses the node unchecked, so callers make sure that there is one.
void DisplayEffectManage::riseAndGo(Node* node, float rise, const Point& by, float stay) {
    node->runAction(RiseAndGo::create(rise, by, stay));
}

void DisplayEffectManage::showSubHPByEffect(int amount, const Point& point) {
    // Up 32 in 0.4 s, then still for 0.3 s, so the number is gone after about 0.7 s.
    if (Node* label = number("1024_768/fnt/fntZhiSe.fnt", signedText('-', amount), point, 0.5f))
        riseAndGo(label, 0.4f, Point(0, 32), 0.3f);
}

void DisplayEffectManage::showAddHPEffect(int amount, const Point& point) {
    if (Node* label = number("1024_768/fnt/fnt_greenBlood.fnt", signedText('+', amount), point, 0.5f))
        riseAndGo(label, 0.4f, Point(0, 32), 0.3f);
}

void DisplayEffectManage::showEffectTextTip(Node* node, int id, bool loop) {
    if (!node) return;
    BattleFrames::loadSheet(Singleton<PathManager>::instance()->getBattleFile("effectTextTip.plist"));
    Sprite* tip = BattleFrames::spriteOfFrame(BattleFrames::format("textTip_%d.png", id));
    tip->setScale(0.8f);
    tip->setPosition(Point(0, 50));
    // The id is also the tag, by which a looping tip can be found and removed later.
    node->addChild(tip, 0, id);
    if (loop) {
        // The jump back to (0, 0) sits between the fade out and the fade in, so it is not seen.
        // One round takes 1.32 s.
        tip->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(0.4f, Point(0, 50)), DelayTime::create(0.4f), FadeOut::create(0.3f),
             DelayTime::create(0.2f), MoveTo::create(0.01f, Point(0, 0)), FadeIn::create(0.01f)})));
        return;
    }
    riseAndGo(tip, 0.4f, Point(0, 32), 0.3f);
}

void DisplayEffectManage::showSkillTriggerEffect(int skillId, const Point& point) {
    Layer* layer = m_pScreenLayer.get();
    if (!layer) return;
    const char* folder = "1024_768/battle/skill_trigger_effect/";
    // One parent for beams, middle and picture, so that removing it at the end takes them all
    // away.
    Node* banner = Node::create();
    banner->setPosition(point);
    layer->addChild(banner);
    const float half = Director::sharedDirector()->getWinSize().width / 2;
    // Each beam starts half a window from the banner's centre and slides into it: with a width of
    // 1024, from -512 and 512. The right one is the same picture mirrored, and a picture that
    // cannot be loaded only leaves its beam out.
    for (int side = 0; side < 2; ++side) {
        Sprite* beam = Sprite::create(std::string(folder) + "lightbeam.png");
        if (!beam) continue;
        beam->setFlipX(side == 1);
        beam->setPosition(Point(side == 0 ? -half : half, 0));
        banner->addChild(beam, 0, side + 1);
        beam->runAction(MoveTo::create(kBeamSlide, Point(0, 0)));
    }
    BattleFrames::loadSheet(std::string(folder) + "midNumEffect.plist");
    int last = 0;
    // Counts the frames the sheet really holds, up to the first gap and at most 99: with midNum_1
    // to midNum_8 present, last is 8. The sheet must be loaded before, or the count stays 0 and
    // nothing is played.
    while (last < 99 && SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                            BattleFrames::format("midNum_%d.png", last + 1)))
        ++last;
    Sprite* middle = BattleFrames::spriteOfFrame(BattleFrames::format("midNum_%d.png", 1));
    banner->addChild(middle, 1, 3);
    if (last > 0) BattleFrames::play(middle, "midNum_%d.png", 1, last, 0.1f, 1);
    if (Sprite* picture = Sprite::create(std::string(folder) + BattleFrames::format("T%d.png", skillId)))
        banner->addChild(picture, 2, 4);
    banner->runAction(Sequence::create({DelayTime::create(kTriggerSeconds), RemoveSelf::create(true)}));
}

void DisplayEffectManage::showSkillEspecialEffect(Node* node, int id) {
    BATTLE_ASSERT(id <= 2, "是不是特效增加了？");
    // The id doubles as the tag, so a node that already shows this effect does not get a second
    // one on top. The range is tested here again because the assertion covers only the upper end.
    if (id < 1 || id > 2 || !node || node->getChildByTag(id)) return;
    Sprite* sprite = Sprite::create();
    node->addChild(sprite, 0, id);
    BattleFrames::loadSheet(Singleton<PathManager>::instance()->getBattleFile("skillEffectEffect.plist"));
    const char* name = id == 1 ? "giddy" : "fixedBody";
    int last = 0;
    char frame[48];
    // Frame numbers have two digits, as in "giddy_01.png", and the count stops at the first
    // missing one.
    for (int n = 1; n < 100; ++n) {
        std::snprintf(frame, sizeof frame, "%s_%02d.png", name, n);
        if (!SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) break;
        last = n;
    }
    if (last < 1) return;
    char pattern[48];
    // The doubled percent sign survives this formatting as a single one, so the result, such as
    // "giddy_%02d.png", is itself a pattern for the frame number.
    std::snprintf(pattern, sizeof pattern, "%s_%%02d.png", name);
    if (ActionInterval* loop = CommonFunc::createAnimate(pattern, 1, last, 0, 0.1f)) {
        loop->setTag(id);
        sprite->runAction(loop);
    }
}
