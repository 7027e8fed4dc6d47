#include "platform/HostConfig.h"

#include <cjson/cJSON.h>

#include <fstream>
#include <sstream>

namespace platform {

const char* const HostConfig::kSdkKeys[9] = {"ClientKey",     "PaymentMode",       "Channel",
                                             "SecondChannel", "PlatformID",        "ResPkgName",
                                             "JniPkgName",    "StartActivityName", "ShowDefaultLogo"};

HostConfig::HostConfig() {
    sdk = {{"ClientKey", ""},
           {"PaymentMode", "1"},
           {"Channel", "210001"},
           {"SecondChannel", ""},
           {"PlatformID", "1"},
           {"ResPkgName", "com.dornavi.velmo"},
           {"JniPkgName", "com.dornavi.velmo.common"},
           {"StartActivityName", "tevandroid"},
           {"ShowDefaultLogo", "0"}};
}

std::string HostConfig::sdkJson() const {
    cJSON* root = cJSON_CreateObject();
    for (const char* key : kSdkKeys) {
        auto it = sdk.find(key);
        cJSON_AddStringToObject(root, key, it == sdk.end() ? "" : it->second.c_str());
    }
    char* text = cJSON_PrintUnformatted(root);
    std::string out = text ? text : "{}";
    cJSON_free(text);
    cJSON_Delete(root);
    return out;
}

namespace {
// A JSON string, or the decimal text of a number, or "1"/"0" of a boolean.
bool asText(const cJSON* item, std::string& out) {
    if (cJSON_IsString(item))
        out = item->valuestring;
    else if (cJSON_IsBool(item))
        out = cJSON_IsTrue(item) ? "1" : "0";
    else if (cJSON_IsNumber(item))
        out = std::to_string(static_cast<long long>(item->valuedouble));
    else
        return false;
    return true;
}
void readText(const cJSON* obj, const char* key, std::string& out) {
    asText(cJSON_GetObjectItemCaseSensitive(obj, key), out);
}
void readBool(const cJSON* obj, const char* key, bool& out) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (cJSON_IsBool(item)) out = cJSON_IsTrue(item);
}
void readInt(const cJSON* obj, const char* key, int& out) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (cJSON_IsNumber(item) && item->valuedouble >= -2147483648.0 && item->valuedouble <= 2147483647.0)
        out = static_cast<int>(item->valuedouble);
}
} // namespace

bool HostConfig::read(const std::string& text, std::string& error) {
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        error = "not a JSON object";
        return false;
    }
    if (const cJSON* s = cJSON_GetObjectItemCaseSensitive(root, "sdk"); cJSON_IsObject(s))
        for (const char* key : kSdkKeys)
            readText(s, key, sdk[key]);
    if (const cJSON* d = cJSON_GetObjectItemCaseSensitive(root, "device"); cJSON_IsObject(d)) {
        readText(d, "mac", macAddress);
        readText(d, "model", phoneModel);
        readText(d, "sysVersion", phoneSysVersion);
        readText(d, "androidId", androidId);
        readText(d, "imei", imei);
        readInt(d, "dpi", dpi);
    }
    readText(root, "storePath", storePath);
    readBool(root, "firstStart", firstStart);
    readBool(root, "network", network);
    readBool(root, "wifi", wifi);
    if (const cJSON* c = cJSON_GetObjectItemCaseSensitive(root, "sdcard"); cJSON_IsObject(c)) {
        readBool(c, "exists", sdcardExists);
        readInt(c, "available", sdcardAvailable);
        readInt(c, "total", sdcardTotal);
    }
    readText(root, "payInfo", payInfo);
    cJSON_Delete(root);
    return true;
}

bool HostConfig::readFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!read(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace platform
