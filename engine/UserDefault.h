// Stored user settings: a flat table of keys (any UTF-8) to values kept as text.
//
// - Setters store text: bool as "true"/"false", numbers in decimal (floats and doubles shortest
//   round-trip), strings as given. Each getter parses the text: bool is true only for "true", integers
//   the C integer parse, floats and doubles the C decimal parse; so a value written as text reads as
//   any kind ("0.8" set as a string reads back as a float). A missing key gives the default.
// - The table is read once, from getXMLFilePath(), when the shared instance is made; a missing or
//   corrupt file reads as empty. A corrupt one is logged (by name, never its values) and kept: the
//   flush that would replace it first renames it to the same name + ".bad" (replacing an older one),
//   and writes nothing while that rename fails, so stored values never vanish without a trace.
// - flush() writes the whole table as an XML property list through a temporary file and a rename, and
//   does nothing when no value changed since the last write. A failed write (a full disk, a file-size
//   limit) is logged with its reason and retried by the next flush; the old file stays. Nothing is
//   written without flush. Temporary files that a crash left beside the file go when it is read.
// Main thread only.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* sharedUserDefault();
    // Destroys the shared instance without flushing (tests); the next sharedUserDefault() reads the file.
    static void resetShared();
    // Flushes and destroys the shared instance, when there is one (engine shutdown).
    static void closeShared();

    bool getBoolForKey(const char* key, bool def = false);
    void setBoolForKey(const char* key, bool value);
    int getIntegerForKey(const char* key, int def = 0);
    void setIntegerForKey(const char* key, int value);
    float getFloatForKey(const char* key, float def = 0);
    void setFloatForKey(const char* key, float value);
    double getDoubleForKey(const char* key, double def = 0);
    void setDoubleForKey(const char* key, double value);
    std::string getStringForKey(const char* key, const std::string& def = "");
    void setStringForKey(const char* key, const std::string& value);

    void flush();
    // The writable path + "UserDefault.xml".
    static std::string getXMLFilePath();

    explicit UserDefault(const std::string& filePath);
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    // The stored text, or null when the key is missing.
    const std::string* find(const char* key) const;
    void store(const char* key, std::string text);
    void load();
    // Moves the corrupt file read at load out of the way; false when it could not be kept.
    bool keepCorruptFile();

    std::string m_filePath;
    std::map<std::string, std::string> m_values;
    bool m_bDirty = false;
    bool m_bCorruptFile = false;
};

} // namespace engine
