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
// Where a value was out of range; the first one fails the whole text.
struct Reading {
    std::string badKey;
    void refuse(const char* key) {
        if (badKey.empty()) badKey = key;
    }
};

// A JSON string, the decimal text of a number (its whole part), or "1"/"0" of a boolean into out;
// false only for a number whose whole part long long cannot hold. Other kinds leave out as it was.
bool asText(const cJSON* item, std::string& out) {
    if (cJSON_IsString(item)) {
        out = item->valuestring;
    } else if (cJSON_IsBool(item)) {
        out = cJSON_IsTrue(item) ? "1" : "0";
    } else if (cJSON_IsNumber(item)) {
        // The conversion is only defined inside long long's range (and never for inf or NaN).
        const double v = item->valuedouble;
        if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return false;
        out = std::to_string(static_cast<long long>(v));
    }
    return true;
}
void readText(const cJSON* obj, const char* key, std::string& out, Reading& reading) {
    if (!asText(cJSON_GetObjectItemCaseSensitive(obj, key), out)) reading.refuse(key);
}
void readBool(const cJSON* obj, const char* key, bool& out) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (cJSON_IsBool(item)) out = cJSON_IsTrue(item);
}
void readInt(const cJSON* obj, const char* key, int& out, Reading& reading) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (!cJSON_IsNumber(item)) return;
    if (item->valuedouble >= -2147483648.0 && item->valuedouble <= 2147483647.0)
        out = static_cast<int>(item->valuedouble);
    else
        reading.refuse(key);
}
} // namespace

bool HostConfig::read(const std::string& text, std::string& error) {
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        error = "not a JSON object";
        return false;
    }
    // Read into a copy: a refused text changes nothing.
    HostConfig next = *this;
    Reading reading;
    if (const cJSON* s = cJSON_GetObjectItemCaseSensitive(root, "sdk"); cJSON_IsObject(s))
        for (const char* key : kSdkKeys)
            readText(s, key, next.sdk[key], reading);
    if (const cJSON* d = cJSON_GetObjectItemCaseSensitive(root, "device"); cJSON_IsObject(d)) {
        readText(d, "mac", next.macAddress, reading);
        readText(d, "model", next.phoneModel, reading);
        readText(d, "sysVersion", next.phoneSysVersion, reading);
        readText(d, "androidId", next.androidId, reading);
        readText(d, "imei", next.imei, reading);
        readInt(d, "dpi", next.dpi, reading);
    }
    readText(root, "storePath", next.storePath, reading);
    readBool(root, "firstStart", next.firstStart);
    readBool(root, "network", next.network);
    readBool(root, "wifi", next.wifi);
    if (const cJSON* c = cJSON_GetObjectItemCaseSensitive(root, "sdcard"); cJSON_IsObject(c)) {
        readBool(c, "exists", next.sdcardExists);
        readInt(c, "available", next.sdcardAvailable, reading);
        readInt(c, "total", next.sdcardTotal, reading);
    }
    readText(root, "payInfo", next.payInfo, reading);
    cJSON_Delete(root);
    if (!reading.badKey.empty()) {
        error = "\"" + reading.badKey + "\": number out of range";
        return false;
    }
    *this = std::move(next);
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
