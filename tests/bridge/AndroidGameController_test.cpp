// The game controller's Android platform: channels, device values, extra login keys, the package table.
#include "bridge/AndroidGameController.h"
#include "bridge/Platforms_Login.h"
#include "bridge/SDKPlatform.h"
#include "bridge/UpdateHost.h"
#include "bridge/UpdateResMgr.h"
#include "bridge/VerifyMgr.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "login/GameController.h"
#include "net/base/CJsonReader.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Feeds hand-written JSON replies to a controller through analysisData and reads the outcome from
// its getters, from the dictionaries that setLoginSpecialParam fills and from the stored settings
// file. The tests build their own controllers on the stack, while the login, the SDK bridge and
// the settings are reached through shared objects. That shared state has to be in place before the
// controller call that relies on it.
class AndroidGameControllerTest : public HostTest {
protected:
    // The cast gives null when the root of the text is not a dictionary, and callers pass the
    // result on unchecked, so the text must hold a JSON object.
    static Dictionary* json(const char* text) {
        return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text));
    }
};
} // namespace

TEST_F(AndroidGameControllerTest, TheControllerOwnsOne) {
    // The cast of a null pointer is null too, so this one check covers both a missing delegate and
    // one of another type.
    EXPECT_NE(dynamic_cast<AndroidGameController*>(Singleton<GameController>::instance()->getDelegate()),
              nullptr);
}

TEST_F(AndroidGameControllerTest, ChannelsFromNothingFromTheReplyAndBadStoredValues) {
    AndroidGameController c;
    // Before a reply the channel has a default number, while the second channel is simply empty.
    EXPECT_EQ(c.getUserFrom(), 210001);
    EXPECT_EQ(c.getUserFromSecond(), "");
    c.analysisData(json(R"({"Activated": {"UserFrom": "300102", "UserFromSecond": "7"}})"));
    EXPECT_TRUE(c.getActivateFlag());
    EXPECT_EQ(c.getUserFrom(), 300102);
    EXPECT_EQ(c.getUserFromSecond(), "7");
    // Zero, a negative number and a text without digits all fall back to 210001. Each value gets a
    // fresh controller, so the 300102 taken above cannot hide a missing fallback. For "-5" the
    // reply reads {"Activated": {"UserFrom": "-5"}}: the raw string ends with the opening quote
    // and the last part closes it.
    for (const char* bad : {"0", "-5", "x"}) {
        AndroidGameController fresh;
        fresh.analysisData(json((std::string(R"({"Activated": {"UserFrom": ")") + bad + "\"}}").c_str()));
        EXPECT_EQ(fresh.getUserFrom(), 210001) << bad;
    }
}

TEST_F(AndroidGameControllerTest, DeviceInfoAndTheFixedAnswers) {
    Director::sharedDirector()->setFrameSize(1280, 720);
    // The frame and the design size differ on purpose: DeviceWH must come out as 1138*640, not as
    // 1280*720.
    Director::sharedDirector()->setDesignResolutionSize(1138, 640);
    AndroidGameController c;
    Dictionary* d = c.getDeviceInfo();
    EXPECT_EQ(d->valueForKey("DeviceWH")->getString(), "1138*640");
    EXPECT_EQ(d->valueForKey("DeviceType")->getString(), "velmo-headless");
    EXPECT_EQ(d->valueForKey("DeviceDPI")->getString(), "240");
    EXPECT_EQ(c.getLoginFunc(), "LoginUI.MoveLoginUser");
    EXPECT_EQ(c.getClientKey(), "210001"); // the channel number, not the SDK's client key
    EXPECT_FALSE(c.hasNetwork());          // no SDK platform bridge yet
    // Nothing hands the bridge to the controller; that the object exists is enough to change the
    // answer, so it has to stay alive through the check.
    SDKPlatformAndroid bridge;
    EXPECT_TRUE(c.hasNetwork());
}

TEST_F(AndroidGameControllerTest, ExtraLoginKeysBeforeAndAfterAChannelLogin) {
    AndroidGameController c;
    Dictionary* before = Dictionary::create();
    c.setLoginSpecialParam(before);
    // Before a login PlatformId must be absent, which only objectForKey can show. PUid is compared
    // as an empty text, and of PSign just the presence is checked.
    EXPECT_EQ(before->objectForKey("PlatformId"), nullptr);
    EXPECT_EQ(before->valueForKey("PUid")->getString(), "");
    EXPECT_NE(before->objectForKey("PSign"), nullptr);
    EXPECT_EQ(before->valueForKey("IDFA")->getString(), "FF");
    EXPECT_EQ(before->valueForKey("IMEI")->getString(), "NULL");
    Platforms_Login::shareMyself()->Login("u", "n", "s");
    // A second dictionary keeps the keys written before the login from being mistaken for new
    // ones.
    Dictionary* after = Dictionary::create();
    c.setLoginSpecialParam(after);
    EXPECT_EQ(after->valueForKey("PlatformId")->getString(), "1");
    EXPECT_EQ(after->valueForKey("PUid")->getString(), "u");
    EXPECT_EQ(after->valueForKey("PSign")->getString(), "s");
}

