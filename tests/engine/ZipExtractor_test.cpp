/*
 * Runs ZipExtractor on small archives built in a temporary folder and checks both the returned
 * result and what is left on disk. Most tests follow one path: build an archive, unpack it below
 * an output folder, then compare error, counts and files. Two kinds of failure are kept apart: a
 * refusal comes before the first file is written, while damaged data or a blocked path shows up
 * during writing and leaves earlier files in place. Later tests hold unpacking from memory to the
 * same outcome as unpacking from a file, and pin the order and paths of the reported steps.
 */
#include "engine/Log.h"
#include "engine/ZipExtractor.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using testsupport::makeZip;
using testsupport::ZipEntry;
namespace fs = std::filesystem;

namespace {

using testsupport::readAll;

class ZipExtractorTest : public EngineTest {
protected:
    // Each call writes the same a.zip, so a second archive replaces the first, and a test that
    // needs both must read the bytes in between. A failed build is only an EXPECT: the test is
    // marked as failed but goes on with the path.
    std::string zip(const std::vector<ZipEntry>& entries) {
        std::string p = tempPath("a.zip");
        fs::remove(p);
        EXPECT_TRUE(makeZip(p, entries));
        return p;
    }
    // The trailing slash matters, because the tests append entry names to this string directly.
    std::string out() const { return tempPath("out/"); }
};

} // namespace

TEST_F(ZipExtractorTest, WritesFilesAndDirectoriesMakingParents) {
    // Only dir/ has an entry of its own. The levels dir/sub, a, a/b and a/b/c exist just as parts
    // of file names, so the extractor has to make them itself.
    auto r = ZipExtractor::extract(
        zip({{"dir/", ""}, {"dir/sub/x.txt", "x"}, {"a/b/c/f.png", "png"}, {"top", "t"}}), out());
    ASSERT_TRUE(r.ok) << r.detail;
    // Directory entries count here but not in filesWritten, hence 4 against 3.
    EXPECT_EQ(r.entryCount, 4u);
    EXPECT_EQ(r.filesWritten, 3u);
    EXPECT_EQ(readAll(out() + "dir/sub/x.txt"), "x");
    EXPECT_EQ(readAll(out() + "a/b/c/f.png"), "png");
    EXPECT_EQ(readAll(out() + "top"), "t");
    EXPECT_TRUE(fs::is_directory(out() + "dir"));
    // A finished file must leave nothing under its name plus this suffix; the refusal cases below
    // reserve the suffix by turning away entries that end in it.
    EXPECT_FALSE(fs::exists(out() + "top.velmo-part"));
}

TEST_F(ZipExtractorTest, ExistingFileIsReplacedAndEmptyEntryGivesEmptyFile) {
    // Puts a longer file in the way first, so leftover old bytes would show if the target were
    // overwritten without being cut to the new length.
    writeTempFile("out/f", "old content");
    auto r = ZipExtractor::extract(zip({{"f", "new"}, {"empty", ""}}), out());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(readAll(out() + "f"), "new");
    EXPECT_TRUE(fs::exists(out() + "empty"));
    EXPECT_EQ(fs::file_size(out() + "empty"), 0u);
}

// One archive that must be turned away as a whole, given by the entries that make it unacceptable.
struct RefusedCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only, as GoogleTest demands.
    const char* label;
    std::vector<ZipEntry> entries;
    // The last entry's data is this many zero bytes, made when the test runs: every process builds
    // the parameters at start, whichever tests it runs.
    std::size_t zeros = 0;
};

class ZipExtractorRefusalTest : public ZipExtractorTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ZipExtractorRefusalTest, WholeArchiveRefusedBeforeAnythingIsWritten) {
    // A harmless entry goes in front of the bad ones. An extractor that checked names while
    // writing would already have put first.txt on disk when it met the bad entry.
    std::vector<ZipEntry> entries = {{"first.txt", "written first?"}};
    for (const auto& e : GetParam().entries)
        entries.push_back(e);
    if (GetParam().zeros) entries.back().data.assign(GetParam().zeros, '\0');
    auto r = ZipExtractor::extract(zip(entries), out());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ExtractError::Refused);
    EXPECT_FALSE(fs::exists(out() + "first.txt"));
    // The output folder sits directly below the temporary folder, so an entry ../evil that was
    // followed would land exactly here.
    EXPECT_FALSE(fs::exists(tempPath("evil")));
}

