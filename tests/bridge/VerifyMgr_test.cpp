#include "bridge/PasswordSeal.h"
#include "bridge/UnZipResMgr.h"
#include "bridge/UpdateHost.h"
#include "bridge/VerifyMgr.h"
#include "core/XmlTextCases.h"
#include "core/base/ScrambleKeys.h"
#include "core/base/StringUtils.h"
#include "engine/AtomicWriteChecks.h"
#include "engine/FileUtils.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kKey(32, 'k');

using testsupport::readAll;

// The document inside a "VENC" file.
std::string documentOf(const std::string& file) {
    std::string text = file.substr(4);
    StringUtils::unsignedCharDecode(reinterpret_cast<unsigned char*>(text.data()), text.size(),
                                    ScrambleKeys::settingsFileKey().c_str());
    return text;
}

std::string marked(std::string doc) {
    StringUtils::unsignedCharEncode(reinterpret_cast<unsigned char*>(doc.data()), doc.size(),
                                    ScrambleKeys::settingsFileKey().c_str());
    return "VENC" + doc;
}

class VerifyMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* fu = engine::FileUtils::sharedFileUtils();
        fu->setStorePath(tempPath("store"));
        fu->setResPkgName("com.dornavi.velmo");
        host.appPackageName = [] { return std::string("com.dornavi.velmo"); };
        host.credentialKey = [this] { return key; };
        host.isFirstStartGame = [this](const std::string& v) {
            askedVersion = v;
            return firstStart;
        };
        host.endFirstStartGame = [this](const std::string& v) {
            endedVersion = v;
            return true;
        };
        installUpdateHost(host);
        path = tempPath("store/com.dornavi.velmo/UserInfo.config");
    }
    void TearDown() override {
        UnZipResMgr::releaseSelf();
        VerifyMgr::resetForTests();
        installUpdateHost(UpdateHost());
        ScrambleKeys::resetForTests();
        EngineTest::TearDown();
    }
    void writeFile(const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    UpdateHost host;
    std::string key = kKey;
    bool firstStart = false;
    std::string askedVersion, endedVersion;
    std::string path;
};

const char kGolden[] = "<Config>\n"
                       "\t<UserInfo>\n"
                       "\t\t<CurrentVersionNum>0</CurrentVersionNum>\n"
                       "\t\t<UserName/>\n"
                       "\t\t<Password/>\n"
                       "\t\t<Identification/>\n"
                       "\t\t<ConfrimFlag>0</ConfrimFlag>\n"
                       "\t\t<ActiveFlag>false</ActiveFlag>\n"
                       "\t\t<1stChannel/>\n"
                       "\t\t<2ndChannel/>\n"
                       "\t</UserInfo>\n"
                       "\t<102>\n"
                       "\t\t<CurrentUpResAimNum/>\n"
                       "\t\t<IsTrainingFinishedFlag>0</IsTrainingFinishedFlag>\n"
                       "\t\t<IsPkgCompleteFlag>0</IsPkgCompleteFlag>\n"
                       "\t</102>\n"
                       "</Config>\n"
                       "\n";

} // namespace

TEST_F(VerifyMgrTest, GoldenFileAfterInit) {
    VerifyMgr::sharedVerifyMgr();
    EXPECT_EQ(VerifyMgr::userInfoFilePath(), path);
    EXPECT_EQ(askedVersion, "102");
    ASSERT_TRUE(VerifyMgr::writeIntoConfigFile());
    const std::string file = readAll(path);
    EXPECT_EQ(file.size(), 371u);
    EXPECT_EQ(file.substr(0, 4), "VENC");
    const std::string doc = documentOf(file);
    EXPECT_EQ(doc.size(), 367u);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), '\n'), 18);
    EXPECT_EQ(doc, kGolden);
    // The scramble changed the bytes on disk.
    EXPECT_NE(file.substr(4), kGolden);
}

