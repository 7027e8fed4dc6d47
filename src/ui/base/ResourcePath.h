// The resource prefix: every resource path of the package lives under "1024_768/".
#pragma once

#include <string>

class ResourcePath {
public:
    static constexpr const char* kPrefix = "1024_768/";

    // "1024_768/" + path, as the characters of an auto-released engine string: valid until the end of
    // the current frame; a caller that keeps the path copies it.
    static const char* getResourcePath(const char* path);
    static std::string resourcePath(const std::string& path) { return kPrefix + path; }
};
