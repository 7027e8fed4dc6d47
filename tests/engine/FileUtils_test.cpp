/*
 * Exercises file lookup, reading, atomic writing and file stamps, mostly on real files in the
 * test's own temporary folder. The fixture points the shared FileUtils at a package folder there;
 * a test then plants files, sets the search paths and compares answers before and after a change.
 * A lookup tries the search paths in order, through the resolver hook when one is set, and a hit
 * is cached, so the order of steps matters: resolve, change the disk, resolve again. The writing
 * tests look at the whole folder, since a leftover temporary file is as wrong as bad content.
 */
#include "engine/AtomicWriteChecks.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/EngineTest.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {
class FileUtilsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fu = FileUtils::sharedFileUtils();
        // The folder need not exist yet; tests that use the package write files below "pkg/".
        fu->setPackageRoot(tempPath("pkg"));
    }

    // Search paths are given without a slash at the end and come back with one, so expected values
    // are built with it.
    std::string dir(const std::string& name) const { return tempPath(name + "/"); }

    FileUtils* fu = nullptr;
};
} // namespace

TEST_F(FileUtilsTest, SearchPathsKeepTheirOrderAndTheFirstMatchWins) {
    writeTempFile("a/both.txt", "from a");
    writeTempFile("b/both.txt", "from b");
    writeTempFile("b/only-b.txt", "b");
    fu->setSearchPaths({tempPath("a"), tempPath("b")});
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{dir("a"), dir("b")}));
    EXPECT_EQ(fu->fullPathForFilename("both.txt"), dir("a") + "both.txt");
    // Not found in a, so the search goes on to b.
    EXPECT_EQ(fu->fullPathForFilename("only-b.txt"), dir("b") + "only-b.txt");
    EXPECT_EQ(fu->getStringFromFile("both.txt"), "from a");

    // Prepending puts the new directory first; the cache is dropped so the order applies at once.
    fu->addSearchPath(tempPath("b"), true);
    EXPECT_EQ(fu->getSearchPaths().front(), dir("b"));
    EXPECT_EQ(fu->getStringFromFile("both.txt"), "from b");
    // Without the second argument the directory goes to the end of the list. It does not exist,
    // and is taken all the same.
    fu->addSearchPath(tempPath("c"));
    EXPECT_EQ(fu->getSearchPaths().back(), dir("c"));
}

TEST_F(FileUtilsTest, AnswersAreCachedUntilPurgedUnlessTheNameIsExempt) {
    writeTempFile("low/kept.txt", "low");
    writeTempFile("low/exempt.txt", "low");
    // "high" does not exist yet. It still holds its place in front, which is what lets a file that
    // lands there later win.
    fu->setSearchPaths({tempPath("high"), tempPath("low")});
    EXPECT_EQ(fu->fullPathForFilename("kept.txt"), dir("low") + "kept.txt");
    EXPECT_EQ(fu->fullPathForFilename("exempt.txt"), dir("low") + "exempt.txt");

    // A copy appears in the earlier directory after the names were resolved (an update lands).
    writeTempFile("high/kept.txt", "high");
    writeTempFile("high/exempt.txt", "high");
    // The remembered answer stands although the better copy is now on disk, and a read by name
    // follows the same remembered path.
    EXPECT_EQ(fu->fullPathForFilename("kept.txt"), dir("low") + "kept.txt");
    EXPECT_EQ(fu->getStringFromFile("kept.txt"), "low");
    // This name was resolved above, before it was exempt, so the exemption must also pass over an
    // answer that is already cached.
    fu->addNotoCachePath("exempt.txt");
    EXPECT_EQ(fu->fullPathForFilename("exempt.txt"), dir("high") + "exempt.txt");

    fu->purgeCachedEntries();
    EXPECT_EQ(fu->fullPathForFilename("kept.txt"), dir("high") + "kept.txt");
    EXPECT_EQ(fu->getStringFromFile("kept.txt"), "high");

    // An exempt name follows the files both ways: gone from the earlier directory, the later one answers.
    std::filesystem::remove(tempPath("high/exempt.txt"));
    EXPECT_EQ(fu->fullPathForFilename("exempt.txt"), dir("low") + "exempt.txt");
}

TEST_F(FileUtilsTest, AMissIsNotCached) {
    fu->setSearchPaths({tempPath("a")});
    fu->setPopupNotify(false);
    // A miss answers with the name as it was given, not with an empty string, so the result alone
    // does not say that a file was found.
    EXPECT_EQ(fu->fullPathForFilename("later.txt"), "later.txt");
    writeTempFile("a/later.txt", "x");
    // If the miss had been remembered, the plain name would come back again.
    EXPECT_EQ(fu->fullPathForFilename("later.txt"), dir("a") + "later.txt");
}