TEST_F(VerifyMgrTest, EveryFieldSurvivesAWriteAndARead) {
    VerifyMgr::sharedVerifyMgr();
    ASSERT_TRUE(VerifyMgr::saveUserName("zhang & <wei> \"q\" 'a'"));
    ASSERT_TRUE(VerifyMgr::savePwd("s3cret<&>"));
    ASSERT_TRUE(VerifyMgr::saveIdentification("mac-1"));
    ASSERT_TRUE(VerifyMgr::setConfirmFlag(true));
    ASSERT_TRUE(VerifyMgr::setActiveFlag());
    ASSERT_TRUE(VerifyMgr::set1stChannel("12"));
    ASSERT_TRUE(VerifyMgr::set2ndChannel("   "));
    ASSERT_TRUE(VerifyMgr::setCurrentUpResAimNum("7"));
    ASSERT_TRUE(VerifyMgr::setFinishedTrainingFlag());
    ASSERT_TRUE(VerifyMgr::setPkgCompleteFlag());
    ASSERT_TRUE(VerifyMgr::setCurrentVerNum("102"));
    const std::string doc = documentOf(readAll(path));
    EXPECT_NE(doc.find("zhang &amp; &lt;wei&gt; &quot;q&quot; &apos;a&apos;"), std::string::npos);
    EXPECT_NE(doc.find("<2ndChannel>&#32;&#32;&#32;</2ndChannel>"), std::string::npos);
    EXPECT_EQ(doc.find("s3cret"), std::string::npos);

    VerifyMgr::resetForTests();
    VerifyMgr::sharedVerifyMgr();
    EXPECT_EQ(VerifyMgr::getUserName(), "");
    VerifyMgr::decodeUserInfoFile();
    EXPECT_EQ(VerifyMgr::getUserName(), "zhang & <wei> \"q\" 'a'");
    EXPECT_EQ(VerifyMgr::getPwd(), "s3cret<&>");
    EXPECT_EQ(VerifyMgr::getIdentification(), "mac-1");
    EXPECT_TRUE(VerifyMgr::getConfirmFlag());
    EXPECT_TRUE(VerifyMgr::getActiveFlag());
    EXPECT_EQ(VerifyMgr::get1stChannel(), "12");
    EXPECT_EQ(VerifyMgr::get2ndChannel(), "   "); // written as references, so the reader keeps it
    EXPECT_EQ(VerifyMgr::getCurrentUpResAimNum(), "7");
    EXPECT_TRUE(VerifyMgr::IsFinishTraining());
    EXPECT_TRUE(VerifyMgr::getIsPkgCompleteFlag());
    EXPECT_EQ(VerifyMgr::getCurrentVerNum(), "102");
}

TEST_F(VerifyMgrTest, PasswordOnlySealedAndUnderTheStoresKey) {
    VerifyMgr::sharedVerifyMgr();
    ASSERT_TRUE(VerifyMgr::savePwd("pw"));
    const std::string doc = documentOf(readAll(path));
    auto a = doc.find("<Password>") + 10;
    const std::string sealed = doc.substr(a, doc.find("</Password>") - a);
    EXPECT_TRUE(PasswordSeal::isSealed(sealed));
    // Another key cannot open it: the password reads empty, the other fields still read.
    VerifyMgr::resetForTests();
    key = std::string(32, 'x');
    VerifyMgr::sharedVerifyMgr();
    VerifyMgr::decodeUserInfoFile();
    EXPECT_EQ(VerifyMgr::getPwd(), "");
    EXPECT_EQ(VerifyMgr::getActiveFlag(), false);
}

TEST_F(VerifyMgrTest, PlainLegacyPasswordIsTakenAndSealedAtTheNextWrite) {
    writeFile(marked("<Config><UserInfo><Password>legacy</Password></UserInfo></Config>"));
    VerifyMgr::sharedVerifyMgr();
    VerifyMgr::decodeUserInfoFile();
    EXPECT_EQ(VerifyMgr::getPwd(), "legacy");
    ASSERT_TRUE(VerifyMgr::saveUserName("u"));
    EXPECT_EQ(documentOf(readAll(path)).find("legacy"), std::string::npos);
    VerifyMgr::decodeUserInfoFile();
    EXPECT_EQ(VerifyMgr::getPwd(), "legacy");
}

TEST_F(VerifyMgrTest, WithoutAKeyNoPasswordIsWritten) {
    key.clear();
    VerifyMgr::sharedVerifyMgr();
    ASSERT_TRUE(VerifyMgr::savePwd("pw"));
    EXPECT_NE(documentOf(readAll(path)).find("<Password/>"), std::string::npos);
}

TEST_F(VerifyMgrTest, FailedWriteReturnsFalseAndKeepsTheOldFile) {
    VerifyMgr::sharedVerifyMgr();
    ASSERT_TRUE(VerifyMgr::saveUserName("first"));
    const std::string before = readAll(path);
    // A file where the directory should be makes the directory impossible.
    ::chmod(fs::path(path).parent_path().c_str(), 0500);
    bool wrote = VerifyMgr::saveUserName("second");
    ::chmod(fs::path(path).parent_path().c_str(), 0700);
    if (::geteuid() != 0) {
        EXPECT_FALSE(wrote);
        EXPECT_EQ(readAll(path), before);
    }
    EXPECT_EQ(VerifyMgr::getUserName(), "second");
}

