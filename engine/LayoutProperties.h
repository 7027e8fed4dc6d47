// One entry of a layout file as its loader reads it: typed reads of the entry's keys, each with a warning
// and no change when the value is not of the key's type. The format is described in LayoutReader.h.
//
// - A read answers true and sets out when the key is present and well-typed. A missing key answers false
//   silently; an ill-typed one answers false and logs a warning naming the file, the entry's class, the
//   key and the value, and out keeps its default.
// - Values are texts (property lists keep numbers as written and true/false as "1"/"0"):
//   A text that holds a zero byte (a character reference to 0 decodes to one) is ill-typed for every
//   read: names and numbers stop at it elsewhere.
//     integer  all of it a decimal integer ("12", "-3"; not "7.9" or "12abc")
//     number   a finite decimal number
//     bool     "1", "0", "true", "false", "yes", "no" (any case)
//     point    "{x,y}"; size "{w,h}"; rect "{{x,y},{w,h}}" (white space allowed around the parts)
//     relative points and sizes: each part may be "N%", that share of the parent size (width for x and
//              w, height for y and h)
//     colour   "{r,g,b}", integers clamped to 0-255
// - Keys: the built-in loaders' keys (LayoutKey) are gathered in one pass over the entry's own keys when
//   the properties are made, so a read of one is an array look-up, and a missing one costs nothing;
//   reads by name find those the same way, and any other name (a game loader's own key) in the entry.
//   The entry is taken as it is then: change it before making its properties, not after.
// - Two roads feed the same reads: an entry that is a Dictionary (a document parsed into containers),
//   and an entry of a document read as slots over the file's bytes (engine/PropertyList.h), which the
//   layout reader builds from without making containers. On the slot road the raw values (object,
//   getEntry) are made from the slots when asked: new, auto-released objects that nothing else shares.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Dictionary;
class Object;
struct PlistSlot;
struct PlistSlots;

// The keys the reader and the built-in loaders read; layoutKeyName gives each one's text.
enum class LayoutKey : uint8_t {
    Class,
    Children,
    Member,
    Selector,
    CcControl,
    ControlEvents,
    Target,
    Tag,
    Z,
    Position,
    Anchor,
    Size,
    IgnoreAnchor,
    Visible,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Opacity,
    Color,
    Frame,
    File,
    Text,
    Font,
    FontSize,
    Dimensions,
    HAlign,
    VAlign,
    FntFile,
    Insets,
    PreferredSize,
    Priority,
    Enabled,
    NormalFrame,
    NormalFile,
    SelectedFrame,
    SelectedFile,
    DisabledFrame,
    DisabledFile,
    Title,
    TitleHighlighted,
    TitleDisabled,
    TitleSelected,
    Background,
    BackgroundHighlighted,
    BackgroundDisabled,
    BackgroundSelected,
    ZoomOnTouchDown,
    ViewSize,
    Direction,
    Bounce,
    TotalParticles,
    Duration,
    Life,
    LifeVar,
    EmissionRate,
    Texture,
    BlendAdditive,
    AutoRemoveOnFinish,
    Count
};
// In LayoutKey's order; read through layoutKeyName.
extern const char* const kLayoutKeyNames[];
inline const char* layoutKeyName(LayoutKey key) {
    const auto i = static_cast<std::size_t>(key);
    return i < static_cast<std::size_t>(LayoutKey::Count) ? kLayoutKeyNames[i] : "";
}

class LayoutProperties {
public:
    LayoutProperties(Dictionary* entry, std::string file, std::string className, const Size& parentSize);
    // An entry of a document read as slots; the document outlives the properties.
    LayoutProperties(const PlistSlots& document, const PlistSlot& entry, std::string file,
                     std::string className, const Size& parentSize);
    LayoutProperties(const LayoutProperties& other);
    LayoutProperties& operator=(const LayoutProperties& other);
    ~LayoutProperties();

    // The entry's dictionary; on the slot road one made of the entry on the first ask (null for an entry
    // of no slots).
    Dictionary* getEntry() const;
    const std::string& getFile() const { return *m_pFile; }
    const std::string& getClassName() const { return *m_pClassName; }
    // The parent's content size, or the size given to the read for the root.
    const Size& getParentSize() const { return m_parentSize; }

    bool has(const char* key) const;
    bool has(LayoutKey key) const { return value(key) != nullptr; }
    // The raw value (null when missing).
    Object* object(const char* key) const;
    Object* object(LayoutKey key) const;

    bool readString(const char* key, std::string& out) const;
    bool readInt(const char* key, int& out) const;
    bool readFloat(const char* key, float& out) const;
    bool readBool(const char* key, bool& out) const;
    // relative: parts may be shares of the parent size.
    bool readPoint(const char* key, Point& out, bool relative) const;
    bool readSize(const char* key, Size& out, bool relative) const;
    bool readRect(const char* key, Rect& out) const;
    bool readColor(const char* key, Color3B& out) const;