// The long name has 512 bytes, one more than the 511 accepted in the next test. The bomb is 4 *
// 1024 * 1024 = 4194304 zero bytes, which deflate packs into a few kilobytes.
INSTANTIATE_TEST_SUITE_P(Names, ZipExtractorRefusalTest,
                         ::testing::Values(RefusedCase{"absolute", {{"/tmp/evil", "x"}}},
                                           RefusedCase{"dotdot", {{"../evil", "x"}}},
                                           RefusedCase{"dotdotInside", {{"a/../../evil", "x"}}},
                                           RefusedCase{"backslash", {{"a\\..\\evil", "x"}}},
                                           RefusedCase{"drive", {{"C:evil", "x"}}},
                                           RefusedCase{"dot", {{"./evil", "x"}}},
                                           RefusedCase{"doubleSlash", {{"a//evil", "x"}}},
                                           RefusedCase{"symlink", {{"link", "/etc", true, true}}},
                                           RefusedCase{"longName", {{std::string(512, 'n'), "x"}}},
                                           RefusedCase{"reservedSuffix", {{"a.velmo-part", "x"}}},
                                           RefusedCase{"reservedSuffixDir", {{"d.velmo-part/", ""}}},
                                           RefusedCase{"bomb", {{"bomb", ""}}, 4 * 1024 * 1024}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZipExtractorTest, NameOf511BytesIsAccepted) {
    // The file system caps a single step at 255 bytes; steps that fit.
    std::string name = std::string(250, 'a') + "/" + std::string(250, 'b') + "/" + std::string(9, 'c');
    // 250 + 1 + 250 + 1 + 9 = 511, the two ones being the slashes. The assertion keeps the
    // boundary exact if the parts are ever changed.
    ASSERT_EQ(name.size(), 511u);
    auto r = ZipExtractor::extract(zip({{name, "ok"}}), out());
    EXPECT_TRUE(r.ok) << r.detail;
}

TEST_F(ZipExtractorTest, CapsOnEntriesAndBytes) {
    ExtractOptions o;
    // Three entries against a cap of two; their sizes are far too small to matter.
    o.limits.maxEntries = 2;
    auto r = ZipExtractor::extract(zip({{"a", "1"}, {"b", "2"}, {"c", "3"}}), out(), o);
    EXPECT_EQ(r.error, ExtractError::Refused);
    // Starts again from the defaults, so that the cap set before cannot be what causes the next
    // refusal.
    o = ExtractOptions();
    o.limits.maxEntryBytes = 10;
    // Eleven bytes, one over the cap of ten.
    r = ZipExtractor::extract(zip({{"a", std::string(11, 'x'), false}}), out(), o);
    EXPECT_EQ(r.error, ExtractError::Refused);
    o = ExtractOptions();
    o.limits.maxTotalBytes = 15;
    // Each entry has 8 bytes and would pass alone; only the sum, 16, goes over 15.
    r = ZipExtractor::extract(zip({{"a", std::string(8, 'x')}, {"b", std::string(8, 'x')}}), out(), o);
    EXPECT_EQ(r.error, ExtractError::Refused);
    // The entry a fits the total by itself, so its absence shows that the sum is checked before
    // writing starts.
    EXPECT_FALSE(fs::exists(out() + "a"));
}

TEST_F(ZipExtractorTest, CorruptEntryIsBadDataAndLeavesNoPartialFile) {
    std::string p = zip({{"good", "fine"}, {"bad", std::string(3000, 'q'), false}});
    // Flip a byte inside the stored data of the second entry.
    std::string bytes = readAll(p);
    // The search works because the entry is stored uncompressed, so its 3000 letters appear in the
    // archive as they are.
    auto at = bytes.find(std::string(3000, 'q'));
    ASSERT_NE(at, std::string::npos);
    // Changes one byte in the middle of the data. Headers and sizes stay valid, so the archive
    // opens and the damage is noticed only when the entry's content is read.
    bytes[at + 1500] = 'Z';
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    auto r = ZipExtractor::extract(p, out());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ExtractError::BadData);
    // Unlike a refusal, damage found during writing does not undo the entries already unpacked.
    EXPECT_EQ(readAll(out() + "good"), "fine");
    EXPECT_FALSE(fs::exists(out() + "bad"));
    EXPECT_FALSE(fs::exists(out() + "bad.velmo-part"));
}

