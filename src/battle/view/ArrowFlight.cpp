/*
 * Runs a planned flight on one node, stepping through a flat list of parts with fixed end times.
 * Plan collects up to three tracks of leaves, and initWithDuration copies them and lays out the
 * parts, the two calls among them with length 0. Each step enters at advance, which finishes every
 * part whose end has passed and then shows the current one. The flight part hands its progress on
 * to its tracks, and these to their leaves. At each level a begin function must run before its
 * show function, because it records the node's state that the show function starts from.
 */
#include "battle/view/ArrowFlight.h"

#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

#include <algorithm>
#include <cmath>

namespace {

// A length as an interval keeps it: none below 0.
float lengthOf(float duration) {
    // Written so that a NaN also becomes 0.
    return duration > 0 ? duration : 0;
}

// One coordinate of the cubic through 0 (the start), b, c and d, as the curve action computes it.
float bezierAt(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    // At t = 1 only d is left, so the curve ends on its end point. At t = 0.5 with a and b 0, c
    // 160 and d 200 the result is 60 + 25 = 85.
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

ArrowFlight::Leaf leafOf(ArrowFlight::Op op, float duration) {
    ArrowFlight::Leaf leaf;
    leaf.op = op;
    leaf.duration = lengthOf(duration);
    return leaf;
}

} // namespace

ArrowFlight::Leaf ArrowFlight::Leaf::wait(float duration) {
    return leafOf(Op::Wait, duration);
}

ArrowFlight::Leaf ArrowFlight::Leaf::fade(float duration, uint8_t opacity) {
    Leaf leaf = leafOf(Op::Fade, duration);
    leaf.to = opacity;
    return leaf;
}

ArrowFlight::Leaf ArrowFlight::Leaf::zoom(float duration, float scale) {
    Leaf leaf = leafOf(Op::Zoom, duration);
    leaf.to = scale;
    return leaf;
}

ArrowFlight::Leaf ArrowFlight::Leaf::turn(float duration, float angle) {
    Leaf leaf = leafOf(Op::Turn, duration);
    leaf.to = angle;
    return leaf;
}

ArrowFlight::Leaf ArrowFlight::Leaf::move(float duration, const engine::Point& end) {
    Leaf leaf = leafOf(Op::Move, duration);
    leaf.end = end;
    return leaf;
}

ArrowFlight::Leaf ArrowFlight::Leaf::curve(float duration, const engine::BezierConfig& path) {
    Leaf leaf = leafOf(Op::Curve, duration);
    leaf.path = path;
    return leaf;
}

ArrowFlight::Plan& ArrowFlight::Plan::add(const Leaf& leaf) {
    // A track beyond kMaxTracks is dropped without a sign to the caller.
    if (trackCount >= kMaxTracks) return *this;
    Track& track = tracks[trackCount++];
    // The ends stay unset for a lone leaf, since only runTrack reads them and it runs for chained
    // tracks alone.
    track.leaves[0] = leaf;
    track.count = 1;
    track.chained = false;
    track.duration = leaf.duration;
    return *this;
}

ArrowFlight::Plan& ArrowFlight::Plan::chain(const Leaf& first, const Leaf& second) {
    if (trackCount >= kMaxTracks) return *this;
    Track& track = tracks[trackCount++];
    track.leaves[0] = first;
    track.leaves[1] = second;
    track.count = 2;
    track.chained = true;
    // A sequence's ends add its parts up in double; its length is their sum as a float.
    track.ends[0] = first.duration;
    // Zooms of 0.2 and 0.1 s give ends of 0.2 and 0.3 and a track 0.3 s long.
    track.ends[1] = track.ends[0] + second.duration;
    track.duration = static_cast<float>(track.ends[1]);
    return *this;
}

// A move of 0.4 s beside zooms of 0.3 s gives 0.4, and a plan without tracks gives 0.
float ArrowFlight::Plan::flightDuration() const {
    float longest = 0;
    for (int i = 0; i < trackCount; ++i)
        longest = std::max(longest, tracks[i].duration);
    return longest;
}

float ArrowFlight::Plan::waitDuration() const {
    // ArrowEffect::launch reads the wait through here too, so a negative one counts as 0 both for
    // a flying arrow and for one that is only timed.
    return lengthOf(wait);
}

ArrowFlight* ArrowFlight::create(const Plan& plan, float linger, engine::Object* target,
                                 engine::SEL_CallFuncN land, engine::SEL_CallFuncN end) {
    return make<ArrowFlight>(plan, linger, target, land, end);
}

bool ArrowFlight::initWithDuration(const Plan& plan, float linger, engine::Object* target,
                                   engine::SEL_CallFuncN land, engine::SEL_CallFuncN end) {
    if (plan.trackCount <= 0) return false;
    m_trackCount = plan.trackCount;
    // The action works on its own copy: the caller's plan may go away, and the running state kept
    // in the tracks never touches it.
    for (int i = 0; i < m_trackCount; ++i)
        m_tracks[i] = plan.tracks[i];
    m_flightDuration = plan.flightDuration();
    m_partCount = 0;
    // With the fade there are six parts, just what kMaxParts holds, so a new kind of part needs a
    // larger array.
    m_parts[m_partCount++] = {Op::Wait, plan.waitDuration()};
    if (plan.fadeIn >= 0) {
        m_fade = Leaf::fade(plan.fadeIn, 255);
        m_parts[m_partCount++] = {Op::Fade, m_fade.duration};
    }
    m_parts[m_partCount++] = {Op::Flight, m_flightDuration};
    m_parts[m_partCount++] = {Op::Land, 0};
    m_parts[m_partCount++] = {Op::Wait, lengthOf(linger)};
    m_parts[m_partCount++] = {Op::End, 0};
    double total = 0;
    // Each end is the running sum. A wait of 0.2, a fade of 0.01, a flight of 0.4 and a linger of
    // 0.5 s end at 0.2, 0.21, 0.61, 0.61, 1.11 and 1.11. The landing call shares the flight's end
    // and so falls in the same step.
    for (int i = 0; i < m_partCount; ++i) {
        total += m_parts[i].duration;
        m_ends[i] = total;
    }
    m_land = engine::Callback<engine::SEL_CallFuncN>(target, land);
    m_end = engine::Callback<engine::SEL_CallFuncN>(target, end);
    m_bMayRest = true;
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

void ArrowFlight::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Puts the action back to its first part, so it can be run again.
    m_current = 0;
    m_partRunning = false;
    m_restUntil = -1;
    // Null for a node without an opacity side, and the fades then do nothing.
    m_rgba = dynamic_cast<engine::RGBAProtocol*>(target);
}

void ArrowFlight::stop() {
    m_partRunning = false;
    m_restUntil = -1;
    ActionInterval::stop();
}

engine::Action::Rest ArrowFlight::rest() {
    // A negative m_restUntil means no rest.
    if (m_restUntil < 0 || m_firstTick || !m_pTarget) return {};
    // Passes the address of m_elapsed, which is good only while this action exists.
    return {&m_elapsed, m_restUntil};
}

void ArrowFlight::advance(double now) {
    // Once the whole is done every part left is finished in this step, so rounding in the ends
    // can't leave out the landing or the end call.
    const bool finished = progressAt(now) >= 1;
    // One step may cross several parts. From 0.15 to 0.7 with the ends above it finishes the wait,
    // the fade, the flight and the landing call, then stands in the linger.
    while (m_current < m_partCount) {
        const Part& part = m_parts[m_current];
        if (!m_partRunning) {
            m_partRunning = true;
            beginPart(part);
        }
        const double end = m_ends[m_current];
        const double begin = end - part.duration;
        if (finished || now + kTimeEpsilon >= end) {
            showPart(part, 1);
            // A callback may have stopped this action and taken its target, so nothing more is
            // shown after it.
            if (!m_pTarget) return;
            m_partRunning = false;
            ++m_current;
            continue;
        }
        // The division never meets a length of 0: such a part ends where the one before it ended,
        // so the test above has already finished it.
        showPart(part, static_cast<float>((now - begin) / part.duration));
        break;
    }
    // Rests while in the wait or the linger, until just short of its end (and of the whole's, as the
    // float progress sees it).
    m_restUntil = -1;
    // The wait and the linger are both Op::Wait. In the fade and the flight the node changes at
    // every step, so those never rest.
    if (m_pTarget && m_partRunning && m_current < m_partCount && m_parts[m_current].op == Op::Wait)
        m_restUntil =
            std::max(-1.0, std::min(m_ends[m_current], double(m_fDuration) * (1 - 1e-6)) - 2 * kTimeEpsilon);
}

// Waits and calls have no start state to record.
void ArrowFlight::beginPart(const Part& part) {
    if (part.op == Op::Fade)
        beginLeaf(m_fade);
    else if (part.op == Op::Flight)
        beginFlight();
}

// What a step shows, part by part down to the leaves: declared inline, so that the compiler makes a
// step of the flight one function instead of a call at every track and leaf.
inline void ArrowFlight::showPart(const Part& part, float progress) {
    switch (part.op) {
    case Op::Fade:
        showLeaf(m_fade, progress);
        break;
    case Op::Flight:
        showFlight(progress);
        break;
    // The two calls ignore progress. Each has length 0, so it is finished in the step that reaches
    // it and is invoked once.
    case Op::Land:
        m_land.invoke(m_pTarget);
        break;
    case Op::End:
        m_end.invoke(m_pTarget);
        break;
    default:
        break;
    }
}

void ArrowFlight::beginFlight() {
    // Every track starts with the flight; a track in a row starts its first leaf when it first runs.
    for (int i = 0; i < m_trackCount; ++i) {
        Track& track = m_tracks[i];
        track.running = true;
        track.current = 0;
        track.partRunning = false;
        // A chained track waits for runTrack to begin its leaves, because the second must read the
        // state the first one left.
        if (!track.chained) beginLeaf(track.leaves[0]);
    }
}

inline void ArrowFlight::showFlight(float progress) {
    // Side by side: each track done (and not shown again) at the step that reaches its own length.
    const double now = double(progress) * m_flightDuration;
    const bool finished = progress >= 1;
    for (int i = 0; i < m_trackCount; ++i) {
        Track& track = m_tracks[i];
        if (!track.running) continue;
        const double d = track.duration;
        // A track of length 0 counts as done at once, which also keeps it from the division below.
        // In a 0.4 s flight at progress 0.8 the time is 0.32, so a 0.3 s track gets its final
        // state now and is left alone afterwards.
        const bool done = finished || d <= 0 || now + kTimeEpsilon >= d;
        showTrack(track, done ? 1.0f : static_cast<float>(now / d));
        if (!m_pTarget) return;
        if (done) track.running = false;
    }
}

inline void ArrowFlight::showTrack(Track& track, float progress) {
    if (track.chained)
        runTrack(track, double(progress) * track.duration, progress >= 1);
    else
        showLeaf(track.leaves[0], progress);
}

inline void ArrowFlight::runTrack(Track& track, double now, bool finished) {
    // Works like the loop in advance, one level down. For the zooms to 1.0 and 0.6 at 0.25 s, the
    // first leaf is finished at 1.0, then the second begins there and is half done, which shows
    // 0.8.
    while (track.current < track.count) {
        Leaf& leaf = track.leaves[track.current];
        if (!track.partRunning) {
            track.partRunning = true;
            beginLeaf(leaf);
        }
        const double end = track.ends[track.current];
        const double begin = end - leaf.duration;
        if (finished || now + kTimeEpsilon >= end) {
            // The final state must be on the node before the next leaf begins, since beginLeaf
            // reads its start from the node.
            showLeaf(leaf, 1);
            track.partRunning = false;
            ++track.current;
            continue;
        }
        showLeaf(leaf, static_cast<float>((now - begin) / leaf.duration));
        break;
    }
}

void ArrowFlight::beginLeaf(Leaf& leaf) {
    engine::Node* target = m_pTarget;
    if (!target) return;
    switch (leaf.op) {
    case Op::Fade:
        if (m_rgba) leaf.fromX = m_rgba->getOpacity();
        break;
    case Op::Zoom:
        // Each axis keeps its own start, so a node scaled unevenly still reaches `to` on both.
        leaf.fromX = target->getScaleX();
        leaf.fromY = target->getScaleY();
        leaf.deltaX = leaf.to - leaf.fromX;
        leaf.deltaY = leaf.to - leaf.fromY;
        break;
    // From 170 to -170 the plain difference is -340, which becomes 20. The turn then runs from
    // -190, the same direction as 170, up to -170.
    case Op::Turn: {
        // The shorter way round, ending exactly on the angle asked for.
        float diff = std::fmod(leaf.to - target->getRotation(), 360.0f);
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        leaf.deltaX = diff;
        leaf.fromX = leaf.to - diff;
        break;
    }
    case Op::Move:
        leaf.from = target->getPosition();
        leaf.delta = leaf.end - leaf.from;
        break;
    case Op::Curve:
        // The points become offsets from where the node stands now, so a control point equal to
        // its position turns into (0, 0).
        leaf.from = target->getPosition();
        leaf.relative.controlPoint_1 = leaf.path.controlPoint_1 - leaf.from;
        leaf.relative.controlPoint_2 = leaf.path.controlPoint_2 - leaf.from;
        leaf.relative.endPosition = leaf.path.endPosition - leaf.from;
        break;
    default:
        break;
    }
}

inline void ArrowFlight::showLeaf(Leaf& leaf, float progress) {
    engine::Node* target = m_pTarget;
    if (!target) return;
    // Every value is worked out from the recorded start, not from the last step, so uneven steps
    // build up no error.
    switch (leaf.op) {
    case Op::Fade:
        // Rounded to the nearest step, since the cast alone would cut off: half way from 0 to 255
        // is 127.5 and shows as 128.
        if (m_rgba)
            m_rgba->setOpacity(
                static_cast<uint8_t>(std::lround(leaf.fromX + (leaf.to - leaf.fromX) * progress)));
        break;
    case Op::Zoom:
        target->setScaleX(leaf.fromX + leaf.deltaX * progress);
        target->setScaleY(leaf.fromY + leaf.deltaY * progress);
        break;
    case Op::Turn:
        target->setRotation(leaf.fromX + leaf.deltaX * progress);
        break;
    case Op::Move:
        target->setPosition(leaf.from + leaf.delta * progress);
        break;
    case Op::Curve: {
        const engine::BezierConfig& c = leaf.relative;
        const float x = bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, progress);
        const float y = bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, progress);
        target->setPosition(leaf.from + engine::Point(x, y));
        break;
    }
    default:
        break;
    }
}
