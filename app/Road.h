// Road: a script the headless host plays, one step a line; "#" starts a comment, blank lines are skipped.
//
//   scene NAME               the running scene is of class NAME (or one of that class began)
//   view NAME                a node of class NAME is on the running scene
//   panel ID                 the panel manager shows view id ID (a panel its catalog row lays as it is,
//                            untracked: a node of the row's class is on the stage)
//   closed ID                the panel manager no longer shows view id ID (a laid one: none is there)
//   tcp TYPE FLAG            a game-server reply of TYPE came with "flag" FLAG
//   http FUNC FLAG           a platform reply to FUNC came with flag FLAG ("-" for none)
//   event NAME               the bus dispatched NAME
//   touch NAME               touches a named control ("login": the channel login screen's button)
//   touch ROOT/TAG/TAG...    touches a node by tag path from the first node of class ROOT on the stage
//                            ("scene" for the running scene); a step may be a class name in place of a
//                            tag, the first child of that class (a button added without a tag); a class
//                            name written "Name[N]" takes its N-th match from 0 (rows sharing one tag)
//   type ROOT/TAG/... TEXT   enters TEXT (one word) into the text field at that tag path, as a player
//                            typing it would, once the field is on the stage
//   open ID                  opens view id ID through the panel manager's catalog, then waits for its panel
//   close ID                 closes view id ID through the panel manager (a laid panel: takes it off its
//                            layer, as it goes itself), then waits for it to go
//   text KEY                 a text label shown on the running scene holds KEY's text from the language
//                            table (a key missing from it looks up as the key itself, and is a miss)
//   wait SECONDS             lets that much run time pass
//
// Any step may end with "within SECONDS", its time-out (default kDefaultTimeout). A touch waits, within
// its time-out, until its control can take the tap (app/RoadTouch.h): on the stage and shown, switched
// on, no spinner up, and nothing over it swallowing the touch.
#pragma once

#include <string>
#include <vector>

class Road {
public:
    static constexpr double kDefaultTimeout = 10;

    enum class Kind { Scene, View, Panel, Closed, Tcp, Http, Event, Touch, Type, Open, Close, Text, Wait };

    struct Step {
        Kind kind = Kind::Wait;
        std::string name;   // scene, view, event, control, function, tag path, language key or row name
        long number = 0;    // view id, reply type
        std::string flag;   // tcp and http: the flag as it is printed
        std::string typed;  // type: the text entered
        double seconds = 0; // wait
        double timeout = kDefaultTimeout;
        int line = 0;     // in the file, from 1
        std::string text; // the line without its comment, for reports
    };

    // One step of a touch's tag path: a tag, or the match-th node (from 0) of a class.
    struct PathStep {
        bool isTag = false;
        long tag = 0;
        std::string className;
        long match = 0;
    };
    // Splits ROOT/STEP/...: a class root (or "scene"), then at least one step; false when it does not read.
    static bool parsePath(const std::string& path, std::vector<PathStep>& out);

    // Reads a road; false with "LINE: reason" in error for the first line that does not read.
    static bool parse(const std::string& text, Road& out, std::string& error);
    static bool readFile(const std::string& path, Road& out, std::string& error);
    // The road that --auto-login plays: the login screen, its button, the city's start.
    static const char* autoLoginText();

    const std::vector<Step>& steps() const { return m_steps; }
    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    static bool parseLine(const std::string& body, Step& step, std::string& error);

    std::vector<Step> m_steps;
    std::string m_name;
};
