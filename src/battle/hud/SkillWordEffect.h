// SkillWordEffect: the big word animation of a battle skill: two halves of the trigger beam slide in
// from both sides to the window's centre in 0.5 s, the beam's frames play there as a background, the
// skill's four word pictures pop in turn (1.2 in 0.05 s and back in 0.05 s), then fly up one after
// another by twice the centre's height, 0.15 s each. Words by type: 1 burning the camps
// ("BurningTheCamps_1.png" to "_4.png"), 2 snow and ice ("SnowAndIce_..."), from "battleUI.plist".
// No battle shows it today. Main thread only.
#pragma once

#include "engine/Node.h"

#include <array>

namespace engine {
class Sprite;
}

enum WordEffectType { kWordBurningTheCamps = 1, kWordSnowAndIce = 2 };

class SkillWordEffect : public engine::Node {
public:
    static constexpr int kWords = 4;
    static constexpr int kWordsZ = 100;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kPopSeconds = 0.05f;
    static constexpr float kFlySeconds = 0.15f;

    // Null for a type other than 1 and 2.
    static SkillWordEffect* create(int type);
    bool initWithType(int type);

    const std::array<engine::Sprite*, kWords>& getWords() const { return m_words; }
    engine::Sprite* getLeftHalf() const { return m_pLeft; }
    WordEffectType getType() const { return m_type; }
    // Every word has flown up.
    bool isFinished() const { return m_finished; }

private:
    void onSlid();
    void popWord(engine::Node* word);
    void flyWords();
    void onFlown();

    WordEffectType m_type = kWordBurningTheCamps;
    std::array<engine::Sprite*, kWords> m_words{};
    engine::Sprite* m_pLeft = nullptr;
    engine::Sprite* m_pRight = nullptr;
    bool m_finished = false;
};
