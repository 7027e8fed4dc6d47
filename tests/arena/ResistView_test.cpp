// The resist panel (view 158) filled from the roster's 15126 reply: the holder, the attempts left and the
// progress bar (one bar however often it is filled), and the resist: no attempts left only toasts; else
// the battle login over the loopback battle peer, and only an accepted login closes the panel and sends
// 93001 with the holder's ids and "fromType" 3.
#include "arena/ResistView.h"

#include "GameHooks.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

// Opens the resist panel as the game does: the roster holds a relation reply, the panel manager
// opens the view, and the view fills itself from what is held. SetUp puts the game hooks and a
// city scene on top of the network fixture, and TearDown undoes this before the base class ends.
// The tests then read the labels and the bar, or call toResist and look at what follows: toasts,
// messages at the battle peer, and whether the panel is still open.
class ResistViewTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        // The scenes folder is added to the paths already set; setting it alone would lose the
        // files found through the others.
        std::vector<std::string> paths = FileUtils::sharedFileUtils()->getSearchPaths();
        paths.push_back(std::string(VELMO_TEST_DATA) + "/scenes/");
        FileUtils::sharedFileUtils()->setSearchPaths(paths);
        city = CityScene::create();
        Director::sharedDirector()->getRunningScene()->addChild(city.get());
        Singleton<CityContext>::instance()->setCityScene(city.get());
    }
    void TearDown() override {
        // The roster and the city context are singletons and outlive the test. Both are emptied
        // before the base class ends, so the next test does not start with this one's reply or
        // city.
        Singleton<GeneralListModel>::instance()->setResistInfo(nullptr);
        Singleton<CityContext>::instance()->setCityScene(nullptr);
        city = nullptr;
        PanelNetTest::TearDown();
    }
    // Opens 158 as the hub does, with this 15126 reply held by the roster.
    ResistView* openWith(const std::string& reply) {
        // The fixture keeps its own reference to the parsed reply while the roster uses it. The
        // roster must have it before the panel opens, because the tests read the filled panel
        // straight away. A null result means the panel did not open or is of another class.
        held = CJsonReader::CJsonToObject(reply.c_str());
        Singleton<GeneralListModel>::instance()->setResistInfo(dynamic_cast<Dictionary*>(held.get()));
        if (!panels()->open(ViewIds::kResist, PanelArgs{.first = 45})) return nullptr;
        return dynamic_cast<ResistView*>(panels()->getPanelById(ViewIds::kResist));
    }
    // The second number is the attempts already used, not those left, and the progress is a
    // fraction of 1. The holder's name carries a tag so that the escaping can be checked.
    static std::string relation(int max, int used, const char* progress) {
        return std::string(
                   R"({"flag":1,"body":{"Revenge":{"Gcoin":"1200","Jcoin":"35","HNickName":"Cao <b>Cao",)") +
               R"("HolderId":"7001","HolderServerId":"4","MaxRevengeCount":")" + std::to_string(max) +
               R"(","RevengeCount":")" + std::to_string(used) + R"(","ProcessTotal":")" + progress +
               R"("}}})";
    }
    // Compares with the text the key gives in the panel texts, so the wording may change. It
    // counts rather than finds, so a toast shown twice is noticed.
    int toastsOf(const std::string& key) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == panelText(key) ? 1 : 0;
        return n;
    }
    // Looks at direct children only, so it must be given the bar's own parent.
    static int barsUnder(Node* root) {
        int n = 0;
        for (Object* o : *root->getChildren())
            n += dynamic_cast<KWProgressBar*>(o) ? 1 : 0;
        return n;
    }

    RefPtr<CityScene> city;
    RefPtr<Object> held;
};

