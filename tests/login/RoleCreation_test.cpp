// Role creation and the camp choice on their sample layouts, against the loopback game server: the
// carousel's slots and its 0.3 s turns on the virtual clock, arrows and swipes, the name field and the
// random names, the buttons, the camp maps, the recommendation badge and the gift preview.
#include "login/CreateRole.h"

#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "gems/BigTipPanel.h"
#include "gems/GrowthProperty.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRoleModel.h"
#include "login/GameController.h"
#include "login/LoginLayer.h"
#include "login/RoleRotation.h"
#include "support/LoginReplies.h"
#include "support/NetTest.h"
#include "support/OnScene.h"
#include "support/Touches.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/FDPixelSprite.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using testsupport::onRunningScene;

namespace {
// Counts the play requests whose path contains the given name. The engine's record keeps growing,
// so a test that triggers a sound twice expects 2, not 1 again.
int effectsPlayed(const std::string& file) {
    int n = 0;
    for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests())
        if (r.op == engine::AudioEngine::Op::PlayEffect && r.path.find(file) != std::string::npos) ++n;
    return n;
}
// The middle of the node in its own coordinates, converted to world ones, so parents that are
// moved or scaled are taken into account.
engine::Point worldCentre(engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
}
// A horizontal swipe over the carousel, well above the name panel.
void swipe(int id, float fromX, float toX) {
    // Begins, moves halfway and ends, as a finger would. The direction is the sign of toX - fromX.
    testsupport::touchBegan(id, engine::Point(fromX, 500));
    testsupport::touchMoved(id, engine::Point((fromX + toX) / 2, 500));
    testsupport::touchEnded(id, engine::Point(toX, 500));
}
} // namespace

// Reaches role creation the way a player does, by a login answered with "no role", and gives the
// tests a way to check the carousel: which portrait stands in which slot and whose texts are
// shown.
class RoleCreationTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
    }
    // Logs in without a role and waits for the first names.
    CreateRole* openRoleCreation() {
        // This answer is what leads from the login to the role creation scene. It is set before
        // the login starts.
        game.setLoginAnswer(GamePeer::LoginAnswer::NoRole);
        LoginLayer* layer = LoginLayer::scene(false, true);
        engine::Director::sharedDirector()->replaceScene(layer);
        Singleton<GameController>::instance()->setLoginScene(layer);
        // The scene is replaced at a frame boundary, so one frame without time makes the layer the
        // running scene before it logs in.
        stepFrames(1, 0);
        layer->doLogin(true);
        if (!driveUntil([] { return onRunningScene<CreateRole>() != nullptr; })) return nullptr;
        CreateRole* role = onRunningScene<CreateRole>();
        // The name stays empty until the server's lists arrive. A null from here or from the line
        // above means that a wait ran out, so callers assert on the result first.
        if (!pumpUntil([&] { return !role->getName().empty(); })) return nullptr;
        // The carousel makes one turn when it opens, and touch is off until it ends.
        settleTurn();
        return role;
    }
    // The 0.3 s turn and a frame more.
    void settleTurn() { stepFrames(8, 0.05f); }
    // Portrait i of the carousel stands in slot s.
    void expectInSlot(RoleRotation* rotation, int role, int slot) {
        // The expected values come from the carousel's own slot table. This checks that a portrait
        // has arrived in its slot, not where the slots lie.
        engine::Sprite* portrait = rotation->getPortrait(role);
        EXPECT_EQ(portrait->getPosition(), rotation->getSlotPosition(slot)) << role;
        EXPECT_FLOAT_EQ(portrait->getScale(), rotation->getSlotScale(slot)) << role;
        EXPECT_EQ(portrait->getOpacity(), rotation->getSlotOpacity(slot)) << role;
        // Only the role in front, slot 0, shows its title, box, name and talent text. For the
        // others these are fully transparent, not just dimmed.
        const uint8_t shown = slot == 0 ? 255 : 0;
        EXPECT_EQ(rotation->getTitle(role)->getOpacity(), shown) << role;
        EXPECT_EQ(rotation->getBox(role)->getOpacity(), shown) << role;
        EXPECT_EQ(rotation->getNameLabel(role)->getOpacity(), shown) << role;
        EXPECT_EQ(rotation->getTalentLabel(role)->getOpacity(), shown) << role;
    }
};