TEST_F(ZipExtractorTest, NotAnArchiveCannotOpen) {
    // Begins with the letters PK, as a real zip signature does, so those two bytes alone must not
    // be enough for an archive to count as opened.
    writeTempFile("junk.zip", "PK this is not a zip");
    EXPECT_EQ(ZipExtractor::extract(tempPath("junk.zip"), out()).error, ExtractError::CannotOpen);
    EXPECT_EQ(ZipExtractor::extract(tempPath("missing.zip"), out()).error, ExtractError::CannotOpen);
}

TEST_F(ZipExtractorTest, ExistingSymlinkOnTheWayIsNeverFollowed) {
    fs::create_directories(out());
    fs::create_directories(tempPath("elsewhere"));
    // Here the link stands for a directory level and its target exists, so a plain open of out/d/f
    // would succeed and write into elsewhere.
    ASSERT_EQ(::symlink(tempPath("elsewhere").c_str(), (out() + "d").c_str()), 0);
    auto r = ZipExtractor::extract(zip({{"d/f", "x"}}), out());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ExtractError::CannotCreate);
    EXPECT_FALSE(fs::exists(tempPath("elsewhere/f")));
    // Now the link is the file name itself and its target does not exist. Opening it for creation
    // in the ordinary way would create elsewhere/t.
    ASSERT_EQ(::symlink(tempPath("elsewhere/t").c_str(), (out() + "t").c_str()), 0);
    r = ZipExtractor::extract(zip({{"t", "x"}}), out());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(fs::exists(tempPath("elsewhere/t")));
}