TEST_F(FileUtilsTest, PurgeCacheDirDropsOnlyEntriesUnderThatDirectory) {
    writeTempFile("sd/pkg/Resources/a.png", "res");
    writeTempFile("sd/pkg/other/b.png", "other");
    fu->setSearchPaths({tempPath("top"), tempPath("sd/pkg/Resources"), tempPath("sd/pkg/other")});
    EXPECT_EQ(fu->fullPathForFilename("a.png"), dir("sd/pkg/Resources") + "a.png");
    EXPECT_EQ(fu->fullPathForFilename("b.png"), dir("sd/pkg/other") + "b.png");
    // Both names now have a copy in the first search path, so the next lookups tell the entries
    // apart: a dropped one answers from top, a kept one from its old place.
    writeTempFile("top/a.png", "top");
    writeTempFile("top/b.png", "top");

    // A relative directory matches inside the cached path, here in the middle of
    // sd/pkg/Resources/a.png.
    fu->purgeCacheDir("Resources");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), dir("top") + "a.png");
    EXPECT_EQ(fu->fullPathForFilename("b.png"), dir("sd/pkg/other") + "b.png");

    // An absolute directory matches entries that begin with it.
    fu->purgeCacheDir(tempPath("sd/pkg/other"));
    EXPECT_EQ(fu->fullPathForFilename("b.png"), dir("top") + "b.png");
}

TEST_F(FileUtilsTest, AbsolutePathsStandAsGiven) {
    // The length is given because the first byte is zero; built from the bare literal the string
    // would be empty.
    std::string file = writeTempFile("abs/file.bin", std::string("\0\1\2", 3));
    fu->setSearchPaths({tempPath("elsewhere")});
    EXPECT_EQ(fu->fullPathForFilename(file), file);
    // An absolute path comes back unchanged even when nothing is there; isFileExist is the call
    // that tells.
    EXPECT_EQ(fu->fullPathForFilename("/no/such/file"), "/no/such/file");
    EXPECT_TRUE(fu->isFileExist(file));
    EXPECT_FALSE(fu->isFileExist("/no/such/file"));
    std::vector<unsigned char> data;
    ASSERT_TRUE(fu->getFileData(file, data));
    EXPECT_EQ(data, (std::vector<unsigned char>{0, 1, 2}));
}

TEST_F(FileUtilsTest, ReadsOfMissingFilesAndFoldersFailWithNothing) {
    writeTempFile("a/folder/inside.txt", "x");
    fu->setSearchPaths({tempPath("a")});
    fu->setPopupNotify(false);
    // Starts with bytes in it, so the empty vector afterwards shows that a failed read clears what
    // it was given.
    std::vector<unsigned char> data{1, 2, 3};
    EXPECT_FALSE(fu->getFileData("missing.txt", data));
    EXPECT_TRUE(data.empty());
    data = {1};
    // A folder can be opened on some systems, but it counts neither as readable here nor as an
    // existing file below.
    EXPECT_FALSE(fu->getFileData(tempPath("a/folder"), data));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(fu->isFileExist("folder"));
    EXPECT_FALSE(fu->isFileExist(""));
    // A missing file and an empty one look alike through this call; getFileData tells them apart
    // by its result.
    EXPECT_EQ(fu->getStringFromFile("missing.txt"), "");
    // An empty file is a file.
    writeTempFile("a/empty.txt", "");
    EXPECT_TRUE(fu->getFileData("empty.txt", data));
    EXPECT_TRUE(data.empty());
}

// One vector read into again and again holds exactly the last file each time, whatever it held before;
// a file longer than its size says (a kernel file says 0) is read whole.
TEST_F(FileUtilsTest, AVectorReadIntoAgainHoldsExactlyTheLastFile) {
    // 71683 bytes, not a multiple of 1024, so a read that works in blocks has to get the last
    // partial one right.
    const std::string longer(70 * 1024 + 3, 'L');
    // 5 + 1 + 5 = 11 bytes with a zero in the middle; without the length the string would end at
    // "short".
    const std::string shorter("short\0bytes", 11);
    writeTempFile("r/long.bin", longer);
    writeTempFile("r/short.bin", shorter);
    writeTempFile("r/empty.bin", "");
    fu->setSearchPaths({tempPath("r")});
    std::vector<unsigned char> data;
    // The order makes the vector shrink, grow, become empty and fill again, so leftovers of a
    // longer file and a size kept from a shorter one would both show.
    for (const char* name : {"long.bin", "short.bin", "long.bin", "empty.bin", "short.bin"}) {
        SCOPED_TRACE(name);
        // The "" branch makes the whole expression a temporary string, which the const reference
        // keeps alive until the end of the round.
        const std::string& expected = std::string(name) == "long.bin"    ? longer
                                      : std::string(name) == "short.bin" ? shorter
                                                                         : "";
        ASSERT_TRUE(fu->getFileData(name, data));
        EXPECT_EQ(std::string(data.begin(), data.end()), expected);
    }
    EXPECT_FALSE(fu->getFileData(tempPath("r/none.bin"), data));
    EXPECT_TRUE(data.empty());

    // Read through a plain stream first, to have the expected bytes from a source other than the
    // code under test.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string kernelText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kernelText.empty()) GTEST_SKIP() << "no /proc here";
    // Five old bytes that must be gone after the read, also when the file's size is given as 0.
    data.assign(5, 'x');
    ASSERT_TRUE(fu->getFileData("/proc/self/cmdline", data));
    EXPECT_EQ(std::string(data.begin(), data.end()), kernelText);
}

