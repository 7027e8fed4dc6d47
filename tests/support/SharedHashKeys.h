// Two string keys that a dictionary stores under the same hash: the first pair among prefix + "0",
// prefix + "1", ..., found by search, so that the pair follows the hash wherever it changes.
#pragma once

#include "engine/Dictionary.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

inline std::pair<std::string, std::string> keysSharingAHash(const std::string& prefix) {
    std::unordered_map<uint32_t, std::string> seen;
    for (int i = 0;; ++i) {
        std::string key = prefix + std::to_string(i);
        auto [at, fresh] = seen.emplace(engine::Dictionary::stringKeyHash(key), key);
        if (!fresh) return {at->second, std::move(key)};
    }
}