TEST_F(ZipExtractorTest, PrefixRulesSkipAndDrop) {
    ExtractOptions o;
    // The prefix both selects and is cut off: assets/a/b.txt is unpacked as a/b.txt.
    o.onlyUnder = "assets/";
    std::vector<std::pair<uint64_t, uint64_t>> steps;
    std::vector<std::string> written;
    // Called for skipped entries as well, with a zero-based index and the archive's full count, so
    // progress still runs from 0 to 3 of 4.
    o.onEntry = [&](uint64_t i, uint64_t n) { steps.push_back({i, n}); };
    o.onFileWritten = [&](const std::string& p) { written.push_back(p); };
    auto r = ZipExtractor::extract(
        zip({{"AndroidManifest.xml", "m"}, {"assets/", ""}, {"assets/a/b.txt", "b"}, {"lib/x.so", "so"}}),
        out(), o);
    ASSERT_TRUE(r.ok) << r.detail;
    EXPECT_EQ(r.filesWritten, 1u);
    EXPECT_EQ(readAll(out() + "a/b.txt"), "b");
    EXPECT_FALSE(fs::exists(out() + "AndroidManifest.xml"));
    EXPECT_FALSE(fs::exists(out() + "lib"));
    EXPECT_EQ(steps, (std::vector<std::pair<uint64_t, uint64_t>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(written, (std::vector<std::string>{out() + "a/b.txt"}));

    ExtractOptions d;
    // Unlike onlyUnder this filters nothing: Resources/x/y.txt loses its prefix, while z.txt,
    // which lacks it, is unpacked under its own name.
    d.dropLeading = "Resources/";
    // The destination is given without a trailing slash here, and the files must still land inside
    // d.
    r = ZipExtractor::extract(zip({{"Resources/x/y.txt", "y"}, {"z.txt", "z"}}), tempPath("d"), d);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(readAll(tempPath("d/x/y.txt")), "y");
    EXPECT_EQ(readAll(tempPath("d/z.txt")), "z");
}

TEST_F(ZipExtractorTest, OutsidePrefixEntriesAreNotCheckedForNamesButInsideOnesAre) {
    ExtractOptions o;
    o.onlyUnder = "assets/";
    // The name starts with assets/ and so passes the filter, then climbs out with its two parent
    // steps. Matching the prefix must not spare it the name check.
    auto r = ZipExtractor::extract(zip({{"assets/../../evil", "x"}}), out(), o);
    EXPECT_EQ(r.error, ExtractError::Refused);
}

namespace {
// Every regular file under dir, by its path below dir, with its content.
std::map<std::string, std::string> treeOf(const std::string& dir) {
    // Keyed by relative path and sorted, so two trees compare equal whatever order the file system
    // lists them in.
    std::map<std::string, std::string> files;
    std::error_code ec;
    // A folder that was never made gives an empty map, so two unpackings that both stopped before
    // writing compare as equal.
    if (!fs::exists(dir, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), dir).string();
        // Directories are recorded with a marker as their content, so a missing or extra empty
        // directory also makes the trees differ.
        files[rel] = it->is_directory() ? std::string("<dir>") : readAll(it->path().string());
    }
    return files;
}
} // namespace

// An archive held in memory unpacks exactly as the same bytes in a file do: the same outcome, counts
// and files, for good archives, refused ones, corrupt ones and every cut of one.
TEST_F(ZipExtractorTest, AnArchiveInMemoryUnpacksAsTheSameFileDoes) {
    std::vector<std::pair<std::string, std::string>> archives;
    auto add = [&](const char* label, const std::vector<ZipEntry>& entries) {
        // Reads the bytes at once, since the next call of zip() overwrites the file.
        archives.emplace_back(label, readAll(zip(entries)));
    };
    add("files and directories", {{"dir/", ""}, {"dir/sub/x.txt", "x"}, {"top", std::string(5000, 't')}});
    add("stored entry", {{"raw", std::string(300, 'r'), false}, {"z", "zz"}});
    add("refused name", {{"ok", "1"}, {"../up", "2"}});
    add("empty archive", {});
    std::string corrupt = readAll(zip({{"good", "fine"}, {"bad", std::string(3000, 'q'), false}}));
    corrupt[corrupt.find(std::string(3000, 'q')) + 1500] = 'Z';
    archives.emplace_back("corrupt entry", corrupt);
    archives.emplace_back("not an archive", "PK this is not a zip");
    archives.emplace_back("no bytes", "");
    // A copy, not a reference: the loop below appends to archives, and a reallocation would leave
    // a reference dangling.
    const std::string whole = archives[0].second;
    // Cuts at 0, 37, 74 and so on, so the end falls at many different places in headers, data and
    // directory.
    for (std::size_t cut = 0; cut < whole.size(); cut += 37)
        archives.emplace_back("cut at " + std::to_string(cut), whole.substr(0, cut));

    ExtractOptions o;
    o.limits.maxEntries = 16;
    for (const auto& [label, bytes] : archives) {
        SCOPED_TRACE(label);
        engine::LogCapture quiet;
        const std::string file = tempPath("m.zip");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        // Both folders are cleared for each archive; otherwise files from an earlier one would
        // appear in the comparison.
        fs::remove_all(tempPath("from-file"));
        fs::remove_all(tempPath("from-memory"));
        const ExtractResult a = ZipExtractor::extract(file, tempPath("from-file/"), o);
        const ExtractResult b = ZipExtractor::extractBytes(
            std::vector<unsigned char>(bytes.begin(), bytes.end()), "m.zip", tempPath("from-memory/"), o);
        // The detail text is not compared, because it can hold a destination path and the two
        // destinations differ.
        EXPECT_EQ(a.ok, b.ok);
        EXPECT_EQ(a.error, b.error);
        EXPECT_EQ(a.entryCount, b.entryCount);
        EXPECT_EQ(a.filesWritten, b.filesWritten);
        EXPECT_EQ(a.directoriesMade, b.directoriesMade);
        EXPECT_EQ(treeOf(tempPath("from-file")), treeOf(tempPath("from-memory")));
    }
    // The good ones did unpack: the comparison is not between two failures.
    const ExtractResult r = ZipExtractor::extractBytes(std::vector<unsigned char>(whole.begin(), whole.end()),
                                                       "m.zip", tempPath("check/"), o);
    ASSERT_TRUE(r.ok) << r.detail;
    EXPECT_EQ(readAll(tempPath("check/top")), std::string(5000, 't'));
}

// A failed unpack says which step it stopped at and what it was working on, so that a caller can name
// the failure in its own words.
TEST_F(ZipExtractorTest, AFailureNamesItsStepAndItsPath) {
    struct Case {
        const char* label;
        // A function rather than a ready path: all cases share a.zip and the output folder, so
        // each must be set up just before it runs, not when the list is built.
        std::function<std::string()> arrange; // the archive, after setting the destination up
        ExtractStep step;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"no archive", [&] { return tempPath("missing.zip"); }, ExtractStep::OpenArchive,
         tempPath("missing.zip")},
        {"refused name",
         [&] {
             return zip({{"../x", "x"}});
         },
         ExtractStep::CheckEntry, "../x"},
        {"a file where a level goes",
         [&] {
             // The plain file takes the name that the entry a/b.txt needs for a directory.
             writeTempFile("out/a", "a file");
             return zip({{"a/b.txt", "b"}});
         },
         ExtractStep::MakeParent, out() + "a"},
        {"a file where a directory entry goes",
         [&] {
             writeTempFile("out/d", "a file");
             return zip({{"d/", ""}});
         },
         ExtractStep::MakeDirectory, out() + "d"},
        {"a directory where the file goes",
         [&] {
             fs::create_directories(out() + "f");
             return zip({{"f", "x"}});
         },
         ExtractStep::OpenTarget, out() + "f"},
        {"corrupt data",
         [&] {
             std::string p = zip({{"bad", std::string(3000, 'q'), false}});
             std::string bytes = readAll(p);
             bytes[bytes.find(std::string(3000, 'q')) + 1500] = 'Z';
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
             // Although this case fails while data is being read, the expected detail is the final
             // file path without the part suffix.
             return p;
         },
         ExtractStep::ReadEntry, out() + "bad"},
    };
    for (const Case& c : cases) {
        // Must come before arrange(), which may place blocking files in the output folder that the
        // unpacking then has to meet.
        fs::remove_all(out());
        engine::LogCapture quiet;
        const std::string archive = c.arrange();
        const ExtractResult r = ZipExtractor::extract(archive, out());
        EXPECT_FALSE(r.ok) << c.label;
        EXPECT_EQ(r.step, c.step) << c.label;
        EXPECT_EQ(r.detail, c.detail) << c.label;
        // Only for this step does the test expect a negative code as well.
        if (c.step == ExtractStep::ReadEntry) {
            EXPECT_LT(r.code, 0) << c.label;
        }
    }
}