TEST_F(FileUtilsTest, AMissIsLoggedOnlyWhilePopupNotifyIsOn) {
    fu->setSearchPaths({tempPath("a")});
    // The notice is on unless a test turns it off, which is why tests that provoke misses switch
    // it off first.
    EXPECT_TRUE(fu->isPopupNotify());
    {
        // The inner scope ends this capture before the second one starts, so the count of 0 below
        // is not disturbed by the line logged here.
        LogCapture cap;
        EXPECT_EQ(fu->fullPathForFilename("nowhere.png"), "nowhere.png");
        EXPECT_TRUE(cap.contains("nowhere.png"));
    }
    fu->setPopupNotify(false);
    EXPECT_FALSE(fu->isPopupNotify());
    LogCapture cap;
    EXPECT_EQ(fu->fullPathForFilename("nowhere.png"), "nowhere.png");
    // Asking whether a file exists leaves no line either, besides the failed lookup above.
    EXPECT_FALSE(fu->isFileExist("nowhere.png"));
    EXPECT_EQ(cap.count("nowhere.png"), 0);
}

TEST_F(FileUtilsTest, TheResolverHookAnswersPerDirectory) {
    writeTempFile("a/pic_RGB.kpg", "rgb");
    writeTempFile("b/plain.txt", "plain");
    fu->setSearchPaths({tempPath("a"), tempPath("b")});
    std::vector<std::pair<std::string, std::string>> asked;
    // The hook refers to asked, a local of this test, so it has to be cleared before the test
    // returns.
    fu->setDirectoryResolver([&](const std::string& d, const std::string& name) -> std::string {
        asked.emplace_back(d, name);
        // Claims pic.png for a directory that holds only pic_RGB.kpg, so the answer is a path at
        // which no file lies. The inner question uses an absolute path and does not come back
        // through the hook: asked holds one entry afterwards, not two.
        if (name == "pic.png" && fu->isFileExist(d + "pic_RGB.kpg")) return d + "pic.png";
        return fu->defaultDirectoryResolve(d, name);
    });
    EXPECT_EQ(fu->fullPathForFilename("pic.png"), dir("a") + "pic.png");
    // The first directory answered, so b was not asked.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(dir("a"), std::string("pic.png")));

    asked.clear();
    EXPECT_EQ(fu->fullPathForFilename("plain.txt"), dir("b") + "plain.txt");
    // One question for a, which has no such file, and one for b, which has.
    EXPECT_EQ(asked.size(), 2u);
    // The hook's answer is cached like any other.
    asked.clear();
    EXPECT_EQ(fu->fullPathForFilename("pic.png"), dir("a") + "pic.png");
    // No question reached the hook, so the answer came from the cache.
    EXPECT_TRUE(asked.empty());

    // Clearing the hook restores plain existence (and drops answers the hook gave).
    fu->setDirectoryResolver(nullptr);
    fu->setPopupNotify(false);
    // Only the hook could vouch for this name. Without it the lookup misses and gives the name
    // back; had the cached answer survived, the path in a would still come.
    EXPECT_EQ(fu->fullPathForFilename("pic.png"), "pic.png");
}

