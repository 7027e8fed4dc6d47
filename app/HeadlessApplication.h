// velmo-headless: the host that runs the engine's frame loop without a window.
//
// Options: --assets DIR (the package root, default "assets"), --seconds N (run time, then exit 0; without
// it the run lasts until the director ends), --width W --height H (frame size in pixels, default
// 960 x 640), --background-at S and --foreground-at S (send the application to the background and bring
// it back at these seconds of run time). Prints "scene: <class name>" whenever the running scene changes.
#pragma once

#include <cstdio>
#include <string>

struct HostOptions {
    std::string assets = "assets";
    double seconds = -1;
    int width = 960;
    int height = 640;
    double backgroundAt = -1;
    double foregroundAt = -1;
    bool help = false;
};

class HeadlessApplication {
public:
    // False with a reason in error for an unknown option, a missing value or a value out of range.
    static bool parseOptions(int argc, const char* const* argv, HostOptions& out, std::string& error);
    static void printUsage(std::FILE* to);

    explicit HeadlessApplication(const HostOptions& options) : m_options(options) {}
    // Sets the engine up, runs the loop and tears the engine down; the process exit code.
    int run();

private:
    void reportSceneChange();

    HostOptions m_options;
    unsigned long long m_lastSceneId = 0;
};
