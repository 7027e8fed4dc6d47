// HostConfig: what the Android host stand-in answers: the SDK configuration (nine keys, sent to the core
// as one JSON text of strings), the device values, storage, first start, network and external storage.
// Defaults are the shipping build's; a JSON file (--host-config) overrides any of them:
//   {"sdk": {"PlatformID": "7", ...}, "device": {"mac": ..., "model": ..., "sysVersion": ...,
//    "androidId": ..., "imei": ..., "dpi": 240}, "storePath": "...", "firstStart": true, "network": true,
//    "wifi": true, "sdcard": {"exists": true, "available": 4096, "total": 8192}, "payInfo": "{...}"}
// Unknown keys are ignored; a file that does not read or parse, or holds a number out of its field's
// range (an int field, or the whole part of a number given for a text), leaves the defaults and says why.
#pragma once

#include <map>
#include <string>

namespace platform {

struct HostConfig {
    // The nine keys, in the order the host writes them.
    std::map<std::string, std::string> sdk;
    std::string macAddress = "02:00:00:00:00:00";
    std::string phoneModel = "velmo-headless";
    std::string phoneSysVersion = "13";
    std::string androidId;
    std::string imei;
    int dpi = 240;
    std::string storePath; // empty: the host's data folder + "storage"
    bool firstStart = true;
    bool network = true;
    bool wifi = true;
    bool sdcardExists = true;
    int sdcardAvailable = 1 << 20;
    int sdcardTotal = 1 << 21;
    std::string payInfo = "{}";

    HostConfig();
    static const char* const kSdkKeys[9];
    // The SDK configuration as the host hands it over.
    std::string sdkJson() const;
    // Overrides from JSON text; false with error set, and nothing changed, when it is not a JSON object
    // or a number is out of range.
    bool read(const std::string& text, std::string& error);
    bool readFile(const std::string& path, std::string& error);
};

} // namespace platform
