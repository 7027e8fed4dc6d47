#include "bridge/VersionOrder.h"

namespace {

// The next segment of s from pos (up to a '.'); pos moves past it and its dot.
std::string segment(const std::string& s, std::size_t& pos) {
    std::size_t dot = s.find('.', pos);
    std::string seg = s.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
    pos = dot == std::string::npos ? s.size() + 1 : dot + 1;
    return seg;
}

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

int compareSegments(const std::string& x, const std::string& y) {
    if (x.empty() || y.empty()) return x.empty() == y.empty() ? 0 : (x.empty() ? -1 : 1);
    if (allDigits(x) && allDigits(y)) {
        std::size_t i = x.find_first_not_of('0'), j = y.find_first_not_of('0');
        std::string a = i == std::string::npos ? "" : x.substr(i);
        std::string b = j == std::string::npos ? "" : y.substr(j);
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        if (a != b) return a < b ? -1 : 1;
        // Equal values: "01" and "1" still differ as texts, so the order stays strict.
        return x == y ? 0 : (x < y ? -1 : 1);
    }
    if (allDigits(x) != allDigits(y)) return allDigits(x) ? -1 : 1;
    return x == y ? 0 : (x < y ? -1 : 1);
}

} // namespace

int VersionOrder::compare(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i <= a.size() && j <= b.size()) {
        int c = compareSegments(segment(a, i), segment(b, j));
        if (c != 0) return c;
    }
    if (i <= a.size()) return 1;
    if (j <= b.size()) return -1;
    return 0;
}
