// velmo-headless: runs the engine's frame loop on the sample assets without a window.
#include "app/HeadlessApplication.h"

#include <csignal>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN); // a file-size limit fails the write (reported), never kills the host
    HostOptions options;
    std::string error;
    if (!HeadlessApplication::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "velmo-headless: %s\n", error.c_str());
        HeadlessApplication::printUsage(stderr);
        return 2;
    }
    if (options.help) {
        HeadlessApplication::printUsage(stdout);
        return 0;
    }
    HeadlessApplication host(options);
    return host.run();
}
