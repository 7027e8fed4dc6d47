// AssistFightCell: one assist column's picture: closed, or opened with its quality's background and the
// assisting general's round portrait and name; the selection runs a looping star animation on it.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class AssistFightCell : public engine::Layer {
public:
    static constexpr int kEffectTag = 100;

    static AssistFightCell* create(int index);
    ~AssistFightCell() override;

    void setIsOpened(bool opened, int quality, int generalType);
    void updateGenerallogo(int generalType);
    // The selection's star animation on the background (tag 100); the default form runs it on the
    // closed-state picture.
    void SelectedEffect();
    void SelectedDefautEffect();
    void removeEffects();
    bool hasEffect() const;
    // The fill of a quality (1: 28, 2-5: 1000 + quality); other qualities leave the label.
    static void getColorValue(engine::LabelTTF* label, int quality);
    // The background frame of a quality 1-5; empty otherwise.
    static std::string backgroundOf(int quality);

    engine::Sprite* getClosed() const { return m_pClosed; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    const std::string& getBackgroundFrame() const { return m_backgroundFrame; }

private:
    bool initView(int index);

    void runSelection(engine::Sprite* holder);

    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pClosed = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    std::string m_backgroundFrame;
};