TEST_F(RoleCreationTest, TheLayoutPlacesTheFieldTheButtonsAndTheCarousel) {
    CreateRole* role = openRoleCreation();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getName(), "Zhao Yun");
    xTextField* field = role->getNameField();
    ASSERT_NE(field, nullptr);
    // The panel under tag 1 carries placeholders: 3 for the name field, 2 for the random button
    // and 1 for the create button. The widgets have to take these places.
    engine::Node* panel = role->getLayoutRoot()->getChildByTag(1);
    EXPECT_EQ(field->getParent(), panel->getChildByTag(3));
    EXPECT_EQ(field->getInputType(), kInputTypeUserName);
    EXPECT_EQ(field->getTextInput()->getMaxChar(), CreateRole::kMaxNameChars);
    EXPECT_EQ(field->getTextInput()->getKeyboardType(), 3);
    EXPECT_EQ(role->getRandButton()->getPosition(), panel->getChildByTag(2)->getPosition());
    EXPECT_EQ(role->getCreateButton()->getPosition(), panel->getChildByTag(1)->getPosition());
    EXPECT_EQ(role->getCreateButton()->getParent(), panel);

    RoleRotation* rotation = role->getRotation();
    ASSERT_NE(rotation, nullptr);
    // The front portrait fills the window above the floor placeholder, less 20 points.
    engine::Node* floor = role->getLayoutRoot()->getChildByTag(2);
    EXPECT_FALSE(floor->isVisible());
    // The height left above the top edge of the floor, whose position is its middle. In a window
    // 640 high with a floor 20 high at y 50 this is 640 - 50 - 10 = 580, so the front portrait
    // would be 560 high.
    const float free = engine::Director::sharedDirector()->getWinSize().height - floor->getPositionY() -
                       floor->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(rotation->getSlotScale(0) * rotation->getPortrait(0)->getTextureRect().size.height,
                    free - 20);
    // Before any choice is made role 0 is in front, so each role stands in the slot of its own
    // number.
    for (int i = 0; i < RoleRotation::kRoleCount; ++i)
        expectInSlot(rotation, i, i);
    // Each box names its role and carries the talent text.
    EXPECT_EQ(std::string(rotation->getNameLabel(2)->getString()), "貂蝉");
    EXPECT_EQ(rotation->getBox(0)->getParent(), rotation->getPortrait(0));
    EXPECT_EQ(std::string(rotation->getTalentLabel(2)->getString()),
              GrowthProperty::create()->getGrowthPropertyDesc(1, 3));
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(std::string(rotation->getTalentLabel(2)->getString()).rfind("智力提高", 0), 0u);
    EXPECT_TRUE(role->isTouchEnabled()); // back after the opening turn
    // The opening turn plays its sound once.
    EXPECT_EQ(effectsPlayed("S_024"), 1);
}

TEST_F(RoleCreationTest, EveryTurnPutsEachRoleInItsSlotAndLocksTouchMeanwhile) {
    CreateRole* role = openRoleCreation();
    ASSERT_NE(role, nullptr);
    RoleRotation* rotation = role->getRotation();
    // The last two entries are the same: turning to the role already in front also locks touch for
    // a turn and unlocks it again.
    const int order[] = {3, 4, 0, 1, 2, 2};
    for (int front : order) {
        role->SetCurFornt(front);
        // Two frames of 0.05 s are 0.1 s, well inside the turn of 0.3 s.
        stepFrames(2, 0.05f);
        EXPECT_FALSE(role->isTouchEnabled());
        swipe(50 + front, 600, 300); // ignored during the turn
        settleTurn();
        EXPECT_EQ(role->getRoleIndex(), front);
        EXPECT_TRUE(role->isTouchEnabled());
        // The slot is the distance from the front role, counted round the five. The remainder is
        // made positive because % keeps the sign: with role 3 in front, role 0 gives -3, then 2,
        // and stands in slot 2.
        for (int i = 0; i < RoleRotation::kRoleCount; ++i)
            expectInSlot(rotation, i, ((i - front) % 5 + 5) % 5);
    }
}