TEST_F(AndroidGameControllerTest, PackageTableInAscendingOrderAndReplacedByEachReply) {
    AndroidGameController c;
    // The reply lists 3, 2 and x out of order. A key that is no number is filed as package 0, and
    // a record without a url is still kept, so the walk gives 0, 2, 3.
    c.analysisData(json(R"({"UpResUrlList": {"3": {"md5": "m3", "url": "u3"}, "2": {"md5": "m2", "url": "u2"},
                                           "x": {"md5": "m0"}}})"));
    auto table = c.getUpResUrlMap();
    ASSERT_EQ(table.size(), 3u);
    std::vector<int> numbers;
    for (const auto& [n, record] : table)
        numbers.push_back(record->m_nPkgNum);
    EXPECT_EQ(numbers, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(table[3]->m_strUrl, "u3");
    // A reply without UpResUrlList empties the table: replies replace the packages and do not
    // merge them.
    c.analysisData(json(R"({"UserMac": "m"})"));
    EXPECT_TRUE(c.getUpResUrlMap().empty());
    EXPECT_EQ(c.getUserIdentifier(), "m"); // no Android id: the reply's identification
}

TEST_F(AndroidGameControllerTest, ItsValuesLiveInTheSettingsFileAndComeBackFromIt) {
    // The store path, the key and the Java host come before the first use of VerifyMgr, because
    // the file's path is built from the store path and the package name, and the password is
    // sealed on saving.
    FileUtils::sharedFileUtils()->setStorePath(host().storePath() + "/");
    UpdateHost keys;
    keys.credentialKey = [] { return std::string(32, 'k'); };
    installUpdateHost(keys);
    installJavaHost(); // the package name and the first start from the stand-in
    VerifyMgr::sharedVerifyMgr();
    {
        // The inner scope ends this controller before the file is read, so nothing below can come
        // from its members.
        AndroidGameController c;
        c.analysisData(
            json(R"({"Activated": {"UserFrom": "300102", "UserFromSecond": "7"}, "UserMac": "mac-1"})"));
        c.saveUserAccountInfo("player", "secret");
        c.setConfirmFlag(true);
        VerifyMgr::setCurrentUpResAimNum("4");
    }
    const std::string file = VerifyMgr::userInfoFilePath();
    EXPECT_EQ(file, host().storePath() + "/com.dornavi.velmo/UserInfo.config");
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(FileUtils::sharedFileUtils()->getFileData(file, bytes));
    VerifyMgr::Fields stored;
    // Decoding the file leaves the password sealed; it becomes "secret" again only through
    // getUserAccountInfo further down.
    ASSERT_TRUE(VerifyMgr::decodeFile(bytes, stored));
    EXPECT_EQ(stored.firstChannel, "300102");
    EXPECT_EQ(stored.activeFlag, "true");
    EXPECT_EQ(stored.identification, "mac-1");
    EXPECT_NE(stored.pwd, "secret") << "sealed, never in clear";
    EXPECT_FALSE(stored.pwd.empty());

    // The next process reads them back.
    VerifyMgr::resetForTests();
    VerifyMgr::sharedVerifyMgr();
    // The values return with this call, so it has to precede the getters of the new controller.
    VerifyMgr::decodeUserInfoFile();
    AndroidGameController c;
    EXPECT_EQ(c.getUserFrom(), 300102);
    EXPECT_EQ(c.getUserFromSecond(), "7");
    EXPECT_TRUE(c.getActivateFlag());
    EXPECT_TRUE(c.getConfirmFlag());
    EXPECT_EQ(c.getUserIdentifier(), "mac-1");
    std::string name, password;
    c.getUserAccountInfo(name, password);
    EXPECT_EQ(name, "player");
    EXPECT_EQ(password, "secret");
    Dictionary* param = Dictionary::create();
    c.setLoginSpecialParam(param);
    // The aim number was set on VerifyMgr, not on a controller, and still reaches the login
    // parameters by way of the file.
    EXPECT_EQ(param->valueForKey("UpResAimNum")->getString(), "4");
}

TEST_F(AndroidGameControllerTest, AQuietDownloadKeepsItsPackageTable) {
    AndroidGameController c;
    ASSERT_NE(AndroidGameController::getUpdateResMgr(), nullptr);
    c.analysisData(json(R"({"UpResUrlList": {"1": {"md5": "m1", "url": "https://a.example/1.zip"}}})"));
    ASSERT_EQ(c.getUpResUrlMap().size(), 1u);
    AndroidGameController::getUpdateResMgr()->createQuietThread_Download_ResPkg(); // no map: nothing starts
    ASSERT_TRUE(AndroidGameController::getUpdateResMgr()->IsQuietDwnloading());
    // The same reply empties the table when no download runs, as the package table test shows.
    // While the quiet download is marked as running, the one record has to survive it.
    c.analysisData(json(R"({"UserMac": "m"})"));
    EXPECT_EQ(c.getUpResUrlMap().size(), 1u);
}
