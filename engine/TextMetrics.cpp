#include "engine/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Decodes UTF-8 into each(code point); a byte that does not start a valid sequence stands for one code
// point of its own.
template <typename Each> void forEachCodePoint(const std::string& text, Each each) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < n;
        char32_t cp = extra <= 0 ? c : static_cast<char32_t>(c & (0x3F >> extra));
        for (int k = 1; valid && k <= extra; ++k) {
            unsigned char cc = s[i + static_cast<std::size_t>(k)];
            if ((cc & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            each(char32_t(0xFFFD));
            ++i;
            continue;
        }
        each(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    forEachCodePoint(text, [&out](char32_t cp) { out.push_back(cp); });
    return out;
}

bool isAsciiPrintable(char32_t cp) {
    return cp >= 0x20 && cp <= 0x7E;
}
bool isAscii(char32_t cp) {
    return cp < 0x80;
}

double advance(char32_t cp, double size) {
    return isAsciiPrintable(cp) ? 0.5 * size : size;
}

// Rounds up, ignoring the last bits of float noise so that exact multiples stay exact.
float roundUp(double v) {
    return v <= 0 ? 0.0f : static_cast<float>(std::ceil(v - 1e-6));
}

using Paragraph = std::vector<char32_t>;

std::vector<Paragraph> paragraphs(const std::string& text) {
    std::vector<Paragraph> out(1);
    for (char32_t cp : codePoints(text)) {
        if (cp == U'\n')
            out.emplace_back();
        else
            out.back().push_back(cp);
    }
    return out;
}

int wrapParagraph(const Paragraph& p, double size, double width) {
    int lines = 1;
    double line = 0;    // width placed on this line
    double pending = 0; // spaces after the last placed word
    bool content = false;
    for (std::size_t i = 0; i < p.size();) {
        if (p[i] == U' ') {
            pending += advance(p[i], size);
            ++i;
            continue;
        }
        // A word runs to the next space or to the next break between two non-ASCII code points.
        std::size_t end = i + 1;
        while (end < p.size() && p[end] != U' ' && !(!isAscii(p[end - 1]) && !isAscii(p[end])))
            ++end;
        double w = 0;
        for (std::size_t k = i; k < end; ++k)
            w += advance(p[k], size);
        if (content && line + pending + w > width) {
            ++lines;
            line = 0;
            pending = 0;
            content = false;
        }
        if (line + pending + w <= width) {
            line += pending + w;
        } else {
            // Longer than the line: break inside it, at least one code point per line.
            line += pending;
            for (std::size_t k = i; k < end; ++k) {
                double a = advance(p[k], size);
                if (line > 0 && line + a > width) {
                    ++lines;
                    line = 0;
                }
                line += a;
            }
        }
        pending = 0;
        content = true;
        i = end;
    }
    return lines;
}

} // namespace

std::vector<char32_t> decodeUtf8(const std::string& text) {
    return codePoints(text);
}

int wrappedLineCount(const std::string& text, float fontSize, float width) {
    if (text.empty()) return 0;
    double size = std::max(0.0f, fontSize);
    int lines = 0;
    for (const Paragraph& p : paragraphs(text))
        lines += width > 0 ? wrapParagraph(p, size, width) : 1;
    return lines;
}

Size measureText(const std::string& text, const std::string& /*fontName*/, float fontSize, int /*hAlignment*/,
                 const Size& box) {
    double size = std::max(0.0f, fontSize);
    if (box.width > 0) {
        if (box.height > 0) return box;
        return Size(box.width, roundUp(wrappedLineCount(text, fontSize, box.width) * size));
    }
    if (text.empty()) return Size();
    // Paragraph by paragraph as they are decoded (every label measures its text as it is set).
    double widest = 0;
    double w = 0;
    int lines = 1;
    forEachCodePoint(text, [&](char32_t cp) {
        if (cp == U'\n') {
            widest = std::max(widest, w);
            w = 0;
            ++lines;
        } else {
            w += advance(cp, size);
        }
    });
    widest = std::max(widest, w);
    return Size(roundUp(widest), roundUp(lines * size));
}

} // namespace engine
