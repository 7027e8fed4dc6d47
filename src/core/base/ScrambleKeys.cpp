/*
 * Hands out scramble keys from three slots behind one mutex. The first read of a slot settles its
 * value, from the environment or the built-in default, and later reads copy that cached value. An
 * accepted override replaces the cached value and registers a reset, which empties all three slots
 * together.
 */
#include "core/base/ScrambleKeys.h"

#include "core/base/SingletonRegistry.h"
#include "engine/Log.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace {

// Today's values: the servers, the settings files already written and the shipped tables use them.
constexpr const char* kDefaultPayloadKey = "vL9#tq2K";
constexpr const char* kDefaultSettingsFileKey = "uI4@cfgR";
constexpr const char* kDefaultTableKey = "velmotbl";

struct Slot {
    const char* envName;
    const char* defaultValue;
    std::optional<std::string> value;
};

std::mutex s_mutex;
Slot s_payload{"VELMO_PAYLOAD_KEY", kDefaultPayloadKey, {}};
Slot s_settingsFile{"VELMO_SETTINGS_FILE_KEY", kDefaultSettingsFileKey, {}};
Slot s_table{"VELMO_TABLE_KEY", kDefaultTableKey, {}};

void resetSlots() {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_payload.value.reset();
    s_settingsFile.value.reset();
    s_table.value.reset();
}

// The lock covers lookup and caching, so two first reads cannot both fill the slot. A variable of
// the wrong length, even an empty one, is logged once: the default is then cached and the
// environment is not consulted again until a reset.
std::string read(Slot& slot) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!slot.value) {
        const char* env = std::getenv(slot.envName);
        if (env && std::string(env).size() == ScrambleKeys::kKeyLength) {
            slot.value = env;
        } else {
            if (env)
                engine::log("ScrambleKeys: %s is not 8 characters long; the built-in key is used",
                            slot.envName);
            slot.value = slot.defaultValue;
        }
    }
    return *slot.value;
}

bool write(Slot& slot, const std::string& key) {
    if (key.size() != ScrambleKeys::kKeyLength) {
        engine::log("ScrambleKeys: refused a key for %s that is not 8 characters long", slot.envName);
        return false;
    }
    {
        // Held for the assignment alone; std::mutex is not recursive, and the reset registered
        // below locks it too.
        std::lock_guard<std::mutex> lock(s_mutex);
        slot.value = key;
    }
    // An override must not leak into the next test.
    SingletonRegistry::add(&ScrambleKeys::resetForTests);
    return true;
}

} // namespace

std::string ScrambleKeys::payloadKey() {
    return read(s_payload);
}
std::string ScrambleKeys::settingsFileKey() {
    return read(s_settingsFile);
}
std::string ScrambleKeys::tableKey() {
    return read(s_table);
}

bool ScrambleKeys::setPayloadKey(const std::string& key) {
    return write(s_payload, key);
}
bool ScrambleKeys::setSettingsFileKey(const std::string& key) {
    return write(s_settingsFile, key);
}
bool ScrambleKeys::setTableKey(const std::string& key) {
    return write(s_table, key);
}

void ScrambleKeys::resetForTests() {
    // Unregisters first, so a direct call leaves no stale entry in the registry.
    SingletonRegistry::remove(&ScrambleKeys::resetForTests);
    resetSlots();
}
