/*
 * Checks that settings survive in the XML file across instances, and that a corrupt file, a failed
 * write or a leftover temporary costs no stored data. Values are set on the shared instance,
 * flushed, and read back through a new instance that loads the file. File tests compare exact
 * bytes, folder listings and file stamps, while log captures check that failures are reported. The
 * write path they pin down is: skip if nothing changed, move a corrupt file aside, then replace
 * the file whole.
 */
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/UserDefault.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using namespace engine;

namespace {
class UserDefaultTest : public EngineTest {
protected:
    // The writable path is the test's own folder (EngineTest).
    // A new instance reading the file, as on the next start.
    UserDefault* reopen() {
        // Pointers obtained before this call refer to the dropped instance, so a test that goes on
        // using the settings must take the returned one.
        UserDefault::resetShared();
        return UserDefault::sharedUserDefault();
    }
    // Reads in binary so that corrupt contents can be compared byte for byte. A file that cannot
    // be opened gives an empty string, just like an empty file.
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The directory iterator gives no fixed order, so a test that expects several names sorts them
    // first.
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(tempDir()))
            names.push_back(e.path().filename());
        return names;
    }
};

// A file replaced by rename shows up as a new inode, and one rewritten in place as a new
// modification time. Comparing both catches either kind of write.
struct FileStamp {
    ino_t inode = 0;
    long long mtimeNs = 0;
    bool operator==(const FileStamp& o) const { return inode == o.inode && mtimeNs == o.mtimeNs; }
};
FileStamp stampOf(const std::string& path) {
    struct stat st {};
    // A missing file yields a zero stamp, and two of those compare equal, so a test must first
    // check that the inode is not zero.
    if (::stat(path.c_str(), &st) != 0) return {};
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    return {st.st_ino, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}
} // namespace

TEST_F(UserDefaultTest, ValuesSurviveFlushAndAFreshInstance) {
    EXPECT_EQ(UserDefault::getXMLFilePath(), tempPath("UserDefault.xml"));
    UserDefault* ud = UserDefault::sharedUserDefault();
    ud->setBoolForKey("N1024_3_Fistbattle", true);
    ud->setIntegerForKey("count", -42);
    ud->setFloatForKey("musicVolume", 0.8f);
    ud->setDoubleForKey("ratio", 0.1);
    // The markup characters must be escaped on writing, or the file would no longer parse on the
    // next start.
    ud->setStringForKey("name", "\xE5\x88\x98\xE5\xA4\x87 & <co>");
    ud->setStringForKey("\xE5\x90\x8D\xE5\xAD\x97 key", "utf-8 key");
    ud->flush();

    ud = reopen();
    EXPECT_TRUE(ud->getBoolForKey("N1024_3_Fistbattle"));
    EXPECT_EQ(ud->getIntegerForKey("count"), -42);
    EXPECT_EQ(ud->getFloatForKey("musicVolume"), 0.8f);
    // Compared exactly: 0.1 has no finite binary form, so the stored text needs enough digits to
    // parse back to the same double.
    EXPECT_EQ(ud->getDoubleForKey("ratio"), 0.1);
    EXPECT_EQ(ud->getStringForKey("name"), "\xE5\x88\x98\xE5\xA4\x87 & <co>");
    EXPECT_EQ(ud->getStringForKey("\xE5\x90\x8D\xE5\xAD\x97 key"), "utf-8 key");
}

TEST_F(UserDefaultTest, TextsOfWhitespaceSurviveFlushAndAFreshInstance) {
    // XML readers may drop text that is only whitespace, and they turn a literal carriage return
    // into a line feed, so such values need special care. The "missing" default below tells a
    // stored empty string from a lost key.
    const std::vector<std::pair<std::string, std::string>> settings = {
        {"space", " "},        {"tab", "\t"},           {"padded", "  x  "}, {"lines", "\n\n"},
        {"mixed", " \t\r\n "}, {" ", "key of a space"}, {"empty", ""},
    };
    UserDefault* ud = UserDefault::sharedUserDefault();
    for (const auto& [key, value] : settings)
        ud->setStringForKey(key.c_str(), value);
    ud->flush();

    ud = reopen();
    for (const auto& [key, value] : settings)
        EXPECT_EQ(ud->getStringForKey(key.c_str(), "missing"), value) << "key [" << key << "]";
}

