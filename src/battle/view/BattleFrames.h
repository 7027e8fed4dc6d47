// BattleFrames: how battle effects load and play their pictures without letting pictures time a hit.
//
// A frame animation is run on its sprite beside the effect's own timeline, and the timeline waits the
// animation's full length (frames x delay) as a plain delay, so loading or not loading a sheet never
// moves a hit. Sheets load with 32-bit RGBA and premultiplied compressed alpha only around the load.
//
// A battle played unseen (the rules alone, as a server that verifies battles plays it) makes no pictures:
// play starts no animation, and an effect's picture-only step (a fade, a flight, a turn, a zoom) gives way
// to a plain delay of its length (stepIn), so every call-back of the timeline keeps its time.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Sprite.h"

#include <cstddef>
#include <initializer_list>
#include <string>

class BattleFrames {
public:
    // Loads an attack-effect sheet by name (PathManager::getBattleAttackEff); false when missing.
    static bool loadAttackSheet(const std::string& name);
    static bool loadResponseSheet(const std::string& name);
    // Any battle sheet by its path, in the battle's pixel format.
    static bool loadSheet(const std::string& path);
    // A sprite of the named frame, or an empty sprite when the frame is not cached.
    static engine::Sprite* spriteOfFrame(const std::string& frame);
    // Starts the animation of frames pattern(first..last) on sprite (loops < 1: for ever) and returns the
    // delay of one run's length for the caller's timeline.
    static engine::ActionInterval* play(engine::Sprite* sprite, const char* pattern, int first, int last,
                                        float delay, int loops);
    // While on, effects make no pictures (see above). Each battle starts seen.
    static void setUnseen(bool unseen);
    static bool unseen();
    // A picture-only step of a timeline: itself when the battle is seen, else a delay of its length.
    static engine::FiniteTimeAction* stepIn(engine::FiniteTimeAction* look);
    // "%d" of value into pattern.
    static std::string format(const char* pattern, int value);
    // The values (at most four) into pattern's conversions in turn, as snprintf into a buffer of
    // capacity bytes would write them.
    static std::string formatInts(const char* pattern, std::initializer_list<int> values,
                                  std::size_t capacity);
};
