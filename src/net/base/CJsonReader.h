// CJsonReader: JSON text to engine containers, read straight from the text (no intermediate tree).
//
// - Accepts exactly what cJSON_ParseWithLength accepts: a UTF-8 BOM is skipped, every byte up to 32
//   (NUL included) is white space, nesting stops at CJSON_NESTING_LIMIT (1000) containers, strings
//   keep raw control bytes and are cut at their first NUL (a raw one or \u0000), a \u with bad hex
//   reads as U+0000, a number is as much of the run of [0-9+-eE.] as strtod reads.
// - A top-level object gives a Dictionary, an array an Array; any other value, or text that does
//   not parse, gives null. The first complete value counts; anything after it is ignored.
// - Members keep document order; a name given twice keeps the later value (stored last).
// - Value rules (a number is integral when it equals its 32-bit conversion, which truncates toward
//   zero and saturates):
//     string -> String; true/false -> String "1"/"0"; null -> JsonNull; arrays and objects recurse.
//     CJsonToObject:        member: integral "%d", else "%lf" ("2.500000"); element: "%d" of the
//                           integer part ("2").
//     CJsonToObjectHaveInt: member: integral Integer, else String "%lf"; element: Integer of the
//                           integer part.
// - The result is auto-released; the values inside are owned by their containers only.
// Any thread (it touches no shared state; the auto-release pool is the calling thread's).
#pragma once

#include "engine/Object.h"

#include <cstddef>

class CJsonReader {
public:
    static engine::Object* CJsonToObject(const char* text);
    // Text of a known length, not necessarily NUL-terminated (an inflated payload).
    static engine::Object* CJsonToObject(const char* text, std::size_t length);
    static engine::Object* CJsonToObjectHaveInt(const char* text);
    static engine::Object* CJsonToObjectHaveInt(const char* text, std::size_t length);

private:
    static engine::Object* read(const char* text, std::size_t length, bool haveInt);
};
