/*
 * Shows one slider for effects and one for music, each tied to a stored setting that holds a
 * fraction as text. Opening the panel reads both settings, places the sliders and applies the
 * volumes to the music controller. From then on a slider's update callback goes through applyMove,
 * which applies the new fraction and stores it at once, so closing has nothing left to save. The
 * sliders' places come from a layout file or, without one, from the built-in layout.
 */
#include "core/views/MusicVolumeControl.h"

#include "core/CityPort.h"
#include "core/MusicController.h"
#include "core/base/StringUtils.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xSlider.h"

#include <cstdlib>

namespace {
constexpr float kSliderWidth = 420;
constexpr float kSliderHeight = 55;
constexpr double kSliderMaximum = 100;

// Text that does not begin with a number reads as 0, which makeSlider treats as silence.
double storedFraction(const char* key) {
    return std::strtod(engine::UserDefault::sharedUserDefault()->getStringForKey(key).c_str(), nullptr);
}

void setVolume(bool music, float volume) {
    MusicController* controller = Singleton<MusicController>::instance();
    if (music)
        controller->setBackgroundMusicVolume(volume);
    else
        controller->setEffectsVolume(volume);
}
} // namespace

// Builds the view at once and drops initView's result; a slider that could not be made is null,
// which applyMove checks for.
MusicVolumeControl::MusicVolumeControl() {
    initView();
}

// Leaves the view unbuilt: there is no layout and no slider until initView runs.
MusicVolumeControl::MusicVolumeControl(int) {}

// The two empty nodes only mark positions. They carry the same tags that initView asks the layout
// file for, so both ways lead to the same pair of places.
engine::Node* MusicVolumeControl::buildLayout() {
    engine::Node* root = engine::Node::create();
    root->setContentSize(engine::Size(560, 220));
    engine::Node* effects = engine::Node::create();
    effects->setPosition(engine::Point(70, 150));
    root->addChild(effects, 0, kEffectsSliderTag);
    engine::Node* music = engine::Node::create();
    music->setPosition(engine::Point(70, 60));
    root->addChild(music, 0, kMusicSliderTag);
    return root;
}

bool MusicVolumeControl::initView() {
    if (!Layer::init()) return false;
    engine::Node* effects = nullptr;
    engine::Node* music = nullptr;
    // The leading :: selects the free function; the bare name would find the member buildLayout,
    // which takes no arguments. The two places are asked for by their tag numbers written as text.
    engine::Node* layout = ::buildLayout(this, {"MusicVolumeControl",
                                                "musiccontrol.ccbi",
                                                {node(effects, std::to_string(kEffectsSliderTag)),
                                                 node(music, std::to_string(kMusicSliderTag))}});
    if (!layout) {
        // No layout file: the built-in places of the two sliders.
        layout = buildLayout();
        setContentSize(layout->getContentSize());
        addChild(layout);
        effects = layout->getChildByTag(kEffectsSliderTag);
        music = layout->getChildByTag(kMusicSliderTag);
    }
    // The key and the flag must match those in the update callbacks, or a slider would open with
    // one setting and change the other.
    m_pEffectSlider = makeSlider(layout, effects, "volume", false);
    m_pMusicSlider = makeSlider(layout, music, "musicVolume", true);
    return m_pEffectSlider && m_pMusicSlider;
}

xSlider* MusicVolumeControl::makeSlider(engine::Node* layout, engine::Node* place, const char* key,
                                        bool music) {
    xSlider* slider = xSlider::create();
    // A layout without this place gives no slider, and initView then returns false.
    if (!slider || !place) return nullptr;
    // Only the width is divided by the content scale: at a scale of 2 it is 210, while the height
    // stays 55.
    slider->setSize(kSliderWidth / engine::Director::sharedDirector()->getContentScaleFactor(),
                    kSliderHeight);
    slider->setUnit(1);
    slider->setPosition(place->getPosition());
    const double v = storedFraction(key);
    slider->setRealMaxValue(kSliderMaximum);
    if (v == 0) {
        setVolume(music, 0);
        slider->setValue(0, kSliderMaximum);
    } else {
        // The setting is a fraction and the slider counts to 100: a stored 0.35 puts it at 35 and
        // sets the volume to 0.35.
        slider->setValue(v * kSliderMaximum, kSliderMaximum);
        setVolume(music, static_cast<float>(v));
    }
    // Attached after the starting value is placed, so placing it cannot call these handlers and
    // write the setting back.
    if (music)
        slider->setCallBack(this, slider_selector(MusicVolumeControl::changeMusicConValue),
                            slider_selector(MusicVolumeControl::updateMusicConValue));
    else
        slider->setCallBack(this, slider_selector(MusicVolumeControl::changeEffectConValue),
                            slider_selector(MusicVolumeControl::updateEffectConValue));
    layout->addChild(slider);
    return slider;
}

// The change callbacks do nothing; volume and setting follow the update callbacks alone.
void MusicVolumeControl::changeEffectConValue(engine::Object*, void*) {}

void MusicVolumeControl::changeMusicConValue(engine::Object*, void*) {}

// Shared by both update callbacks. The node must be a size value with the slider's value as width
// and its maximum as height; anything else changes no volume and returns false.
bool MusicVolumeControl::applyMove(engine::Object* node, void* data, const char* key, bool music) {
    // The caller's flag is set first, so it reads 1 even when the move is then rejected.
    if (data) *static_cast<int*>(data) = 1;
    auto* size = dynamic_cast<engine::SizeValue*>(node);
    if (!size) return false;
    const double x = size->getValue().width;
    const double y = size->getValue().height;
    xSlider* slider = music ? m_pMusicSlider : m_pEffectSlider;
    if (slider) slider->setRealMaxValue(x);
    // A slider without a range moved nothing; a volume of x / 0 would store no number.
    if (y <= 0) return false;
    // Both sliders keep the fraction of their value.
    const float volume = static_cast<float>(x / y);
    engine::log("MusicVolumeControl: %g of %g, volume %g", x, y, static_cast<double>(volume));
    setVolume(music, volume);
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    // 35 of 100 is stored as the text of 0.35, the form storedFraction reads when the panel opens
    // again. The flush follows each accepted move, so the setting does not wait for the panel to
    // close.
    settings->setStringForKey(key, StringUtils::floatToString(volume));
    settings->flush();
    return true;
}

void MusicVolumeControl::updateEffectConValue(engine::Object* node, void* data) {
    applyMove(node, data, "volume", false);
}

void MusicVolumeControl::updateMusicConValue(engine::Object* node, void* data) {
    applyMove(node, data, "musicVolume", true);
}

void MusicVolumeControl::callBackFun() {
    // Held through the close: the manager lets go of this panel.
    engine::RefPtr<MusicVolumeControl> hold(this);
    // The panel is closed before the menu is opened; hold keeps this object valid until both calls
    // have returned.
    panels()->close(kViewId);
    cityPort().openGameMenu();
}