TEST_F(RoleCreationTest, SwipesAndArrowsTurnTheCarouselWrappingAtBothEnds) {
    CreateRole* role = openRoleCreation();
    ASSERT_NE(role, nullptr);
    // The node under tag 0 holds the arrows: 7 is the previous one and 6 the next one.
    engine::Node* container = role->getLayoutRoot()->getChildByTag(0);
    struct Case {
        const char* what;
        std::function<void(int)> act;
        int expected;
    };
    // The cases build on each other, so their order matters. Starting from role 0 the front goes
    // 4, 0, 0, 4, 0, 1, 1. A step back from 0 gives 4, and a step on from 4 gives 0.
    const Case cases[] = {
        {"swipe left from 0", [](int id) { swipe(id, 600, 300); }, 4},
        {"swipe right from 4", [](int id) { swipe(id, 300, 600); }, 0},
        {"tap without movement", [](int id) { testsupport::tap(id, engine::Point(600, 500)); }, 0},
        {"previous arrow", [&](int id) { testsupport::tap(id, worldCentre(container->getChildByTag(7))); },
         4},
        {"next arrow", [&](int id) { testsupport::tap(id, worldCentre(container->getChildByTag(6))); }, 0},
        {"next arrow again", [&](int id) { testsupport::tap(id, worldCentre(container->getChildByTag(6))); },
         1},
        // Over root tag 3 the touch is left to the field and the buttons.
        {"swipe over the free area",
         [](int id) {
             // The way is as long as that of a real swipe, so it is the place where it begins, not
             // its length, that keeps the carousel still.
             testsupport::touchBegan(id, engine::Point(300, 40));
             testsupport::touchEnded(id, engine::Point(650, 40));
         },
         1},
    };
    int id = 10;
    for (const Case& c : cases) {
        c.act(++id);
        // The next case needs the turn to be over, since touches during a turn are ignored.
        settleTurn();
        EXPECT_EQ(role->getRoleIndex(), c.expected) << c.what;
    }
    EXPECT_EQ(role->getName(), "Zhao Yun"); // roles 0 and 1 share the male name shown
}

TEST_F(RoleCreationTest, RandomNamesComeFromTheListsUntilOneIsUsedUp) {
    CreateRole* role = openRoleCreation();
    ASSERT_NE(role, nullptr);
    // The one request made on opening, which brought the lists for both sexes.
    ASSERT_EQ(game.countOf(10003), 1u);
    // The male list had two names, "Zhao Yun" and "Ma Chao", so this click takes its last one.
    testsupport::tap(1, worldCentre(role->getRandButton()));
    EXPECT_EQ(role->getName(), "Ma Chao"); // from the list: nothing sent
    settle();
    EXPECT_EQ(game.countOf(10003), 1u);

    role->SetCurFornt(2);
    settleTurn();
    EXPECT_EQ(role->getName(), "Diao Chan"); // the female name shown last: the first

    // The male list is used up: every click asks again and shows the first of the refilled list.
    for (std::size_t sent = 2; sent <= 3; ++sent) {
        // A name found in neither list, so the wait below cannot be met by a name left over from
        // before.
        role->setName("typed");
        role->OnRandNameBtnClick(nullptr);
        // The request reaches the peer before its answer is handled, so the count alone would be
        // too early to read the name.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(10003) == sent; }));
        ASSERT_TRUE(pumpUntil([&] { return role->getName() == "Diao Chan"; }));
    }
    // The name follows the choice at once; the turn does not have to end first.
    role->SetCurFornt(1);
    EXPECT_EQ(role->getName(), "Ma Chao"); // the male list was left as it was
}