TEST_F(FileUtilsTest, TheExtendedReaderGetsTheFullPathAndSetsThePixelOutputs) {
    writeTempFile("a/pic.png", "png bytes");
    fu->setSearchPaths({tempPath("a")});
    int w = 0, h = 0;
    bool raw = false;
    std::vector<unsigned char> out;
    // Without a reader: the plain read, the outputs untouched.
    ASSERT_TRUE(fu->getFileDataEx("pic.png", out, w, h, raw));
    // A reader that is not set must not make the call fail: the file's own bytes come back and w,
    // h and raw keep their starting values.
    EXPECT_EQ(std::string(out.begin(), out.end()), "png bytes");
    EXPECT_EQ(w, 0);
    EXPECT_FALSE(raw);

    std::string seen;
    fu->setExtendedReader([&](const std::string& path, std::vector<unsigned char>& bytes, int& width,
                              int& height, bool& isRaw) {
        seen = path;
        // 2 wide, 3 high and 4 bytes for each pixel: 24 bytes, unlike the 9 bytes of the file, so
        // the size shows which way the data came.
        bytes.assign(2 * 3 * 4, 0xff);
        width = 2;
        height = 3;
        isRaw = true;
        return true;
    });
    ASSERT_TRUE(fu->getFileDataEx("pic.png", out, w, h, raw));
    // The hook is handed the resolved path, not the short name the caller used.
    EXPECT_EQ(seen, dir("a") + "pic.png");
    EXPECT_EQ(out.size(), 24u);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 3);
    EXPECT_TRUE(raw);
    // Plain reads are not affected by the picture hook.
    ASSERT_TRUE(fu->getFileData("pic.png", out));
    // "png bytes" is 9 characters: the file itself, not the reader's 24 bytes.
    EXPECT_EQ(out.size(), 9u);
}

TEST_F(FileUtilsTest, TheContentFilterDefaultsToIdentity) {
    std::vector<unsigned char> bytes{'E', 'N', 'C', 'x'};
    EXPECT_EQ(fu->applyContentFilter("/any/config/t.plist", bytes), bytes);
    fu->setContentFilter([](const std::string& path, std::vector<unsigned char> b) {
        // Takes the first three bytes off, only below a config folder and only when there are
        // three to take, so erasing never runs past the end. Of E, N, C, x the x remains.
        if (path.find("/config/") != std::string::npos && b.size() >= 3) b.erase(b.begin(), b.begin() + 3);
        return b;
    });
    EXPECT_EQ(fu->applyContentFilter("/any/config/t.plist", bytes), (std::vector<unsigned char>{'x'}));
    // The filter worked on a copy, so bytes still has all four entries for this second call.
    EXPECT_EQ(fu->applyContentFilter("/any/other/t.plist", bytes), bytes);
}

TEST_F(FileUtilsTest, WritableAndStoragePathsEndWithASlash) {
    EXPECT_EQ(fu->getWritablePath().back(), '/');
    fu->setWritablePath(tempPath("w"));
    EXPECT_EQ(fu->getWritablePath(), dir("w"));
    // The store path follows the writable path until the host gives its own.
    EXPECT_EQ(fu->getStorePath(), dir("w"));
    fu->setStorePath("/sdcard");
    fu->setResPkgName("com.example.game");
    EXPECT_EQ(fu->getStorePath(), "/sdcard/");
    // Made of the store path, the package name and a slash, so both setters above have to come
    // first.
    EXPECT_EQ(fu->getSDcardPkgNameDir(), "/sdcard/com.example.game/");
}

TEST_F(FileUtilsTest, RelativeSearchDirectoriesLieInThePackageFolder) {
    writeTempFile("pkg/phone/ui.png", "phone");
    writeTempFile("pkg/root.txt", "root");
    writeTempFile("sd/Resources/ui.png", "sd");
    // The default list is the package itself.
    EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>{"assets/"});
    // "assets/" stands for the package root itself: the file lies in pkg/root.txt, with no assets
    // folder in between.
    EXPECT_EQ(fu->getStringFromFile("root.txt"), "root");
    EXPECT_EQ(fu->fullPathForFilename("root.txt"), dir("pkg") + "root.txt");

    // Package folders and disk folders share one list and one order. Here the package's phone
    // folder comes first and wins over sd; in the next list it comes second and loses.
    fu->setSearchPaths({"assets/phone/", tempPath("sd/Resources"), "phone"});
    EXPECT_EQ(fu->getStringFromFile("ui.png"), "phone");
    fu->setSearchPaths({tempPath("sd/Resources"), "phone"});
    EXPECT_EQ(fu->getStringFromFile("ui.png"), "sd");
    // "phone" and "assets/phone/" name the same package folder; the prefix may be left out in a
    // search path.
    fu->setSearchPaths({"phone"});
    EXPECT_EQ(fu->getStringFromFile("ui.png"), "phone");
    // A package path names its entry directly.
    EXPECT_EQ(fu->fullPathForFilename("assets/root.txt"), dir("pkg") + "root.txt");
    // The full package path works although the search list holds only "phone" by now.
    EXPECT_TRUE(fu->isFileExist("assets/phone/ui.png"));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    std::string path = writeTempFile("out/data.txt", "old");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "new content"));
    EXPECT_EQ(fu->getStringFromFile(path), "new content");
    // Counting every entry catches a leftover whatever its name. The count is 1 when the temporary
    // file has become data.txt.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(tempPath("out"))) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
    LogCapture cap;
    // The missing folder is not created; the write answers false and the log names the file.
    EXPECT_FALSE(FileUtils::writeFileAtomically(tempPath("no/such/dir/x.txt"), "x"));
    EXPECT_TRUE(cap.contains("x.txt"));
}

