/*
 * Turns sound numbers into resource paths and drives the shared audio engine with them. Each play
 * request builds or looks up its path, reads the stored volume, hands that to the engine and only
 * then starts the sound. The remaining controls forward straight to the engine, so playback state
 * lives there and not in this class.
 */
#include "core/MusicController.h"

#include "core/base/StringUtils.h"
#include "engine/AudioEngine.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "ui/base/ResourcePath.h"

#include <cstdlib>
#include <unordered_map>

namespace {
std::string soundPath(const char* pattern, int n) {
    // The pattern pads with zeros to three digits but does not cut longer numbers: 7 gives 007,
    // while 1234 stays 1234.
    const std::string name = engine::String::createWithFormat(pattern, n)->getString();
    return ResourcePath::getResourcePath(("music/" + name + ".Ogg").c_str());
}
} // namespace

MusicController::~MusicController() {
    engine::AudioEngine::end();
}

std::string MusicController::musicPath(int n) {
    return soundPath("M_%03d", n);
}

std::string MusicController::effectPath(int n) {
    // A battle plays the same few sounds at every hit: each number's path is written once.
    static std::unordered_map<int, std::string> s_paths;
    // Effect paths are kept for the life of the process, so formatting and path lookup happen once
    // per number; music paths are rebuilt on every call.
    auto it = s_paths.find(n);
    if (it == s_paths.end()) it = s_paths.emplace(n, soundPath("S_%03d", n)).first;
    return it->second;
}

float MusicController::storedVolume(const char* key) {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    const std::string text = settings->getStringForKey(key);
    if (text.empty()) {
        // A fresh install plays at the default volume from its first sound on.
        settings->setStringForKey(key, StringUtils::floatToString(kDefaultVolume));
        settings->flush();
        return kDefaultVolume;
    }
    const double v = std::strtod(text.c_str(), nullptr);
    // The comparison also matches a parsed -0, so the engine gets a plain 0 for it. Other numbers
    // pass through without a range check.
    return v == 0 ? 0.0f : static_cast<float>(v);
}

void MusicController::playBackgroundMusic(int n, bool loop) {
    const std::string path = musicPath(n);
    // Set before the track starts, so its first moments already play at the stored volume.
    setBackgroundMusicVolume(storedVolume("musicVolume"));
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->preloadBackgroundMusic(path.c_str());
    audio->playBackgroundMusic(path.c_str(), loop);
}

void MusicController::playEffect(int n) {
    const std::string path = effectPath(n);
    setEffectsVolume(storedVolume("volume"));
    engine::AudioEngine::sharedEngine()->preloadAndPlayEffect(path.c_str(), false);
}

// Changes the engine only and stores nothing: the next playBackgroundMusic puts the "musicVolume"
// setting back. A lasting change has to be written to the settings as well. setEffectsVolume
// relates to playEffect and "volume" in the same way.
void MusicController::setBackgroundMusicVolume(float volume) {
    engine::AudioEngine::sharedEngine()->setBackgroundMusicVolume(volume);
}

void MusicController::setEffectsVolume(float volume) {
    engine::AudioEngine::sharedEngine()->setEffectsVolume(volume);
}

void MusicController::stopBackgroundMusic() {
    engine::AudioEngine::sharedEngine()->stopBackgroundMusic();
}

void MusicController::pauseBackgroundMusic() {
    engine::AudioEngine::sharedEngine()->pauseBackgroundMusic();
}

void MusicController::resumeBackgroundMusic() {
    engine::AudioEngine::sharedEngine()->resumeBackgroundMusic();
}

void MusicController::rewindBackgroundMusic() {
    engine::AudioEngine::sharedEngine()->rewindBackgroundMusic();
}

void MusicController::stopAllEffects() {
    engine::AudioEngine::sharedEngine()->stopAllEffects();
}