    // Reads of the keys the built-in loaders read: a missing one costs a look at one slot.
    bool readString(LayoutKey key, std::string& out) const {
        return value(key) && readString(value(key), layoutKeyName(key), out);
    }
    bool readInt(LayoutKey key, int& out) const {
        return value(key) && readInt(value(key), layoutKeyName(key), out);
    }
    bool readFloat(LayoutKey key, float& out) const {
        return value(key) && readFloat(value(key), layoutKeyName(key), out);
    }
    bool readBool(LayoutKey key, bool& out) const {
        return value(key) && readBool(value(key), layoutKeyName(key), out);
    }
    bool readPoint(LayoutKey key, Point& out, bool relative) const {
        return value(key) && readPoint(value(key), layoutKeyName(key), out, relative);
    }
    bool readSize(LayoutKey key, Size& out, bool relative) const {
        return value(key) && readSize(value(key), layoutKeyName(key), out, relative);
    }
    bool readRect(LayoutKey key, Rect& out) const {
        return value(key) && readRect(value(key), layoutKeyName(key), out);
    }
    bool readColor(LayoutKey key, Color3B& out) const {
        return value(key) && readColor(value(key), layoutKeyName(key), out);
    }

    // Logs "<file>: <class> "<key>" <problem>; default kept".
    void warn(const char* key, const std::string& problem) const;
    void warn(LayoutKey key, const std::string& problem) const { warn(layoutKeyName(key), problem); }

private:
    friend class LayoutReader;
    // The reader's own: file and class name are its strings, which outlive the properties.
    LayoutProperties(Dictionary* entry, const std::string* file, const std::string* className,
                     const Size& parentSize);
    LayoutProperties(const PlistSlots& document, const PlistSlot& entry, const std::string* file,
                     const std::string* className, const Size& parentSize);
    void setClassName(const std::string* className) { m_pClassName = className; }
    // readString as a view of the value's text, for a text only looked at while the document is held.
    bool readText(LayoutKey key, std::string_view& out) const {
        return value(key) && text(value(key), layoutKeyName(key), out);
    }
    void gather();
    // A later one of a key given twice replaces the earlier, as a dictionary keeps the last.
    void set(std::size_t i, const void* v) {
        m_values[i] = v;
        m_present |= uint64_t{1} << i;
    }
    // The slot road's value of a key (null when missing or on the other road).
    const PlistSlot* slot(LayoutKey key) const;

    // A value: an Object on the dictionary road, a PlistSlot on the slot road.
    using Value = const void*;
    Value value(LayoutKey key) const {
        const auto i = static_cast<std::size_t>(key);
        return (m_present >> i & 1) ? m_values[i] : nullptr;
    }
    Value find(const char* key) const;
    Object* objectOf(Value value) const;
    // The value's text into out; false when missing, and with a warning when not a text.
    bool text(Value value, const char* key, std::string_view& out) const;
    // text's reading of what is not a slot's text.
    bool objectText(Value value, const char* key, std::string_view& out) const;
    bool readString(Value value, const char* key, std::string& out) const;
    bool readInt(Value value, const char* key, int& out) const;
    bool readFloat(Value value, const char* key, float& out) const;
    bool readBool(Value value, const char* key, bool& out) const;
    bool readPair(Value value, const char* key, float out[2], bool relative, const char* shape) const;
    bool readPoint(Value value, const char* key, Point& out, bool relative) const;
    bool readSize(Value value, const char* key, Size& out, bool relative) const;
    bool readRect(Value value, const char* key, Rect& out) const;
    bool readColor(Value value, const char* key, Color3B& out) const;

    Dictionary* m_pEntry = nullptr;
    const PlistSlots* m_pSlots = nullptr;
    const PlistSlot* m_pSlotEntry = nullptr;
    mutable RefPtr<Dictionary> m_pMadeEntry;
    // The public constructors' file and class name, shared by copies; the reader's are its own strings,
    // so that it makes none for an entry.
    struct Names {
        std::string file;
        std::string className;
    };
    std::shared_ptr<const Names> m_pOwnNames;
    const std::string* m_pFile;
    const std::string* m_pClassName;
    Size m_parentSize;
    // The gathered keys' values: only those whose bit is set in m_present are written, so that making
    // properties (once a node) does not clear the whole table.
    static_assert(static_cast<std::size_t>(LayoutKey::Count) <= 64, "a bit of m_present for every key");
    uint64_t m_present = 0;
    Value m_values[static_cast<std::size_t>(LayoutKey::Count)];
};

} // namespace engine
