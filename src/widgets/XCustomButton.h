// XCustomButton: the picture button: a sprite showing a normal, a selected (pressed) or a disabled
// frame of a sprite sheet, and a click callback.
//
// Least form, for the panel frame: the sheet and its three frames, the weak click target (a button
// never keeps its target alive), the touch priority relative to the menu priority of grade 1 unless
// set absolute, enabling, the click sound and a click when a press ends inside. The press zoom, the
// single-press protocol and the guide hooks join this same class.
// Rules:
// - create fails (null) when the sheet cannot be loaded; a frame missing from the sheet leaves the face
//   empty (logged).
// - The button's position is its centre; its content size is its face's.
// - Disabled: the disabled picture and no touch handling.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class Sprite;
}

class XCustomButton : public engine::Layer {
public:
    static XCustomButton* create(engine::Object* target, engine::SEL_CallFunc selector, std::string normal,
                                 std::string selected, std::string disabled, std::string sheet,
                                 int priorityValue);
    bool initButton(engine::Object* target, engine::SEL_CallFunc selector, std::string normal,
                    std::string selected, std::string disabled, std::string sheet, int priorityValue);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    void setTarGet(engine::Object* target, engine::SEL_CallFunc selector);
    void setButtonPriority(int value, bool relative);
    int getBtnTouchPriority() const { return m_touchPriority; }
    void setClickMusic(int music) { m_clickMusic = music; }
    int getClickMusic() const { return m_clickMusic; }
    engine::Sprite* getFace() const { return m_pFace; }
    const std::string& getShownPicture() const { return m_shownPic; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void show(const std::string& picture);
    bool contains(engine::Touch* touch) const;

    engine::Sprite* m_pFace = nullptr;
    std::string m_sheetPath;
    std::string m_normalPic;
    std::string m_selectedPic;
    std::string m_disabledPic;
    std::string m_shownPic;
    bool m_bEnabled = false;
    engine::CallFunc m_click;
    int m_priorityValue = 0;
    bool m_bRelativePriority = true;
    int m_touchPriority = 0;
    int m_clickMusic = 0;
    bool m_pressed = false;
};
