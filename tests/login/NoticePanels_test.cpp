// The login notices over the loopback platform: the maintenance panel ("BtnUrl"), both version
// prompts (forced and skippable), the announcement panel's touches, and a version update that posts
// the platform login again with login type 0.
#include "bridge/AndroidGameController.h"
#include "bridge/UpdateResMgr.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "login/AnnouncementPanel.h"
#include "login/GameController.h"
#include "login/LoginLayer.h"
#include "login/QuickSdkController.h"
#include "login/VersionUpgradeInfo.h"
#include "login/maintenancePanel.h"
#include "net/LoginPort.h"
#include "support/PlatformLoginTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "support/ZipMaker.h"
#include "ui/LoadingView.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Looks through the direct children alone, not deeper, and returns the first whose dynamic type is
// T. A missing parent or child list gives null, the same answer as no match, so tests use it both
// to find a panel and to show that none was put up.
template <class T> T* childOf(Node* parent) {
    if (!parent || !parent->getChildren()) return nullptr;
    for (Object* child : *parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

Scene* running() {
    return Director::sharedDirector()->getRunningScene();
}

// Common ground for the notice tests: an empty running scene, a channel account and a baseline for
// the opened links. A test prepares the platform's answer first, then calls login(), waits for the
// reply, and looks among the running scene's children for the panel it produced.
class NoticePanelsTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        PlatformLoginTest::SetUp();
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        runEmptyScene();
        // The login in mode 4 sends the channel account along, so one has to be set before a test
        // calls login().
        Singleton<QuickSdkController>::instance()->setUserInfo("quid-1", "quick user", kChannelToken);
        // The opened links are kept in a static list that can still hold entries from earlier
        // tests. Its size here is the baseline from which newlyOpened() counts.
        opened = Application::getOpenedURLs().size();
    }
    GameController* controller() { return Singleton<GameController>::instance(); }
    // Posts the login and returns without waiting for the answer. Callers have to run settle() or
    // waitCalls() before they look for a panel or read a count.
    void login(int mode = 4) {
        controller()->setLoginServerId(7);
        controller()->postClicked(mode);
    }
    // Copies the tail of the list after the baseline: with 2 links opened before the test and 1
    // during it, the result holds just the third. The list must not shrink during a test, or the
    // start of the range would lie beyond its end.
    std::vector<std::string> newlyOpened() const {
        const auto& all = Application::getOpenedURLs();
        return std::vector<std::string>(all.begin() + static_cast<long>(opened), all.end());
    }
    std::size_t opened = 0;
};

// closes and opens are separate expectations because a refused link does neither: the panel stays
// and nothing is opened. The name becomes the suffix of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct MaintenanceCase {
    const char* name;
    const char* link;
    bool closes;
    bool opens;
};

class MaintenancePanelTest : public NoticePanelsTest,
                             public ::testing::WithParamInterface<MaintenanceCase> {};

TEST_P(MaintenancePanelTest, TheButtonOpensASafeLinkOrCloses) {
    const MaintenanceCase& c = GetParam();
    // Serves a fixed body on the platform's path so that the link can differ per case. The link is
    // pasted into the JSON unescaped, so a case must not use one with a quote or a backslash.
    http.serve(PlatformPeer::kPath,
               std::string("{\"flag\":-10003,\"body\":{\"WinTitle\":\"Down\",\"WinContent\":\"") +
                   "Back soon\",\"WinBtn\":\"OK\",\"BtnUrl\":\"" + c.link + "\"}}");
    // Raised by hand before the login, so that the later check shows that the notice took it down
    // and not that it was never up.
    Singleton<LoadingView>::instance()->showLoading();
    login();
    ASSERT_TRUE(settle());
    auto* panel = childOf<maintenancePanel>(running());
    ASSERT_NE(panel, nullptr);
    // The button may take the panel off the scene, which drops the parent's reference. This one
    // keeps the object alive for the getParent() check after the press.
    RefPtr<maintenancePanel> hold(panel);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(panel->getLink(), c.link);
    const Size win = Director::sharedDirector()->getWinSize();
    // The position is that of the panel's lower left corner, so centring leaves half of the spare
    // space on each side. In a window 960 wide, a panel 600 wide would stand at x 180.
    EXPECT_FLOAT_EQ(panel->getPositionX(), (win.width - panel->getContentSize().width) * 0.5f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), (win.height - panel->getContentSize().height) * 0.5f);
    ASSERT_NE(panel->getButton(), nullptr);
    ASSERT_NE(panel->getScrollText(), nullptr);
    // A maintenance answer ends the login here: the step that logs in to the game must not have
    // been reached.
    EXPECT_EQ(controller()->getLoginAccountCount(), 0);

    panel->toClickBtn();
    EXPECT_EQ(panel->getParent() == nullptr, c.closes);
    EXPECT_EQ(newlyOpened(), c.opens ? std::vector<std::string>{c.link} : std::vector<std::string>{});
}

