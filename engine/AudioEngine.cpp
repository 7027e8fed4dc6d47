/*
 * Turns each music or effect call into a recorded request and updates the state that the getters
 * report. Calls that name a file resolve it first, trying the downloaded copy and then the
 * package. The other music calls reuse the path kept from the last play, and the other effect
 * calls go by id. A volume change makes no request of its own; it shows in the requests that
 * follow.
 */
#include "engine/AudioEngine.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& shared() {
    static std::unique_ptr<AudioEngine> s_engine;
    return s_engine;
}

float clampVolume(float v) {
    // NaN is the only value unequal to itself. It needs its own test because std::clamp would
    // return it unchanged.
    return v != v ? 0.0f : std::clamp(v, 0.0f, 1.0f); // NaN reads as silence
}
} // namespace

// Made on first use. A pointer kept across end() dangles, so fetch it anew.
AudioEngine* AudioEngine::sharedEngine() {
    if (!shared()) shared() = std::make_unique<AudioEngine>();
    return shared().get();
}

void AudioEngine::end() {
    shared().reset();
}

AudioEngine::AudioEngine() {
    m_storePath = initStorePath() + "/";
}

// Strips all final slashes, so the constructor's one slash is the only separator: "/data/x//"
// becomes "/data/x". A bare "/" strips to nothing and counts as no path.
std::string AudioEngine::initStorePath() {
    std::string dir = FileUtils::sharedFileUtils()->getStorePath();
    while (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    if (dir.empty())
        log("Device Model: no store path from the host");
    else
        log("Device Model: store path %s", dir.c_str());
    return dir;
}

void AudioEngine::setResPkgName(const std::string& name) {
    m_resPkgName = name;
}

std::string AudioEngine::getFilePathInSDcard(const char* file) const {
    // An empty name must stop here: the path would end at the Resources directory, and opening a
    // directory for reading succeeds.
    if (!file || !*file) return "";
    constexpr std::string_view kResources = "/Resources/";
    std::string path;
    path.reserve(m_storePath.size() + m_resPkgName.size() + kResources.size() + std::strlen(file));
    path.append(m_storePath).append(m_resPkgName).append(kResources).append(file);
    // Opened as a read would open it (a stream of its own is not needed to know that).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        log("Device Model: no downloaded copy of %s", file);
        return "";
    }
    ::close(fd);
    logDebug("Device Model: downloaded copy %s", path.c_str());
    return path;
}

// Returns a path even when no file is there, so the request is still recorded. A null path is
// treated as an empty name.
std::string AudioEngine::pathToPlay(const char* path) const {
    const std::string name = path ? path : "";
    std::string stored = getFilePathInSDcard(name.c_str());
    if (!stored.empty()) return stored;
    FileUtils* files = FileUtils::sharedFileUtils();
    const std::string full = files->fullPathForFilename(name);
    // A name the search paths led to a file was found there; only a name left as it was (none found,
    // or a path taken as given) is looked for again. Sounds play at every hit: one look-up less each.
    const bool found = full != name && !FileUtils::isPackagePath(name);
    if (name.empty() || (!found && !files->isFileExist(full)))
        logOnce(LogLevel::Warn, "AudioEngine: sound file %s not found", name.c_str());
    return full;
}

void AudioEngine::record(Op op, std::string path, bool loop, float volume, unsigned int id) {
    // At 4096 entries the oldest 2048 go, and the new one makes 2049. Trimming in such blocks
    // spares shifting the whole vector on every request. References into getRequests() don't
    // survive it.
    if (m_requests.size() >= 2 * kMaxRequests)
        m_requests.erase(m_requests.begin(), m_requests.end() - static_cast<std::ptrdiff_t>(kMaxRequests));
    m_requests.push_back(Request{op, std::move(path), loop, volume, id});
}

void AudioEngine::preloadBackgroundMusic(const char* path) {
    record(Op::PreloadMusic, pathToPlay(path), false, m_fMusicVolume);
}

// Replaces whatever was playing without a stop request, and clears a pause left from before.
void AudioEngine::playBackgroundMusic(const char* path, bool loop) {
    m_musicPath = pathToPlay(path);
    m_bMusicPlaying = true;
    m_bMusicPaused = false;
    m_bMusicLoop = loop;
    record(Op::PlayMusic, m_musicPath, loop, m_fMusicVolume);
}

void AudioEngine::stopBackgroundMusic(bool) {
    // Recorded before the path is cleared, so that the request still names the music it stops.
    record(Op::StopMusic, m_musicPath, m_bMusicLoop, m_fMusicVolume);
    m_bMusicPlaying = false;
    m_bMusicPaused = false;
    m_musicPath.clear();
}

// The request is recorded even with no music, but the paused flag is set only while music plays.
void AudioEngine::pauseBackgroundMusic() {
    record(Op::PauseMusic, m_musicPath, m_bMusicLoop, m_fMusicVolume);
    if (m_bMusicPlaying) m_bMusicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record(Op::ResumeMusic, m_musicPath, m_bMusicLoop, m_fMusicVolume);
    m_bMusicPaused = false;
}

void AudioEngine::rewindBackgroundMusic() {
    record(Op::RewindMusic, m_musicPath, m_bMusicLoop, m_fMusicVolume);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_fMusicVolume = clampVolume(volume);
}

unsigned int AudioEngine::playEffect(const char* path, bool loop) {
    return startEffect(pathToPlay(path), loop);
}

// The id is taken before recording so that the request carries it. Counting starts at 1, and
// requests that concern no single effect carry 0.
unsigned int AudioEngine::startEffect(std::string resolved, bool loop) {
    const unsigned int id = m_uNextEffectId++;
    m_playingEffects.insert(id);
    record(Op::PlayEffect, std::move(resolved), loop, m_fEffectsVolume, id);
    return id;
}

void AudioEngine::pauseEffect(unsigned int id) {
    record(Op::PauseEffect, "", false, m_fEffectsVolume, id);
    // Only a playing id can be paused, so the paused set stays within the playing set. A paused
    // effect still counts as playing in isEffectPlaying().
    if (m_playingEffects.count(id)) m_pausedEffects.insert(id);
}

void AudioEngine::resumeEffect(unsigned int id) {
    record(Op::ResumeEffect, "", false, m_fEffectsVolume, id);
    m_pausedEffects.erase(id);
}

// An unknown id is recorded too, and erasing it changes nothing.
void AudioEngine::stopEffect(unsigned int id) {
    record(Op::StopEffect, "", false, m_fEffectsVolume, id);
    m_playingEffects.erase(id);
    m_pausedEffects.erase(id);
}

// The id counter is not reset, so effects started later don't reuse the ids of stopped ones.
void AudioEngine::stopAllEffects() {
    record(Op::StopAllEffects, "", false, m_fEffectsVolume);
    m_playingEffects.clear();
    m_pausedEffects.clear();
}

void AudioEngine::preloadEffect(const char* path) {
    record(Op::PreloadEffect, pathToPlay(path), false, m_fEffectsVolume);
}

unsigned int AudioEngine::preloadAndPlayEffect(const char* path, bool loop) {
    std::string resolved = pathToPlay(path);
    // Passes a copy, because the path is still needed for the play request, which then takes it by
    // move.
    record(Op::PreloadEffect, resolved, false, m_fEffectsVolume);
    return startEffect(std::move(resolved), loop);
}

// Leaves the playing ids alone: an effect already started from this file still counts as playing.
void AudioEngine::unloadEffect(const char* path) {
    record(Op::UnloadEffect, pathToPlay(path), false, m_fEffectsVolume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_fEffectsVolume = clampVolume(volume);
}

} // namespace engine
