#include "battle/view/BattleFrames.h"

#include "core/views/CommonFunc.h"
#include "engine/DelayTime.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "resources/PathManager.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {
bool s_unseen = false;
} // namespace

void BattleFrames::setUnseen(bool unseen) {
    s_unseen = unseen;
}

bool BattleFrames::unseen() {
    return s_unseen;
}

engine::FiniteTimeAction* BattleFrames::stepIn(engine::FiniteTimeAction* look) {
    if (!s_unseen || !look) return look;
    // The same length as a float, so that a sequence adds up the same ends.
    return engine::DelayTime::create(look->getDuration());
}

bool BattleFrames::loadSheet(const std::string& path) {
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    // A battle asks for the same few sheets at every hit and change of state: a sheet found loaded
    // stays loaded while no frame is dropped or replaced anywhere and the file paths resolve as before;
    // a sheet that could not be loaded (a file missing or unreadable) is not tried again while the file
    // paths resolve as before.
    struct Loaded {
        uint64_t frames = 0;
        uint64_t paths = 0;
        bool loaded = false;
    };
    static std::unordered_map<std::string, Loaded> s_loaded;
    const uint64_t paths = engine::FileUtils::sharedFileUtils()->cacheGeneration();
    auto kept = s_loaded.find(path);
    if (kept != s_loaded.end() && kept->second.paths == paths &&
        (!kept->second.loaded || kept->second.frames == engine::SpriteFrameCache::changeGeneration())) {
        engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
        return kept->second.loaded;
    }
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(true);
    const bool loaded = engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
    if (engine::FileUtils::sharedFileUtils()->cacheGeneration() == paths)
        s_loaded[path] = Loaded{engine::SpriteFrameCache::changeGeneration(), paths, loaded};
    return loaded;
}

bool BattleFrames::loadAttackSheet(const std::string& name) {
    return loadSheet(Singleton<PathManager>::instance()->getBattleAttackEff(name));
}

bool BattleFrames::loadResponseSheet(const std::string& name) {
    return loadSheet(Singleton<PathManager>::instance()->getBattleResPonse(name));
}

std::string BattleFrames::format(const char* pattern, int value) {
    return formatInts(pattern, {value}, 128);
}

std::string BattleFrames::formatInts(const char* pattern, std::initializer_list<int> values,
                                     std::size_t capacity) {
    // The frame names of every effect and soldier come through here, frame after frame: the plain
    // conversions (%d, %0Nd, %%) are written here; any other pattern goes to snprintf.
    std::string text;
    const int* next = values.begin();
    bool plain = capacity > 0 && pattern;
    for (const char* c = pattern; plain && *c; ++c) {
        if (*c != '%') {
            text += *c;
            continue;
        }
        if (c[1] == '%') {
            text += '%';
            ++c;
            continue;
        }
        const char* spec = c + 1;
        const bool zeros = *spec == '0';
        if (zeros) ++spec;
        int width = 0;
        while (*spec >= '1' && *spec <= '9' && width < 10)
            width = width * 10 + (*spec++ - '0');
        if (*spec >= '0' && *spec <= '9') plain = false;
        if (*spec != 'd' || next == values.end()) {
            plain = false;
            break;
        }
        const long long value = *next++;
        std::string digits = std::to_string(value < 0 ? -value : value);
        const std::size_t sign = value < 0 ? 1 : 0;
        const std::size_t shown = digits.size() + sign;
        const std::size_t pad = static_cast<std::size_t>(width) > shown ? width - shown : 0;
        if (zeros) {
            if (sign) text += '-';
            text.append(pad, '0');
        } else {
            text.append(pad, ' ');
            if (sign) text += '-';
        }
        text += digits;
        c = spec;
    }
    if (plain) {
        if (text.size() >= capacity) text.resize(capacity - 1);
        return text;
    }
    std::vector<char> buffer(capacity > 0 ? capacity : 1, '\0');
    const int* v = values.begin();
    auto at = [&](std::size_t i) { return i < values.size() ? v[i] : 0; };
    std::snprintf(buffer.data(), buffer.size(), pattern ? pattern : "", at(0), at(1), at(2), at(3));
    return buffer.data();
}

engine::Sprite* BattleFrames::spriteOfFrame(const std::string& frame) {
    // One look-up: the frame found is the one a sprite made by its name would show.
    if (engine::SpriteFrame* found =
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(found)) return sprite;
    return engine::Sprite::create();
}

engine::ActionInterval* BattleFrames::play(engine::Sprite* sprite, const char* pattern, int first, int last,
                                           float delay, int loops) {
    const int frames = last >= first ? last - first + 1 : 0;
    if (sprite && frames > 0 && !s_unseen) {
        if (engine::ActionInterval* animate = CommonFunc::createAnimate(pattern, first, last, loops, delay))
            sprite->runAction(animate);
    }
    const int runs = loops < 1 ? 1 : loops;
    return engine::DelayTime::create(static_cast<float>(frames * runs) * delay);
}