TEST_F(FileUtilsTest, AtomicWritesSweepTheirFolderOnceAndAFailedWriteKeepsTheOldFile) {
    // The helper gets the target, a write that succeeds and a 64 KiB write that is meant to fail.
    // The check after it finds "new" still in place, so the large write replaced nothing.
    testsupport::expectAtomicWrites(
        {tempPath("text/data.txt"),
         [this] { return FileUtils::writeFileAtomically(tempPath("text/data.txt"), "new"); },
         [this] {
             return FileUtils::writeFileAtomically(tempPath("text/data.txt"), std::string(64 * 1024, 'x'));
         }});
    EXPECT_EQ(fu->getStringFromFile(tempPath("text/data.txt")), "new");
    // Streamed the same way.
    testsupport::expectAtomicWrites(
        {tempPath("stream/data.bin"),
         [this] {
             // The filler reports its own success; only when it returns true may the new content
             // take the old file's place.
             return FileUtils::writeFileAtomically(tempPath("stream/data.bin"), [](std::FILE* out) {
                 return std::fputs("streamed", out) >= 0;
             });
         },
         [this] {
             return FileUtils::writeFileAtomically(tempPath("stream/data.bin"), [](std::FILE* out) {
                 // 16 blocks of 4096 bytes make the same 64 KiB as in the text case.
                 const std::string block(4096, 'y');
                 for (int i = 0; i < 16; ++i)
                     std::fwrite(block.data(), 1, block.size(), out);
                 return true; // the flush finds what did not fit
             });
         }});
    // Later crashes are the next start's to sweep: a write never removes what another write of this
    // process has under way.
    writeTempFile("text/late.txt.tmp-b2C3d4", "under way");
    // The writes above have already swept this folder, and that happens once for a folder, so the
    // file planted since then stays.
    ASSERT_TRUE(FileUtils::writeFileAtomically(tempPath("text/data.txt"), "again"));
    EXPECT_TRUE(std::filesystem::exists(tempPath("text/late.txt.tmp-b2C3d4")));
}

