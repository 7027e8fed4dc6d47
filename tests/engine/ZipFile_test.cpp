/*
 * Checks ZipFile, the reader for zip archives, on archives written with minizip at test time, and
 * then FileUtils when its package is such an archive. Entries are reached by walking from first to
 * next or by name, and read whole or in chunks; both ways share one current position, which
 * several tests rely on. Damage is made by changing an archive's raw bytes after writing, so that
 * a single thing is wrong at a time. The failure tests also check that a bad entry leaves the
 * others readable and that a failed open leaves the object empty.
 */
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ZipFile.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <minizip/zip.h>
#include <zlib.h>

#include <fstream>
#include <functional>

using namespace engine;

using testsupport::readAll;

namespace {
// What makeZip needs to write one entry. A name ending in a slash makes a directory entry.
struct Entry {
    std::string name;
    std::string data;
    bool deflate = true;
    std::string extra;   // the directory record's extra field
    std::string comment; // the directory record's comment
};

// Archives are made at test time with minizip's writer.
bool makeZip(const std::string& path, const std::vector<Entry>& entries) {
    // Creates the file anew, so calling it again on the same path replaces the old archive.
    zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!z) return false;
    bool ok = true;
    for (const auto& e : entries) {
        // Zeroed, so no current time gets into the archive and the same entries give the same
        // header fields on each run.
        zip_fileinfo info{};
        // The extra field goes into the directory record only; the local header gets none, so an
        // entry's data begins right after its name. Once a step has failed, the leading ok keeps
        // later minizip calls from running.
        ok = ok && zipOpenNewFileInZip64(
                       z, e.name.c_str(), &info, nullptr, 0, e.extra.empty() ? nullptr : e.extra.data(),
                       static_cast<uInt>(e.extra.size()), e.comment.empty() ? nullptr : e.comment.c_str(),
                       e.deflate ? Z_DEFLATED : 0, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(z, e.data.data(), static_cast<unsigned>(e.data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(z) == ZIP_OK;
    }
    // zipClose stands before ok so that it runs even after a failure; the other way round, the
    // handle would stay open.
    return zipClose(z, nullptr) == ZIP_OK && ok;
}

void writeAll(const std::string& path, const std::string& bytes) {
    // Binary mode and an explicit length keep zero bytes and line ends exactly as given.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string asText(const std::vector<unsigned char>& v) {
    return std::string(v.begin(), v.end());
}

// Makes n repeatable bytes that look random, so deflate gains next to nothing. The same n gives
// the same bytes, which lets tests call it again instead of keeping a copy.
std::string pattern(std::size_t n) {
    std::string s(n, '\0');
    uint32_t x = 12345;
    for (auto& c : s) {
        // Unsigned arithmetic wraps at 2^32 by definition, and the sequence depends on that. From
        // 12345 the first x is 3554416254, whose top byte is 211.
        x = x * 1103515245u + 12345u;
        // Takes the top eight bits because the low bits of such a generator repeat after short
        // periods.
        c = static_cast<char>(x >> 24);
    }
    return s;
}

class ZipFileTest : public EngineTest {};
} // namespace

TEST_F(ZipFileTest, WalksEntriesInArchiveOrderAndReadsThemWholeOrInChunks) {
    const std::string big = pattern(300000);
    std::string path = tempPath("a.zip");
    // The stored entry's text is built with a length of 4, as it begins with a zero byte that
    // would otherwise end the literal at once.
    ASSERT_TRUE(makeZip(path, {{"first.txt", "hello zip"},
                               {"dir/", ""},
                               {"dir/stored.bin", std::string("\0\1\2\3", 4), false},
                               {"big.bin", big}}));
    ZipFile zip;
    ASSERT_TRUE(zip.open(path));
    EXPECT_EQ(zip.getEntryCount(), 4u);

    std::vector<std::string> names;
    ZipFile::EntryInfo info;
    // The usual walk: goToFirstEntry positions on the first entry, and goToNextEntry returns false
    // once the last has been passed.
    for (bool more = zip.goToFirstEntry(); more; more = zip.goToNextEntry()) {
        ASSERT_TRUE(zip.getCurrentEntryInfo(info));
        names.push_back(info.name);
        EXPECT_EQ(info.isDirectory, info.name == "dir/");
        if (info.name == "big.bin") {
            EXPECT_EQ(info.uncompressedSize, big.size());
            // Data that does not compress can grow slightly when deflated, so the bound leaves
            // 1000 bytes of room.
            EXPECT_LT(info.compressedSize, info.uncompressedSize + 1000);
            // The recorded checksum covers the uncompressed content, so it can be computed from
            // the source string.
            EXPECT_EQ(info.crc,
                      crc32(0, reinterpret_cast<const Bytef*>(big.data()), static_cast<uInt>(big.size())));
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"first.txt", "dir/", "dir/stored.bin", "big.bin"}));

    std::vector<unsigned char> out;
    // Works although the walk has run past the last entry: reading by name sets the position
    // itself.
    ASSERT_TRUE(zip.readEntry("first.txt", out));
    EXPECT_EQ(asText(out), "hello zip");
    ASSERT_TRUE(zip.readEntry("dir/stored.bin", out));
    EXPECT_EQ(out, (std::vector<unsigned char>{0, 1, 2, 3}));
    EXPECT_FALSE(zip.readEntry("dir/", out)); // a directory has no content to read

    ASSERT_TRUE(zip.findEntry("big.bin"));
    EXPECT_EQ(zip.getCurrentEntryName(), "big.bin");
    ASSERT_TRUE(zip.openCurrentEntry());
    std::string chunked;
    // 300000 is not a multiple of 4093: 73 full buffers make 298789 and leave 1211, so the end of
    // the data does not fall on a buffer's edge.
    char buf[4093];
    int n;
    while ((n = zip.readCurrentEntry(buf, sizeof buf)) > 0)
        chunked.append(buf, static_cast<std::size_t>(n));
    // Zero means the end was reached properly; a negative value would be an error, and the loop
    // stops on both.
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(zip.closeCurrentEntry());
    EXPECT_EQ(chunked, big);
}

TEST_F(ZipFileTest, FindsEntriesByExactName) {
    std::string path = tempPath("f.zip");
    ASSERT_TRUE(makeZip(path, {{"assets/a.txt", "a"}, {"assets/b.txt", "b"}}));
    ZipFile zip;
    ASSERT_TRUE(zip.open(path));
    EXPECT_TRUE(zip.hasEntry("assets/b.txt"));
    EXPECT_FALSE(zip.hasEntry("assets/B.txt"));
    EXPECT_FALSE(zip.hasEntry("b.txt"));
    // The directory has no entry of its own here; being the beginning of other names does not make
    // it findable.
    EXPECT_FALSE(zip.findEntry("assets/"));
    ASSERT_TRUE(zip.findEntry("assets/b.txt"));
    std::vector<unsigned char> out;
    // This overload reads the whole current entry without a separate openCurrentEntry call.
    ASSERT_TRUE(zip.readCurrentEntry(out));
    EXPECT_EQ(asText(out), "b");
    // Walking on from a found entry continues in archive order.
    EXPECT_FALSE(zip.goToNextEntry());
    ASSERT_TRUE(zip.findEntry("assets/a.txt"));
    ASSERT_TRUE(zip.goToNextEntry());
    EXPECT_EQ(zip.getCurrentEntryName(), "assets/b.txt");
}

// The name index of an archive file is read from its directory records whole, of other archives as
// minizip walks them: either way every entry is found by its name, at its place in the walk, with its
// own content. The directory here spans several of the reader's blocks, its records carry extra fields
// and comments, one name is longer than a first read takes, one comes twice (the first is found), and
// one archive has bytes before it, as a self-extracting one does.
TEST_F(ZipFileTest, EveryEntryOfALargeDirectoryIsFoundByItsName) {
    std::vector<Entry> entries;
    for (int i = 0; i < 2500; ++i) {
        // Every third entry is stored, the rest deflated. The content holds i * 7919, so each
        // numbered entry has its own text and a lookup that lands on the wrong one is noticed.
        Entry e{"assets/folder" + std::to_string(i % 37) + "/entry_" + std::to_string(i) + ".txt",
                "content " + std::to_string(i * 7919), i % 3 != 0};
        // A well-formed extra field: two bytes of id, the length 4 in little-endian order, then
        // four bytes of data. The explicit length keeps the zero byte.
        if (i % 5 == 0) e.extra = std::string("\xFE\xCA\x04\x00", 4) + "abcd";
        if (i % 7 == 0) e.comment = "comment of " + std::to_string(i);
        entries.push_back(e);
    }
    entries.push_back({"assets/" + std::string(300, 'n') + ".txt", "long name"});
    // Repeats the name made for i = 1, since 1 % 37 is 1. It is added last, and the checks below
    // depend on that place.
    entries.push_back({"assets/folder1/entry_1.txt", "the second of the name"});
    const std::string plain = tempPath("large.zip");
    ASSERT_TRUE(makeZip(plain, entries));
    const std::string prefixed = tempPath("prefixed.zip");
    // The offsets inside the archive still count from its own start, so they are all 1000 too
    // small for the new file and the reader has to make up the difference.
    writeAll(prefixed, std::string(1000, 'x') + readAll(plain));
    const std::string bytes = readAll(plain);

    struct Case {
        const char* name;
        std::function<bool(ZipFile&)> open;
    };
    const Case cases[] = {
        {"a file", [&](ZipFile& zip) { return zip.open(plain); }},
        {"a file with bytes before it", [&](ZipFile& zip) { return zip.open(prefixed); }},
        {"bytes in memory",
         [&](ZipFile& zip) {
             return zip.openBytes(std::vector<unsigned char>(bytes.begin(), bytes.end()), "m");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZipFile zip;
        ASSERT_TRUE(c.open(zip));
        ASSERT_EQ(zip.getEntryCount(), entries.size());
        std::vector<unsigned char> out;
        // Stops one short of the end, because the last entry shares its name with entries[1] and a
        // lookup would return that one's content.
        for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
            const Entry& e = entries[i];
            ASSERT_TRUE(zip.findEntry(e.name)) << e.name;
            EXPECT_EQ(zip.getCurrentEntryName(), e.name);
            ASSERT_TRUE(zip.readCurrentEntry(out)) << e.name;
            EXPECT_EQ(asText(out), e.data) << e.name;
        }
        // The name's second entry is there in the walk, its first is what the name finds.
        ASSERT_TRUE(zip.readEntry("assets/folder1/entry_1.txt", out));
        // The expected text is "content 7919", the first holder of the name.
        EXPECT_EQ(asText(out), entries[1].data);
        // The second holder cannot be reached by name, so the test finds its neighbour, the entry
        // with the long name, and steps on once.
        ASSERT_TRUE(zip.findEntry(entries[entries.size() - 2].name));
        ASSERT_TRUE(zip.goToNextEntry());
        ASSERT_TRUE(zip.readCurrentEntry(out));
        EXPECT_EQ(asText(out), "the second of the name");
        EXPECT_FALSE(zip.goToNextEntry());
    }
}

TEST_F(ZipFileTest, ACrcMismatchIsAnErrorNotData) {
    const std::string content = "STORED-CONTENT-0123456789";
    std::string path = tempPath("crc.zip");
    ASSERT_TRUE(makeZip(path, {{"s.txt", content, false}, {"d.bin", pattern(5000)}}));
    std::string bytes = readAll(path);
    std::size_t at = bytes.find(content);
    ASSERT_NE(at, std::string::npos);
    // Turns the R of STORED into r. The length is unchanged, so only the checksum can tell.
    bytes[at + 3] ^= 0x20; // one flipped bit in the stored data
    writeAll(path, bytes);

    ZipFile zip;
    ASSERT_TRUE(zip.open(path));
    std::vector<unsigned char> out;
    {
        LogCapture cap;
        EXPECT_FALSE(zip.readEntry("s.txt", out));
        // A failed whole read hands back no bytes, not even the ones that were read before the
        // mismatch was known.
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(cap.contains("CRC"));
    }
    ASSERT_TRUE(zip.findEntry("s.txt"));
    ASSERT_TRUE(zip.openCurrentEntry());
    char buf[8];
    int n;
    std::size_t total = 0;
    // Reading in chunks does deliver the damaged bytes, all 25 of them, because the checksum can
    // be judged only at the end. A caller must not rely on them until the final read returns 0.
    while ((n = zip.readCurrentEntry(buf, sizeof buf)) > 0)
        total += static_cast<std::size_t>(n);
    EXPECT_EQ(n, -1); // the end of a damaged entry is reported as an error
    EXPECT_EQ(total, content.size());
    // Closing reports the mismatch too.
    EXPECT_FALSE(zip.closeCurrentEntry());
    // The undamaged entry still reads.
    ASSERT_TRUE(zip.readEntry("d.bin", out));
    EXPECT_EQ(asText(out), pattern(5000));
}

TEST_F(ZipFileTest, DamagedCompressedDataFailsTheRead) {
    std::string path = tempPath("deflate.zip");
    ASSERT_TRUE(makeZip(path, {{"d.bin", pattern(20000)}}));
    // With a five-letter name and no local extra field the data begins at byte 35. The loop
    // inverts 40 bytes, 135 to 174, well inside the compressed stream, so the headers and the
    // directory stay intact.
    std::string bytes = readAll(path);
    // The compressed data starts after the 30-byte local header and the name.
    for (std::size_t i = 30 + 5 + 100; i < 30 + 5 + 140; ++i)
        bytes[i] = static_cast<char>(~bytes[i]);
    writeAll(path, bytes);
    ZipFile zip;
    ASSERT_TRUE(zip.open(path));
    std::vector<unsigned char> out;
    LogCapture cap;
    EXPECT_FALSE(zip.readEntry("d.bin", out));
    // As with a checksum mismatch, the output is left empty.
    EXPECT_TRUE(out.empty());
}

TEST_F(ZipFileTest, EntriesOverTheCapAreRefusedBeforeReading) {
    std::string path = tempPath("cap.zip");
    ASSERT_TRUE(makeZip(path, {{"small.txt", "tiny"}, {"large.bin", pattern(1000)}}));
    ZipFile zip;
    ASSERT_TRUE(zip.open(path));
    // Lies between the two entries, 4 and 1000 bytes, and takes effect on an archive that is
    // already open.
    zip.setMaxEntrySize(100);
    std::vector<unsigned char> out;
    LogCapture cap;
    EXPECT_FALSE(zip.readEntry("large.bin", out));
    EXPECT_TRUE(cap.contains("size cap"));
    // An entry over the cap can still be found; it is opening it that fails, so reading in chunks
    // is no way round the limit.
    ASSERT_TRUE(zip.findEntry("large.bin"));
    EXPECT_FALSE(zip.openCurrentEntry());
    EXPECT_TRUE(zip.readEntry("small.txt", out));
}

TEST_F(ZipFileTest, ADirectoryClaimingAHugeSizeIsRefusedWithoutAllocating) {
    std::string path = tempPath("liar.zip");
    ASSERT_TRUE(makeZip(path, {{"liar.bin", "short"}}));
    std::string bytes = readAll(path);
    // The central directory record: signature PK\1\2, uncompressed size at offset 24.
    std::size_t cd = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(cd, std::string::npos);
    // Writes F0 F1 F2 F3, which read in little-endian order is 0xF3F2F1F0, about 4.09 billion
    // bytes claimed for an entry that holds five.
    for (int i = 0; i < 4; ++i)
        bytes[cd + 24 + i] = static_cast<char>(0xF0 | i);
    writeAll(path, bytes);
    ZipFile zip;
    ASSERT_TRUE(zip.open(path));
    ZipFile::EntryInfo info;
    ASSERT_TRUE(zip.findEntry("liar.bin"));
    ASSERT_TRUE(zip.getCurrentEntryInfo(info));
    // Makes sure the claim really exceeds the default cap; no cap is set in this test, so the
    // refusal below rests on that default.
    EXPECT_GT(info.uncompressedSize, ZipFile::kDefaultMaxEntrySize);
    std::vector<unsigned char> out;
    LogCapture cap;
    EXPECT_FALSE(zip.readEntry("liar.bin", out));
    EXPECT_TRUE(cap.contains("size cap"));
}

TEST_F(ZipFileTest, NamesThatWouldLeaveTheFolderAreMarked) {
    std::string path = tempPath("names.zip");
    ASSERT_TRUE(makeZip(
        path, {{"../evil.txt", "x"}, {"/abs.txt", "x"}, {"ok/name.txt", "x"}, {"a/../../b.txt", "x"}}));
    ZipFile zip;
    ASSERT_TRUE(zip.open(path));
    std::vector<std::pair<std::string, bool>> seen;
    ZipFile::EntryInfo info;
    for (bool more = zip.goToFirstEntry(); more; more = zip.goToNextEntry()) {
        ASSERT_TRUE(zip.getCurrentEntryInfo(info));
        // Entries with such names are still listed in the walk. They carry a mark, and what to do
        // with them is left to the caller.
        seen.emplace_back(info.name, info.unsafePath);
    }
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<std::string, bool>>{
            {"../evil.txt", true}, {"/abs.txt", true}, {"ok/name.txt", false}, {"a/../../b.txt", true}}));

