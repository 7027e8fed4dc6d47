// The server list before the channel login and the server switch panel, over the loopback platform
// and game peers: the reply read into rows (filler, order), the click gate, refusals, the chosen
// server on the event bus, closing by a touch outside, and the switch through postClicked(5).
#include "bridge/SDKPlatform.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/SingletonRegistry.h"
#include "core/views/CustomTip.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "login/GameController.h"
#include "login/SelectServerView.h"
#include "login/ServerView.h"
#include "login/model/ServerModel.h"
#include "login/views/ServerListItem.h"
#include "net/CitySocket.h"
#include "net/base/CJsonReader.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/PlatformPeer.h"
#include "support/PanelNetTest.h"
#include "support/PlatformLoginTest.h"
#include "support/TouchTap.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/LoadingView.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A listener of "SELSER_SERVER_CALLBACK": the ids it was given.
class ServerChoice : public Object {
public:
    // Registering here and unregistering in the destructor ties the entry in the shared listener
    // to this object's lifetime. An entry that outlived it would send later choices to a destroyed
    // target.
    ServerChoice() {
        GameEventListener::shareGameEventListener()->addEventListener(
            this, callfuncO_selector(ServerChoice::onChoice), ServerView::kSelectEvent, nullptr);
    }
    ~ServerChoice() override {
        GameEventListener::shareGameEventListener()->removeEventListener(this, ServerView::kSelectEvent);
    }
    // A payload that is not a ServerModel is recorded as -1, so a wrong event makes the id
    // comparison fail instead of passing unnoticed.
    void onChoice(Object* object) {
        auto* entry = dynamic_cast<ServerModel*>(object);
        ids.push_back(entry ? entry->getServerID() : -1);
    }
    std::vector<int> ids;
};

// Every value, numbers included, is written as a JSON string. The name is derived from the id, so
// entryJson(7, 2) yields "S7" in state 2, and tests can look for that name.
std::string entryJson(int id, int state, int isCreate = 0, int sign = 0) {
    return "{\"ServerId\":\"" + std::to_string(id) + "\",\"ServerName\":\"S" + std::to_string(id) +
           "\",\"ServerState\":\"" + std::to_string(state) + "\",\"isCreate\":\"" + std::to_string(isCreate) +
           "\",\"ServerSign\":\"" + std::to_string(sign) + "\"}";
}

// Flattens a list so that order and filler are checked in one comparison. The filler shows up as
// id 0.
std::vector<int> idsOf(const ServerModel::List& list) {
    std::vector<int> ids;
    for (const auto& e : list)
        ids.push_back(e->getServerID());
    return ids;
}

// Arms the gate as a cell selection does, then clicks a half of a shown row.
void pick(ServerListPanel* panel, int row, int side) {
    // A failed ASSERT leaves only this helper, not the calling test, which then carries on with
    // its own checks.
    ServerListItem* item = panel->rowAt(row);
    ASSERT_NE(item, nullptr);
    // One selection arms one click, so it is repeated on each call. Without it the click below
    // would be ignored.
    panel->TableListCellWithSelected(nullptr, row);
    side == 0 ? item->clickLeft(nullptr) : item->clickRight(nullptr);
}

} // namespace

// ids is the full expected result, with the trailing 0 wherever the list is padded to an even
// length.
struct ListCase {
    const char* name;
    const char* json;
    std::vector<int> ids;
};

// EngineTest is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class ServerModelListTest : public EngineTest, public ::testing::WithParamInterface<ListCase> {};
class ServerModelTest : public EngineTest {};