TEST_F(RoleCreationTest, TheCreateButtonSendsTheFieldsNameOnceAndATakenNameStays) {
    CreateRole* role = openRoleCreation();
    ASSERT_NE(role, nullptr);
    // The peer refuses this name, so the create fails and the screen has to stay.
    role->setName("taken");
    testsupport::tap(1, worldCentre(role->getCreateButton()));
    // Comes while the first request is still out, and must not send a second one.
    testsupport::tap(2, worldCentre(role->getCreateButton()));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(10006) == 1 && !role->isRequestInFlight(); }));
    // Leaves time for a second create to show up before the count is read again.
    settle();
    EXPECT_EQ(game.countOf(10006), 1u);
    EXPECT_EQ(game.messagesOfType(10006)[0].paraText("NickName"), "taken");
    EXPECT_FALSE(runningToasts().empty());
    EXPECT_EQ(onRunningScene<CreateRole>(), role);
    EXPECT_EQ(role->getName(), "taken");
}

TEST_F(RoleCreationTest, TheSpinnerStaysUntilTheCreateEndsAndALateAcceptanceStillLeadsToTheCampChoice) {
    CreateRole* role = openRoleCreation();
    ASSERT_NE(role, nullptr);
    role->setName("Zhao Yun");
    LoadingView* spinner = Singleton<LoadingView>::instance();
    // The peer takes the request but keeps its answer, which lets the time-out pass while the
    // create is still open.
    game.holdReplies(true);
    role->OnCreateBtnClick(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(10006) == 1; }));
    EXPECT_TRUE(spinner->isLoading());
    // One second past the time-out. The request then counts as ended and the spinner closes, but
    // the screen stays since no answer has come.
    stepSeconds(BaseView::requestTimeout() + 1, 0.5f);
    EXPECT_FALSE(role->isRequestInFlight());
    EXPECT_FALSE(spinner->isLoading());
    EXPECT_EQ(onRunningScene<CreateRole>(), role);
    // The role was made all the same: its answer, however late, moves on.
    game.holdReplies(false);
    // Holding is switched off first, then the kept answer goes out, long after the panel gave the
    // request up.
    game.releaseHeld();
    ASSERT_TRUE(driveUntil([] { return onRunningScene<CountrySelectPanel>() != nullptr; }));
    EXPECT_EQ(Singleton<CreateRoleModel>::instance()->getNickName(), "Zhao Yun");
    // The late answer was enough: the create was not sent again.
    EXPECT_EQ(game.countOf(10006), 1u);
}