    // Here true means safe, the reverse of unsafePath above. Two dots count only as a whole step,
    // so dots..name and ..hidden pass, while a/../b fails although it would stay inside.
    // Backslashes and drive letters fail on every platform, and so does the empty name.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"file.txt", true},  {"dir/", true},      {"a/b/c.png", true},    {"dots..name", true},
        {"..hidden", true},  {"", false},         {"..", false},          {"../x", false},
        {"a/..", false},     {"a/../b", false},   {"/etc/passwd", false}, {"\\windows", false},
        {"a\\..\\b", false}, {"C:/x.txt", false}, {"c:x", false},         {"a/./b", true},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(ZipFile::isSafeEntryName(name), safe) << name;
}

TEST_F(ZipFileTest, BrokenArchivesFailToOpenCleanly) {
    std::string good = tempPath("good.zip");
    ASSERT_TRUE(makeZip(good, {{"a.txt", pattern(3000)}, {"b.txt", "b"}}));
    std::string bytes = readAll(good);
    // A zip is found through the record at its very end, which has 22 bytes when the archive has
    // no comment, as here. Taking off 10 bytes cuts into that record; halving the file loses it
    // altogether.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"text", "this is not a zip archive at all"},
        {"random", pattern(4096)},
        {"cut in half", bytes.substr(0, bytes.size() / 2)},
        {"no end record", bytes.substr(0, bytes.size() - 10)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        std::string path = tempPath(std::string(name) + ".zip");
        writeAll(path, content);
        LogCapture cap;
        ZipFile zip;
        EXPECT_FALSE(zip.open(path));
        EXPECT_FALSE(zip.isOpen());
        // After a failed open the object acts as an empty archive: queries give zero or false, so
        // a caller that missed the failure gets no entries.
        EXPECT_EQ(zip.getEntryCount(), 0u);
        std::vector<unsigned char> out;
        EXPECT_FALSE(zip.readEntry("a.txt", out));
        EXPECT_FALSE(zip.goToFirstEntry());
    }
    ZipFile zip;
    EXPECT_FALSE(zip.open(tempPath("missing.zip")));
}