// The start's sweep: every folder below the one given, once, the unpacker's part files as well; nothing
// that is not a crashed write's, nothing behind a link, nothing in a folder this process writes into.
TEST_F(FileUtilsTest, TheStartsSweepReachesEveryFolderBelowOnce) {
    namespace fs = std::filesystem;
    // Two kinds of leftover: ".tmp-" followed by exactly six letters or digits, and names that end
    // in ".velmo-part". They lie at different depths, the last one several folders down.
    const std::vector<std::string> stale = {
        "start/settings.xml.tmp-a1B2c3",
        "start/host/first-start-done.tmp-Zz9yX8",
        "start/storage/velmo/ResPath.map.tmp-000000",
        "start/storage/velmo/Resources/ui/a.png.velmo-part",
        "start/storage/velmo/Resources/ui/deep/er/b.plist.tmp-QwErTy",
    };
    // Near misses that must stay: "short" has five characters, "a1B2c!" has one that is neither
    // letter nor digit, and ".velmo-part" is not at the end of the last name under start. The file
    // in outside has a matching name but can be reached only through a link.
    const std::vector<std::string> kept = {
        "start/settings.xml",
        "start/host/first-start-done",
        "start/storage/velmo/Resources/ui/a.png",
        "start/storage/velmo/Resources/ui/a.png.tmp-short",
        "start/storage/velmo/Resources/ui/a.png.tmp-a1B2c!",
        "start/storage/velmo/Resources/ui/a.png.velmo-part.txt",
        "outside/c.png.tmp-a1B2c3",
    };
    for (const std::string& name : stale)
        writeTempFile(name, "cut short");
    for (const std::string& name : kept)
        writeTempFile(name, "kept");
    // "folder" has six letters, so the name fits the pattern; it stays because it is a directory.
    fs::create_directories(tempPath("start/storage/velmo/Resources/dir.tmp-folder"));
    fs::create_symlink(tempPath("outside"), tempPath("start/storage/link"));
    // A folder this process wrote into first keeps what lies there now (a write may be under way).
    fs::create_directories(tempPath("written"));
    // This write has to come before the temporary file is planted: it is what marks the folder as
    // one this process writes into.
    ASSERT_TRUE(FileUtils::writeFileAtomically(tempPath("written/d.txt"), "x"));
    fs::create_symlink(tempPath("written"), tempPath("start/written-link"));
    writeTempFile("written/e.txt.tmp-b2C3d4", "under way");
    LogCapture cap;
    // The result is the number of files removed, here the five in stale.
    EXPECT_EQ(FileUtils::sweepUnfinishedWrites(tempPath("start")), static_cast<int>(stale.size()));
    // Nothing is taken even when the folder is named directly and not through the link.
    EXPECT_EQ(FileUtils::sweepUnfinishedWrites(tempPath("written")), 0);
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(tempPath(name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(tempPath(name))) << name;
    EXPECT_TRUE(fs::exists(tempPath("written/e.txt.tmp-b2C3d4")));
    EXPECT_TRUE(fs::is_directory(tempPath("start/storage/velmo/Resources/dir.tmp-folder")));
    EXPECT_TRUE(cap.contains("removed 5 unfinished writes"));
    // Once: what is planted after the start is a write of this run's own.
    writeTempFile("start/host/again.tmp-a1B2c3", "this run's");
    // The file just planted fits the pattern, so 0 means the folder was passed over and not that
    // nothing matched.
    EXPECT_EQ(FileUtils::sweepUnfinishedWrites(tempPath("start")), 0);
    // A folder reached from the sweep of its parent counts as swept as well, also when named with
    // a slash at the end.
    EXPECT_EQ(FileUtils::sweepUnfinishedWrites(tempPath("start/host/")), 0);
    EXPECT_TRUE(fs::exists(tempPath("start/host/again.tmp-a1B2c3")));
    // A folder that does not exist gives 0, not an error.
    EXPECT_EQ(FileUtils::sweepUnfinishedWrites(tempPath("no/such/folder")), 0);
}

TEST_F(FileUtilsTest, AFillerThatGivesUpLeavesTheOldFileAndTheModeIsTheOneAskedFor) {
    const std::string path = writeTempFile("f/kept.txt", "old");
    LogCapture cap;
    EXPECT_FALSE(FileUtils::writeFileAtomically(path, [](std::FILE* out) {
        // Some output is already written when the filler gives up, so a writer working on the
        // target itself would leave "half" there.
        std::fputs("half", out);
        return false;
    }));
    EXPECT_EQ(fu->getStringFromFile(path), "old");
    EXPECT_TRUE(cap.contains("cannot write " + path));
    // The half-filled temporary file must be gone too, not just kept away from the target.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(tempPath("f"))) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
    struct Case {
        int mode;
        std::filesystem::perms perms;
    };
    using std::filesystem::perms;
    // The permissions are compared whole, so no extra bit may be set. The second case replaces a
    // file that has 0644 and still gets 0600: the mode comes from the argument, not from the file
    // being replaced.
    for (const Case& c :
         {Case{0644, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read},
          Case{0600, perms::owner_read | perms::owner_write}}) {
        ASSERT_TRUE(FileUtils::writeFileAtomically(path, "x", c.mode));
        EXPECT_EQ(std::filesystem::status(path).permissions(), c.perms) << std::oct << c.mode;
    }
}

// Writes of many files into one folder from several threads at once: the folder's sweep never takes a
// temporary file that another write has under way.
TEST_F(FileUtilsTest, ThreadsWritingManyFilesIntoOneFolderAllLand) {
    std::filesystem::create_directories(tempPath("many"));
    // The threads only count failures, and the expectation is checked after the join, in the
    // test's own thread.
    std::atomic<int> failed{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < 6; ++t) {
        // t is copied because the loop changes it while the threads run; failed is shared and
        // therefore atomic.
        writers.emplace_back([this, t, &failed] {
            for (int i = 0; i < 10; ++i) {
                const std::string name = "many/" + std::to_string(t) + "-" + std::to_string(i);
                // Each file holds its own name, so content that landed in the wrong one of the 60
                // files would show below.
                if (!FileUtils::writeFileAtomically(tempPath(name), name)) ++failed;
            }
        });
    }
    for (auto& w : writers)
        w.join();
    EXPECT_EQ(failed.load(), 0);
    for (int t = 0; t < 6; ++t)
        for (int i = 0; i < 10; ++i) {
            const std::string name = "many/" + std::to_string(t) + "-" + std::to_string(i);
            EXPECT_EQ(fu->getStringFromFile(tempPath(name)), name);
        }
}

TEST_F(FileUtilsTest, ThreadsResolveAndReadWhileTheCacheIsPurged) {
    for (int i = 0; i < 20; ++i)
        writeTempFile("b/f" + std::to_string(i) + ".txt", std::to_string(i));
    // The files lie only in b, so a lookup that is not answered from the cache has to miss in a
    // first.
    fu->setSearchPaths({tempPath("a"), tempPath("b")});
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            for (int round = 0; round < 50; ++round) {
                for (int i = 0; i < 20; ++i) {
                    std::string name = "f" + std::to_string(i) + ".txt";
                    // The right content must come whether the path was cached, has just been
                    // dropped or is being looked up anew. Four threads with 50 rounds of 20 files
                    // make 4000 such reads.
                    if (fu->getStringFromFile(name) != std::to_string(i)) ++wrong;
                }
            }
        });
    }
    // Runs while the readers do, and drops entries in both ways: all of them, and those under one
    // directory.
    for (int round = 0; round < 50; ++round) {
        fu->purgeCachedEntries();
        fu->purgeCacheDir(tempPath("b"));
    }
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

