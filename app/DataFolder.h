// The host's data folder: where its settings file and its storage live, so that a run never writes into
// the working folder.
//
// - Default: $XDG_DATA_HOME/velmo-headless when XDG_DATA_HOME holds an absolute path (a relative one is
//   ignored, as the XDG rules ask), else $HOME/.local/share/velmo-headless; none when HOME is unset or
//   empty as well.
// - prepare() makes the folder with its parents and proves that files can be made in it by making and
//   removing one.
#pragma once

#include <string>

class DataFolder {
public:
    static constexpr const char* kName = "velmo-headless";

    // From the two variables' values (null when unset); "" when neither gives a folder.
    static std::string defaultPath(const char* xdgDataHome, const char* home);
    // From the process environment.
    static std::string defaultPath();

    // False with the reason when the folder cannot be made or written.
    static bool prepare(const std::string& dir, std::string& reason);
};
