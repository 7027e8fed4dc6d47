// ArrowFlight: an arrow's whole timeline as one action: its wait, its fade in, its flight (a move or a
// curve beside a turn, a zoom or a fade, each alone or two one after the other), its landing call, its
// linger and its end call. It steps those parts as the sequence of a wait, a fade, a spawn of them and
// the calls would: each part takes its start state when it is reached, a step that crosses an end
// finishes the part and goes on into the next with the same time, the same float progress reaches
// every part, and it rests in the wait and the linger. One object instead of eleven, and no walk down
// composites at every step.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/BezierBy.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"

#include <cstdint>

namespace engine {
class RGBAProtocol;
}

class ArrowFlight : public engine::ActionInterval {
public:
    enum class Op : uint8_t { Wait, Fade, Zoom, Turn, Move, Curve, Flight, Land, End };

    // One step of a flight's track: a fade, zoom or turn to `to`, a move to `end`, a curve through
    // `path` (absolute points), or a wait.
    struct Leaf {
        Op op = Op::Wait;
        float duration = 0;
        float to = 0;
        engine::Point end;
        engine::BezierConfig path;

        // Taken at its start.
        float fromX = 0, fromY = 0, deltaX = 0, deltaY = 0;
        engine::Point from, delta;
        engine::BezierConfig relative;

        static Leaf wait(float duration);
        static Leaf fade(float duration, uint8_t opacity);
        static Leaf zoom(float duration, float scale);
        static Leaf turn(float duration, float angle);
        static Leaf move(float duration, const engine::Point& end);
        static Leaf curve(float duration, const engine::BezierConfig& path);
    };

    // One track of the flight: a leaf alone, or two in a row.
    struct Track {
        Leaf leaves[2];
        int count = 1;
        bool chained = false;
        float duration = 0;
        double ends[2] = {};
        // Running state.
        bool running = false;
        int current = 0;
        bool partRunning = false;
    };

    // What an arrow does before it lands: a wait, a fade in of `fadeIn` seconds (none when negative),
    // then its tracks side by side.
    struct Plan {
        static constexpr int kMaxTracks = 3;
        float wait = 0;
        float fadeIn = -1;
        Track tracks[kMaxTracks];
        int trackCount = 0;

        Plan& add(const Leaf& leaf);
        Plan& chain(const Leaf& first, const Leaf& second);
        // The flight's length: its longest track's.
        float flightDuration() const;
        float waitDuration() const;
    };

    static ArrowFlight* create(const Plan& plan, float linger, engine::Object* target,
                               engine::SEL_CallFuncN land, engine::SEL_CallFuncN end);
    bool initWithDuration(const Plan& plan, float linger, engine::Object* target, engine::SEL_CallFuncN land,
                          engine::SEL_CallFuncN end);

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    Rest rest() override;

protected:
    void advance(double now) override;

private:
    static constexpr int kMaxParts = 6;
    struct Part {
        Op op = Op::Wait;
        float duration = 0;
    };

    void beginPart(const Part& part);
    void showPart(const Part& part, float progress);
    void beginLeaf(Leaf& leaf);
    void showLeaf(Leaf& leaf, float progress);
    void beginFlight();
    void showFlight(float progress);
    void showTrack(Track& track, float progress);
    void runTrack(Track& track, double now, bool finished);

    Part m_parts[kMaxParts];
    double m_ends[kMaxParts] = {};
    int m_partCount = 0;
    int m_current = 0;
    bool m_partRunning = false;
    double m_restUntil = -1;

    Leaf m_fade;
    Track m_tracks[Plan::kMaxTracks];
    int m_trackCount = 0;
    float m_flightDuration = 0;

    engine::Callback<engine::SEL_CallFuncN> m_land;
    engine::Callback<engine::SEL_CallFuncN> m_end;
    // The arrow's opacity side, found once at the start.
    engine::RGBAProtocol* m_rgba = nullptr;
};