TEST_F(UserDefaultTest, EveryGetterParsesTheStoredText) {
    UserDefault* ud = UserDefault::sharedUserDefault();
    ud->setStringForKey("musicVolume", "0.8");
    ud->setStringForKey("n", "12abc");
    ud->setStringForKey("t", "true");
    ud->setStringForKey("one", "1");
    ud->setIntegerForKey("seven", 7);
    ud->setBoolForKey("flag", true);
    EXPECT_FLOAT_EQ(ud->getFloatForKey("musicVolume"), 0.8f);
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("musicVolume"), 0.8);
    // Integer parsing stops at the first character that does not fit: "0.8" gives 0 and "12abc"
    // gives 12.
    EXPECT_EQ(ud->getIntegerForKey("musicVolume"), 0);
    EXPECT_EQ(ud->getIntegerForKey("n"), 12);
    EXPECT_TRUE(ud->getBoolForKey("t"));
    EXPECT_FALSE(ud->getBoolForKey("one", true)); // only "true" is true once the key exists
    EXPECT_EQ(ud->getStringForKey("seven"), "7");
    EXPECT_FLOAT_EQ(ud->getFloatForKey("seven"), 7.0f);
    EXPECT_EQ(ud->getStringForKey("flag"), "true");
    // The text "true" has no leading digits and so parses to 0. The default of 5 is not used
    // because the key exists.
    EXPECT_EQ(ud->getIntegerForKey("flag", 5), 0);
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults) {
    UserDefault* ud = UserDefault::sharedUserDefault();
    EXPECT_FALSE(ud->getBoolForKey("nope"));
    EXPECT_TRUE(ud->getBoolForKey("nope", true));
    EXPECT_EQ(ud->getIntegerForKey("nope"), 0);
    EXPECT_EQ(ud->getIntegerForKey("nope", 9), 9);
    EXPECT_EQ(ud->getFloatForKey("nope", 0.5f), 0.5f);
    EXPECT_EQ(ud->getDoubleForKey("nope"), 0.0);
    EXPECT_EQ(ud->getStringForKey("nope"), "");
    EXPECT_EQ(ud->getStringForKey("nope", "dflt"), "dflt");
    EXPECT_EQ(ud->getStringForKey(nullptr, "dflt"), "dflt");
    LogCapture cap;
    ud->setIntegerForKey(nullptr, 3);
    EXPECT_TRUE(cap.contains("without a key"));
}

TEST_F(UserDefaultTest, AMissingOrCorruptFileReadsAsEmptyAndACorruptOneIsKeptAside) {
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("a", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(UserDefault::getXMLFilePath()));

    // In order: a document cut inside a tag, bytes that are not XML, three zero bytes, an empty
    // file, and well-formed XML whose top element is not a dictionary. The explicit length of 3 is
    // needed because a plain C string would end at the first zero. The repeated marker word lets
    // the test check that stored values do not leak into the log.
    const std::vector<std::string> corrupt = {"<plist><dict><key>a</key><string>hunter2</str",
                                              "\x01\x02garbage", std::string("\0\0\0", 3), "",
                                              "<plist><array><string>hunter2</string></array></plist>"};
    const std::string bad = UserDefault::getXMLFilePath() + ".bad";
    for (const auto& bytes : corrupt) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // An older copy is already in place, so each round also shows that the newest corrupt file
        // replaces it.
        writeTempFile("UserDefault.xml.bad", "an older copy");
        writeTempFile("UserDefault.xml", bytes);
        // Must exist before reopen(), because the message is logged while the file is loaded.
        LogCapture cap;
        UserDefault* ud = reopen();
        EXPECT_EQ(ud->getStringForKey("a", "none"), "none");
        EXPECT_TRUE(cap.contains("UserDefault.xml"));
        EXPECT_FALSE(cap.contains("hunter2"));
        // Reading alone moves nothing.
        EXPECT_EQ(contentOf(UserDefault::getXMLFilePath()), bytes);
        // The next flush keeps the old bytes aside and writes a good file in its place.
        ud->setStringForKey("a", "fresh");
        ud->flush();
        EXPECT_EQ(contentOf(bad), bytes);
        EXPECT_EQ(reopen()->getStringForKey("a"), "fresh");
        // Exactly two names means that no temporary file is left from the write.
        std::vector<std::string> names = filesInDir();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"UserDefault.xml", "UserDefault.xml.bad"}));
    }
}

