/*
 * Sends each recorded miss to every capture alive at that moment. Captures enter a process-wide
 * list when constructed and leave it when destroyed. One mutex guards both that list and the
 * misses inside each capture, so recording and reading may happen on different threads.
 */
#include "engine/AssetMisses.h"

#include <algorithm>
#include <mutex>

namespace engine {

// Live captures in the order they were made, each removed by identity when it ends.
struct AssetMissCaptures {
    static std::mutex& mutex() {
        static auto* m = new std::mutex();
        return *m;
    }
    // Never destroyed, so that a record made while the process exits still finds it.
    static std::vector<AssetMisses*>& live() {
        static auto* captures = new std::vector<AssetMisses*>();
        return *captures;
    }
    // Caller holds mutex().
    static void addLocked(AssetMisses& capture, AssetKind kind, const std::string& name) {
        // Kind and name together make a miss: file a, sheet a, file a gives two entries, with
        // counts 2 and 1. New ones go at the end, which keeps the order of first recording.
        for (AssetMisses::Miss& miss : capture.m_misses) {
            if (miss.kind == kind && miss.name == name) {
                ++miss.count;
                return;
            }
        }
        capture.m_misses.push_back({kind, name, 1});
    }
};

const char* assetKindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::LanguageKey:
        return "language key";
    case AssetKind::File:
        return "file";
    case AssetKind::Layout:
        return "layout";
    case AssetKind::Sheet:
        return "sheet";
    case AssetKind::Frame:
        return "frame";
    }
    // Reached only by a value outside the enumerators.
    return "asset";
}

void recordAssetMiss(AssetKind kind, const std::string& name) {
    std::lock_guard<std::mutex> lock(AssetMissCaptures::mutex());
    for (AssetMisses* capture : AssetMissCaptures::live())
        AssetMissCaptures::addLocked(*capture, kind, name);
}

// The list holds this object's address, so a capture has to stay where it was made.
AssetMisses::AssetMisses() {
    std::lock_guard<std::mutex> lock(AssetMissCaptures::mutex());
    AssetMissCaptures::live().push_back(this);
}

// Taking the lock waits for a record in progress; once the entry is gone, no thread writes to this
// capture.
AssetMisses::~AssetMisses() {
    std::lock_guard<std::mutex> lock(AssetMissCaptures::mutex());
    auto& live = AssetMissCaptures::live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Returns a copy, so the caller can walk it while other threads go on recording.
std::vector<AssetMisses::Miss> AssetMisses::list() const {
    std::lock_guard<std::mutex> lock(AssetMissCaptures::mutex());
    return m_misses;
}

bool AssetMisses::empty() const {
    std::lock_guard<std::mutex> lock(AssetMissCaptures::mutex());
    return m_misses.empty();
}

int AssetMisses::count(AssetKind kind, const std::string& name) const {
    std::lock_guard<std::mutex> lock(AssetMissCaptures::mutex());
    for (const Miss& miss : m_misses)
        if (miss.kind == kind && miss.name == name) return miss.count;
    return 0;
}

// Must not hold the mutex itself: list() locks it, and it is not recursive. The text is built from
// the copy, outside the lock.
std::string AssetMisses::describe() const {
    std::string text;
    for (const Miss& miss : list()) {
        text += assetKindName(miss.kind);
        text += ' ';
        text += miss.name;
        if (miss.count > 1) text += " (" + std::to_string(miss.count) + " times)";
        text += '\n';
    }
    return text;
}

// The capture stays registered, and a miss seen again counts from 1.
void AssetMisses::clear() {
    std::lock_guard<std::mutex> lock(AssetMissCaptures::mutex());
    m_misses.clear();
}

} // namespace engine
