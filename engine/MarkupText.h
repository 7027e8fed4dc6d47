// The markup text renderer: what a rich-text label hands its whole string to.
//
// Markup: plain text and font runs "<font size=N color='#rrggbb'>text</font>", nested or in a row.
// - A font run takes its size (a positive number, capped at kMaxMarkupFontSize) and colour ("#" and six
//   hexadecimal digits) from its attributes, each inherited from the enclosing run when missing or
//   malformed; outside any run the definition's size and fill colour apply. Attribute values may be
//   quoted with ' or " or bare; tag and attribute names ignore case.
// - "<br>" and "<br/>" break the line like "\n". Every other tag is dropped, its text kept; an
//   unmatched "</font>" is dropped; a "<" with no ">" after it is text.
// - Entities &lt; &gt; &amp; &quot; &#39; are decoded; any other "&" stays as it is.
// Layout, on the fixed metrics of engine/TextMetrics.h, each run at its own size: a code point's advance
// is 0.5 x its size (U+0020..U+007E) or 1.0 x its size; a line is as high as its largest run (an empty
// line takes the definition's size); the definition's line spacing is added between lines. Wrapping inside a
// box width follows the plain metrics' greedy rule (at a space, between two non-ASCII code points, inside a
// word longer than the width). Size: no box -> the laid-out text; box (w, 0) -> w x laid-out height;
// box (w, h) -> the box. Rounded up to whole points.
// Any thread (pure functions).
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

struct FontDefinition;

constexpr float kMaxMarkupFontSize = 1000.0f;

// One run of text in one size and colour, entities decoded.
struct MarkupRun {
    std::string text;
    float fontSize = 0;
    Color3B color;
};

struct MarkupLayout {
    std::vector<MarkupRun> runs; // in text order; neighbours of the same look are merged
    Size size;
    int lines = 0;
};

// The runs of the markup; a line break is a "\n" in the text of the run in force.
std::vector<MarkupRun> parseMarkup(const std::string& markup, float fontSize, const Color3B& fill);

// Parses and lays out the markup in the definition's size, fill colour and box.
MarkupLayout layoutMarkup(const std::string& markup, const FontDefinition& definition);

} // namespace engine
