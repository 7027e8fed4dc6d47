// RoadPlayer: plays a road (app/Road.h) one step at a time against the running host.
//
// - The host hands it its own lines in the order printed (note: "scene: X", "view: X", "panel: ID ...",
//   "closed: ID", "event: NAME", "http: FUNC STATUS FLAG", "tcp: TYPE FLAG"). A waiting step is met by
//   the first such line since the last action that no step used yet, or, for a scene, a view or a
//   panel, by what the stage shows now. Waits after one action may so be written in any order (a reply
//   printed in the same frame as its panel, before it, still meets the wait that follows the panel's),
//   and two waits for the same line need two such lines.
// - An action (touch, open, close) is asked of the stage, and a frame runs before anything else is
//   played; open and close then wait for the panel to show or go. A touch the stage cannot make yet is
//   asked again next frame.
// - A step not met within its time-out, or one the stage refuses, fails the road: failure() names it.
// Main thread only.
#pragma once

#include "app/Road.h"

#include <functional>
#include <string>
#include <vector>

class RoadPlayer {
public:
    enum class State { Playing, Done, Failed };
    enum class Act { Done, NotYet, Refused };

    // What the player asks of the running game.
    class Stage {
    public:
        virtual ~Stage() = default;
        // Whether a scene, view, panel, closed or text step holds now.
        virtual bool holds(const Road::Step& step) = 0;
        // Performs a touch, open or close; Refused with the reason when it cannot be done at all.
        virtual Act act(const Road::Step& step, std::string& reason) = 0;
    };

    explicit RoadPlayer(Road road);
    // Told "road: K/N TEXT" as each step is met, in order with what the step's actions print.
    void setReporter(std::function<void(const std::string&)> report) { m_report = std::move(report); }

    // One of the host's lines, trimmed.
    void note(const std::string& line);
    // Plays on at run time now (seconds); the state after.
    State advance(double now, Stage& stage);
    // Ends the road short (the run's time is up): a road still playing fails.
    void stop(double now);

    State state() const { return m_state; }
    const Road& road() const { return m_road; }
    // The step being played while it waits for what a peer sends (a tcp reply, or an event a push may
    // set off); -1 otherwise.
    long peerWaitStep() const;
    // The step being played (the failed one after a failure), from 0.
    std::size_t stepIndex() const { return m_index; }
    // "road NAME: step K/N, line L \"TEXT\": REASON" once failed; "" otherwise.
    const std::string& failure() const { return m_failure; }
    // "road NAME: step K/N, line L \"TEXT\"" for the current step.
    std::string describeStep() const;
    // Whether one of the host's lines meets a waiting step (scene, view, panel, closed, event, http, tcp;
    // open and close are met by their panel's line).
    static bool matches(const Road::Step& step, const std::string& line);

private:
    // matches, on a line's words.
    static bool meets(const Road::Step& step, const std::vector<std::string>& words);
    // True when the step is met; may act on the stage. Sets m_failure on a refusal.
    bool play(const Road::Step& step, Stage& stage);
    // Finds the first unused line meeting the step and uses it up.
    bool consume(const Road::Step& step);
    void fail(const std::string& reason);

    Road m_road;
    State m_state = State::Playing;
    std::size_t m_index = 0;
    double m_stepStart = -1;
    bool m_acted = false;
    bool m_yield = false; // an action was taken: the next step starts after a frame
    // The words of the host's lines since the last action, not yet used by a step.
    std::vector<std::vector<std::string>> m_lines;
    std::string m_failure;
    std::function<void(const std::string&)> m_report;
};
