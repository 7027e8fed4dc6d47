// The audio engine, headless: it plays nothing but records every request (what, the resolved path, loop,
// the volume in force) and keeps the state a player would have (music playing or paused, effects by id,
// volumes). Volumes are clamped to 0-1.
//
// - Paths are resolved through the file utilities; a file that does not exist is only logged, and the
//   request is recorded and honoured as if it played.
// - Downloaded sounds first: the store path (the host's storage directory + "/") + the resource package
//   name + "/Resources/" + the file is played instead when that file opens for reading. The store path is
//   taken from the host when the engine is made ("" when the host has none, so nothing is found there).
// - Effects get ids from 1 up; an effect "plays" until it is stopped (there is no sound to end).
// Main thread only.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    enum class Op {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        RewindMusic,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseEffect,
        ResumeEffect,
        PreloadEffect,
        UnloadEffect,
    };
    // One request as the engine received it. path is the file played (resolved, or the storage copy);
    // volume the music or effects volume in force; id the effect id where one applies.
    struct Request {
        Op op;
        std::string path;
        bool loop = false;
        float volume = 0;
        unsigned int id = 0;
    };

    static AudioEngine* sharedEngine();
    // Shuts the engine down: the shared instance goes, the next sharedEngine() makes a fresh one.
    static void end();

    AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Background music.
    void preloadBackgroundMusic(const char* path);
    void playBackgroundMusic(const char* path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic() const { return true; }
    bool isBackgroundMusicPlaying() const { return m_bMusicPlaying && !m_bMusicPaused; }
    // The path of the music last played ("" when none or stopped).
    const std::string& getBackgroundMusicPath() const { return m_musicPath; }
    bool isBackgroundMusicLooping() const { return m_bMusicLoop; }
    float getBackgroundMusicVolume() const { return m_fMusicVolume; }
    void setBackgroundMusicVolume(float volume);

    // Effects.
    unsigned int playEffect(const char* path, bool loop = false);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void preloadEffect(const char* path);
    // preloadEffect then playEffect of one path, looked up once (storage, then the package) for both.
    unsigned int preloadAndPlayEffect(const char* path, bool loop = false);
    void unloadEffect(const char* path);
    float getEffectsVolume() const { return m_fEffectsVolume; }
    void setEffectsVolume(float volume);
    bool isEffectPlaying(unsigned int id) const { return m_playingEffects.count(id) > 0; }
    std::size_t playingEffectCount() const { return m_playingEffects.size(); }

    // Storage look-up.
    // The host's storage directory without the final "/" ("" when the host gives none).
    std::string initStorePath();
    const std::string& getStorePath() const { return m_storePath; }
    void setResPkgName(const std::string& name);
    const std::string& getResPkgName() const { return m_resPkgName; }
    // store path + package name + "/Resources/" + file when that file opens for reading, else "".
    std::string getFilePathInSDcard(const char* file) const;

    // The requests so far, in order: the newest kMaxRequests at least; when the record reaches twice that,
    // its older half goes, so a long session's record stays bounded.
    static constexpr std::size_t kMaxRequests = 2048;
    const std::vector<Request>& getRequests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    // The file to play for path: the storage copy when there is one, else the resolved package path
    // (logged when it does not exist).
    std::string pathToPlay(const char* path) const;
    void record(Op op, std::string path, bool loop, float volume, unsigned int id = 0);
    // A new effect id, playing, with its request recorded for the resolved path.
    unsigned int startEffect(std::string resolved, bool loop);

    std::string m_storePath;
    std::string m_resPkgName;
    std::string m_musicPath;
    bool m_bMusicPlaying = false;
    bool m_bMusicPaused = false;
    bool m_bMusicLoop = false;
    float m_fMusicVolume = 1.0f;
    float m_fEffectsVolume = 1.0f;
    unsigned int m_uNextEffectId = 1;
    std::set<unsigned int> m_playingEffects;
    std::set<unsigned int> m_pausedEffects;
    std::vector<Request> m_requests;
};

} // namespace engine