TEST_F(VerifyMgrTest, UnwritablePlaceReturnsFalse) {
    writeTempFile("store/com.dornavi.velmo", "a file, not a folder");
    VerifyMgr::sharedVerifyMgr();
    EXPECT_FALSE(VerifyMgr::saveUserName("x"));
    EXPECT_EQ(VerifyMgr::getUserName(), "x");
}

TEST_F(VerifyMgrTest, WriterMakesTheDirectory) {
    VerifyMgr::sharedVerifyMgr();
    ASSERT_FALSE(fs::exists(fs::path(path).parent_path()));
    EXPECT_TRUE(VerifyMgr::saveUserName("x"));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

struct DamagedCase {
    const char* label;
    std::string bytes;
};

class VerifyMgrDamagedTest : public VerifyMgrTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(VerifyMgrDamagedTest, DamagedFileChangesNoField) {
    VerifyMgr::sharedVerifyMgr();
    ASSERT_TRUE(VerifyMgr::saveUserName("kept"));
    writeFile(GetParam().bytes);
    VerifyMgr::decodeUserInfoFile();
    EXPECT_EQ(VerifyMgr::getUserName(), "kept");
    EXPECT_EQ(VerifyMgr::getCurrentVerNum(), "0");
    EXPECT_FALSE(VerifyMgr::getActiveFlag());
}

INSTANTIATE_TEST_SUITE_P(Files, VerifyMgrDamagedTest,
                         ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"markerOnly", "VENC"},
                                           DamagedCase{"shortPayload", "VENCab"},
                                           DamagedCase{"notXml", "<Config><UserInfo><UserName>x</UserInfo>"},
                                           DamagedCase{"scrambledGarbage", marked("<<<>>>\x01\x02")},
                                           DamagedCase{"truncated",
                                                       marked("<Config><UserInfo><UserName>lost")},
                                           DamagedCase{"binary", std::string("\0\0\0\0\xff\xfe", 6)}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(VerifyMgrTest, ReaderTakesPlainXmlAnyRootAndExactNames) {
    writeFile("<Whatever><UserInfo><username>no</username><UserName>yes</UserName>"
              "<Extra>x</Extra></UserInfo><102><IsPkgCompleteFlag>1</IsPkgCompleteFlag></102></Whatever>");
    VerifyMgr::sharedVerifyMgr();
    VerifyMgr::decodeUserInfoFile();
    EXPECT_EQ(VerifyMgr::getUserName(), "yes");
    EXPECT_TRUE(VerifyMgr::getIsPkgCompleteFlag());
    EXPECT_EQ(VerifyMgr::getCurrentVerNum(), "0"); // missing element: unchanged
}

TEST_F(VerifyMgrTest, ChangeBeforeAnyReadWritesTheInMemoryValues) {
    writeFile(marked(
        "<Config><UserInfo><UserName>old</UserName><Identification>id</Identification></UserInfo></Config>"));
    VerifyMgr::sharedVerifyMgr();
    ASSERT_TRUE(VerifyMgr::saveUserName("new"));
    EXPECT_EQ(documentOf(readAll(path)).find("<Identification>id"), std::string::npos);
}

struct IntCase {
    const char* text;
    bool confirm;
};

class VerifyMgrConfirmTest : public VerifyMgrTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(VerifyMgrConfirmTest, ConfirmFlagIsTheIntegerValueAboveZero) {
    writeFile(std::string("<C><UserInfo><ConfrimFlag>") + GetParam().text + "</ConfrimFlag></UserInfo></C>");
    VerifyMgr::sharedVerifyMgr();
    VerifyMgr::decodeUserInfoFile();
    EXPECT_EQ(VerifyMgr::getConfirmFlag(), GetParam().confirm) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, VerifyMgrConfirmTest,
                         ::testing::Values(IntCase{"", false}, IntCase{"0", false}, IntCase{"-3", false},
                                           IntCase{"1", true}, IntCase{"12abc", true}, IntCase{"  +4", true},
                                           IntCase{"99999999999999999999", true}, IntCase{"abc", false}));

TEST_F(VerifyMgrTest, FlagSettersAndExactTexts) {
    VerifyMgr::sharedVerifyMgr();
    ASSERT_TRUE(VerifyMgr::setConfirmFlag(true));
    ASSERT_TRUE(VerifyMgr::setConfirmFlag(false));
    EXPECT_TRUE(VerifyMgr::getConfirmFlag());
    writeFile("<C><UserInfo><ActiveFlag>True</ActiveFlag></UserInfo></C>");
    VerifyMgr::decodeUserInfoFile();
    EXPECT_FALSE(VerifyMgr::getActiveFlag());
    writeFile("<C><UserInfo><ActiveFlag>true </ActiveFlag></UserInfo></C>");
    VerifyMgr::decodeUserInfoFile();
    EXPECT_FALSE(VerifyMgr::getActiveFlag());
}

struct LaunchCase {
    const char* version;
    VerifyMgr::Launch launch;
};

class VerifyMgrLaunchTest : public VerifyMgrTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(VerifyMgrLaunchTest, LaunchCheckRunsTheIntroOnlyForThisVersion) {
    writeFile(std::string("<C><UserInfo><CurrentVersionNum>") + GetParam().version +
              "</CurrentVersionNum></UserInfo></C>");
    VerifyMgr::sharedVerifyMgr();
    EXPECT_EQ(VerifyMgr::checkUserInfoFile(), GetParam().launch) << GetParam().version;
}

INSTANTIATE_TEST_SUITE_P(Versions, VerifyMgrLaunchTest,
                         ::testing::Values(LaunchCase{"102", VerifyMgr::Launch::Intro},
                                           LaunchCase{" 102", VerifyMgr::Launch::Intro},
                                           LaunchCase{"0", VerifyMgr::Launch::Install},
                                           LaunchCase{"", VerifyMgr::Launch::Install},
                                           LaunchCase{"101", VerifyMgr::Launch::Install},
                                           LaunchCase{"103", VerifyMgr::Launch::Install},
                                           LaunchCase{"abc", VerifyMgr::Launch::Install}));

TEST_F(VerifyMgrTest, FirstStartInstallsAndMakesTheFolders) {
    firstStart = true;
    VerifyMgr::sharedVerifyMgr();
    EXPECT_TRUE(VerifyMgr::IsFirstTimeStartGame());
    EXPECT_EQ(VerifyMgr::checkUserInfoFile(), VerifyMgr::Launch::Install);
    EXPECT_TRUE(fs::is_directory(tempPath("store/com.dornavi.velmo/Resources")));
    VerifyMgr::endIsFirstTimeStartGame();
    EXPECT_EQ(endedVersion, "102");
    EXPECT_FALSE(VerifyMgr::IsFirstTimeStartGame());
}

TEST_F(VerifyMgrTest, MissingHostMethodsKeepTheFlag) {
    installUpdateHost(UpdateHost());
    VerifyMgr::sharedVerifyMgr();
    EXPECT_TRUE(VerifyMgr::IsFirstTimeStartGame());
    VerifyMgr::endIsFirstTimeStartGame();
    EXPECT_TRUE(VerifyMgr::IsFirstTimeStartGame());
}

TEST_F(VerifyMgrTest, CreateDirectoryAndUserInfoFile) {
    EXPECT_TRUE(VerifyMgr::createDirectory(tempPath("d")));
    EXPECT_TRUE(VerifyMgr::createDirectory(tempPath("d")));
    EXPECT_FALSE(VerifyMgr::createDirectory(tempPath("missing/d")));
    VerifyMgr::sharedVerifyMgr();
    EXPECT_FALSE(VerifyMgr::IsUserInfoFileExist());
    EXPECT_FALSE(VerifyMgr::createUserInfoFile()); // no folder yet
    ASSERT_TRUE(VerifyMgr::createDirByPkgNameOnSDcard());
    EXPECT_TRUE(VerifyMgr::createUserInfoFile());
    EXPECT_TRUE(VerifyMgr::IsUserInfoFileExist());
    EXPECT_TRUE(VerifyMgr::createUserInfoFile());
}

TEST(PasswordSealTest, RoundTripAndTamperAndWrongKeys) {
    std::string sealed, plain;
    ASSERT_TRUE(PasswordSeal::seal("hello", kKey, sealed));
    EXPECT_TRUE(PasswordSeal::isSealed(sealed));
    EXPECT_TRUE(PasswordSeal::open(sealed, kKey, plain));
    EXPECT_EQ(plain, "hello");
    std::string again;
    ASSERT_TRUE(PasswordSeal::seal("hello", kKey, again));
    EXPECT_NE(again, sealed); // a fresh nonce every time
    std::string tampered = sealed;
    tampered[10] = tampered[10] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(PasswordSeal::open(tampered, kKey, plain));
    EXPECT_EQ(plain, "");
    EXPECT_FALSE(PasswordSeal::open(sealed, std::string(32, 'z'), plain));
    EXPECT_FALSE(PasswordSeal::open(sealed, "short", plain));
    EXPECT_FALSE(PasswordSeal::seal("x", "short", sealed));
    EXPECT_FALSE(PasswordSeal::open("GCM1:", kKey, plain));
    EXPECT_FALSE(PasswordSeal::open("GCM1:!!!!", kKey, plain));
    EXPECT_FALSE(PasswordSeal::open("plain", kKey, plain));
    ASSERT_TRUE(PasswordSeal::seal("", kKey, sealed));
    EXPECT_TRUE(PasswordSeal::open(sealed, kKey, plain));
    EXPECT_EQ(plain, "");
}

TEST_F(VerifyMgrTest, TheSettingsFileIsAnAtomicWrite) {
    VerifyMgr::sharedVerifyMgr();
    testsupport::expectAtomicWrites({path, [] { return VerifyMgr::saveUserName("lord"); },
                                     [] { return VerifyMgr::saveUserName(std::string(64 * 1024, 'x')); }});
    VerifyMgr::Fields read;
    const std::string file = readAll(path);
    ASSERT_TRUE(VerifyMgr::decodeFile(std::vector<unsigned char>(file.begin(), file.end()), read));
    EXPECT_EQ(read.userName, "lord");
}

class VerifyMgrRoundTripTest : public VerifyMgrTest,
                               public ::testing::WithParamInterface<testsupport::XmlTextCase> {};

// What the reader takes, the writer writes back so that it reads the same; a bad reference is a
// damaged file, which changes no field.
TEST_P(VerifyMgrRoundTripTest, WhatIsReadIsWrittenSoThatItReadsTheSame) {
    const testsupport::XmlTextCase& c = GetParam();
    const std::string doc =
        "<Config><UserInfo><UserName>" + c.xml + "</UserName><1stChannel>12</1stChannel></UserInfo></Config>";
    const std::string file = marked(doc);
    VerifyMgr::Fields read;
    read.userName = "before";
    ASSERT_EQ(VerifyMgr::decodeFile(std::vector<unsigned char>(file.begin(), file.end()), read), c.reads);
    if (!c.reads) {
        EXPECT_EQ(read.userName, "before");
        EXPECT_EQ(read.firstChannel, "");
        return;
    }
    EXPECT_EQ(read.userName, c.value);
    EXPECT_EQ(read.firstChannel, "12");
    const std::string again = VerifyMgr::encodeFile(read, read.pwd);
    VerifyMgr::Fields back;
    ASSERT_TRUE(VerifyMgr::decodeFile(std::vector<unsigned char>(again.begin(), again.end()), back));
    EXPECT_EQ(back.userName, c.value);
    EXPECT_EQ(back.firstChannel, "12");
    EXPECT_EQ(back.currentVerNum, read.currentVerNum);
}

INSTANTIATE_TEST_SUITE_P(Texts, VerifyMgrRoundTripTest, ::testing::ValuesIn(testsupport::xmlTextCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(VerifyMgrTest, AZeroByteInAValueIsLeftOutAndTheFileStillReads) {
    VerifyMgr::Fields f;
    f.userName = std::string("a\0b", 3);
    f.identification = std::string(" \0 ", 3);
    const std::string file = VerifyMgr::encodeFile(f, "");
    VerifyMgr::Fields back;
    ASSERT_TRUE(VerifyMgr::decodeFile(std::vector<unsigned char>(file.begin(), file.end()), back));
    EXPECT_EQ(back.userName, "ab");
    EXPECT_EQ(back.identification, "  ");
}

namespace {

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Another writer's atomic replacement of the file, holding values of its own.
void replaceWith(const std::string& path, const VerifyMgr::Fields& f) {
    const std::string tmp = path + ".other";
    std::ofstream(tmp, std::ios::binary | std::ios::trunc) << VerifyMgr::encodeFile(f, "");
    fs::rename(tmp, path);
}

} // namespace

// A setter that changes no value the file holds writes it again only when the file may hold something
// else: it was not read in the written form, it changed or went since, or the password in it differs.
TEST_F(VerifyMgrTest, ASetterThatChangesNothingOnDiskWritesNothing) {
    struct Case {
        const char* label;
        // The file as a first run leaves it, then what happens before the setter (after the read).
        std::function<void()> before;
        std::function<bool()> set;
        bool rewritten;
        const char* userName; // what the file reads as afterwards
    };
    auto firstRun = [](const std::function<void()>& stores) {
        VerifyMgr::sharedVerifyMgr();
        stores();
        VerifyMgr::resetForTests();
        VerifyMgr::sharedVerifyMgr();
        VerifyMgr::decodeUserInfoFile();
    };
    auto userU = [] { ASSERT_TRUE(VerifyMgr::saveUserName("u")); };
    const std::vector<Case> cases = {
        {"the same value after a read", [&] { firstRun(userU); }, [] { return VerifyMgr::saveUserName("u"); },
         false, "u"},
        {"the same flag after a read", [&] { firstRun([] { VerifyMgr::setActiveFlag(); }); },
         [] { return VerifyMgr::setActiveFlag(); }, false, ""},
        {"a sealed password that opens",
         [&] {
             firstRun([] {
                 ASSERT_TRUE(VerifyMgr::savePwd("pw"));
                 ASSERT_TRUE(VerifyMgr::saveUserName("u"));
             });
         },
         [] { return VerifyMgr::saveUserName("u"); }, false, "u"},
        {"another value", [&] { firstRun(userU); }, [] { return VerifyMgr::saveUserName("v"); }, true, "v"},
        {"the file replaced after the read",
         [&] {
             firstRun(userU);
             VerifyMgr::Fields other;
             other.userName = "other";
             replaceWith(path, other);
         },
         [] { return VerifyMgr::saveUserName("u"); }, true, "u"},
        {"the file removed after the read",
         [&] {
             firstRun(userU);
             fs::remove(path);
         },
         [] { return VerifyMgr::saveUserName("u"); }, true, "u"},
        {"a file in plain XML",
         [&] {
             writeFile("<Config><UserInfo><UserName>u</UserName></UserInfo></Config>");
             firstRun([] {});
         },
         [] { return VerifyMgr::saveUserName("u"); }, true, "u"},
        {"a sealed password under another key",
         [&] {
             VerifyMgr::sharedVerifyMgr();
             ASSERT_TRUE(VerifyMgr::savePwd("pw"));
             key = std::string(32, 'x');
             firstRun([] {});
         },
         [] { return VerifyMgr::saveUserName(""); }, true, ""},
        {"a password that could not be sealed",
         [&] {
             key.clear();
             VerifyMgr::sharedVerifyMgr();
             ASSERT_TRUE(VerifyMgr::savePwd("pw"));
         },
         [] { return VerifyMgr::savePwd("pw"); }, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        VerifyMgr::resetForTests();
        key = kKey;
        fs::remove(path);
        c.before();
        const ino_t inode = inodeOf(path);
        const std::string bytes = fs::exists(path) ? readAll(path) : std::string();
        ASSERT_TRUE(c.set());
        ASSERT_TRUE(fs::exists(path));
        // An atomic write renames a new file over the old one, which still exists while the new is made.
        EXPECT_EQ(inodeOf(path) != inode, c.rewritten);
        if (!c.rewritten) {
            EXPECT_EQ(readAll(path), bytes);
        }
        VerifyMgr::Fields read;
        const std::string file = readAll(path);
        ASSERT_TRUE(VerifyMgr::decodeFile(std::vector<unsigned char>(file.begin(), file.end()), read));
        EXPECT_EQ(read.userName, c.userName);
    }
}

// Once a setter has written the file, the next that changes nothing writes nothing.
TEST_F(VerifyMgrTest, AfterAWriteTheSameValueWritesNothing) {
    VerifyMgr::sharedVerifyMgr();
    ASSERT_TRUE(VerifyMgr::saveIdentification("mac-1"));
    const ino_t inode = inodeOf(path);
    ASSERT_TRUE(VerifyMgr::saveIdentification("mac-1"));
    ASSERT_TRUE(VerifyMgr::setConfirmFlag(false));
    EXPECT_EQ(inodeOf(path), inode);
    ASSERT_TRUE(VerifyMgr::setConfirmFlag(true));
    EXPECT_NE(inodeOf(path), inode);
}
