/*
 * Plays a parsed road against the running game, one step at a time. The host's printed lines come
 * in through note and are kept as words; advance, called with the current run time, tests the
 * current step against those lines, against what the Stage shows, or by asking the Stage to act. A
 * met step moves the index on, while a refusal or a time-out ends in Failed. Done and Failed are
 * final: later lines, advances and stops change nothing.
 */
#include "app/RoadPlayer.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace {
// The line's words between runs of white space, as a text stream reads them; split once, when the line is
// noted, since every pending step reads every line noted since the last action, each frame.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    const char* p = line.c_str();
    const char* end = p + line.size();
    while (p < end) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        const char* start = p;
        while (p < end && !std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (p > start) words.emplace_back(start, p);
    }
    return words;
}
} // namespace

RoadPlayer::RoadPlayer(Road road) : m_road(std::move(road)) {
    // An empty road is finished at once; advance would otherwise index into an empty step list.
    if (m_road.steps().empty()) m_state = State::Done;
}

void RoadPlayer::note(const std::string& line) {
    // Lines are dropped once the road has ended, so the store stops growing.
    if (m_state == State::Playing) m_lines.push_back(wordsOf(line));
}

bool RoadPlayer::matches(const Road::Step& step, const std::string& line) {
    return meets(step, wordsOf(line));
}

// Compares whole words, so the indentation of the host's lines does not matter. A panel line may
// carry further words after the id, and an http line's third word, the status, is not compared.
// Touch, type, text and wait are never met by a line.
bool RoadPlayer::meets(const Road::Step& step, const std::vector<std::string>& w) {
    if (w.empty()) return false;
    const std::string id = std::to_string(step.number);
    switch (step.kind) {
    case Road::Kind::Scene:
        return w.size() == 2 && w[0] == "scene:" && w[1] == step.name;
    case Road::Kind::View:
        return w.size() == 2 && w[0] == "view:" && w[1] == step.name;
    case Road::Kind::Panel:
    case Road::Kind::Open:
        return w.size() >= 2 && w[0] == "panel:" && w[1] == id;
    case Road::Kind::Closed:
    case Road::Kind::Close:
        return w.size() == 2 && w[0] == "closed:" && w[1] == id;
    case Road::Kind::Event:
        return w.size() == 2 && w[0] == "event:" && w[1] == step.name;
    case Road::Kind::Tcp:
        return w.size() == 3 && w[0] == "tcp:" && w[1] == id && w[2] == step.flag;
    case Road::Kind::Http:
        return w.size() == 4 && w[0] == "http:" && w[1] == step.name && w[3] == step.flag;
    case Road::Kind::Touch:
    case Road::Kind::Type:
    case Road::Kind::Text:
    case Road::Kind::Wait:
        return false;
    }
    return false;
}

