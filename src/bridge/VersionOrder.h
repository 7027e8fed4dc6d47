// VersionOrder: version texts compared by their numeric segments ("1.9" before "1.10", "9" before
// "10"); a segment's digits compare as numbers, anything else in it byte for byte; a version that is a
// prefix of another comes first. The order of the version packages of an update.
#pragma once

#include <string>

struct VersionOrder {
    bool operator()(const std::string& a, const std::string& b) const { return compare(a, b) < 0; }
    static int compare(const std::string& a, const std::string& b);
};