TEST_F(ZipFileTest, FileUtilsReadsThePackageFromAZip) {
    std::string path = tempPath("app.zip");
    ASSERT_TRUE(makeZip(path, {{"assets/root.txt", "root"},
                               {"assets/phone/", ""},
                               {"assets/phone/ui.png", "phone"},
                               {"other/outside.txt", "no"}}));
    // This object is shared, so the package and search paths set here stay in force from one check
    // to the next, and the order of the steps below matters.
    FileUtils* fu = FileUtils::sharedFileUtils();
    LogCapture cap;
    EXPECT_FALSE(fu->setPackageZip(tempPath("missing.zip")));
    // The failed attempt must not switch to zip mode.
    EXPECT_FALSE(fu->isPackageZip());
    ASSERT_TRUE(fu->setPackageZip(path));
    EXPECT_TRUE(fu->isPackageZip());
    fu->setPopupNotify(false);

    // Found below assets/ before this test has set any search path.
    EXPECT_EQ(fu->fullPathForFilename("root.txt"), "assets/root.txt");
    EXPECT_EQ(fu->getStringFromFile("root.txt"), "root");
    writeTempFile("sd/ui.png", "sd");
    // The list mixes folders in the zip with one on disk. The first one that has the file wins, so
    // ui.png comes from the zip although sd holds one too.
    fu->setSearchPaths({"assets/phone/", tempPath("sd"), "assets/"});
    EXPECT_EQ(fu->fullPathForFilename("ui.png"), "assets/phone/ui.png");
    EXPECT_EQ(fu->getStringFromFile("ui.png"), "phone");
    EXPECT_TRUE(fu->isFileExist("assets/phone/ui.png"));
    // The entry exists in the archive but is a directory, so it does not count as a file.
    EXPECT_FALSE(fu->isFileExist("assets/phone/"));
    EXPECT_FALSE(fu->isFileExist("outside.txt"));
    // A search path without assets/ in front reaches the same folder of the zip.
    fu->setSearchPaths({"phone/", tempPath("sd")});
    EXPECT_EQ(fu->getStringFromFile("ui.png"), "phone");
    // Same two places in reverse order: now the copy on disk wins, so the zip has no built-in
    // priority.
    fu->setSearchPaths({tempPath("sd"), "phone/"});
    EXPECT_EQ(fu->getStringFromFile("ui.png"), "sd");

    // Back to a folder package.
    writeTempFile("pkg/root.txt", "folder root");
    // Choosing a folder ends zip mode; no separate call is needed to drop the archive.
    fu->setPackageRoot(tempPath("pkg"));
    EXPECT_FALSE(fu->isPackageZip());
    // With a folder package the assets/ path leads to the package root itself: root.txt lies
    // directly in pkg, with no assets folder between.
    fu->setSearchPaths({"assets/"});
    EXPECT_EQ(fu->getStringFromFile("root.txt"), "folder root");
}
