// The input of the reply fuzz targets: the first byte picks the reader, the rest is a JSON text.
#pragma once

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct FormInput {
    int form = 0;
    engine::Object* parsed = nullptr; // auto-released; null when the text is not JSON
};

// False for an empty input.
inline bool readFormInput(const uint8_t* data, size_t size, int forms, FormInput& out) {
    if (size < 1) return false;
    out.form = data[0] % forms;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    out.parsed = CJsonReader::CJsonToObject(text.c_str(), text.size());
    return true;
}

// Once per process: no log output (malformed input logs on every run), the sample assets found.
inline void quietOnSampleAssets() {
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
}