TEST_F(UserDefaultTest, ACorruptFileThatCannotBeKeptIsNotWrittenOver) {
    const std::string path = writeTempFile("UserDefault.xml", "<plist><dict>");
    // A folder in the way (not empty, so no rename can replace it) stops the rename even for root.
    writeTempFile("UserDefault.xml.bad/inside", "x");
    UserDefault* ud = reopen();
    ud->setStringForKey("a", "1");
    LogCapture cap;
    ud->flush();
    // Without a kept copy the flush gives up before writing, because the new file would destroy
    // the only copy of the old bytes.
    EXPECT_TRUE(cap.contains("cannot keep"));
    EXPECT_EQ(contentOf(path), "<plist><dict>");
    std::filesystem::remove_all(tempPath("UserDefault.xml.bad"));
    // Nothing is set again here: the refused flush left the value pending, so the same call
    // succeeds once the folder is gone.
    ud->flush();
    EXPECT_EQ(contentOf(tempPath("UserDefault.xml.bad")), "<plist><dict>");
    EXPECT_EQ(reopen()->getStringForKey("a"), "1");
}

TEST_F(UserDefaultTest, FlushWritesOnlyWhenSomethingChanged) {
    UserDefault* ud = UserDefault::sharedUserDefault();
    std::string path = UserDefault::getXMLFilePath();
    // With no setting changed, not even an empty file is created.
    ud->flush();
    EXPECT_FALSE(std::filesystem::exists(path));

    ud->setIntegerForKey("level", 3);
    ud->flush();
    FileStamp first = stampOf(path);
    ASSERT_NE(first.inode, 0u);
    ud->flush();
    // Setting a value to what it already holds is no change either.
    ud->setIntegerForKey("level", 3);
    // Change is judged on the stored text, so the string "3" equals the integer 3 set above.
    ud->setStringForKey("level", "3");
    ud->flush();
    EXPECT_TRUE(stampOf(path) == first);

    ud->setIntegerForKey("level", 4);
    ud->flush();
    EXPECT_FALSE(stampOf(path) == first);
    EXPECT_EQ(reopen()->getIntegerForKey("level"), 4);
}

TEST_F(UserDefaultTest, FlushReplacesTheFileWholeAndLeavesNoTemporary) {
    UserDefault* ud = UserDefault::sharedUserDefault();
    for (int i = 0; i < 50; ++i)
        ud->setIntegerForKey(("k" + std::to_string(i)).c_str(), i);
    ud->flush();
    ud->setStringForKey("k7", "changed");
    ud->flush();
    // A single expected name needs no sorting, and a leftover temporary would add a second one.
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"UserDefault.xml"});
    ud = reopen();
    EXPECT_EQ(ud->getStringForKey("k7"), "changed");
    EXPECT_EQ(ud->getIntegerForKey("k49"), 49);
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheValuesAndRetries) {
    UserDefault* ud = UserDefault::sharedUserDefault();
    ud->setStringForKey("a", "1");
    ud->flush();
    // Tests run as root, which ignores folder modes: a folder that does not exist fails the write.
    FileUtils::sharedFileUtils()->setWritablePath(tempPath("gone"));
    // The path is taken after the writable folder was changed, so this separate instance points
    // into a folder that does not exist yet.
    UserDefault other(UserDefault::getXMLFilePath());
    other.setStringForKey("b", "2");
    LogCapture cap;
    other.flush();
    EXPECT_TRUE(cap.contains("UserDefault.xml"));
    std::filesystem::create_directories(tempPath("gone"));
    // Retries without a new set call, which works only if the failed flush kept both the value and
    // its changed state.
    other.flush();
    EXPECT_EQ(UserDefault(UserDefault::getXMLFilePath()).getStringForKey("b"), "2");
}