namespace {
// Sets a file's times exactly, so the tests need not wait for the clock to move. The ASSERT inside
// returns only from this helper; the calling test goes on.
void setModified(const std::string& path, int64_t seconds, long nanoseconds) {
    struct timespec times[2];
    // Entry 0 is the access time and entry 1 the modification time; both get the same value.
    times[0].tv_sec = times[1].tv_sec = seconds;
    times[0].tv_nsec = times[1].tv_nsec = nanoseconds;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
} // namespace

// A read's stamp is the status of the file it read, the same as a status query of the path gives after
// it; another write, another file renamed over it, and a removal each give another answer.
TEST_F(FileUtilsTest, AReadsStampIsTheFilesStatusAndMovesWithTheFile) {
    const std::string path = writeTempFile("s/sheet.plist", "twelve bytes");
    // An odd count of seconds and 456 ns, so that a stamp rounded to seconds, or to microseconds,
    // would not match below.
    setModified(path, 1'000'000'123, 456);
    fu->setSearchPaths({tempPath("s")});
    std::vector<unsigned char> data;
    std::optional<FileUtils::FileStamp> read;
    ASSERT_TRUE(fu->getFileData("sheet.plist", data, read));
    EXPECT_EQ(std::string(data.begin(), data.end()), "twelve bytes");
    ASSERT_TRUE(read.has_value());
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(read->device, static_cast<uint64_t>(st.st_dev));
    EXPECT_EQ(read->inode, static_cast<uint64_t>(st.st_ino));
    EXPECT_EQ(read->size, 12);
    EXPECT_EQ(read->modifiedNs, 1'000'000'123'000'000'456);
    // The change time cannot be set by hand: the system moves it whenever the file or its status
    // changes. The expected value is therefore taken from stat.
    EXPECT_EQ(read->changedNs, st.st_ctim.tv_sec * 1'000'000'000 + st.st_ctim.tv_nsec);
    // The short name and the full path lead to the same file, so both give the stamp that came
    // with the read.
    EXPECT_EQ(fu->fileStamp("sheet.plist"), read);
    EXPECT_EQ(fu->fileStamp(path), read);

    // Written again in place with the same size: the times tell (set apart here, as a later tick would).
    writeTempFile("s/sheet.plist", "TWELVE BYTES");
    setModified(path, 1'000'000'124, 456);
    const std::optional<FileUtils::FileStamp> rewritten = fu->fileStamp(path);
    ASSERT_TRUE(rewritten.has_value());
    EXPECT_NE(rewritten, read);
    // Still the same file, so inode and size are unchanged and only the times set the two stamps
    // apart.
    EXPECT_EQ(rewritten->inode, read->inode);

    // Another file renamed over it, of the same size and times: the inode tells.
    const std::string other = writeTempFile("s/other.plist", "twelve bytes");
    setModified(other, 1'000'000'124, 456);
    // Both files exist until this moment, so their inodes are sure to differ.
    ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
    const std::optional<FileUtils::FileStamp> replaced = fu->fileStamp(path);
    ASSERT_TRUE(replaced.has_value());
    EXPECT_NE(replaced->inode, rewritten->inode);
    // The modification time was made equal on purpose: a check of size and modification time alone
    // would take the new file for the old one.
    EXPECT_EQ(replaced->modifiedNs, rewritten->modifiedNs);

    ASSERT_EQ(::unlink(path.c_str()), 0);
    EXPECT_FALSE(fu->fileStamp(path).has_value());
    fu->setPopupNotify(false);
    // read still holds the stamp of the first read here; a failed read must empty it so that no
    // old stamp is left beside missing data.
    EXPECT_FALSE(fu->getFileData(path, data, read));
    EXPECT_FALSE(read.has_value());
}

// Only a plain disk file's bytes come with a stamp: not an archive's entry (which still reads), a folder,
// a kernel file or an empty file. A package folder's file has one.
TEST_F(FileUtilsTest, OnlyAPlainDiskFileHasAStamp) {
    writeTempFile("pkg/folder.txt", "in the folder");
    writeTempFile("d/empty.txt", "");
    fu->setPopupNotify(false);
    std::vector<unsigned char> data;
    std::optional<FileUtils::FileStamp> stamp;
    EXPECT_TRUE(fu->getFileData("assets/folder.txt", data, stamp));
    EXPECT_TRUE(stamp.has_value());
    EXPECT_EQ(fu->fileStamp("assets/folder.txt"), stamp);

    // The read succeeds with no bytes and no stamp, so a missing stamp does not mean a failed
    // read.
    EXPECT_TRUE(fu->getFileData(tempPath("d/empty.txt"), data, stamp));
    EXPECT_FALSE(stamp.has_value());
    EXPECT_FALSE(fu->getFileData(tempPath("d"), data, stamp));
    EXPECT_FALSE(stamp.has_value());
    EXPECT_FALSE(fu->fileStamp(tempPath("d")).has_value());
    // Runs only where the system offers this file; the rest of the test does not depend on it.
    if (::access("/proc/self/status", R_OK) == 0) {
        EXPECT_TRUE(fu->getFileData("/proc/self/status", data, stamp));
        EXPECT_FALSE(data.empty());
        EXPECT_FALSE(stamp.has_value()) << "a kernel file's size says nothing of its bytes";
    }

    ASSERT_TRUE(testsupport::makeZip(tempPath("app.zip"), {{"assets/zipped.txt", "in the archive"}}));
    ASSERT_TRUE(fu->setPackageZip(tempPath("app.zip")));
    // Filled beforehand, so the empty value after the read shows that the call cleared it.
    stamp = FileUtils::FileStamp{};
    // Taken right before the archive is read, so that only the calls below could move the count.
    const uint64_t reads = fu->diskReadCount();
    EXPECT_TRUE(fu->getFileData("zipped.txt", data, stamp));
    EXPECT_EQ(std::string(data.begin(), data.end()), "in the archive");
    EXPECT_FALSE(stamp.has_value());
    // Neither the short name nor the package path gives a stamp, although both lead to an entry
    // that can be read.
    EXPECT_FALSE(fu->fileStamp("zipped.txt").has_value());
    EXPECT_FALSE(fu->fileStamp("assets/zipped.txt").has_value());
    EXPECT_EQ(fu->diskReadCount(), reads) << "an archive's entry is no disk file";
}

// A stamp vouches for a read only when both its times lie two seconds or more before the read.
TEST_F(FileUtilsTest, AStampIsSettledWhenBothTimesLieTwoSecondsBeforeTheMoment) {
    // In nanoseconds, like the stamp's times: a moment at 5000 s and a margin of 2 s.
    constexpr int64_t kMoment = 5'000'000'000'000;
    constexpr int64_t kTwo = 2'000'000'000;
    struct Case {
        int64_t modified;
        int64_t changed;
        bool settled;
    };
    // Exactly two seconds before is enough, one nanosecond less is not. Each time in turn is made
    // the late one while the other is 200 s old, so a check of only one of them would fail a case.
    const Case cases[] = {
        {kMoment - kTwo, kMoment - kTwo, true},
        {kMoment - 100 * kTwo, kMoment - kTwo, true},
        {kMoment - kTwo + 1, kMoment - 100 * kTwo, false},
        {kMoment - 100 * kTwo, kMoment - kTwo + 1, false},
        {kMoment, kMoment, false},
        {kMoment + kTwo, kMoment - 100 * kTwo, false}, // a time after the read
    };
    for (const Case& c : cases) {
        FileUtils::FileStamp stamp;
        stamp.modifiedNs = c.modified;
        stamp.changedNs = c.changed;
        EXPECT_EQ(stamp.settledBefore(kMoment), c.settled) << c.modified << " " << c.changed;
    }
}

// The stamp clock is the system's wall clock (the one file times come from), unless a test sets its own.
TEST_F(FileUtilsTest, TheStampClockIsTheWallClockUnlessSet) {
    const std::string path = writeTempFile("c/now.txt", "now");
    const std::optional<FileUtils::FileStamp> stamp = fu->fileStamp(path);
    ASSERT_TRUE(stamp.has_value());
    // Read after the file was written, so it must not lie before the file's time.
    const int64_t now = fu->stampClockNow();
    // The file's times come from a coarser reading of the same clock: at most a tick behind.
    EXPECT_GE(now, stamp->modifiedNs);
    // The limit is 60 s in nanoseconds: wide enough for a slow machine, yet a clock with another
    // starting point or unit would fall outside it.
    EXPECT_LT(now - stamp->modifiedNs, 60'000'000'000);
    fu->setStampClock([] { return int64_t{42}; });
    EXPECT_EQ(fu->stampClockNow(), 42);
    fu->setStampClock(nullptr);
    // Taking the test's clock away brings the wall clock back; a 42 left over would be far below
    // now.
    EXPECT_GE(fu->stampClockNow(), now);
}
