// MusicController: background music and sound effects by number.
//
// Music n is the file "music/M_%03d.Ogg" under the resource prefix, effect n "music/S_%03d.Ogg" (at least
// three digits: music 2 is M_002.Ogg, effect 22 S_022.Ogg). Each request re-applies the volume stored in
// the user settings ("musicVolume" for music, "volume" for effects: the text of a float 0 to 1; a text
// that does not parse reads 0, silence) and hands the file to the audio engine, which plays a downloaded
// copy from storage first. A setting that was never stored is stored as 0.5 (flushed) and the request
// plays at that volume. Numbers in use: music 1 login, 2 city, 3 to 5 battles (all looping); effects 22
// buttons, 24 panels, 76 draws, 77 level-ups and others.
// Destroying the controller shuts the audio engine down. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <string>

class MusicController : public Singleton<MusicController>, public engine::Object {
public:
    static constexpr float kDefaultVolume = 0.5f;

    MusicController() = default;
    ~MusicController() override;

    void playBackgroundMusic(int n, bool loop);
    void playEffect(int n);
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    void stopAllEffects();

    // "music/M_%03d.Ogg" or "music/S_%03d.Ogg" under the resource prefix.
    static std::string musicPath(int n);
    static std::string effectPath(int n);

private:
    // The stored volume of key, storing the default first when there is none.
    static float storedVolume(const char* key);
};