bool RoadPlayer::consume(const Road::Step& step) {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (!meets(step, m_lines[i])) continue;
        // A line meets one step only, so two equal event steps need two events. Lines passed over
        // stay, so events A then B satisfy a road that asks for B first and A second.
        m_lines.erase(m_lines.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

bool RoadPlayer::play(const Road::Step& step, Stage& stage) {
    std::string reason;
    switch (step.kind) {
    case Road::Kind::Scene:
    case Road::Kind::View:
    case Road::Kind::Panel:
    case Road::Kind::Closed:
        // These describe a state, so the stage can answer even when the line came long ago. The
        // kinds below are moments, for which the noted line is the sole evidence.
        return consume(step) || stage.holds(step);
    case Road::Kind::Event:
    case Road::Kind::Tcp:
    case Road::Kind::Http:
        return consume(step);
    case Road::Kind::Text:
        return stage.holds(step);
    case Road::Kind::Touch:
    case Road::Kind::Type:
        switch (stage.act(step, reason)) {
        case Act::Done:
            // What a touch sets off comes after it, from the next frame on; typed text sets off nothing.
            if (step.kind == Road::Kind::Touch) {
                m_lines.clear();
                m_yield = true;
            }
            return true;
        // The step stays current, and the action is tried again on the next advance until the
        // time-out.
        case Act::NotYet:
            return false;
        case Act::Refused:
            fail(reason);
            return false;
        }
        return false;
    case Road::Kind::Open:
    case Road::Kind::Close: {
        // The stage is asked only once per step; later calls just look for the outcome. Clearing
        // the lines first keeps a panel line from an earlier opening from meeting this step.
        if (!m_acted) {
            m_acted = true;
            m_lines.clear();
            if (stage.act(step, reason) == Act::Refused) fail(reason);
            // The panel shows or goes in the frame that follows.
            return false;
        }
        // The stage is asked about the resulting state, so it gets a copy of the step with the
        // kind Panel or Closed. The consume call needs no copy, since meets treats both kinds
        // alike.
        Road::Step shown = step;
        shown.kind = step.kind == Road::Kind::Open ? Road::Kind::Panel : Road::Kind::Closed;
        return consume(step) || stage.holds(shown);
    }
    case Road::Kind::Wait:
        return false; // timed by advance
    }
    return false;
}

RoadPlayer::State RoadPlayer::advance(double now, Stage& stage) {
    // Several steps can be met in one call; the loop ends at the first unmet step, after a touch,
    // or when the road ends.
    while (m_state == State::Playing) {
        const Road::Step& step = m_road.steps()[m_index];
        // A negative start marks a step not yet begun, so now must not be negative.
        if (m_stepStart < 0) {
            m_stepStart = now;
            m_acted = false;
        }
        const double spent = now - m_stepStart;
        const bool met = step.kind == Road::Kind::Wait ? spent >= step.seconds : play(step, stage);
        // play may have failed the road itself, and that reason must not be replaced by a
        // time-out.
        if (m_state != State::Playing) break;
        if (!met) {
            // Checked only after the step was tried, so a step met on a late call still passes.
            // With a start at 5 and a time-out of 10, the first unmet call at 15 or later fails.
            if (step.kind != Road::Kind::Wait && spent >= step.timeout) {
                char reason[64];
                std::snprintf(reason, sizeof reason, "timed out after %g s", step.timeout);
                fail(reason);
            }
            break;
        }
        m_stepStart = -1;
        if (m_report) {
            char when[32];
            std::snprintf(when, sizeof when, " (%.2f s)", now);
            m_report("  road: " + std::to_string(m_index + 1) + "/" + std::to_string(m_road.steps().size()) +
                     " " + step.text + when);
        }
        // When the road is done, the index is one past the last step, which describeStep allows
        // for.
        if (++m_index == m_road.steps().size()) m_state = State::Done;
        if (m_yield) {
            m_yield = false;
            break;
        }
    }
    return m_state;
}

long RoadPlayer::peerWaitStep() const {
    if (m_state != State::Playing) return -1;
    const Road::Kind kind = m_road.steps()[m_index].kind;
    // The step's index rather than a plain yes lets a caller tell one such wait from the next; -1
    // means no tcp or event step is pending.
    return kind == Road::Kind::Tcp || kind == Road::Kind::Event ? static_cast<long>(m_index) : -1;
}

void RoadPlayer::stop(double now) {
    // A road already done or failed keeps its result.
    if (m_state != State::Playing) return;
    char reason[96];
    std::snprintf(reason, sizeof reason, "the run's time was up after %g s",
                  now - (m_stepStart < 0 ? now : m_stepStart));
    fail(std::string(reason) + " in this step");
}

std::string RoadPlayer::describeStep() const {
    if (m_road.steps().empty()) return "road " + m_road.name() + ": no steps";
    const Road::Step& step =
        m_road.steps()[m_index < m_road.steps().size() ? m_index : m_road.steps().size() - 1];
    return "road " + m_road.name() + ": step " + std::to_string(m_index + 1) + "/" +
           std::to_string(m_road.steps().size()) + ", line " + std::to_string(step.line) + " \"" + step.text +
           "\"";
}

void RoadPlayer::fail(const std::string& reason) {
    // The index still points at the failing step here, so the message names it.
    m_failure = describeStep() + ": " + reason;
    m_state = State::Failed;
}