// Two entries share a row, so an odd count is padded with an entry of id 0. Ids 5, 12, 7 become
// 12, 7, 5, 0, while 2 and 9 are already even and become just 9, 2.
TEST_P(ServerModelListTest, FillerAndHighestIdFirst) {
    engine::RefPtr<Object> list = CJsonReader::CJsonToObject(GetParam().json);
    ServerModel::List out;
    ServerModel::readList(list.get(), out);
    EXPECT_EQ(idsOf(out), GetParam().ids);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// use only letters, digits or underscores. In junkEntries "4x" reads as 4 and the result has two
// entries, the second with id 0.
INSTANTIATE_TEST_SUITE_P(
    Lists, ServerModelListTest,
    ::testing::Values(ListCase{"threeInReplyOrder",
                               R"([{"ServerId":"5"},{"ServerId":"12"},{"ServerId":"7"}])",
                               {12, 7, 5, 0}},
                      ListCase{"one", R"([{"ServerId":"3"}])", {3, 0}}, ListCase{"empty", "[]", {}},
                      ListCase{"objectMembers", R"({"a":{"ServerId":"2"},"b":{"ServerId":"9"}})", {9, 2}},
                      ListCase{"notAList", R"("x")", {}},
                      ListCase{"junkEntries", R"([{"ServerId":"4x"},"y",{"ServerId":""}])", {4, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both entries have id 4, so reply order is the only thing that can decide which comes first. Two
// entries are even, hence a size of 2 with no filler.
TEST_F(ServerModelTest, EqualIdsKeepTheirOrderAndMissingKeysReadEmpty) {
    engine::RefPtr<Object> list = CJsonReader::CJsonToObject(
        R"([{"ServerId":"4","ServerName":"first"},{"ServerId":"4","ServerName":"second"}])");
    ServerModel::List out;
    ServerModel::readList(list.get(), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->getName(), "first");
    EXPECT_EQ(out[1]->getName(), "second");
    EXPECT_EQ(out[0]->getState(), 0);
    EXPECT_FALSE(out[0]->getIsIn());
    EXPECT_STREQ(ServerModel::refusalTipKey(2), "selectserverWeihuizhongTip");
    EXPECT_STREQ(ServerModel::refusalTipKey(3), "selectserveryiguangfuTip");
    EXPECT_STREQ(ServerModel::refusalTipKey(4), "serverYongjiTishi");
    // A null key means the state is not refused. The values sit on both sides of the refused range
    // 2 to 4: 0 and 1 below it, 5 just above.
    for (int state : {0, 1, 5})
        EXPECT_EQ(ServerModel::refusalTipKey(state), nullptr) << state;
}

class ServerViewTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        PlatformLoginTest::SetUp();
        // Set before the scene and the panel are created, so that files they load by relative name
        // are looked up in the assets folder.
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        runEmptyScene();
    }
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    // Callers therefore test the pointer themselves before using it.
    ServerView* open() {
        ServerView* view = ServerView::showOnPopupLayer();
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(waitCalls("LoginUI.SelectServer", 1));
        return view;
    }
};

TEST_F(ServerViewTest, AsksThePlatformAndShowsTwoPerRowHighestFirst) {
    // The first argument is the reply's flag: 1 delivers the list, and the failure cases further
    // down use 0. Entries are given out of order on purpose, so the sort has something to do.
    platform->setServerList(1, "[" + entryJson(5, 1, 1, 0) + "," + entryJson(12, 1, 0, 4) + "," +
                                   entryJson(7, 2) + "]");
    ServerView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lastParam("PlatformId"), "4");
    EXPECT_EQ(lastParam("ClientKey"), "210001");
    EXPECT_NE(lastParam("UserMac"), "<none>");
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(idsOf(view->getEntries()), (std::vector<int>{12, 7, 5, 0}));
    // Three servers plus the filler make four entries, and two per row gives two rows. That is too
    // few to scroll.
    ASSERT_EQ(view->getRowCount(), 2);
    EXPECT_FALSE(view->getTable()->getIsScroll());
    ServerListItem* first = view->rowAt(0);
    ServerListItem* second = view->rowAt(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Row 0: 12 (sign 4, a badge) and 7; row 1: 5 (has a role, sign 0) and the hidden filler.
    EXPECT_TRUE(first->getHalf(0).node->isVisible());
    EXPECT_TRUE(first->getHalf(0).sign->isVisible());
    EXPECT_FALSE(first->getHalf(0).isIn->isVisible());
    EXPECT_STREQ(first->getHalf(1).name->getString(), "S7");
    EXPECT_TRUE(second->getHalf(0).isIn->isVisible());
    EXPECT_FALSE(second->getHalf(0).sign->isVisible());
    EXPECT_FALSE(second->getHalf(1).node->isVisible());
    // The window centres the panel.
    const Size win = Director::sharedDirector()->getWinSize();
    // The position is the panel's left edge: a panel 600 wide in a window 960 wide would stand at
    // (960 - 600) / 2 = 180.
    EXPECT_FLOAT_EQ(view->getPositionX(), (win.width - view->getContentSize().width) / 2);
}

TEST_F(ServerViewTest, OnlyAnArmedClickChoosesAndClosesPanelAndPopupLayer) {
    platform->setServerList(1, "[" + entryJson(3, 1) + "," + entryJson(8, 5) + "]");
    ServerChoice choice;
    ServerView* view = open();
    ASSERT_NE(view, nullptr);
    // Choosing a server takes the panel off its parent, which may drop the last reference. This
    // one keeps the view valid for the getParent check afterwards.
    engine::RefPtr<ServerView> hold(view);
    ServerListItem* row = view->rowAt(0);
    ASSERT_NE(row, nullptr);
    row->clickLeft(nullptr); // no cell selection reported: nothing
    EXPECT_TRUE(choice.ids.empty());
    ASSERT_NE(view->getParent(), nullptr);
    // State 5 is outside 2-4: accepted.
    pick(view, 0, 0);
    // Sorting puts 8 before 3, so the left half of row 0 is server 8. Exactly one id also shows
    // that the earlier unarmed click was not kept and delivered late.
    EXPECT_EQ(choice.ids, std::vector<int>{8});
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(global()->getPopupLayer(), nullptr);
}

TEST_F(ServerViewTest, RefusedStatesTipAndStayOpenAndTwoClicksActOnce) {
    platform->setServerList(1, "[" + entryJson(2, 2) + "," + entryJson(3, 3) + "," + entryJson(4, 4) + "]");
    ServerChoice choice;
    ServerView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(idsOf(view->getEntries()), (std::vector<int>{4, 3, 2, 0}));
    // The rows are 4 and 3, then 2 and the filler. A refused click uses up the arming just as an
    // accepted one does, so the gate must read unarmed after each half.
    for (int side : {0, 1}) {
        pick(view, 0, side);
        EXPECT_FALSE(view->isClickArmed());
    }
    pick(view, 1, 0);
    pick(view, 1, 1); // the filler: nothing
    EXPECT_TRUE(choice.ids.empty());
    EXPECT_NE(view->getParent(), nullptr);
    // One toast per refusal, with the state's text, in click order.
    std::vector<std::string> texts;
    for (CustomTip* tip : runningToasts())
        texts.push_back(tip->getText());
    // The clicks hit states 4, 3 and 2 in that order, and the texts must follow it. A fourth text
    // would mean that the filler had raised a toast too.
    EXPECT_EQ(texts, (std::vector<std::string>{"服务器拥挤，请选择其他服务器", "服务器已关服",
                                               "服务器维护中，请稍后再试"}));
}

TEST_F(ServerViewTest, ATouchOutsideClosesWithoutAChoice) {
    platform->setServerList(1, "[" + entryJson(3, 1) + "]");
    ServerChoice choice;
    ServerView* view = open();
    ASSERT_NE(view, nullptr);
    engine::RefPtr<ServerView> hold(view);
    // The centre is surely inside the panel. The frame stepped after each tap lets work put off to
    // the next frame run before the parent is checked.
    testsupport::tap(1, testsupport::centreOf(view));
    Director::sharedDirector()->step(0);
    EXPECT_NE(view->getParent(), nullptr) << "a touch inside keeps it";
    // The panel is centred and narrower than the window, so a point one unit from the corner falls
    // outside it.
    testsupport::tap(2, Point(1, 1));
    Director::sharedDirector()->step(0);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(global()->getPopupLayer(), nullptr);
    EXPECT_TRUE(choice.ids.empty());
}

struct FailCase {
    const char* name;
    const char* body; // null: the peer's list with flag 0
    // Applied only together with body. When body is null the peer answers with its own list reply.
    int status;
};

class ServerViewFailTest : public ServerViewTest, public ::testing::WithParamInterface<FailCase> {};

// Each case must end the same way: spinner down, no entries and no rows, with the panel itself
// still created.
TEST_P(ServerViewFailTest, NoListAndTheSpinnerClosed) {
    if (GetParam().body)
        http.serve(PlatformPeer::kPath, GetParam().body, GetParam().status);
    else
        platform->setServerList(0, "[" + entryJson(3, 1) + "]");
    ServerView* view = ServerView::showOnPopupLayer();
    ASSERT_NE(view, nullptr);
    // Both conditions are needed. The request count can rise before the client has handled the
    // reply, and an idle client alone would not prove that a request was made.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return http.requestCount(PlatformPeer::kPath) == 1 && HttpClient::getInstance()->pending() == 0;
    }));
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_TRUE(view->getEntries().empty());
    // An empty list gets no filler, so there are zero rows and not one blank row.
    EXPECT_EQ(view->getRowCount(), 0);
}

