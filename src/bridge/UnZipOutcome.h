// UnZipOutcome: the install's outcome as both install screens (UnZipingLayer, UnZipingScene) show it
// (and where their two texts stand):
// the log line with the screen's name, the description and percentage texts, and on success the user
// information file, the version record, the end of the first start and the restart. Each screen adds
// its own ending: `release` runs where it lets go of what it holds (the layer's pre-rendered labels,
// the scene's shared install manager), right after the user file is made on success. Main thread.
#pragma once

#include <functional>
#include <string>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

class UnZipOutcome {
public:
    // The description (language "initDataUnZipDescr") at the window's centre and the percentage ("0%")
    // directly below it, added to the screen in that order.
    static void placeTexts(engine::Node* screen, engine::LabelTTF* desc, engine::LabelTTF* percent);

    // screen names the log lines ("UnZipingLayer::unZipError ..."); the labels are the screen's.
    UnZipOutcome(const char* screen, engine::LabelTTF* desc, engine::LabelTTF* percent,
                 std::function<void()> release);

    // The description says the install broke (the error text is only logged).
    void error(const std::string& text) const;
    // The description is the text, the percentage goes.
    void failed(const std::string& text) const;
    // Records the install and restarts into the intro; false, with the reason shown, when the user
    // information file cannot be made.
    bool success(const std::string& text) const;

private:
    const char* m_screen;
    engine::LabelTTF* m_pDescLabel;
    engine::LabelTTF* m_pPercentLabel;
    std::function<void()> m_release;
};
