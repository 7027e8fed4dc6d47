// ScrambleKeys: the three 8-character keys of the keyed byte scramble, as settings.
//
// - payloadKey(): the socket payload key, shared with the game and battle servers.
// - settingsFileKey(): the key of the local settings file ("UserInfo.config").
// - tableKey(): the key of configuration tables stored with the "ENC" marker.
// Each is read once from its environment variable (VELMO_PAYLOAD_KEY, VELMO_SETTINGS_FILE_KEY,
// VELMO_TABLE_KEY) and otherwise has today's value, fixed in ScrambleKeys.cpp. A setter overrides it
// (tests and test peers). A value that is not exactly 8 bytes is refused and the key keeps its value.
// Keys are never logged. Reads from any thread (guarded by a mutex) return copies; setters are called
// on the main thread.
#pragma once

#include <cstddef>
#include <string>

class ScrambleKeys {
public:
    static constexpr std::size_t kKeyLength = 8;

    static std::string payloadKey();
    static std::string settingsFileKey();
    static std::string tableKey();

    // Return false (and change nothing) unless the key is exactly 8 bytes.
    static bool setPayloadKey(const std::string& key);
    static bool setSettingsFileKey(const std::string& key);
    static bool setTableKey(const std::string& key);

    // Forgets overrides and cached environment values (the next read looks at the environment again).
    static void resetForTests();
};
