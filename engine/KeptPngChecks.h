// Verdicts of the plain-PNG check (ImageCodec::checkPlainPng) kept in the data folder, so that a start
// on a warm folder does not inflate every picture of the city again only to learn what it learnt last
// time.
//
// Rules:
// - A verdict is kept only for a picture read as one plain disk file whose stamp (FileUtils::FileStamp:
//   device, inode, size, both times, from the status its read took) lay settled at least two seconds
//   before that read, and only a passing one: a picture that fails is checked, and fails, every time.
// - A kept verdict answers for a later read of the same full path whose stamp is the very same, and whose
//   header still names the kept size and colour type; anything else is checked again, and a changed
//   picture's old verdict is dropped.
// - The verdicts live in "PngChecks.cache" in the folder the host names (useFolder: its data folder),
//   read once at the first look-up and written (atomically, FileUtils::writeFileAtomically) by flush()
//   when they changed. A file that is not exactly in the form flush() writes (wrong heading, bad check
//   sum, a broken line, more than kMaxFileBytes) is ignored as a whole and written anew. Until a folder is
//   named nothing is kept and every picture is checked. The file holds nothing but verdicts: losing it
//   costs one start its checks, nothing else.
// - At most kMaxKept verdicts: beyond it the verdicts not used this run go first, and when every one was
//   used this run, a new one is not kept.
// - closeShared() flushes and forgets the verdicts and the folder (the engine's shutdown does). The
//   shared store itself is never destroyed, so a thread still holding it meets an empty store.
// Any thread (the texture loader checks pictures too); every member takes the store's lock, and the
// first look-up reads the file under it (FileUtils calls no hook for that read).
#pragma once

#include "engine/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class KeptPngChecks {
public:
    static constexpr const char* kFileName = "PngChecks.cache";
    // Enough for every picture a long session shows; beyond it, the verdicts not used this run go first.
    static constexpr std::size_t kMaxKept = 2048;
    // A longer name is not kept; with it, the bound on the file's size.
    static constexpr std::size_t kMaxPathBytes = 1024;
    static constexpr std::size_t kMaxFileBytes = kMaxKept * (kMaxPathBytes + 128) + 64;

    static KeptPngChecks& shared();
    static void closeShared();

    // Where the verdicts are kept from now on (an absolute folder; empty: nowhere). Verdicts of another
    // folder are dropped unwritten.
    void useFolder(const std::string& folder);

    // The kept verdict for bytes read from fullPath with stamp: true (size and alpha set) when it
    // passes for them.
    bool vouch(const std::string& fullPath, const FileUtils::FileStamp& stamp,
               const std::vector<unsigned char>& bytes, int& width, int& height, bool& hasAlpha);
    // A passing verdict for bytes read with a stamp settled before their read.
    void keep(const std::string& fullPath, const FileUtils::FileStamp& stamp, int width, int height,
              bool hasAlpha);
    // Writes the file when the verdicts changed since it was read or written; false when that write
    // failed (logged by the write; the verdicts stay to be written by the next flush).
    bool flush();

    // Look-ups a kept verdict answered since the store was last closed (tests).
    uint64_t vouchedCount() const;

private:
    struct Verdict {
        FileUtils::FileStamp stamp;
        int width = 0;
        int height = 0;
        bool hasAlpha = false;
        bool usedThisRun = false;
    };
    // Whether there is a folder, its file read at the first call.
    bool bindLocked();
    void readFileLocked();
    std::string serialisedLocked() const;
    bool flushLocked();

    mutable std::mutex m_mutex;
    std::string m_folder;
    bool m_read = false;
    bool m_dirty = false;
    uint64_t m_vouched = 0;
    std::unordered_map<std::string, Verdict> m_verdicts;
};

} // namespace engine
