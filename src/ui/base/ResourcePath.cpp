/*
 * Joins the resource prefix and a path, treating null as empty.
 */
#include "ui/base/ResourcePath.h"

#include "engine/String.h"

const char* ResourcePath::getResourcePath(const char* path) {
    return engine::String::createWithFormat("%s%s", kPrefix, path ? path : "")->getCString();
}
