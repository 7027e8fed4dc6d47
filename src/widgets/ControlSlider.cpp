/*
 * Builds an engine slider from three picture paths and sets its anchor; the initslider() variant
 * also positions it from this layer's current size. The caller has to add the result to a node.
 */
#include "widgets/ControlSlider.h"

#include "ui/base/ResourcePath.h"

engine::ControlSlider* ControlSlider::makeSlider() {
    // Each path is copied: the resource path texts live only until the pool drains.
    const std::string track = ResourcePath::getResourcePath("build/slider/sliderTrack.png");
    const std::string progress = ResourcePath::getResourcePath("build/slider/sliderProgress.png");
    const std::string thumb = ResourcePath::getResourcePath("build/slider/sliderThumb.png");
    return engine::ControlSlider::create(track.c_str(), progress.c_str(), thumb.c_str());
}

engine::ControlSlider* ControlSlider::create() {
    engine::ControlSlider* slider = makeSlider();
    if (slider) slider->setAnchorPoint(engine::Point(0.5f, 1));
    return slider;
}

engine::ControlSlider* ControlSlider::initslider() {
    engine::ControlSlider* slider = create();
    if (slider) {
        const engine::Size size = getContentSize();
        // In a layer of 400 by 100 the position is (200, 50). With the anchor at (0.5, 1), the
        // slider's top edge lies at 50 and its body hangs below the middle.
        slider->setPosition(engine::Point(size.width / 2, size.height / 2));
    }
    return slider;
}
