// One entry of a layout file as its loader reads it: typed reads of the entry's keys, each with a warning
// and no change when the value is not of the key's type. The format is described in LayoutReader.h.
//
// - A read answers true and sets out when the key is present and well-typed. A missing key answers false
//   silently; an ill-typed one answers false and logs a warning naming the file, the entry's class, the
//   key and the value, and out keeps its default.
// - Values are texts (property lists keep numbers as written and true/false as "1"/"0"):
//     integer  all of it a decimal integer ("12", "-3"; not "7.9" or "12abc")
//     number   a finite decimal number
//     bool     "1", "0", "true", "false", "yes", "no" (any case)
//     point    "{x,y}"; size "{w,h}"; rect "{{x,y},{w,h}}" (white space allowed around the parts)
//     relative points and sizes: each part may be "N%", that share of the parent size (width for x and
//              w, height for y and h)
//     colour   "{r,g,b}", integers clamped to 0-255
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>

namespace engine {

class Dictionary;
class Object;

class LayoutProperties {
public:
    LayoutProperties(Dictionary* entry, std::string file, std::string className, const Size& parentSize);

    Dictionary* getEntry() const { return m_pEntry; }
    const std::string& getFile() const { return m_file; }
    const std::string& getClassName() const { return m_className; }
    // The parent's content size, or the size given to the read for the root.
    const Size& getParentSize() const { return m_parentSize; }

    bool has(const char* key) const;
    // The raw value (null when missing).
    Object* object(const char* key) const;

    bool readString(const char* key, std::string& out) const;
    bool readInt(const char* key, int& out) const;
    bool readFloat(const char* key, float& out) const;
    bool readBool(const char* key, bool& out) const;
    // relative: parts may be shares of the parent size.
    bool readPoint(const char* key, Point& out, bool relative) const;
    bool readSize(const char* key, Size& out, bool relative) const;
    bool readRect(const char* key, Rect& out) const;
    bool readColor(const char* key, Color3B& out) const;

    // Logs "<file>: <class> "<key>" <problem>; default kept".
    void warn(const char* key, const std::string& problem) const;

private:
    // The key's text, or null (a warning when present but not a text).
    const std::string* text(const char* key) const;
    bool pair(const char* key, float out[2], bool relative, const char* shape) const;

    Dictionary* m_pEntry;
    std::string m_file;
    std::string m_className;
    Size m_parentSize;
};

} // namespace engine
