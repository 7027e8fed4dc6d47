// MusicVolumeControl: the volume panel (view 109) with two sliders, effects and background music, each
// from 0 to 100. Moving a slider applies the volume at once and stores it ("volume", "musicVolume", the
// text of the fraction), flushed, so it persists. Closing it reopens the game menu (view 240).
//
// The layout "musiccontrol.ccbi" marks the slider places with its children tagged 1 (effects) and 2
// (music); while no layout reader exists the same layout is built in code. Main thread only.
#pragma once

#include "ui/BaseView.h"

class xSlider;

class MusicVolumeControl : public BaseView {
public:
    static constexpr unsigned int kViewId = 109;
    static constexpr int kEffectsSliderTag = 1;
    static constexpr int kMusicSliderTag = 2;

    // Builds the view at once.
    MusicVolumeControl();
    // Builds nothing.
    explicit MusicVolumeControl(int unused);

    bool initView();

    // The sliders' press callbacks: nothing.
    void changeEffectConValue(engine::Object* node, void* data);
    void changeMusicConValue(engine::Object* node, void* data);
    // The sliders' value callbacks: node is an engine::SizeValue (width the value, height the maximum); data
    // an int set to 1.
    void updateEffectConValue(engine::Object* node, void* data);
    void updateMusicConValue(engine::Object* node, void* data);
    // Closes the panel and reopens the game menu.
    void callBackFun();

    xSlider* getEffectSlider() const { return m_pEffectSlider; }
    xSlider* getMusicSlider() const { return m_pMusicSlider; }

private:
    // The content of "musiccontrol.ccbi": a 560 x 220 panel with the two slider places.
    static engine::Node* buildLayout();
    // A slider at place (a node of layout), added to layout; null without a place.
    xSlider* makeSlider(engine::Node* layout, engine::Node* place, const char* key, bool music);
    // Applies and stores the value of a slider move; false when the maximum is not positive.
    bool applyMove(engine::Object* node, void* data, const char* key, bool music);

    xSlider* m_pEffectSlider = nullptr; // children of the layout
    xSlider* m_pMusicSlider = nullptr;
};