// The role made is the name and the role the create request sent, whatever the field and the carousel
// show when it is answered (while out or after its time-out); the camp choice then joins with that name.
// A refused one changes nothing of the role and leaves the player on the screen to try again.
TEST_F(RoleCreationTest, TheRoleMadeIsTheNameAndTheRoleTheServerChecked) {
    // The name sent, what the field shows when the answer arrives, whether that is after the
    // time-out, and whether the server accepts.
    const struct {
        const char* name;
        const char* sent;
        const char* typedSince;
        bool late;
        bool accepted;
    } cases[] = {
        {"field emptied while out", "Guan Yu", "", false, true},
        {"renamed, answered after the time-out", "Guan Yu", "Zhang Fei", true, true},
        {"refused, renamed while out", "taken", "Zhang Fei", false, false},
    };
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateRole* role = openRoleCreation();
        ASSERT_NE(role, nullptr);
        role->SetCurFornt(3);
        settleTurn();
        role->setName(c.sent);
        // Values that no accepted create would leave behind. A refused one has to leave all three
        // as they are.
        model->setNickName("before");
        model->setUserIcon(0);
        settings->setIntegerForKey("m_font", 0);
        // The peer keeps its messages across the cases, so each case counts from here.
        const std::size_t creates = game.countOf(10006);
        // Held before the click, so that the role and the name can change while the request is
        // out.
        game.holdReplies(true);
        role->OnCreateBtnClick(nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(10006) == creates + 1; }));
        // From here on the screen shows something other than what was sent: role 1 instead of role
        // 3, and another text in the field.
        role->SetCurFornt(1);
        settleTurn();
        role->setName(c.typedSince);
        // The second way to be late: the panel has already given up on the request when the answer
        // arrives.
        if (c.late) {
            stepSeconds(BaseView::requestTimeout() + 1, 0.5f);
            ASSERT_FALSE(role->isRequestInFlight());
        }
        game.holdReplies(false);
        game.releaseHeld();
        if (!c.accepted) {
            // The wait is for the refusal to be handled; no change of scene would show it.
            ASSERT_TRUE(pumpUntil([&] { return !role->isRequestInFlight(); }));
            settle();
            EXPECT_EQ(onRunningScene<CreateRole>(), role) << "the player stays to try again";
            EXPECT_EQ(role->getName(), c.typedSince);
            EXPECT_EQ(role->getRoleIndex(), 1);
            EXPECT_EQ(model->getNickName(), "before");
            EXPECT_EQ(model->getUserIcon(), 0);
            EXPECT_EQ(settings->getIntegerForKey("m_font"), 0);
            continue;
        }
        ASSERT_TRUE(driveUntil([] { return onRunningScene<CountrySelectPanel>() != nullptr; }));
        EXPECT_EQ(model->getNickName(), "Guan Yu");
        // The icon number is the role's index plus one: role 3 was sent, so 4. The role turned to
        // since would give 2.
        EXPECT_EQ(model->getUserIcon(), 4) << "the role sent, not the one turned to since";
        EXPECT_EQ(settings->getIntegerForKey("m_font"), 4);
        const std::size_t joins = game.countOf(13007);
        // Joins without choosing a camp. What matters is the name and the icon that travel with
        // the request.
        onRunningScene<CountrySelectPanel>()->JoinCamp();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(13007) == joins + 1; }));
        const auto joined = game.messagesOfType(13007).back();
        EXPECT_EQ(joined.paraText("NickName"), "Guan Yu") << "the join sends the name the server checked";
        EXPECT_EQ(joined.paraNumber("UserIcon"), 4);
        // The join leads back to a login scene. Waiting for it keeps this case's replies out of
        // the next one, which opens role creation afresh.
        ASSERT_TRUE(driveUntil([] {
            return dynamic_cast<LoginLayer*>(engine::Director::sharedDirector()->getRunningScene()) !=
                   nullptr;
        }));
        settle();
    }
}

// A random name asked for one role and answered after the carousel turned to a role of the other sex
// (while out or after its time-out): the list of the sex it was asked for is refilled, and the name
// shown for the role turned to stays.
TEST_F(RoleCreationTest, ARandomNameRefillsTheListOfTheRoleItWasAskedFor) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "answered after the time-out" : "answered while out");
        // Two names for each sex, so one more click is enough to use up the male list.
        game.accept(10003, R"({"MN":["M1","M2"],"WN":["W1","W2"]})");
        CreateRole* role = openRoleCreation();
        ASSERT_NE(role, nullptr);
        ASSERT_EQ(role->getName(), "M1");
        role->OnRandNameBtnClick(nullptr);
        ASSERT_EQ(role->getName(), "M2") << "from the list: the male list is used up now";
        // Other names for the refill, so that a name tells which of the two answers it came from.
        game.accept(10003, R"({"MN":["M3","M4"],"WN":["W3","W4"]})");
        const std::size_t asked = game.countOf(10003);
        // Set before the click, so the answer cannot arrive until the carousel has turned.
        game.holdReplies(true);
        role->OnRandNameBtnClick(nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(10003) == asked + 1; }));
        role->SetCurFornt(2);
        settleTurn();
        // The first name of the old female list, shown while the request for a male name is still
        // out.
        ASSERT_EQ(role->getName(), "W1");
        if (late) stepSeconds(BaseView::requestTimeout() + 1, 0.5f);
        game.holdReplies(false);
        game.releaseHeld();
        // The late answer is handled here. It could overwrite the field if it went by the role now
        // in front.
        settle();
        EXPECT_EQ(role->getName(), "W1") << "the female role keeps its name";
        // The male list was refilled: the male role shows from it, and both lists have names left.
        role->SetCurFornt(0);
        settleTurn();
        // M4 and then M3 are the two names of the refilled list. Both come without another
        // request, so the answer did reach the male list.
        EXPECT_EQ(role->getName(), "M4");
        role->OnRandNameBtnClick(nullptr);
        EXPECT_EQ(role->getName(), "M3");
        settle();
        EXPECT_EQ(game.countOf(10003), asked + 1) << "nothing asked again";
    }
}

