/*
 * Turns road text into a list of typed steps, refusing anything that does not fit the grammar
 * before a step can be played. Road::readFile loads the text and hands it to Road::parse, which
 * strips each line and passes what is left to parseLine. That splits it into words, finds the
 * keyword, takes off a "within" tail and checks the arguments for that kind. The number,
 * class-name and path readers report failure by returning false, and the wording of the error is
 * chosen by the caller.
 */
#include "app/Road.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

// One day in seconds, the upper limit for both a "within" time-out and a "wait".
constexpr double kLongestTimeout = 24 * 3600;

// Accepts text only when strtod uses all of it, and writes out only on success. The empty check
// matters because strtod stops at the terminator of "" and would pass it as 0; isfinite is needed
// because strtod also reads "inf" and "nan".
bool readNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// The base-10 counterpart of readNumber. Signs are accepted, so callers that need a positive value
// check the range themselves. errno is cleared first because strtol reports overflow only through
// it, and a stale value would refuse good input.
bool readWhole(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// A class name as the host prints it, namespaces allowed.
bool isClassName(const std::string& name) {
    // Refusing a leading digit keeps numbers and class names apart, which readPathStep and the
    // two-argument form of "open" rely on. The cast is needed because isdigit is undefined for
    // negative char values.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ':') return false;
    return true;
}

// One step of a tag path: a whole-number tag, a class name, or "Name[N]", the N-th match of the class.
bool readPathStep(const std::string& part, Road::PathStep& step) {
    step = Road::PathStep{};
    // A number is tried first, so "12" becomes a tag; what is no number must read as a class name.
    if (readWhole(part, step.tag)) {
        step.isTag = true;
        return true;
    }
    const std::size_t open = part.find('[');
    step.className = part.substr(0, open);
    if (open == std::string::npos) return isClassName(part);
    // For "Name[2]", open is 4 and the size 7, so the first non-digit after the bracket must sit
    // at 6 and the index is the one character from 5. "Name[]" passes the digit test but fails in
    // readWhole, which refuses empty text; "Name[-1]" fails on the minus sign.
    return part.back() == ']' && isClassName(step.className) &&
           part.find_first_not_of("0123456789", open + 1) == part.size() - 1 &&
           readWhole(part.substr(open + 1, part.size() - open - 2), step.match);
}

} // namespace

bool Road::parsePath(const std::string& path, std::vector<PathStep>& out) {
    out.clear();
    // getline yields no empty part after a final "/", so without this test "Root/5/" would read
    // the same as "Root/5". An empty part elsewhere, as in "Root//5", is refused by readPathStep.
    if (path.empty() || path.back() == '/') return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        PathStep step;
        // The root names a class (or "scene"), never a tag.
        if (!readPathStep(part, step) || (out.empty() && step.isTag)) return false;
        out.push_back(std::move(step));
    }
    // A root alone is no path. After a false return, out may hold the steps read so far.
    return out.size() > 1;
}

namespace {

struct Keyword {
    const char* word;
    Road::Kind kind;
};
// A new step kind needs a row here as well as a case in parseLine and in the player's switches.
constexpr Keyword kKeywords[] = {
    {"scene", Road::Kind::Scene},   {"view", Road::Kind::View},   {"panel", Road::Kind::Panel},
    {"closed", Road::Kind::Closed}, {"tcp", Road::Kind::Tcp},     {"http", Road::Kind::Http},
    {"event", Road::Kind::Event},   {"touch", Road::Kind::Touch}, {"open", Road::Kind::Open},
    {"close", Road::Kind::Close},   {"text", Road::Kind::Text},   {"wait", Road::Kind::Wait},
    {"type", Road::Kind::Type},
};

} // namespace

const char* Road::autoLoginText() {
    return "# --auto-login: the channel login screen's button, then the city's start.\n"
           "view QuickLoginView within 60\n"
           "touch login within 30\n"
           "event GAME_START_EVENT within 60\n";
}

