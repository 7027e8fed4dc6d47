// The in-memory record of one split-picture part or one recombined picture.
//
// kind 2: data holds width x height x 4 bytes of straight RGBA; kind 1: data holds byteSize encoded
// bytes. Part records (3 or 1 bytes per pixel) keep kind 0. Path and name are plain strings of any length.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct tSMALL_IMG_HEADER {
    static constexpr int32_t kKindEncoded = 1;
    static constexpr int32_t kKindRGBA = 2;

    tSMALL_IMG_HEADER() = default;
    tSMALL_IMG_HEADER(std::string path_, std::string name_)
        : path(std::move(path_)), name(std::move(name_)) {}
    tSMALL_IMG_HEADER(const tSMALL_IMG_HEADER&) = delete;
    tSMALL_IMG_HEADER& operator=(const tSMALL_IMG_HEADER&) = delete;

    // width x height x 4 for kind 2, byteSize for kind 1, else 0.
    int64_t getBufferSize() const {
        if (kind == kKindRGBA) return static_cast<int64_t>(width) * height * 4;
        if (kind == kKindEncoded) return byteSize;
        return 0;
    }

    std::string path;
    std::string name;
    std::vector<unsigned char> data;
    int32_t width = 0;
    int32_t height = 0;
    int32_t startOffset = 0;
    int32_t endOffset = 0;
    int32_t kind = 0;
    int32_t channels = 0;
    int32_t byteSize = 0;
};