// A web link is opened and leaves the panel up, while an empty one turns the button into a plain
// close. The last two links are neither opened nor treated as empty: one has a script scheme, the
// other an http scheme but no host.
INSTANTIATE_TEST_SUITE_P(Links, MaintenancePanelTest,
                         ::testing::Values(MaintenanceCase{"https", "https://example.com/news", false, true},
                                           MaintenanceCase{"empty", "", true, false},
                                           MaintenanceCase{"script", "javascript:alert(1)", false, false},
                                           MaintenanceCase{"noHost", "http:///x", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticePanelsTest, TheMaintenancePanelTakesEveryTouch) {
    // Lies on the scene before the panel comes up and counts the touches that get through to it.
    testsupport::TouchCounter* under = testsupport::TouchCounter::make(0);
    running()->addChild(under);
    platform->setLoginFlag(-10003);
    login();
    ASSERT_TRUE(settle());
    ASSERT_NE(childOf<maintenancePanel>(running()), nullptr);
    // One tap close to the screen's corner and one well inside it. The panel has to swallow
    // touches over the whole window, not just over its own box.
    testsupport::tap(1, Point(2, 2));
    testsupport::tap(2, Point(480, 320));
    EXPECT_EQ(under->began, 0);
}

TEST_F(NoticePanelsTest, AForcedUpdateHasOneCentredButtonThatOpensTheLink) {
    // The first two numbers form the version shown, here 1.1. The third decides whether the prompt
    // can be skipped: 0 gives no skip button, and 1 gives one.
    platform->setUpdate(1, 1, 0, "https://dl.example.com/velmo.apk");
    login();
    ASSERT_TRUE(settle());
    auto* prompt = childOf<VersionUpgradeInfo>(running());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getSkipButton(), nullptr);
    ASSERT_NE(prompt->getUpdateButton(), nullptr);
    EXPECT_FLOAT_EQ(prompt->getUpdateButton()->getPositionX(), prompt->getRoot()->getContentSize().width / 2);
    EXPECT_STREQ(prompt->getVersionLabel()->getString(), "检测到新版本：1.1");
    prompt->toTouchUpdata();
    EXPECT_EQ(newlyOpened(), std::vector<std::string>{"https://dl.example.com/velmo.apk"});
    // Opening the download does not dismiss a forced prompt, and the login does not go on behind
    // it. Closing it here would let the player in with the old version.
    EXPECT_EQ(prompt->getParent(), running());
    EXPECT_EQ(controller()->getLoginAccountCount(), 0);
}

TEST_F(NoticePanelsTest, AnUnsafeDownloadLinkIsNotOpened) {
    // The prompt still appears for a link with a file scheme. The refusal comes when the button is
    // pressed, so the test has to press it before checking that nothing was opened.
    platform->setUpdate(1, 1, 0, "file:///etc/passwd");
    login();
    ASSERT_TRUE(settle());
    auto* prompt = childOf<VersionUpgradeInfo>(running());
    ASSERT_NE(prompt, nullptr);
    prompt->toTouchUpdata();
    EXPECT_TRUE(newlyOpened().empty());
}

TEST_F(NoticePanelsTest, AnOptionalUpdateSkipsOnceIntoTheGameLoginAndNotAgain) {
    platform->setUpdate(1, 2, 1, "https://dl.example.com/velmo.apk");
    login();
    ASSERT_TRUE(settle());
    auto* prompt = childOf<VersionUpgradeInfo>(running());
    ASSERT_NE(prompt, nullptr);
    // Needed beyond the first skip: that call takes the prompt off the scene, and the test then
    // calls toTouchSkip() on it again.
    RefPtr<VersionUpgradeInfo> hold(prompt);
    ASSERT_NE(prompt->getSkipButton(), nullptr);
    prompt->toTouchSkip();
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_TRUE(global()->getSkipUpdataInfo());
    EXPECT_EQ(controller()->getLoginAccountCount(), 1);
    prompt->toTouchSkip(); // the call is made once
    EXPECT_EQ(controller()->getLoginAccountCount(), 1);

    // The platform still offers the same update. Because the skip was remembered in the global
    // state, this login raises no prompt and goes straight on, which brings the account login
    // count from 1 to 2.
    login();
    // The number counts calls since the start of the test, so 2 stands for the first login and
    // this one.
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 2));
    EXPECT_EQ(childOf<VersionUpgradeInfo>(running()), nullptr);
    EXPECT_EQ(controller()->getLoginAccountCount(), 2);
}

TEST_F(NoticePanelsTest, ASkippablePromptWithoutATargetOnlyCloses) {
    // Built directly and not by a login reply, so nothing has been given to it to call on a skip.
    // It must still leave the scene, and no account login may follow.
    auto* prompt = VersionUpgradeInfo::create("desc", true);
    ASSERT_NE(prompt, nullptr);
    running()->addChild(prompt);
    prompt->toTouchSkip();
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_EQ(controller()->getLoginAccountCount(), 0);
}