// The cases fail at different stages: a valid list under flag 0, a body with no JSON in it, JSON
// cut off after a key, and parseable JSON sent with status 500.
INSTANTIATE_TEST_SUITE_P(Replies, ServerViewFailTest,
                         ::testing::Values(FailCase{"flagZero", nullptr, 200},
                                           FailCase{"noMarker", "<html>busy</html>", 200},
                                           FailCase{"notJson", "{\"flag\":1,\"body\":", 200},
                                           FailCase{"httpError", "{\"flag\":1,\"body\":{}}", 500}),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch panel: the 13053 list from the game peer, the switch through the platform peer.
class SelectServerViewTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        PlatformLoginTest::SetUp();
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        runEmptyScene();
        popup = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(popup);
        global()->setPopupLayer(popup);
        ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
        // The peer must be running before its port is read below, because both the platform's
        // reply and the socket are pointed at that port.
        ASSERT_TRUE(game.start());
        platform->setGame("127.0.0.1", game.port(), game.port());
        CitySocket* city = Singleton<CitySocket>::instance();
        city->setSocketIp("127.0.0.1");
        city->setPort(game.port());
        city->setServerToken("py-key");
        // The probe lives on the stack, so the wait below has to see its reply before SetUp
        // returns. It also guarantees a logged-in socket for the 13053 request in openWith.
        ReplyProbe login;
        city->login(&login, callfuncO_selector(ReplyProbe::onReply));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !login.replies.empty(); }));
    }
    void TearDown() override {
        // Singletons such as the socket go first, while the game peer still exists. It is a member
        // and is destroyed only after TearDown.
        SingletonRegistry::releaseAllForTests();
        PlatformLoginTest::TearDown();
    }
    // Used before checking that nothing was sent, since an absence cannot be waited for. Twenty
    // frames give a stray request the chance to go out, and the zero step lets no game time pass.
    void settleFrames() {
        for (int i = 0; i < 20; ++i)
            Director::sharedDirector()->step(0);
    }
    // The panel filled from a 13053 reply of the game peer.
    SelectServerView* openWith(const std::string& body) {
        // An empty body leaves the peer's answer to 13053 as the test arranged it, for example as
        // a refusal.
        if (!body.empty()) game.accept(13053, body);
        view = SelectServerView::create();
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        popup->addChild(view);
        ReplyProbe list;
        // The panel does not request its list here. The probe hands the reply to setInfo, so the
        // view must already be set when the reply arrives.
        list.then = [this](Dictionary* reply) { view->setInfo(reply); };
        Dictionary* params = Dictionary::create();
        params->setObject(String::create("mac"), "UserMac");
        Singleton<CitySocket>::instance()->sendWithType(13053, &list, callfuncO_selector(ReplyProbe::onReply),
                                                        params, nullptr);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return !list.replies.empty(); }));
        return view;
    }
    // The list is inserted as raw JSON, while the other values are strings. The tags in the name
    // are there to test the escaping in the welcome text.
    static std::string body(const std::string& list, int bound, int loginServer) {
        return "{\"ServerList\":" + list + ",\"isBing\":\"" + std::to_string(bound) +
               "\",\"UserName\":\"<b>peer</b>\",\"LoginServer\":\"" + std::to_string(loginServer) + "\"}";
    }
    // Counted at the platform peer, so a switch that never leaves the client stays at zero.
    int switches() const { return platform->callCount("LoginUI.MoveLoginUser"); }

    GamePeer game;
    // Neither pointer owns its object: the running scene holds the layer and the layer holds the
    // view.
    Layer* popup = nullptr;
    SelectServerView* view = nullptr;
};

