/*
 * Parses markup into runs of one size and colour, then measures them as wrapped lines. Parser
 * keeps a stack of looks: an opening font tag pushes, a closing one pops, and text takes the look
 * on top. layoutMarkup decodes the runs into sized glyphs, gathers them into paragraphs across run
 * borders and passes each paragraph to wrap. The resulting line widths and heights give the final
 * size together with the box. Malformed markup is tolerated rather than reported.
 */
#include "engine/MarkupText.h"

#include "engine/LabelTTF.h"
#include "engine/TextMetrics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

struct Look {
    float size;
    Color3B color;
};

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative char values, which UTF-8 bytes can be.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Leaves out untouched on failure, so the caller keeps its inherited colour. "#ff8000" gives
// 0xFF8000, split by the shifts and narrowing casts into 255, 128 and 0.
bool parseColor(const std::string& value, Color3B& out) {
    if (value.size() != 7 || value[0] != '#') return false;
    for (std::size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
    unsigned long v = std::strtoul(value.c_str() + 1, nullptr, 16);
    out = Color3B(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
    return true;
}

bool parseSize(const std::string& value, float& out) {
    if (value.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(value.c_str(), &end);
    // The whole value must be a number, so "12px" fails; !(v > 0) also turns away NaN. A huge
    // value passes and is capped below.
    if (end == value.c_str() || *end != '\0' || !(v > 0)) return false;
    out = static_cast<float>(std::min<double>(v, kMaxMarkupFontSize));
    return true;
}

// A tag between '<' and '>': its lower-case name, whether it closes, and its attributes.
struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;
};

// Takes the text between the brackets and never fails: odd input just yields an empty name or
// attributes that apply ignores.
Tag parseTag(const std::string& body) {
    Tag tag;
    std::size_t i = 0, n = body.size();
    auto skipSpace = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
    };
    skipSpace();
    if (i < n && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    std::size_t start = i;
    while (i < n && std::isalnum(static_cast<unsigned char>(body[i])))
        ++i;
    tag.name = lower(body.substr(start, i - start));
    while (i < n) {
        skipSpace();
        start = i;
        while (i < n && body[i] != '=' && body[i] != '/' &&
               !std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        std::string name = lower(body.substr(start, i - start));
        skipSpace();
        std::string value;
        if (i < n && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < n && (body[i] == '\'' || body[i] == '"')) {
                char quote = body[i++];
                start = i;
                // Without a closing quote the value runs to the end of the tag.
                while (i < n && body[i] != quote)
                    ++i;
                value = body.substr(start, i - start);
                if (i < n) ++i;
            } else {
                start = i;
                while (i < n && !std::isspace(static_cast<unsigned char>(body[i])))
                    ++i;
                value = body.substr(start, i - start);
            }
        }
        if (!name.empty()) tag.attributes.emplace_back(name, value);
        // Keeps the loop moving: in "br/" the name scan stops at '/' without advancing, and
        // without this step it would stay there forever.
        if (name.empty() && i < n) ++i; // a stray '/' or '='
    }
    return tag;
}

struct Entity {
    const char* text;
    char value;
};
constexpr Entity kEntities[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&#39;", '\''}};

class Parser {
public:
    // This first look is the base and is never popped, so m_looks.back() is valid throughout.
    Parser(float size, const Color3B& fill) { m_looks.push_back({size, fill}); }

    std::vector<MarkupRun> run(const std::string& s) {
        std::size_t i = 0, n = s.size();
        while (i < n) {
            char c = s[i];
            if (c == '<') {
                std::size_t close = s.find('>', i + 1);
                if (close == std::string::npos) {
                    // With no '>' left, the rest is added verbatim, entities included.
                    append(s.substr(i));
                    break;
                }
                apply(parseTag(s.substr(i + 1, close - i - 1)));
                i = close + 1;
            } else if (c == '&') {
                i = entity(s, i);
            } else {
                std::size_t next = s.find_first_of("<&", i);
                if (next == std::string::npos) next = n;
                append(s.substr(i, next - i));
                i = next;
            }
        }
        // Moves the runs out, so a Parser serves for one call.
        return std::move(m_runs);
    }

private:
    std::size_t entity(const std::string& s, std::size_t i) {
        // A decoded character is not scanned again: "&amp;lt;" becomes the text "&lt;", not '<'.
        for (const Entity& e : kEntities) {
            std::size_t len = std::char_traits<char>::length(e.text);
            if (s.compare(i, len, e.text) == 0) {
                append(std::string(1, e.value));
                return i + len;
            }
        }
        append("&");
        return i + 1;
    }

    void apply(const Tag& tag) {
        if (tag.name == "br") {
            append("\n");
        } else if (tag.name == "font" && tag.closing) {
            if (m_looks.size() > 1) m_looks.pop_back();
        } else if (tag.name == "font") {
            // Starts from a copy of the enclosing look, so a missing or malformed attribute keeps
            // the inherited value. The push happens even without attributes, so that the matching
            // close pops this entry and not an outer one.
            Look look = m_looks.back();
            for (const auto& [name, value] : tag.attributes) {
                if (name == "size") parseSize(value, look.size);
                if (name == "color") parseColor(value, look.color);
            }
            m_looks.push_back(look);
        }
    }

    void append(const std::string& text) {
        if (text.empty()) return;
        const Look& look = m_looks.back();
        // Text in an unchanged look joins the last run, so "a&amp;b" is one run although it
        // arrives in three pieces.
        if (!m_runs.empty() && m_runs.back().fontSize == look.size && m_runs.back().color == look.color) {
            m_runs.back().text += text;
            return;
        }
        m_runs.push_back({text, look.size, look.color});
    }

    std::vector<Look> m_looks;
    std::vector<MarkupRun> m_runs;
};

struct Glyph {
    char32_t cp;
    double size;
};

double advance(const Glyph& g) {
    return g.cp >= 0x20 && g.cp <= 0x7E ? 0.5 * g.size : g.size;
}
bool isAscii(char32_t cp) {
    return cp < 0x80;
}

struct Line {
    double width = 0;
    double height = 0;
};

// Greedy wrap of one paragraph (no line breaks inside), as the plain metrics wrap.
void wrap(const std::vector<Glyph>& p, double width, double emptyHeight, std::vector<Line>& out) {
    Line line;
    double pending = 0, pendingHeight = 0;
    bool content = false;
    auto push = [&] {
        if (line.height <= 0) line.height = emptyHeight;
        out.push_back(line);
        line = Line();
    };
    for (std::size_t i = 0; i < p.size();) {
        if (p[i].cp == U' ') {
            pending += advance(p[i]);
            pendingHeight = std::max(pendingHeight, p[i].size);
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        // A unit ends at a space or between two non-ASCII code points; a border between ASCII and
        // non-ASCII does not split it.
        while (end < p.size() && p[end].cp != U' ' && !(!isAscii(p[end - 1].cp) && !isAscii(p[end].cp)))
            ++end;
        double w = 0, h = 0;
        for (std::size_t k = i; k < end; ++k) {
            w += advance(p[k]);
            h = std::max(h, p[k].size);
        }
        bool boxed = width > 0;
        // Requires content, so a first word that is too long does not leave an empty line before
        // it. The spaces at the break are dropped and count in neither line.
        if (boxed && content && line.width + pending + w > width) {
            push();
            pending = pendingHeight = 0;
            content = false;
        }
        if (!boxed || line.width + pending + w <= width) {
            line.width += pending + w;
            line.height = std::max({line.height, pendingHeight, h});
        } else {
            // The unit is wider than the room even at a line's start, so it is placed glyph by
            // glyph: advances of 10 in width 25 give two per line.
            line.width += pending;
            line.height = std::max(line.height, pendingHeight);
            for (std::size_t k = i; k < end; ++k) {
                double a = advance(p[k]);
                // The width check lets a glyph wider than the box stand alone instead of pushing
                // an empty line first.
                if (line.width > 0 && line.width + a > width) push();
                line.width += a;
                line.height = std::max(line.height, p[k].size);
            }
        }
        pending = pendingHeight = 0;
        content = true;
        i = end;
    }
    // Trailing spaces count towards the width only when there is no box.
    if (width <= 0) {
        line.width += pending;
        line.height = std::max(line.height, pendingHeight);
    }
    // Runs for an empty paragraph too, so each paragraph yields at least one line.
    push();
}

float roundUp(double v) {
    // The small tolerance keeps rounding noise from adding a point: 50.0000001 stays 50, while
    // 50.2 becomes 51.
    return v <= 0 ? 0.0f : static_cast<float>(std::ceil(v - 1e-6));
}

} // namespace

std::vector<MarkupRun> parseMarkup(const std::string& markup, float fontSize, const Color3B& fill) {
    float size = std::clamp(fontSize, 0.0f, kMaxMarkupFontSize);
    return Parser(size, fill).run(markup);
}

MarkupLayout layoutMarkup(const std::string& markup, const FontDefinition& definition) {
    const float lineSpacing = definition.m_lineSpacing;
    MarkupLayout layout;
    layout.runs = parseMarkup(markup, definition.m_fontSize, definition.m_fontFillColor);
    const double base = std::clamp(definition.m_fontSize, 0.0f, kMaxMarkupFontSize);
    const Size& box = definition.m_dimensions;

    std::vector<Line> lines;
    // Without runs there are no lines and the text height is 0. Otherwise the paragraph outlives
    // each run, so one line can mix sizes.
    if (!layout.runs.empty()) {
        std::vector<Glyph> paragraph;
        for (const MarkupRun& run : layout.runs) {
            for (char32_t cp : decodeUtf8(run.text)) {
                if (cp == U'\n') {
                    wrap(paragraph, box.width, base, lines);
                    paragraph.clear();
                } else {
                    paragraph.push_back({cp, run.fontSize});
                }
            }
        }
        // The last paragraph has no break to flush it; text ending in a break gets a final empty
        // line here.
        wrap(paragraph, box.width, base, lines);
    }
    layout.lines = static_cast<int>(lines.size());

    double widest = 0, height = 0;
    for (const Line& l : lines) {
        widest = std::max(widest, l.width);
        height += l.height;
    }
    // Three lines with spacing 4 gain 8; a spacing that is not finite is ignored.
    if (lines.size() > 1 && std::isfinite(lineSpacing))
        height += static_cast<double>(lineSpacing) * static_cast<double>(lines.size() - 1);

    // A box height counts only alongside a positive width, and then the text's own height does not
    // affect the size.
    if (box.width > 0)
        layout.size = box.height > 0 ? box : Size(box.width, roundUp(height));
    else
        layout.size = Size(roundUp(widest), roundUp(height));
    return layout;
}

} // namespace engine