// Opens the camp choice alone, without login or role creation, with the recommended camp as the
// only input.
class CampChoiceTest : public NetTest {
protected:
    CountrySelectPanel* openWithRC(int rc) {
        // Put into the shared model before the scene is made, because the panel takes its
        // preselected camp from there when it is built.
        Singleton<CreateRoleModel>::instance()->setRC(rc);
        engine::Director::sharedDirector()->replaceScene(CountrySelectPanel::scene());
        // One frame without time, so the new scene is running before the panel is looked up. Null
        // if it is not there.
        stepFrames(1, 0);
        return onRunningScene<CountrySelectPanel>();
    }
    // A world point inside camp i's map, clear of its transparent border.
    engine::Point insideMap(CountrySelectPanel* panel, int i) { return worldCentre(panel->getCampMap(i)); }
};

TEST_F(CampChoiceTest, TheUnderlineRunsUnderTheTipsSecondHalfInColour1005) {
    CountrySelectPanel* panel = openWithRC(1);
    ASSERT_NE(panel, nullptr);
    engine::LabelTTF* tip = panel->getTipSecond();
    ASSERT_NE(tip, nullptr);
    // An empty label would make the comparison of widths below pass with a line of no length.
    ASSERT_GT(tip->getContentSize().width, 0);
    panel->drawUnderLine();
    engine::LayerColor* line = panel->getUnderLine();
    ASSERT_NE(line, nullptr);
    // With the same parent, the positions of the line and the box of the text can be compared
    // directly.
    EXPECT_EQ(line->getParent(), tip->getParent());
    const engine::Rect box = tip->boundingBox();
    EXPECT_NEAR(line->getContentSize().width, box.size.width, 1.0f);
    EXPECT_GT(line->getContentSize().height, 0);
    EXPECT_FLOAT_EQ(line->getPositionX(), box.origin.x);
    // The upper edge of the line may touch the lower edge of the text but not reach into it.
    EXPECT_LT(line->getPositionY() + line->getContentSize().height, box.origin.y + 0.01f) << "under the text";
    EXPECT_EQ(line->getColor(), style()->getColorValue(1005));
}

// The camp choice reads a city the way the login does: the buildings and the workers they leave free.
TEST_F(CampChoiceTest, TheCityReadingFillsTheBuildingsAndTheFreeWorkers) {
    CountrySelectPanel* panel = openWithRC(1);
    ASSERT_NE(panel, nullptr);
    engine::Dictionary* reply = logintest::reply("success");
    ASSERT_NE(reply, nullptr);
    // The total has to be known before the reading, which subtracts the busy workers from it.
    player()->setWorkerTotal(3);
    panel->initCitySceneInfo(logintest::child(logintest::body(reply), "Scene"));
    EXPECT_EQ(player()->getFreeWorker(), 2); // 3 workers, one building upgrading
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(Singleton<BuildListModel>::instance()->getInteractGids(), (std::vector<int>{11, 12}));
}

TEST_F(CampChoiceTest, TheRecommendationPreselectsItsCampAndCarriesTheBadge) {
    struct Case {
        int rc;
        int index;
        int gift;
    };
    // A recommendation from 1 to 3 selects the index one below it, and the gift type is 8 minus
    // that index: 2 gives index 1 and gift 7. Values outside, such as 0, 4 and -7, fall back to
    // the first camp.
    const Case cases[] = {{1, 0, 8}, {2, 1, 7}, {3, 2, 6}, {0, 0, 8}, {4, 0, 8}, {-7, 0, 8}};
    for (const Case& c : cases) {
        CountrySelectPanel* panel = openWithRC(c.rc);
        ASSERT_NE(panel, nullptr) << c.rc;
        EXPECT_EQ(panel->getSelectedCamp(), c.index) << c.rc;
        EXPECT_EQ(panel->getGiftType(), c.gift) << c.rc;
        // The map node under tag 0 holds two rows of places: 1 to 3 for the camp maps and 5 to 7
        // for the badge.
        engine::Node* map = panel->getLayoutRoot()->getChildByTag(0);
        ASSERT_NE(panel->getBadge(), nullptr);
        EXPECT_EQ(panel->getBadge()->getPosition(), map->getChildByTag(c.index + 5)->getPosition()) << c.rc;
        EXPECT_GT(panel->getBadgeEffect()->numberOfRunningActions(), 0u);
        // All three maps lie in their places and only the selected one is visible.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(panel->getCampMap(i)->isVisible(), i == c.index) << c.rc << " " << i;
            EXPECT_EQ(panel->getCampMap(i)->getPosition(), map->getChildByTag(i + 1)->getPosition());
        }
    }
}

