/*
 * Turns text into a form XML can hold and back again, with the one table kNamed serving both
 * directions. escaped only wraps appendEscaped, which walks the text byte by byte; decode copies
 * whole runs up to the next '&' and there tries a character reference first, then a named one.
 * Bytes are not checked to be UTF-8 in either direction.
 */
#include "core/base/XmlText.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The five named references, which the escaping writes and the decoding reads.
constexpr std::pair<std::string_view, char> kNamed[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}};

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The caller has already ruled out surrogates and values above U+10FFFF. For example 0x20AC takes
// the third branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C, which are the bytes E2 82 AC.
void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A character reference at text[i] ("&#" digits ";" or "&#x" hex digits ";"), appended as UTF-8 with i
// moved past it; false when it is malformed or names no XML character.
bool takeCharacterReference(std::string_view text, std::size_t& i, std::string& out) {
    std::size_t j = i + 2;
    const bool hex = j < text.size() && text[j] == 'x';
    if (hex) ++j;
    const std::size_t digitsAt = j;
    unsigned long code = 0;
    // Eight digits reach past U+10FFFF in either base, so the value cannot overflow.
    for (; j < text.size() && j - digitsAt < 8; ++j) {
        const char c = text[j];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) break;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    // A ninth digit ends here too, since the loop stops after eight and text[j] is then no ';'. On
    // false both i and out are as they were.
    if (j == digitsAt || j >= text.size() || text[j] != ';') return false;
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    appendUtf8(out, code);
    i = j + 1;
    return true;
}

} // namespace

void XmlText::appendEscaped(std::string& out, std::string_view text) {
    // Needs at least one white space byte, so an empty text, or one of zero bytes only, is not
    // blank. A space and a line feed alone come out as "&#32;&#10;".
    const bool blank =
        std::any_of(text.begin(), text.end(), isXmlSpace) &&
        std::all_of(text.begin(), text.end(), [](char c) { return c == '\0' || isXmlSpace(c); });
    for (char c : text) {
        if (c == '\0') continue;
        const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                        [c](const auto& entry) { return entry.second == c; });
        if (named != std::end(kNamed))
            out += named->first;
        else if (blank)
            out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
        else
            out += c;
    }
}

std::string XmlText::escaped(std::string_view text) {
    std::string out;
    appendEscaped(out, text);
    return out;
}

bool XmlText::decode(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            // find gives npos after the last '&'; min turns that into the end of the text, so the
            // last run is copied and the loop ends.
            const std::size_t next = std::min(text.find('&', i), text.size());
            out.append(text.substr(i, next - i));
            i = next;
            continue;
        }
        if (text.compare(i, 2, "&#") == 0) {
            if (!takeCharacterReference(text, i, out)) return false;
            continue;
        }
        // compare cuts the length at the end of the text, so a trailing "&lt" matches nothing and
        // is copied as it stands. Since i skips the whole reference, "&amp;lt;" decodes once, to
        // "&lt;".
        const auto named = std::find_if(std::begin(kNamed), std::end(kNamed), [&](const auto& entry) {
            return text.compare(i, entry.first.size(), entry.first) == 0;
        });
        if (named != std::end(kNamed)) {
            out += named->second;
            i += named->first.size();
        } else {
            out += text[i++];
        }
    }
    return true;
}
