// Arbitrary bytes as the host stand-in's configuration: a refused text changes nothing; an accepted one
// keeps all nine SDK keys, and the SDK configuration it hands out always parses back as an object of
// strings.
#include "engine/Log.h"
#include "platform/HostConfig.h"

#include <cjson/cJSON.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    platform::HostConfig config;
    const platform::HostConfig defaults;
    std::string error;
    const bool ok = config.read(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!ok && (config.sdk != defaults.sdk || config.storePath != defaults.storePath || error.empty()))
        std::abort();
    for (const char* key : platform::HostConfig::kSdkKeys)
        if (!config.sdk.count(key)) std::abort();
    const std::string sdk = config.sdkJson();
    cJSON* root = cJSON_Parse(sdk.c_str());
    if (!cJSON_IsObject(root) || cJSON_GetArraySize(root) != 9) std::abort();
    for (cJSON* item = root->child; item; item = item->next)
        if (!cJSON_IsString(item)) std::abort();
    cJSON_Delete(root);
    return 0;
}