TEST_F(CampChoiceTest, ATapOnAnyTerritorySelectsItsCampAndReplaysThePulse) {
    CountrySelectPanel* panel = openWithRC(2);
    ASSERT_NE(panel, nullptr);
    // Camp 3's map is hidden, yet its pixels take the tap.
    testsupport::tap(1, insideMap(panel, 2));
    EXPECT_EQ(panel->getSelectedCamp(), 2);
    // The selected camp is an index from 0, while GetCurCamp counts from 1.
    EXPECT_EQ(panel->GetCurCamp(), 3);
    EXPECT_EQ(panel->getGiftType(), 6);
    EXPECT_TRUE(panel->getCampMap(2)->isVisible());
    EXPECT_FALSE(panel->getCampMap(1)->isVisible());
    // The first frame only starts the pulse. The scale peaks at 1.05 after 0.15 s and is back at 1
    // after another 0.15 s.
    stepFrames(1, 0);
    stepFrames(1, 0.15f);
    EXPECT_FLOAT_EQ(panel->getCampMap(2)->getScale(), 1.05f);
    stepFrames(1, 0.15f);
    EXPECT_FLOAT_EQ(panel->getCampMap(2)->getScale(), 1.0f);
    EXPECT_EQ(effectsPlayed("S_022"), 1);
    // The selected camp again: the same sound and pulse, the same choice.
    testsupport::tap(2, insideMap(panel, 2));
    EXPECT_EQ(panel->getSelectedCamp(), 2);
    EXPECT_EQ(effectsPlayed("S_022"), 2);
    // The transparent border of camp 1's map takes nothing.
    const engine::Point corner = panel->getCampMap(0)->convertToWorldSpace(engine::Point(3, 3));
    // The point lies inside the map's rectangle but on a clear pixel, so the picture decides about
    // the hit and not the box.
    testsupport::tap(3, corner);
    EXPECT_EQ(panel->getSelectedCamp(), 2);
}