TEST_F(SelectServerViewTest, ABoundAccountSwitchesWithLoginTypeFive) {
    const std::string list = "[" + entryJson(1, 1, 1) + "," + entryJson(6, 1) + "," + entryJson(4, 1) + "," +
                             entryJson(9, 2) + "," + entryJson(2, 1) + "," + entryJson(3, 1) + "," +
                             entryJson(5, 1) + "]";
    ASSERT_NE(openWith(body(list, 1, 6)), nullptr);
    // Seven servers and the filler make eight entries in four rows, enough to scroll. Row 0 holds
    // 9 and 6, row 1 holds 5 and 4, which the clicks below rely on.
    EXPECT_EQ(idsOf(view->getEntries()), (std::vector<int>{9, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(view->getRowCount(), 4);
    EXPECT_TRUE(view->getTable()->getIsScroll());
    EXPECT_TRUE(view->getBound());
    EXPECT_EQ(Singleton<GameController>::instance()->getCurServerID(), 6);
    // The reply carries only the id 6. The name is found by looking that id up among the entries.
    EXPECT_EQ(view->getLoginServerName(), "S6");
    ASSERT_NE(view->getAccountButton(), nullptr);
    EXPECT_EQ(view->getAccountButton()->getButtonText()->getString(), std::string("切换账号"));
    // The player's name is escaped before it enters the markup.
    EXPECT_EQ(view->getWelcomeText().find("<b>"), std::string::npos);
    ASSERT_NE(view->getWelcomeLabel(), nullptr);

    pick(view, 0, 1); // the current server: a tip, nothing sent
    pick(view, 0, 0); // 9 is under maintenance
    settleFrames();
    EXPECT_EQ(switches(), 0);
    pick(view, 1, 0); // 5
    ASSERT_TRUE(
        testsupport::pumpUntil([&] { return switches() == 1 && HttpClient::getInstance()->pending() == 0; }));
    const auto call = platform->calls().back();
    EXPECT_NE(call.param.find("\"LoginType\":\"5\""), std::string::npos);
    EXPECT_NE(call.param.find("\"ServerId\":\"5\""), std::string::npos);
    EXPECT_EQ(Singleton<GameController>::instance()->getLoginServerId(), 5);
}

// A switch whose platform login cannot go out (a refused platform host) takes its spinner down.
TEST_F(SelectServerViewTest, ASwitchThatCannotBeSentTakesItsSpinnerDownAndShowsTheFailure) {
    const std::string list = "[" + entryJson(6, 1) + "," + entryJson(5, 1) + "]";
    ASSERT_NE(openWith(body(list, 1, 6)), nullptr);
    // Changed only after the panel is filled, so just the switch is affected. Sorted order puts 6
    // on the left and 5 on the right of row 0.
    global()->setPlatform("/");
    pick(view, 0, 1); // 5
    EXPECT_EQ(Singleton<GameController>::instance()->getLoginServerId(), 5);
    // Checked with no frame stepped since the click, so the failure has to be handled within the
    // click itself. The chosen id stays stored although nothing was sent.
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(Singleton<GameController>::instance()->getPlatformNotice().systemTipKey, "connentErroeLabel");
    settleFrames();
    EXPECT_EQ(switches(), 0);
}

TEST_F(SelectServerViewTest, AnUnboundAccountIsToldToBindAndThePeerRefusesASwitch) {
    const std::string list = "[" + entryJson(1, 1, 1) + "," + entryJson(6, 1) + "," + entryJson(4, 1) + "," +
                             entryJson(2, 1) + "]";
    ASSERT_NE(openWith(body(list, 0, 77)), nullptr);
    EXPECT_EQ(view->getRowCount(), 2);
    EXPECT_FALSE(view->getTable()->getIsScroll());
    EXPECT_FALSE(view->getBound());
    EXPECT_EQ(view->getLoginServerName(), "") << "no entry has the login server's id";
    EXPECT_EQ(view->getAccountButton()->getButtonText()->getString(), std::string("绑定账号"));
    // This is server 6 in state 1, which a bound account could choose. The missing binding is
    // therefore what stops the request.
    pick(view, 0, 0);
    settleFrames();
    EXPECT_EQ(switches(), 0);
    // Even a client that tries the switch is refused by the platform, and nothing is stored.
    platform->setBound(false);
    // Goes past the panel and its binding check straight to the controller. The target id has to
    // be stored first, because postClicked receives only the button number.
    Singleton<GameController>::instance()->setLoginServerId(6);
    Singleton<GameController>::instance()->postClicked(5);
    ASSERT_TRUE(
        testsupport::pumpUntil([&] { return switches() == 1 && HttpClient::getInstance()->pending() == 0; }));
    EXPECT_EQ(Singleton<GameController>::instance()->getPlatformNotice().systemTipKey, "connentErroeLabel");
}

TEST_F(SelectServerViewTest, ARefusedListStillBuildsTheButtonAndTheWelcome) {
    game.refuse(13053, "{\"m\":\"no list\"}");
    // Passing an empty body keeps the refusal set above. A real body would register an accepted
    // reply for the same message.
    ASSERT_NE(openWith(""), nullptr);
    EXPECT_TRUE(view->getEntries().empty());
    EXPECT_EQ(view->getRowCount(), 0);
    // With no list the login server id stays 0, yet the button and the welcome label are still
    // built.
    EXPECT_EQ(view->getLoginServerId(), 0);
    EXPECT_NE(view->getAccountButton(), nullptr);
    EXPECT_NE(view->getWelcomeLabel(), nullptr);
}

TEST_F(SelectServerViewTest, TheAccountButtonRestartsTheGame) {
    ASSERT_NE(openWith(body("[" + entryJson(1, 1) + "]", 0, 1)), nullptr);
    // Proves the connection was up beforehand. Otherwise the final check would pass even if the
    // button did nothing.
    ASSERT_TRUE(Singleton<CitySocket>::instance()->checkConnect());
    view->clickBtnHandler();
    EXPECT_FALSE(Singleton<CitySocket>::instance()->checkConnect());
}