TEST_F(UserDefaultTest, WritesACrashCutShortAreRemovedWhenTheFileIsRead) {
    UserDefault* ud = UserDefault::sharedUserDefault();
    ud->setStringForKey("kept", "yes");
    ud->flush();
    // What a write killed before its rename leaves, beside two files that only look alike.
    writeTempFile("UserDefault.xml.tmp-a1B2c3", "<plist><dict><key>kept</key><str");
    // Both leftovers have a six-character suffix, and their contents do not matter. Of the
    // look-alikes, "short" has five characters, the second belongs to another base name, and
    // "folder" has six but is a directory, so all three must stay.
    writeTempFile("UserDefault.xml.tmp-Zz9999", std::string(4096, 'x'));
    writeTempFile("UserDefault.xml.tmp-short", "not one of them");
    writeTempFile("Other.xml.tmp-a1B2c3", "another file's");
    std::filesystem::create_directories(tempPath("UserDefault.xml.tmp-folder"));
    LogCapture cap;
    ud = reopen();
    EXPECT_EQ(ud->getStringForKey("kept"), "yes");
    std::vector<std::string> names = filesInDir();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Other.xml.tmp-a1B2c3", "UserDefault.xml",
                                               "UserDefault.xml.tmp-folder", "UserDefault.xml.tmp-short"}));
    EXPECT_TRUE(cap.contains("removed 2 unfinished writes of " + UserDefault::getXMLFilePath()));
}

// A file-size limit fails the write, which is reported and keeps the old file, once SIGXFSZ is ignored
// as the host does.
TEST_F(UserDefaultTest, AWriteOverAFileSizeLimitFailsIsReportedAndKeepsTheOldFile) {
    const std::string path = UserDefault::getXMLFilePath();
    UserDefault* ud = UserDefault::sharedUserDefault();
    ud->setStringForKey("kept", "yes");
    ud->flush();
    const std::string before = contentOf(path);
    // The old file has to fit under the limit, so that the failure below can only come from the
    // large value.
    ASSERT_LT(before.size(), 4096u);
    // The limited part runs in a child process, so the large value never reaches this process's
    // instance. The child's log lines come back as the report, which is why the capture is made
    // inside the lambda.
    const testsupport::ChildRun run = testsupport::runUnderFileSizeLimit(4096, [ud] {
        LogCapture cap;
        // 64 * 1024 = 65536 bytes, sixteen times the limit of 4096.
        ud->setStringForKey("big", std::string(64 * 1024, 'x'));
        ud->flush();
        std::string lines;
        for (const std::string& line : cap.lines())
            lines += line + "\n";
        return lines;
    });
    // If the signal were not ignored, it would kill the child and there would be no report to
    // examine.
    ASSERT_TRUE(run.exited) << "signal " << run.signal;
    // The message must carry the error of the write that failed, so errno has to be saved before
    // any later call can overwrite it.
    EXPECT_NE(run.report.find("cannot write " + path + " (" + std::strerror(EFBIG) + ")"), std::string::npos)
        << run.report;
    EXPECT_EQ(contentOf(path), before);
    // The partly written temporary must be removed after the failure, not just left unrenamed.
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"UserDefault.xml"});
}