TEST_F(ResistViewTest, TheRelationFillsTheLinesAndTheBar) {
    // Attempts left are the maximum less the used ones, 3 - 2 = 1, and the bar is the fraction
    // times 100, so "0.25" fills it to 25.
    const struct Case {
        int max, used;
        const char* progress;
        int left;
        float bar;
        const char* caption;
    } cases[] = {{3, 3, "0.25", 0, 25, "25"}, {3, 2, "1", 1, 100, "100"}, {5, 0, "0.5", 5, 50, "50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        ResistView* view = openWith(relation(c.max, c.used, c.progress));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getAttemptsLeft(), c.left);
        EXPECT_STREQ(view->getCoin()->getString(), "1200");
        EXPECT_STREQ(view->getJcoin()->getString(), "35");
        ASSERT_NE(view->getAttemptsLine(), nullptr);
        const std::string attempts = view->getAttemptsLine()->getString();
        // The count is looked for between ">" and "<", as the whole text of a tag; a bare "5"
        // would also match inside a longer number or an attribute.
        EXPECT_NE(attempts.find(">" + std::to_string(c.left) + "<"), std::string::npos) << attempts;
        // The holder's name is the server's text: it enters the markup escaped.
        const std::string holder = view->getHolderLine()->getString();
        EXPECT_EQ(holder.find("<b>"), std::string::npos) << holder;
        EXPECT_NE(holder.find("Cao "), std::string::npos) << holder;
        ASSERT_NE(view->getProgressBar(), nullptr);
        EXPECT_FLOAT_EQ(view->getProgressBar()->getCurValue(), c.bar);
        EXPECT_FLOAT_EQ(view->getProgressBar()->getMaxValue(), 100);
        const std::string label = view->getProgressBar()->getLabel()->getString();
        EXPECT_NE(label.find(c.caption), std::string::npos) << label;
        // A leftover "{S0}" would mean that the caption's placeholder was not filled in.
        EXPECT_EQ(label.find("{S0}"), std::string::npos) << label;
        // Closed in each round, so the next case opens the panel afresh from its own reply.
        panels()->close(ViewIds::kResist);
    }
}

TEST_F(ResistViewTest, ASecondFillReplacesTheBarAndARefusalChangesNothing) {
    ResistView* view = openWith(relation(3, 1, "0.25"));
    ASSERT_NE(view, nullptr);
    // The parent is taken before the second fill, because that fill may replace the bar while the
    // node under it stays.
    Node* root = view->getProgressBar()->getParent();
    view->resistInfoCallback(CJsonReader::CJsonToObject(relation(3, 2, "0.75").c_str()));
    EXPECT_EQ(barsUnder(root), 1);
    EXPECT_FLOAT_EQ(view->getProgressBar()->getCurValue(), 75);
    EXPECT_EQ(view->getAttemptsLeft(), 1);

    // The refused reply names another holder, 9. Reading its body in spite of the flag would
    // overwrite 7001.
    RefPtr<Object> refused = CJsonReader::CJsonToObject(R"({"flag":2,"body":{"Revenge":{"HolderId":"9"}}})");
    view->resistInfoCallback(refused.get());
    EXPECT_EQ(view->getHolderId(), 7001);
    EXPECT_EQ(barsUnder(root), 1);
}

TEST_F(ResistViewTest, NoAttemptsLeftOnlyToasts) {
    ResistView* view = openWith(relation(3, 3, "0.25"));
    ASSERT_NE(view, nullptr);
    view->toResist();
    // Gives a message sent by mistake the time to arrive; without it the zero counts below would
    // prove little.
    settle();
    EXPECT_EQ(toastsOf("retainresistNum0"), 1);
    EXPECT_EQ(battle.countOf(10008), 0u);
    EXPECT_EQ(battle.countOf(93001), 0u);
    EXPECT_NE(panels()->getPanelById(ViewIds::kResist), nullptr);
}

TEST_F(ResistViewTest, AnAcceptedLoginClosesThePanelAndAttacksTheHolder) {
    ResistView* view = openWith(relation(3, 2, "0.25"));
    ASSERT_NE(view, nullptr);
    view->toResist();
    // One call runs the whole chain of login, answer and battle message, so waiting for the last
    // step covers those before it. The view is not touched again after this, since the panel
    // closes on the way.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == 1; }));
    EXPECT_EQ(battle.countOf(10008), 1u);
    const WirePeer::Message sent = battle.messagesOfType(93001).at(0);
    EXPECT_EQ(sent.paraNumber("targetUserId"), 7001);
    EXPECT_EQ(sent.paraNumber("targetServerId"), 4);
    EXPECT_EQ(sent.paraNumber("fromType"), 3);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kResist), nullptr);
}

TEST_F(ResistViewTest, ARefusedLoginKeepsThePanelAndSendsNoBattle) {
    battle.refuse(10008);
    ResistView* view = openWith(relation(3, 2, "0.25"));
    ASSERT_NE(view, nullptr);
    view->toResist();
    // First the login must reach the peer, then settle lets the refusal come back. Checked any
    // earlier, the battle count would be 0 whatever the panel does with the answer.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == 1; }));
    settle();
    EXPECT_EQ(battle.countOf(93001), 0u);
    EXPECT_NE(panels()->getPanelById(ViewIds::kResist), nullptr);
}

} // namespace
