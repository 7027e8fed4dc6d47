// CJsonWriter: engine containers to JSON text, written straight into the output string.
//
// - A Dictionary (exactly that class) becomes an object with its members in key order, an Array an
//   array; inside them String becomes a JSON string, Integer a number ("%d"), JsonNull null, and any
//   other value a nested node by the same rules, so Float, Double and Bool are written as empty objects.
//   Any other top-level object gives an empty object.
// - The text is byte for byte what cJSON_Print (the formatted form, cJSON 1.7) gives for the same tree:
//   an object is "{", a line break, each member on its own line indented by one tab per level of
//   nesting as "key":<tab>value, members ended by "," and a line break but the last, then the closing
//   indentation and "}" ("{\n\t\"a\":\t1\n}"; empty, "{\n}" plus the indentation); an array is
//   "[1, 2, 3]" on one line, "[]" when empty, and counts as a level for the objects inside it. In
//   strings and keys '"', '\\', \b, \f, \n, \r and \t are escaped, other bytes below 0x20 as \u00xx
//   (lower-case hex), bytes from 0x80 up copied as they are; a string or key ends at its first NUL.
// - A null object logs "object cant't be NULL!" and leaves out unchanged.
// - out's capacity is reused and grown in large steps; nothing is allocated per value.
// Any thread, for containers no other thread changes meanwhile.
#pragma once

#include "engine/Object.h"

#include <string>

class CJsonWriter {
public:
    static void ObjectToJson(engine::Object* object, std::string& out);

private:
    class Text;
    // Writes object as a member or element value.
    static void CObjectToJson(engine::Object* object, Text& text);
    static void CdictionryToJson(engine::Object* dictionary, Text& text);
    static void CArrayToJson(engine::Object* array, Text& text);
    static void putEmptyObject(Text& text);
};