// The steps an unpack comes to, with their paths, in order: a directory entry, then a file two levels
// down whose first level already exists.
TEST_F(ZipExtractorTest, TheWritingPassAnnouncesEachStepOfAnEntry) {
    std::vector<std::pair<ExtractStep, std::string>> steps;
    ExtractOptions o;
    // Records the calls as they come, so the comparison below checks order and repetition, not
    // just presence.
    o.onStep = [&](ExtractStep step, const std::string& path) { steps.emplace_back(step, path); };
    auto r = ZipExtractor::extract(zip({{"dir/", ""}, {"dir/sub/x.txt", "x"}}), out(), o);
    ASSERT_TRUE(r.ok) << r.detail;
    // The info step keeps the slash of dir/, while the step that makes it drops it. For the file,
    // every level is announced from the top, so dir comes again although it was just made.
    const std::vector<std::pair<ExtractStep, std::string>> expected = {
        {ExtractStep::ReadEntryInfo, out() + "dir/"},
        {ExtractStep::MakeDirectory, out() + "dir"},
        {ExtractStep::ReadEntryInfo, out() + "dir/sub/x.txt"},
        {ExtractStep::MakeParent, out() + "dir"},
        {ExtractStep::MakeParent, out() + "dir/sub"},
        {ExtractStep::OpenTarget, out() + "dir/sub/x.txt"}};
    EXPECT_EQ(steps, expected);
    // On success the result's step is cleared and does not keep the last one announced.
    EXPECT_EQ(r.step, ExtractStep::None);
}
