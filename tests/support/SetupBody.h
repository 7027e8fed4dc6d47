// The "body" of a battle set-up reply as unformatted JSON text (what the loopback battle peer answers
// with), or "" when the reply has none.
#pragma once

#include <cjson/cJSON.h>

#include <string>

namespace testsupport {

inline std::string setupBodyOf(const std::string& reply) {
    cJSON* root = cJSON_Parse(reply.c_str());
    char* text = root ? cJSON_PrintUnformatted(cJSON_GetObjectItemCaseSensitive(root, "body")) : nullptr;
    std::string body = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(root);
    return body;
}

} // namespace testsupport