TEST_F(CampChoiceTest, TheTipsSecondHalfOpensOneGiftPreviewThatLocksTheMaps) {
    CountrySelectPanel* panel = openWithRC(1);
    ASSERT_NE(panel, nullptr);
    engine::LabelTTF* first = panel->getTipFirst();
    engine::LabelTTF* second = panel->getTipSecond();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(first->getString()), "加入推荐阵营可获得");
    EXPECT_EQ(std::string(second->getString()), "阵营礼包");
    // Behind the first half by its width and half a wide character (nine wide characters).
    const float font = static_cast<float>(style()->getFontSize16());
    // With a font size of 16 this would be 9 * 16 + 16 / 2 = 152 points behind the start of the
    // first half.
    EXPECT_FLOAT_EQ(second->getPositionX(), first->getPositionX() + 9 * font + std::ceil(font) / 2);

    // Only the second half reacts, so a tap on the first opens nothing.
    testsupport::tap(1, worldCentre(first));
    EXPECT_FALSE(panel->isGiftOpen());
    testsupport::tap(2, worldCentre(second));
    ASSERT_TRUE(panel->isGiftOpen());
    BigTipPanel* gift = nullptr;
    int previews = 0;
    // The preview is a direct child of the panel and is found by its type.
    for (engine::Object* child : *panel->getChildren())
        if (auto* tip = dynamic_cast<BigTipPanel*>(child)) gift = tip, ++previews;
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getModelType(), BigTipCampOne);
    EXPECT_EQ(std::string(gift->getTitleLabel()->getString()), "阵营礼包");
    EXPECT_EQ(std::string(gift->getDescLabel()->getString()), "加入阵营即可领取阵营礼包");
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = gift->getCurPanelContentSize();
    // The lower left corner for a preview in the middle: a size of 400 by 300 in a window of 960
    // by 640 would put it at (280, 170).
    EXPECT_EQ(gift->getLayoutRoot()->convertToWorldSpace(engine::Point()),
              engine::Point(window.width / 2 - size.width / 2, window.height / 2 - size.height / 2));
    // The maps are switched off while the preview is open, so a tap on it cannot change the camp
    // beneath.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(panel->getCampMap(i)->isEnabled());

    testsupport::tap(3, insideMap(panel, 1)); // inside the preview: the maps are off, it stays
    EXPECT_EQ(panel->getSelectedCamp(), 0);
    EXPECT_TRUE(panel->isGiftOpen());

    testsupport::tap(4, worldCentre(second)); // outside the preview: it closes, none opens
    // The preview may still be a child until the next frame, so the children are counted after it.
    stepFrames(1, 0);
    EXPECT_FALSE(panel->isGiftOpen());
    previews = 0;
    for (engine::Object* child : *panel->getChildren())
        previews += dynamic_cast<BigTipPanel*>(child) != nullptr;
    EXPECT_EQ(previews, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(panel->getCampMap(i)->isEnabled());
    // The same point as in the tap that was ignored; now that the maps are back on, it selects
    // camp index 1.
    testsupport::tap(6, insideMap(panel, 1));
    EXPECT_EQ(panel->getSelectedCamp(), 1);
}

TEST_F(CampChoiceTest, ThePanelNeedsItsSheet) {
    // Only the temporary folder is searched, so the sheets are not found. Both create calls must
    // then return null instead of a half-built panel.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    Singleton<CreateRoleModel>::instance()->setRC(1);
    EXPECT_EQ(CountrySelectPanel::create(), nullptr);
    EXPECT_EQ(CreateRole::create(), nullptr);
}

TEST_F(CampChoiceTest, TheJoinButtonJoinsTheSelectedCampOnceIntoASecondLogin) {
    // This fixture does not load the login replies itself, and both the first login and the one
    // after the join need them.
    ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
    ReplyProbe probe;
    ASSERT_NE(loginGame(probe), nullptr);
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    // Stands in for what the login and role creation would have left in the shared model; the join
    // takes the name and the icon from it.
    model->setToken("py-key");
    model->setNickName("Joiner");
    model->setUserIcon(2);
    // Recommends camp 3, and the tap then picks the first one. The camp sent therefore shows the
    // player's choice, not the preselected one.
    CountrySelectPanel* panel = openWithRC(3);
    ASSERT_NE(panel, nullptr);
    testsupport::tap(1, insideMap(panel, 0));
    XCustomButton* join = panel->getJoinButton();
    ASSERT_NE(join, nullptr);
    EXPECT_FLOAT_EQ(join->getScale(), 0.8f);
    testsupport::tap(2, worldCentre(join));
    testsupport::tap(3, worldCentre(join)); // locked while the join is in flight
    ASSERT_TRUE(driveUntil([] {
        return dynamic_cast<LoginLayer*>(engine::Director::sharedDirector()->getRunningScene()) != nullptr;
    }));
    const auto joined = game.messagesOfType(13007);
    // Asserted, because the entry is read by index below. It also shows that the second tap sent
    // nothing.
    ASSERT_EQ(joined.size(), 1u);
    // The message carries the camp counted from 1, so index 0 goes out as 1.
    EXPECT_EQ(joined[0].paraNumber("UserCamp"), 1);
    EXPECT_EQ(joined[0].paraText("NickName"), "Joiner");
    EXPECT_EQ(joined[0].paraNumber("UserIcon"), 2);
}