bool Road::parseLine(const std::string& body, Step& step, std::string& error) {
    std::vector<std::string> words;
    {
        std::istringstream in(body);
        for (std::string w; in >> w;)
            words.push_back(w);
    }
    // The body must hold at least one word, or front() is undefined; parse guarantees this by
    // skipping lines that are empty after trimming.
    const std::string& keyword = words.front();
    bool known = false;
    for (const Keyword& k : kKeywords) {
        if (keyword == k.word) {
            step.kind = k.kind;
            known = true;
        }
    }
    if (!known) {
        error = "unknown step \"" + keyword + "\"";
        return false;
    }
    // "touch login within 30" has "within" next to last, so 30 becomes the time-out and two words
    // are cut, leaving one argument. The keyword reference survives the resize, since shrinking a
    // vector does not move its elements and the first word is never cut.
    if (words.size() >= 2 && words[words.size() - 2] == "within") {
        if (step.kind == Kind::Wait) {
            error = "wait takes no time-out";
            return false;
        }
        double timeout = 0;
        if (!readNumber(words.back(), timeout) || timeout <= 0 || timeout > kLongestTimeout) {
            error = "within needs seconds above 0 and at most a day";
            return false;
        }
        step.timeout = timeout;
        words.resize(words.size() - 2);
    }
    const std::size_t args = words.size() - 1;
    switch (step.kind) {
    case Kind::Scene:
    case Kind::View:
        if (args != 1 || !isClassName(words[1])) {
            error = keyword + " needs one class name";
            return false;
        }
        step.name = words[1];
        return true;
    case Kind::Event:
    case Kind::Text:
    case Kind::Touch: {
        if (args != 1) {
            error = keyword + (step.kind == Kind::Event  ? " needs one event name"
                               : step.kind == Kind::Text ? " needs one language key"
                                                         : " needs a control or a path");
            return false;
        }
        // The path is parsed here only so that a malformed one fails while the road is read; the
        // parts are dropped and the step keeps the path as written. A touch name without "/" is
        // taken as a named control and not checked further.
        std::vector<PathStep> path;
        if (step.kind == Kind::Touch && words[1].find('/') != std::string::npos &&
            !parsePath(words[1], path)) {
            error = "a tag path is a class name, then tags or class names: ROOT/TAG/TAG...";
            return false;
        }
        step.name = words[1];
        return true;
    }
    case Kind::Type: {
        std::vector<PathStep> path;
        if (args != 2 || !parsePath(words[1], path)) {
            error = "type needs a tag path and one word of text: ROOT/TAG/... TEXT";
            return false;
        }
        step.name = words[1];
        step.typed = words[2];
        return true;
    }
    case Kind::Open:
        // A panel under a shared id is named after the id: "open 280 JubaoPanel".
        if (args == 2 && isClassName(words[2])) {
            // Anything else after "open" falls through to the one-argument check below, which then
            // refuses a second word that is no class name.
            if (!readWhole(words[1], step.number) || step.number <= 0) {
                error = "open needs one view id above 0 (and the name of its panel's row)";
                return false;
            }
            step.name = words[2];
            return true;
        }
        [[fallthrough]];
    case Kind::Panel:
    case Kind::Closed:
    case Kind::Close:
        if (args != 1 || !readWhole(words[1], step.number) || step.number <= 0) {
            error = keyword + " needs one view id above 0";
            return false;
        }
        return true;
    case Kind::Tcp: {
        long flag = 0;
        if (args != 2 || !readWhole(words[1], step.number) || step.number <= 0 ||
            !readWhole(words[2], flag)) {
            error = "tcp needs a reply type and a whole-number flag";
            return false;
        }
        // The flag is rewritten from its number because the player compares flags as text: "+1" or
        // "01" in the road becomes "1".
        step.flag = std::to_string(flag);
        return true;
    }
    case Kind::Http: {
        long flag = 0;
        // "-" is let through before readWhole can refuse it, and is stored as it stands.
        if (args != 2 || (words[2] != "-" && !readWhole(words[2], flag))) {
            error = "http needs a function and a whole-number flag or \"-\"";
            return false;
        }
        step.name = words[1];
        step.flag = words[2] == "-" ? "-" : std::to_string(flag);
        return true;
    }
    case Kind::Wait:
        // Unlike a time-out, a wait may be 0, which is met as soon as it is reached.
        if (args != 1 || !readNumber(words[1], step.seconds) || step.seconds < 0 ||
            step.seconds > kLongestTimeout) {
            error = "wait needs seconds from 0 to a day";
            return false;
        }
        step.timeout = step.seconds;
        return true;
    }
    return false;
}

bool Road::parse(const std::string& text, Road& out, std::string& error) {
    // Steps are gathered here and moved to out only at the end, so a failed parse leaves out
    // unchanged. Text with no steps at all is accepted.
    std::vector<Step> steps;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number matches the line in the file.
        ++number;
        // A "#" cuts the line even inside a word, so no argument can contain one. The trimming
        // that follows also drops the carriage return of a CRLF file.
        std::string body = line.substr(0, line.find('#'));
        while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back())))
            body.pop_back();
        std::size_t start = 0;
        while (start < body.size() && std::isspace(static_cast<unsigned char>(body[start])))
            ++start;
        body.erase(0, start);
        if (body.empty()) continue;
        Step step;
        step.line = number;
        step.text = body;
        std::string reason;
        if (!parseLine(body, step, reason)) {
            error = std::to_string(number) + ": " + reason;
            return false;
        }
        steps.push_back(std::move(step));
    }
    out.m_steps = std::move(steps);
    return true;
}

bool Road::readFile(const std::string& path, Road& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!parse(text, out, error)) {
        // Parse's "3: reason" becomes "path:3: reason".
        error = path + ":" + error;
        return false;
    }
    out.setName(path);
    return true;
}
