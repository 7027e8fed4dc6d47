/*
 * Reads an identifying number from an engine integer or text. parse reports success apart from the
 * value; wholeOf keeps the value and isWhole the success, so the two follow one rule.
 */
#include "tower/model/TowerNumbers.h"

#include "engine/String.h"
#include "engine/Value.h"

#include <climits>
#include <string>

namespace {
bool parse(const engine::Object* value, int& out) {
    if (auto* i = dynamic_cast<const engine::Integer*>(value)) {
        out = i->getValue();
        return true;
    }
    auto* s = dynamic_cast<const engine::String*>(value);
    if (!s) return false;
    const std::string text = s->getCString();
    // A lone "-" is not taken as a sign and then fails the digit test.
    std::size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
    // Ten digits, the length of 2147483647, cannot overflow the long long: "4294967296" passes
    // here and fails the range test below. Leading zeros count towards the ten.
    if (at >= text.size() || text.size() - at > 10) return false;
    long long n = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        n = n * 10 + (text[at] - '0');
    }
    if (text[0] == '-') n = -n;
    if (n < INT_MIN || n > INT_MAX) return false;
    out = static_cast<int>(n);
    return true;
}
} // namespace

namespace TowerNumbers {
int wholeOf(const engine::Object* value) {
    int n = 0;
    return parse(value, n) ? n : 0;
}
bool isWhole(const engine::Object* value) {
    int n = 0;
    return parse(value, n);
}
} // namespace TowerNumbers
