// The defence tower's curved flights.
#include "battle/view/TaLouEff.h"

#include "engine/BezierTo.h"
#include "engine/CallFuncNAction.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"

namespace {
// The cast from a TaLouEff method to the selector type holds only if the call lands on a TaLouEff,
// so the effect itself is the target. The action hands over the arrow it runs on.
engine::CallFuncNAction* towerCall(TaLouEff* effect, void (TaLouEff::*step)(engine::Node*)) {
    return engine::CallFuncNAction::create(effect, static_cast<engine::SEL_CallFuncN>(step));
}
} // namespace

void TaLouEff::playArrow(const engine::Point& start, const engine::Point& control, const engine::Point& end,
                         float startRotation, float midRotation, float endRotation, float delay) {
    engine::Sprite* arrow = newArrow(start, startRotation, true, {1.0f, 0.5f});
    // The start doubles as the first control point, so the bend comes from the control point
    // alone.
    engine::BezierConfig path{end, start, control};
    // A spawn lasts as long as its longest part: the two turns take 0.6 s against 0.5 s for the
    // curve, so the arrow is still turning at its end point for the last 0.1 s. With a delay of
    // 0.2 it lands at 0.81 s and ends at 1.31 s. finishPlay comes last because it removes the
    // arrow and counts it towards the removal of the effect.
    arrow->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeTo::create(0.01f, 255),
        engine::Spawn::create(engine::BezierTo::create(kCurveTime, path),
                              engine::Sequence::create(engine::RotateTo::create(0.3f, midRotation),
                                                       engine::RotateTo::create(0.3f, endRotation), nullptr),
                              nullptr),
        towerCall(this, &TaLouEff::buckleBlood), engine::DelayTime::create(0.5f),
        towerCall(this, &TaLouEff::finishPlay), nullptr));
}

void TaLouEff::playArrow(const engine::Point& start, const engine::Point& end, float startRotation,
                         float endRotation, float delay) {
    engine::Sprite* arrow = newArrow(start, startRotation, true, {1.0f, 0.5f});
    engine::BezierConfig path{end, start, controlOf(start, end)};
    // Curve and turn both take 0.5 s and the scale pulse 0.3 s, so the landing falls 0.51 s after
    // the delay. The scales are absolute: 1.0 is reached first, then 0.6 is kept to the end. The
    // 0.5 s after the landing cover the five frames of 0.1 s that buckleBlood plays.
    arrow->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeTo::create(0.01f, 255),
        engine::Spawn::create(engine::BezierTo::create(kCurveTime, path),
                              engine::RotateTo::create(kCurveTime, endRotation),
                              engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f),
                                                       engine::ScaleTo::create(0.1f, 0.6f), nullptr),
                              nullptr),
        towerCall(this, &TaLouEff::buckleBlood), engine::DelayTime::create(0.5f),
        towerCall(this, &TaLouEff::finishPlay), nullptr));
}
