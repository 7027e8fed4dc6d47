// MultiLineLabel: a text with embedded colour codes (the markup of chat messages) laid out in lines no
// wider than a given width, one label per coloured or plain segment.
//
// Markup (bytes): 0x01 starts a code, whose next five single-byte characters are the code (three digits
// of kind, two of value); 0x02 ends the coded run; anything else is text. Kinds 103, 104, 106 and 107 take
// the quality colour of the award of class 1, 2, 4 or 5 and type = value; 108 the quality colour of the
// general of type = value; 101, 102, 105, 109 to 117 and plain text (250, 255, 0); any other kind keeps
// the style colour.
//
// Rules:
// - convertText(text, width) gives the lines (labelMode), or null on a format error (a multi-byte
//   character among the code bytes: "格式出错") or a width narrower than one character ("可视区域宽度太小").
//   Text is measured in "Arial" at the style sheet's 20 size; the character that makes a line too wide
//   ends that line. A run whose code begins with "101" that overflows is laid out again from the start of
//   a new line, once; a run too wide even there is split like the others. Character lengths come from
//   the first byte's leading ones and never reach past the text's end.
// - setData lays the segments out and attaches them: left to right by measured width along a line, lines
//   30 apart downwards from y = 0.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Color.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}

class MultiLineLabel : public engine::Layer {
public:
    static constexpr float kLineSpacing = 30;

    static MultiLineLabel* create(const std::string& text, float width);

    // Null on a format error or a width too small.
    static engine::Array* convertText(const std::string& text, float width);
    void setData(const std::string& text, float width);

    // The colour a segment's code gives, or false when the label keeps its style colour.
    static bool colorForCode(const std::string& code, engine::Color3B& color);
    // The byte length of the character starting with lead (1 to 6).
    static int charLength(unsigned char lead);
};