TEST_F(NoticePanelsTest, TheAnnouncementLetsOnlyItsButtonBeTouched) {
    testsupport::TouchCounter* under = testsupport::TouchCounter::make(0);
    running()->addChild(under);
    AnnouncementPanel* panel = AnnouncementPanel::create("News", std::string(4000, 'x'), "OK");
    ASSERT_NE(panel, nullptr);
    // Keeps the panel valid after its button has closed it, since the parent pointer is read once
    // more at the end.
    RefPtr<AnnouncementPanel> hold(panel);
    running()->addChild(panel);
    Director::sharedDirector()->step(0);
    testsupport::tap(1, Point(2, 2));
    EXPECT_EQ(under->began, 0);
    EXPECT_NE(panel->getParent(), nullptr);
    testsupport::tap(2, testsupport::centreOf(panel->getButton()));
    // The parent is read after a further frame, so a close that is put off until the next frame
    // counts too.
    Director::sharedDirector()->step(0);
    EXPECT_EQ(panel->getParent(), nullptr);
    // Still zero after the second tap: the touch that closed the panel did not fall through to the
    // layer beneath.
    EXPECT_EQ(under->began, 0);
}

TEST_F(NoticePanelsTest, AVersionUpdatePostsTheLoginAgainWithTypeZero) {
    FileUtils* files = FileUtils::sharedFileUtils();
    // Points the download store at a temporary directory, so the update's files stay out of the
    // real store.
    files->setStorePath(tempPath("store"));
    files->setResPkgName("com.dornavi.velmo");
    const std::string zip = tempPath("103.zip");
    ASSERT_TRUE(testsupport::makeZip(zip, {{"Resources/v.txt", "103"}}));
    // Read in binary mode because the archive's bytes must reach the server unchanged. A text mode
    // that translates line ends would damage the zip.
    std::ifstream in(zip, std::ios::binary);
    http.serve("/103.zip", std::string(std::istreambuf_iterator<char>(in), {}));
    // The reply names version 103 as the newest and lists its archive under the same number. The
    // two have to agree for the version to be found in the list.
    platform->setLoginExtra("\"UpVerUrlList\":{\"103\":\"" + http.url("/103.zip") +
                            "\"},\"newVersion\":\"103\"");
    login();
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    ASSERT_EQ(controller()->getVerNumOnServer(), "103");

    // The road of loginAccount: a new login scene logging in, which first updates.
    LoginLayer* scene = LoginLayer::scene(false, true);
    ASSERT_NE(scene, nullptr);
    // The frame lets the replacement take effect, so the login below starts in a scene that is
    // already running.
    Director::sharedDirector()->replaceScene(scene);
    Director::sharedDirector()->step(0);
    controller()->setLoginScene(scene);
    scene->doLogin(true);
    // The test asks for the second login once, through doLogin(). It reaches the platform with
    // type 0 and version 103, where login() above used mode 4, and the new version is stored as
    // the current one.
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 2));
    EXPECT_EQ(lastParam("LoginType"), "0");
    EXPECT_EQ(lastParam("Version"), "103");
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("current-version-code", ""), "103");
}

} // namespace

namespace {

TEST_F(NoticePanelsTest, TheUpdatersRestartAndLockThroughTheGameController) {
    // Checked before the restart as well, so the true value afterwards can come only from the call
    // in between.
    EXPECT_FALSE(controller()->isPlatformInitDone());
    loginPort().restartGame();
    EXPECT_TRUE(controller()->isPlatformInitDone()) << "GameController::reStartGame ran";
    // Goes in through the port and is read back from the controller. The stored lock type and the
    // log line together show that the call was passed on with its number intact.
    loginPort().showLockError(7, "");
    EXPECT_EQ(controller()->getLockType(), 7);
    EXPECT_TRUE(capture->contains("GameController::showLockError 7"));
}

TEST_F(NoticePanelsTest, TheQuietResourceUpdaterGetsTheTargetAndTheTable) {
    // The table's keys arrive as texts, with 3 before 2. The checks below expect numeric keys in
    // ascending order, so the first entry must be 2.
    platform->setLoginExtra(
        R"("UpResAimNum":"5","UpResUrlList":{"3":{"md5":"m3","url":"https://cdn.example.com/3.zip"},)"
        R"("2":{"md5":"m2","url":"https://cdn.example.com/2.zip"}})");
    login();
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    auto* android = dynamic_cast<AndroidGameController*>(controller()->getDelegate());
    ASSERT_NE(android, nullptr);
    // Has to follow the login, because the target number and the table are taken from its reply.
    android->initUpdateResMgr();
    UpdateResMgr* updater = AndroidGameController::getUpdateResMgr();
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->getResPkgAimNum(), "5");
    const auto& table = updater->getUpdateUrlMap();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.begin()->first, 2);
    EXPECT_EQ(table.at(3).m_strUrl, "https://cdn.example.com/3.zip");
    EXPECT_EQ(table.at(2).m_strMd5, "m2");
}

} // namespace
