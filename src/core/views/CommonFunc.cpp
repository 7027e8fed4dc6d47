#include "core/views/CommonFunc.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using namespace engine;

namespace {
// The previous timing stamp; zero at start.
TimeValue s_lastCall;

constexpr int kGold = 1;
constexpr int kScoin = 8;

// Types 2 to 7 are not told apart here; any other type means the tables changed under the code.
void checkOtherType(int type) {
    if (type < 2 || type > 7) ENGINE_ASSERT(false, "配置可能已经改了");
}

} // namespace

ActionInterval* CommonFunc::createAnimate(const char* pattern, int first, int last, int loops, float delay) {
    return animateOf(createAnimation(pattern, first, last, loops, delay), loops);
}

Animation* CommonFunc::createAnimation(const char* pattern, int first, int last, int loops, float delay) {
    if (!pattern || last < first) return nullptr;
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // The frames of a pattern and range, as the frame cache gave them: battles ask for the same few
    // animations at every hit. The names are written once; the frames are looked up again when the
    // cache's generation moved (all of them after a frame was dropped or replaced anywhere, only the
    // misses after frames were only added), and a miss stays a miss while it stays. Every miss is
    // logged at every call.
    struct Frames {
        int first = 0;
        int last = 0;
        uint64_t generation = 0;
        uint64_t changeGeneration = 0;
        std::vector<SpriteFrame*> found; // null where a name has no frame
        std::vector<std::string> names;
        std::vector<std::string> missLines; // the log line of each miss
        // The animation last built from these frames, while anything plays it (it holds its frames:
        // kept strongly it would keep them from being purged), with its delay and loops.
        WeakPtr<Animation> shared;
        float sharedDelay = 0;
        int sharedLoops = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static std::unordered_map<std::string, std::vector<Frames>, Hash, std::equal_to<>> s_frames;
    const std::string_view key(pattern);
    auto it = s_frames.find(key);
    if (it == s_frames.end()) it = s_frames.emplace(std::string(key), std::vector<Frames>()).first;
    Frames* kept = nullptr;
    for (Frames& f : it->second)
        if (f.first == first && f.last == last) kept = &f;
    if (!kept) {
        kept = &it->second.emplace_back();
        kept->first = first;
        kept->last = last;
        for (int n = first; n <= last; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, pattern, n);
            kept->names.emplace_back(name);
        }
        kept->generation = SpriteFrameCache::generation() - 1;
    }
    if (kept->generation != SpriteFrameCache::generation()) {
        // A battle loads its effect sheets as they are first played, each moving the generation: while
        // only frames were added meanwhile, every frame found stands and only the misses are looked up
        // again (in order, so the same misses are logged in the same order).
        const bool foundStand = kept->changeGeneration == SpriteFrameCache::changeGeneration() &&
                                kept->found.size() == kept->names.size();
        kept->generation = SpriteFrameCache::generation();
        kept->changeGeneration = SpriteFrameCache::changeGeneration();
        if (!foundStand) {
            kept->found.assign(kept->names.size(), nullptr);
            kept->shared.reset();
        }
        kept->missLines.clear();
        for (std::size_t i = 0; i < kept->names.size(); ++i) {
            if (foundStand && kept->found[i]) continue;
            const std::string& name = kept->names[i];
            kept->found[i] = cache->spriteFrameByName(name);
            if (kept->found[i]) {
                kept->shared.reset(); // a frame more than the kept animation holds
                continue;
            }
            kept->missLines.push_back("CommonFunc::createAnimate: no frame " + name);
            log("%s", kept->missLines.back().c_str());
        }
    } else {
        for (const std::string& line : kept->missLines)
            log("%s", line.c_str());
    }
    // An animation is never changed by playing it: the one still played from the same frames, delay
    // and loops serves again.
    const int loopsKey = loops >= 1 ? loops : 0;
    if (Animation* shared = kept->shared.get();
        shared && kept->sharedDelay == delay && kept->sharedLoops == loopsKey)
        return shared;
    // Straight from the kept frames: no array between, no check of what they are.
    Animation* animation = nullptr;
    for (SpriteFrame* frame : kept->found) {
        if (!frame) continue;
        if (!animation) animation = Animation::create();
        animation->addSpriteFrame(frame);
    }
    if (!animation) return nullptr;
    animation->setDelayPerUnit(delay);
    if (loops >= 1) animation->setLoops(static_cast<unsigned int>(loops));
    kept->shared = animation;
    kept->sharedDelay = delay;
    kept->sharedLoops = loopsKey;
    return animation;
}

ActionInterval* CommonFunc::animateOf(Animation* animation, int loops) {
    if (!animation) return nullptr;
    if (loops < 1) return RepeatForever::create(Animate::create(animation));
    return Animate::create(animation);
}

void CommonFunc::showErrorMessage(Dictionary* reply) {
    if (!reply) return;
    Object* entry = reply->objectForKey("message");
    if (!entry) {
        RequestDesk::showRefusal(reply);
        return;
    }
    auto* message = dynamic_cast<Dictionary*>(entry);
    if (!message || message->count() == 0) return;
    toastText(message->valueForKey(message->firstKey())->getString());
}

bool CommonFunc::isEnoughCost(int type, int amount, bool tell) {
    PlayerInfo* player = ::player();
    if (type == kGold) {
        const unsigned int cost = global()->getGoldDiscount(static_cast<float>(amount));
        const bool enough = player->getGold() >= 0 && static_cast<unsigned int>(player->getGold()) >= cost;
        if (!enough && tell) panels()->showGoldNotEnough();
        return enough;
    }
    if (type == kScoin) {
        const bool enough = player->getScoin() >= amount;
        if (!enough && tell) panelToast("NotEnoughScoin");
        return enough;
    }
    checkOtherType(type);
    return true;
}

void CommonFunc::deductCost(int type, int amount) {
    PlayerInfo* player = ::player();
    if (type == kGold)
        player->setGoldSub(global()->getGoldPrice(static_cast<float>(amount)));
    else if (type == kScoin)
        player->setScoin(ReplyNumber::subtract(player->getScoin(), amount));
    else
        checkOtherType(type);
}

float CommonFunc::getFullPicScale(float width, float height) {
    const Size win = Director::sharedDirector()->getWinSize();
    const float scale = std::fmax(win.width / width, win.height / height);
    // A picture without area gives no finite scale.
    if (!(scale > 0) || !std::isfinite(scale)) {
        ENGINE_ASSERT(false, "不可能出现这种情况才对");
        return 1.0f;
    }
    return scale;
}

float CommonFunc::getFullPicScale(const Size& size) {
    return getFullPicScale(size.width, size.height);
}

void CommonFunc::printFuncCallTime(const char* a, const char* b, const char*) {
    const TimeValue now = engine::clock().now();
    const double ms = double(now.seconds - s_lastCall.seconds) * 1000.0 +
                      double(now.microseconds - s_lastCall.microseconds) / 1000.0;
    log("[%s::%s](%s):%lf", "", b ? b : "", a ? a : "", ms);
    s_lastCall = now;
}
