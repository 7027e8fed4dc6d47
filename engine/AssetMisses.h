// Asset misses: what running code asked the resources for and did not find: a language key, a file, a
// layout, a sprite sheet, a sprite frame. Where such a miss is logged it is also recorded here, so that a
// test or a run on the sample assets can fail on it: there a miss is a fault of the assets or of the
// code, never noise. Probes that expect to find nothing (popup notify off) record nothing.
//
// Any thread may record. A capture (AssetMisses) keeps every miss recorded from any thread while it
// lives; captures may overlap and end in any order. Without a live capture a record costs one lock.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AssetKind { LanguageKey, File, Layout, Sheet, Frame };

// "language key", "file", "layout", "sheet", "frame".
const char* assetKindName(AssetKind kind);

// Any thread. An empty name is recorded as it is: asking for nothing is a fault too.
void recordAssetMiss(AssetKind kind, const std::string& name);

class AssetMisses {
public:
    struct Miss {
        AssetKind kind;
        std::string name;
        int count; // times recorded while the capture lived
    };

    AssetMisses();
    ~AssetMisses();
    AssetMisses(const AssetMisses&) = delete;
    AssetMisses& operator=(const AssetMisses&) = delete;

    // Distinct misses (by kind and name) in the order first recorded.
    std::vector<Miss> list() const;
    bool empty() const;
    // Times the miss was recorded (0 when never).
    int count(AssetKind kind, const std::string& name) const;
    // One line per distinct miss, "sheet skin1024_768/x.plist (3 times)"; "" when there is none.
    std::string describe() const;
    void clear();

private:
    friend struct AssetMissCaptures; // the registry of live captures, in AssetMisses.cpp

    std::vector<Miss> m_misses; // guarded by the registry's mutex
};

} // namespace engine
