// Fixed, face-independent text metrics: the measure every label uses, so layout numbers are testable.
//
// - Advance: code points U+0020..U+007E take 0.5 x size, every other code point 1.0 x size (bytes that
//   are not valid UTF-8 count as one code point each). "\n" breaks the line. Line height = size.
// - Greedy wrap inside a width: a line may break at a space (the spaces at the break are dropped),
//   between any two non-ASCII code points, and inside a word longer than the width.
// - Results are rounded up to whole points.
// - Box: (-1, -1), (0, 0) or any width <= 0 is unconstrained and gives the measured text; (w, 0)
//   gives w x (wrapped lines x line height); (w, h) gives the box itself.
// - The font name is kept by labels but does not change the metrics; neither does the alignment.
// Any thread.
#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

// Horizontal alignments as labels take them.
enum TextHAlignment { kTextAlignmentLeft = 0, kTextAlignmentCenter = 1, kTextAlignmentRight = 2 };

Size measureText(const std::string& text, const std::string& fontName, float fontSize, int hAlignment,
                 const Size& box);

// Lines the text takes when wrapped inside width (unconstrained when width <= 0); 0 for "".
int wrappedLineCount(const std::string& text, float fontSize, float width);

// The code points of a UTF-8 text; a byte that does not start a valid sequence gives U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);

} // namespace engine
