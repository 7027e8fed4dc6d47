// The panel toolkit on the sample assets against the loopback game server: the one reading of a reply's
// success, layout tables (paths, wrong classes and misses logged once, label looks and texts, buttons at
// their places), touch modes, owned subscriptions, the one-request-at-a-time helper with its time-out,
// texts and toasts, and the catalog's rows opened by id.
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/CellRow.h"
#include "ui/CellView.h"
#include "ui/LoadingView.h"
#include "ui/NodeProperty.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PanelRequest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/StyleCommon.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/xTab.h"

#include <climits>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace engine;

namespace {

// One request type serves the tests that go through the game connection, and the loopback server's
// script, refusals and counts are keyed by it. Its count keeps growing through a test, so a later
// wait for countOf(kType) to reach 5 includes the requests that earlier steps sent.
constexpr int kType = 15146;

// The panel most tests drive. Its tables write into plain public members, and its handlers count
// their calls, so a test reads the outcome from the fields instead of installing callbacks. The
// checks inside the handlers also fail a test when a reply reaches the wrong one.
class ToolkitPanel : public BaseView {
public:
    // The object comes back auto-released. A test that lets frames run or drains the pool must
    // first add the panel to a parent or hold it in a RefPtr, or the pointer is left dangling.
    static ToolkitPanel* create() { return engine::create<ToolkitPanel>(&ToolkitPanel::init); }
    bool init() override { return BaseView::init(); }

    // One table covers the good rows and four kinds of miss: an absent tag ("13/99"), a path part
    // that is no number ("13/x"), a button without a place ("77") and a node of another class. Tag
    // 5 is bound twice on purpose, as a node, which works, and as a label, which must stay null.
    // The name is a parameter because misses are logged once per panel name.
    Node* buildRows(const char* panelName) {
        // The built root is kept so that tests can walk the tree by tag and compare what they find
        // with the bound members. It is null when the layout cannot be read.
        return root = build(
                   {panelName,
                    "BuySoldierView.ccbi",
                    {
                        node(place, "5"),
                        label(nested, "13/4", "maishibingGMSL", {16, 26}),
                        label(caption, "20", "mubingSD"),
                        label(wrongClass, "5"),
                        node(missing, "13/99"),
                        node(badPath, "13/x"),
                        button(ok, "8", callfunc_selector(ToolkitPanel::pressed), ButtonSkins::kConfirm),
                        button(lost, "77", callfunc_selector(ToolkitPanel::pressed), ButtonSkins::kCancel),
                    }});
    }
    // The size of the member array sets how many paths are tried, counting up from the given
    // index. The four labels of row take 13/1 to 13/4, and the three nodes of far take 13/3, 13/4
    // and 13/5, the last of which the layout lacks.
    Node* buildArrays() {
        return root = build({"ToolkitArrays",
                             "BuySoldierView.ccbi",
                             {
                                 labels(row, "13/", 1, {16, 26}),
                                 nodes(far, "13/", 3),
                             }});
    }
    // The world map's layout: chapter markers 1 to 10 under "0", each with its name label tagged 2.
    Node* buildSuffixed() {
        // The index goes between prefix and suffix, so the three entries look for 0/9/2, 0/10/2
        // and 0/11/2. Starting at 9 makes the run cross from one digit to two and then pass the
        // last marker.
        return root = build({"ToolkitSuffixed", "worldMap1.ccbi", {nodes(names, "0/", 9, "/2")}});
    }
    void pressed() { ++presses; }
    void back() { ++backs; }
    // The reply is checked here as well as counted, so a refusal routed to this handler fails the
    // test even if the totals happen to agree.
    void onSuccess(Object* reply) {
        ++successes;
        lastReply = reply;
        EXPECT_TRUE(NetReply::succeeded(reply));
    }
    // The check also holds for a null reply, because succeeded() answers false for null.
    void onRefused(Object* reply) {
        ++refusals;
        lastReply = reply;
        EXPECT_FALSE(NetReply::succeeded(reply));
    }
    void onEvent(Object*) { ++events; }

    // These are uncounted pointers into the layout's tree. They stay good as long as the panel
    // keeps its children, and a row that misses leaves its member null.
    Node* root = nullptr;
    Node* place = nullptr;
    Node* missing = nullptr;
    Node* badPath = nullptr;
    LabelTTF* nested = nullptr;
    LabelTTF* caption = nullptr;
    LabelTTF* wrongClass = nullptr;
    XCustomButton* ok = nullptr;
    XCustomButton* lost = nullptr;
    // Changing the length of one of these arrays changes how many nodes its row looks for, and
    // with it the misses that the array tests expect.
    LabelTTF* row[4] = {};
    Node* far[3] = {};
    LabelTTF* names[3] = {};
    int presses = 0, successes = 0, refusals = 0, events = 0, backs = 0;
    // Counted, because the tests read the reply after the handler has returned and further frames
    // have run, when the pool may already have given up its own reference.
    RefPtr<Object> lastReply;
};

// Node properties bound through their setters: counted ones and a plain one.
class PropertyPanel : public BaseView {
public:
    static PropertyPanel* create() { return engine::create<PropertyPanel>(&PropertyPanel::init); }
    bool init() override { return BaseView::init(); }
    // Each row names the object and a member setter instead of a field. A call through a pointer
    // to a virtual member is still dispatched virtually, which is how an override in a derived
    // panel gets to see the node.
    Node* buildRows() {
        using P = PropertyPanel;
        return build(
            {"PropertyPanel",
             "BuySoldierView.ccbi",
             {node(this, &P::setPlace, "5"), label(this, &P::setNested, "13/4", "maishibingGMSL", {16, 26}),
              label(this, &P::setWrong, "5"), node(this, &P::setMissing, "13/99"),
              node(this, &P::setFar, "13/3")}});
    }
    VELMO_NODE_PROPERTY(Node, Place, m_place)
    VELMO_NODE_PROPERTY(LabelTTF, Nested, m_nested)
    VELMO_NODE_PROPERTY(LabelTTF, Wrong, m_wrong)
    VELMO_NODE_PROPERTY(Node, Missing, m_missing)
    VELMO_NODE_PROPERTY(Node, Far, m_far)

private:
    // The type of the field decides the ownership: the same property macro holds a reference when
    // the field is a RefPtr and merely stores the address when it is a plain pointer. Changing a
    // type here changes the reference counts that the property test measures.
    RefPtr<Node> m_place;
    RefPtr<LabelTTF> m_nested;
    RefPtr<LabelTTF> m_wrong;
    RefPtr<Node> m_missing;
    // Uncounted, so the node's life depends on the layout tree or on whoever else holds it.
    Node* m_far = nullptr;
};

// The rows reach an overriding setter.
class CountingPropertyPanel : public PropertyPanel {
public:
    // A create() of its own is needed, since the inherited one would make a PropertyPanel and the
    // override below would not be reached.
    static CountingPropertyPanel* create() {
        return engine::create<CountingPropertyPanel>(&CountingPropertyPanel::init);
    }
    // It must pass the node on to the base setter. Without that the call would be counted but
    // m_place would stay empty.
    void setPlace(Node* node) override {
        ++placeSets;
        PropertyPanel::setPlace(node);
    }
    int placeSets = 0;
};

// Binds tests/data/ui/NamedRows.ccbi by its members' names.
class NamedPanel : public BaseView {
public:
    static NamedPanel* create() { return engine::create<NamedPanel>(&NamedPanel::init); }
    bool init() override { return BaseView::init(); }

    // Wrapping a row in named() makes its text a member name instead of a tag path. The last row
    // is left unwrapped to show that both kinds work in one table. The row for kept passes no text
    // key and asks for the layout's own size, so just its face and colours are restyled.
    Node* buildNamed(const char* panelName) {
        // Static, so the characters behind folder.c_str() stay valid however long the table's
        // pointer is used.
        static const std::string folder = std::string(VELMO_TEST_DATA) + "/ui/";
        return build(
            {panelName,
             "NamedRows.ccbi",
             {
                 named(label(title, "labelTitle", "maishibingGMSL", {16, 26})),
                 named(node(place, "nodePlace")),
                 named(node(twice, "nodeTwice")),
                 named(labels(counts, "labelCount", 1, {16, 26})),
                 named(label(wrong, "labelWrong")),
                 named(label(kept, "labelKeep", nullptr, {LabelLook::kLayoutSize, 28})),
                 named(node(rootOnly, "nodeRoot")),
                 named(node(held, "nodePlace")),
                 named(button(ok, "btnPlace", callfunc_selector(NamedPanel::pressed), ButtonSkins::kConfirm)),
                 node(byPath, "1"),
             },
             PanelLayout::Load::Owned,
             PanelLayout::Attach::Fit,
             folder.c_str()});
    }
    // Empty, because the named button row needs a selector and the test checks where the button is
    // put, not what a press does.
    void pressed() {}

    LabelTTF* title = nullptr;
    Node* place = nullptr;
    Node* twice = nullptr;
    // Two entries starting at index 1, so the row looks for labelCount1 and labelCount2.
    LabelTTF* counts[2] = {};
    LabelTTF* wrong = nullptr;
    LabelTTF* kept = nullptr;
    Node* rootOnly = nullptr;
    // Names the same member as place, but in a counted field: a row accepts a RefPtr as readily as
    // a plain pointer.
    RefPtr<Node> held;
    XCustomButton* ok = nullptr;
    Node* byPath = nullptr;
};

// Joins the panel above to the network fixture, whose loopback servers, popup layer, frame pumping
// and virtual clock the tests use. The helpers keep three recurring steps in one place: showing a
// panel, sending its standard request and scripting the server's answer.
class PanelToolkitTest : public PanelNetTest {
protected:
    // Returns null when the layout cannot be built, so callers assert on the result before using
    // it. Adding the panel to the popup layer gives it an owner, and it then outlives the frames
    // that the network waits run.
    ToolkitPanel* shown(const char* name = "ToolkitPanel") {
        ToolkitPanel* panel = ToolkitPanel::create();
        if (!panel->buildRows(name)) return nullptr;
        popup->addChild(panel);
        return panel;
    }
    // Sends the request that most tests share, with both handlers set and the ok button locked
    // until the request ends. The result is false when nothing was sent, for example while an
    // earlier request still has the panel's turn.
    bool requestOn(ToolkitPanel* panel, bool spinner = false, bool quiet = false) {
        return panel->request(kType, nullptr, callfuncO_selector(ToolkitPanel::onSuccess),
                              {.button = panel->ok,
                               .refused = callfuncO_selector(ToolkitPanel::onRefused),
                               .spinner = spinner,
                               .quiet = quiet});
    }
    // Compares whole texts and counts the matches, so a test can tell one toast from two with the
    // same words. Toasts from earlier steps that are still running are counted too.
    static int toastsSaying(const std::string& text) {
        int seen = 0;
        for (CustomTip* tip : runningToasts())
            seen += tip->getText() == text ? 1 : 0;
        return seen;
    }
    // The flag is pasted in as raw JSON, so the caller picks its type: 1 makes a number and "1"
    // with its quotes makes a text. For opt_id 7 and flag 2 the answer begins {"opt_id":7 and
    // carries "flag":2. The id and key are echoed from the request so that the reply can be
    // matched to it. The script stays in force until another replaces it.
    void replyWith(const std::string& flagJson) {
        // The flag is captured by value, because the script runs when a request arrives, long
        // after this call and its argument are gone.
        game.setScript(kType, [flagJson](const WirePeer::Message& m) {
            return std::vector<std::string>{R"({"opt_id":)" + std::to_string(m.optId) + R"(,"opt_key":")" +
                                            m.optKey + R"(","flag":)" + flagJson +
                                            R"(,"body":{},"message":{}})"};
        });
    }
};

} // namespace

// Pins the exact rule of success: an Integer of 1 or the text "1" counts, and nothing that merely
// resembles it does. Bool true, the double 1.0 and the texts "01" and "1.0" are refusals, so a
// change to a looser number conversion would show up here.
TEST(NetReplyTest, OnlyAFlagOfOneSucceedsAsANumberOrAsText) {
    const struct {
        const char* name;
        Object* flag; // null: no flag
        bool success;
    } cases[] = {
        {"integer 1", Integer::create(1), true},  {"text 1", String::create("1"), true},
        {"integer 0", Integer::create(0), false}, {"integer 2", Integer::create(2), false},
        {"text 01", String::create("01"), false}, {"text 1.0", String::create("1.0"), false},
        {"text 1a", String::create("1a"), false}, {"bool true", Bool::create(true), false},
        {"double 1", Double::create(1.0), false}, {"no flag", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each reply has a body whatever its flag, which proves that accepted() and body()
        // withhold it because of the flag and not because it is absent.
        Dictionary* reply = Dictionary::create();
        if (c.flag) reply->setObject(c.flag, "flag");
        Dictionary* body = Dictionary::create();
        reply->setObject(body, "body");
        EXPECT_EQ(NetReply::succeeded(reply), c.success);
        EXPECT_EQ(NetReply::accepted(reply), c.success ? reply : nullptr);
        EXPECT_EQ(NetReply::body(reply), c.success ? body : nullptr);
        EXPECT_EQ(NetReply::hasFlag(reply), c.flag != nullptr);
        EXPECT_EQ(RequestDesk::isStandIn(reply), c.flag == nullptr);
    }
    EXPECT_FALSE(NetReply::succeeded(nullptr));
    EXPECT_FALSE(NetReply::hasFlag(nullptr));
    EXPECT_FALSE(RequestDesk::isStandIn(nullptr));
    EXPECT_FALSE(NetReply::succeeded(String::create("1")));
    // The flag succeeds here but the body is a text, so body() has to look at the type as well and
    // give null instead of a wrongly cast pointer.
    Dictionary* textBody = Dictionary::create();
    textBody->setObject(String::create("1"), "flag");
    textBody->setObject(String::create("x"), "body");
    EXPECT_EQ(NetReply::body(textBody), nullptr);
    // These tests have no fixture that runs frames, so the pool is emptied by hand. It must come
    // after the loop, because the objects in the table are held by nothing but the pool.
    AutoreleasePool::current().drain();
}

// Each kind of data is read under flag 1, flag 2 and no flag, and the expected values do not
// change with the flag. Handlers may therefore ask what a request was for without first asking
// whether it succeeded.
TEST(NetReplyTest, TheRequestsDataReadsAlikeOnASuccessARefusalAndTheStandIn) {
    const struct {
        const char* name;
        Object* data; // null: the request carried none
        int number;   // dataInt with a fallback of -7
        const char* text;
    } cases[] = {
        {"none", nullptr, -7, ""},
        {"integer", Integer::create(42), 42, "42"},
        {"text number", String::create("315"), 315, "315"},
        {"text name", String::create("Guan Yu"), -7, "Guan Yu"},
        {"past int", String::create("99999999999"), INT_MAX, "99999999999"},
        {"a record", Dictionary::create(), -7, ""},
    };
    for (const auto& c : cases) {
        const char* const flags[] = {"1", "2", nullptr};
        for (const char* flag : flags) {
            SCOPED_TRACE(std::string(c.name) + " flag " + (flag ? flag : "none"));
            Dictionary* reply = Dictionary::create();
            if (flag) reply->setObject(String::create(flag), "flag");
            if (c.data) reply->setObject(c.data, "XcustomData");
            EXPECT_EQ(NetReply::data(reply), c.data);
            // The fallback is given when the data is missing, is no number, or is a record. The
            // text 99999999999 is a number, so it does not fall back but is held at INT_MAX, the
            // largest int.
            EXPECT_EQ(NetReply::dataInt(reply, -7), c.number);
            EXPECT_EQ(NetReply::dataText(reply), c.text);
            // The expected value comes from the same cast. It is null for absent data, so the line
            // covers the matching class, another class and no data at all.
            EXPECT_EQ(NetReply::dataAs<Dictionary>(reply), dynamic_cast<Dictionary*>(c.data));
            EXPECT_EQ(NetReply::dataAs<Integer>(reply), dynamic_cast<Integer*>(c.data));
        }
    }
    EXPECT_EQ(NetReply::dataInt64(nullptr, 5), 5);
    // The same text that dataInt holds at INT_MAX comes through dataInt64 whole, so ids or amounts
    // that may pass the int range need the wide reader.
    Dictionary* wide = Dictionary::create();
    wide->setObject(String::create("99999999999"), "XcustomData");
    EXPECT_EQ(NetReply::dataInt64(wide), 99999999999LL);
    // No reply, or one that is not a dictionary, carries nothing.
    EXPECT_EQ(NetReply::data(nullptr), nullptr);
    EXPECT_EQ(NetReply::data(String::create("x")), nullptr);
    EXPECT_EQ(NetReply::dataInt(nullptr, 3), 3);
    EXPECT_EQ(NetReply::dataText(nullptr), "");
    AutoreleasePool::current().drain();
}

// Follows one table from its log lines to its bound members and then to a real press of the button
// it made. A miss must cost a log line and a null member and nothing more, since the rest of the
// table still binds.
TEST_F(PanelToolkitTest, ALayoutTableBindsStylesAndMakesButtonsAndLogsEachMissOnce) {
    // A name of this run's own: a miss is logged once per name for the whole process.
    static int run = 0;
    const std::string name = "LoggingPanel" + std::to_string(++run);
    ToolkitPanel* panel = nullptr;
    {
        LogCapture log;
        panel = shown(name.c_str());
        ASSERT_NE(panel, nullptr);
        // The whole line is matched here, panel name and layout file included, while the checks
        // below look for the part that differs. The malformed path 13/x is reported as a missing
        // node, like an absent tag.
        EXPECT_EQ(log.count(name + " (BuySoldierView.ccbi): no node at tag path \"13/99\""), 1);
        EXPECT_EQ(log.count("no node at tag path \"13/x\""), 1);
        EXPECT_EQ(log.count("no node at tag path \"77\""), 1);
        EXPECT_EQ(log.count("the node is of another class at tag path \"5\""), 1);
    }
    // The panel has taken its size from the layout; nothing in the test sets it.
    EXPECT_EQ(panel->getContentSize(), Size(500, 330));
    ASSERT_NE(panel->place, nullptr);
    EXPECT_EQ(panel->missing, nullptr);
    EXPECT_EQ(panel->badPath, nullptr);
    EXPECT_EQ(panel->wrongClass, nullptr);
    EXPECT_EQ(panel->lost, nullptr);
    ASSERT_NE(panel->nested, nullptr);
    EXPECT_EQ(panel->nested->getParent()->getTag(), 13);
    EXPECT_EQ(panel->nested->getTag(), 4);
    // The look of nominal size 16 on this device and the text of the key.
    EXPECT_EQ(panel->nested->getFontSize(), static_cast<float>(style()->getFontSize16()));
    // An unknown key comes back as its own name, so equality with text() would hold even for a key
    // without a translation. The next check rules that out.
    EXPECT_EQ(panel->nested->getString(), panel->text("maishibingGMSL"));
    EXPECT_NE(panel->nested->getString(), "maishibingGMSL");
    ASSERT_NE(panel->caption, nullptr);
    EXPECT_EQ(panel->caption->getFontSize(), 16.0f); // no look: the layout's
    ASSERT_NE(panel->ok, nullptr);
    // The made button is a child of the panel itself, not of the layout's root, while its position
    // is copied from the place node tagged 8.
    EXPECT_EQ(panel->ok->getParent(), panel);
    Node* okPlace = panel->root->getChildByTag(8);
    ASSERT_NE(okPlace, nullptr);
    EXPECT_EQ(panel->ok->getPosition(), okPlace->getPosition());
    // The press goes in as a tap at the button's centre, so the count proves the selector and the
    // button's reach on screen together.
    testsupport::tap(1, testsupport::centreOf(panel->ok));
    EXPECT_EQ(panel->presses, 1);

    // The same panel again logs nothing new.
    LogCapture again;
    ToolkitPanel* second = shown(name.c_str());
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(again.contains("tag path"));
}

// One table is checked against each way a name can resolve: found once, named by two rows, offered
// twice, of another class, and offered to the root instead of the owner.
TEST_F(PanelToolkitTest, NamedRowsBindTheLayoutsMembersByNameStyledAsPathRowsAre) {
    static int run = 0;
    const std::string name = "NamedPanel" + std::to_string(++run);
    NamedPanel* panel = NamedPanel::create();
    {
        LogCapture log;
        ASSERT_NE(panel->buildNamed(name.c_str()), nullptr);
        EXPECT_EQ(log.count(name + " (NamedRows.ccbi): the node is of another class named \"labelWrong\""),
                  1);
        // Offered to the root, not to the owner: missing for the owner's row.
        EXPECT_EQ(log.count(name + " (NamedRows.ccbi): no node named \"nodeRoot\""), 1);
        // A row that binds must stay silent; a stray line would hide the real misses in the log.
        EXPECT_FALSE(log.contains("labelTitle"));
    }
    EXPECT_EQ(panel->getContentSize(), Size(200, 100));
    ASSERT_NE(panel->title, nullptr);
    EXPECT_EQ(panel->title->getFontSize(), static_cast<float>(style()->getFontSize16()));
    EXPECT_EQ(panel->title->getFontName(), SystemStyle::kDefFontName);
    EXPECT_EQ(panel->title->getString(), panel->text("maishibingGMSL"));
    ASSERT_NE(panel->place, nullptr);
    EXPECT_EQ(panel->place->getPosition(), Point(30, 40));
    EXPECT_EQ(panel->held.get(), panel->place) << "two rows may name one member";
    ASSERT_NE(panel->twice, nullptr);
    EXPECT_EQ(panel->twice->getTag(), 2) << "a name offered twice binds the later node";
    for (LabelTTF* count : panel->counts) {
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getFontName(), SystemStyle::kDefFontName);
    }
    // Both numbered labels were found, and they are two different nodes rather than one bound
    // twice.
    EXPECT_NE(panel->counts[0], panel->counts[1]);
    EXPECT_EQ(panel->wrong, nullptr);
    EXPECT_EQ(panel->rootOnly, nullptr);
    // The layout's size kept, in the default face and the colour's fill.
    ASSERT_NE(panel->kept, nullptr);
    EXPECT_EQ(panel->kept->getFontSize(), 13.0f);
    EXPECT_EQ(panel->kept->getFontName(), SystemStyle::kDefFontName);
    EXPECT_EQ(panel->kept->getString(), std::string("x"));
    // The expected colour and stroke are not written down as numbers. A fresh label of size 13 is
    // put through the same style call with colour 28 and compared, so the check survives a change
    // of the palette.
    RefPtr<LabelTTF> sized(LabelTTF::create("x", "Arial", 13));
    style()->setDefaultFont(sized.get(), 13, 28, SystemStyle::kDefFontName);
    EXPECT_EQ(panel->kept->getFontFillColor(), sized->getFontFillColor());
    EXPECT_EQ(panel->kept->getStrokeSize(), sized->getStrokeSize());
    // A named button row is made at its place node's position.
    ASSERT_NE(panel->ok, nullptr);
    EXPECT_EQ(panel->ok->getParent(), panel);
    EXPECT_EQ(panel->ok->getPosition(), Point(50, 60));
    // A path row reads the same tree beside the named ones: the first "nodeTwice" is tagged 1.
    ASSERT_NE(panel->byPath, nullptr);
    EXPECT_EQ(panel->byPath->getTag(), 1);
    EXPECT_NE(panel->byPath, panel->twice);
}

// The table leaves out the owned load that the previous test asks for, and its named row then
// finds nothing, although the layout itself reads and builds. The miss is logged with the member's
// name, not as a tag path.
TEST_F(PanelToolkitTest, NamedRowsFindNothingInAPlainRead) {
    NamedPanel* panel = NamedPanel::create();
    LabelTTF* title = nullptr;
    LogCapture log;
    ASSERT_NE(panel->build({"PlainNamed", "BuySoldierView.ccbi", {named(label(title, "labelTitle"))}}),
              nullptr);
    EXPECT_EQ(title, nullptr);
    EXPECT_EQ(log.count("PlainNamed (BuySoldierView.ccbi): no node named \"labelTitle\""), 1);
}

// A panel whose layout lacks one of its members: the binder asserts it in two lines at error level, the
// text and then this file, the function and the line of the table, and the panel opens without it.
class LackingPanel : public BaseView {
public:
    // A name of the run's own: a miss is asserted once per name for the whole process.
    static LackingPanel* create(const std::string& name) {
        return engine::create<LackingPanel>(&LackingPanel::initView, name);
    }
    // The name is stored before the table uses its characters. The recorded line is that of the
    // statement right after it, so the assignment and the build call must stay next to each other
    // with nothing put between them. The function fails just when the layout yields no root; a
    // missing member does not make it fail.
    bool initView(const std::string& panelName) {
        static const std::string folder = std::string(VELMO_TEST_DATA) + "/ui/";
        if (!BaseView::init()) return false;
        name = panelName;
        // The table on one line: the compilers name the first or the last line of a braced table.
        // clang-format off
        line = __LINE__ + 1;
        return build({name.c_str(), "NamedRows.ccbi", {named(node(absent, "nodeAbsent")), named(node(place, "nodePlace"))}, PanelLayout::Load::Owned, PanelLayout::Attach::Fit, folder.c_str()}) != nullptr;
        // clang-format on
    }
    std::string name;
    Node* absent = nullptr;
    Node* place = nullptr;
    int line = 0;
};

// Checks both halves of the report, since the text says what is missing and the location leads to
// the table to mend. The panel must still run and must still bind the row after the missing one.
TEST_F(PanelToolkitTest, AMissingMemberIsAssertedInTwoLinesAndThePanelStillOpens) {
    static int run = 0;
    const std::string name = "LackingPanel" + std::to_string(++run);
    LogCapture log;
    LackingPanel* panel = LackingPanel::create(name);
    ASSERT_NE(panel, nullptr);
    popup->addChild(panel);
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(panel->absent, nullptr);
    EXPECT_NE(panel->place, nullptr);
    const std::vector<std::string> errors = log.lines(LogLevel::Error);
    // The first error line is matched whole, and the location is then expected in the very next
    // error line. Other errors may come before the pair but not between its two lines.
    const auto text = std::find_if(errors.begin(), errors.end(), [&](const std::string& l) {
        return l == name + " (NamedRows.ccbi): no node named \"nodeAbsent\"";
    });
    ASSERT_NE(text, errors.end());
    ASSERT_NE(text + 1, errors.end());
    const std::string& where = *(text + 1);
    // Searched for as a part of the line, because compilers may write the file with a longer path
    // in front.
    EXPECT_NE(
        where.find("tests/ui/PanelToolkit_test.cpp function:initView line:" + std::to_string(panel->line)),
        std::string::npos)
        << where;
}

// Binds through setters first and then measures ownership by reference counts. The panel is held
// by a RefPtr because it is not added to any parent.
TEST_F(PanelToolkitTest, NodePropertiesAreBoundThroughTheirSettersAndCountedOnesHoldTheirNode) {
    RefPtr<CountingPropertyPanel> panel(CountingPropertyPanel::create());
    // The property is filled beforehand, so finding it null afterwards proves that the setter was
    // called with null. With an empty start, a row that skipped its setter would pass as well.
    RefPtr<LabelTTF> stale(LabelTTF::create("stale", "Arial", 12));
    panel->setWrong(stale.get());
    Node* root = panel->buildRows();
    ASSERT_NE(root, nullptr);
    // One row, one call, and it went through the override, although the row was written in the
    // base class.
    EXPECT_EQ(panel->placeSets, 1);
    ASSERT_NE(panel->getPlace(), nullptr);
    EXPECT_EQ(panel->getPlace(), root->getChildByTag(5));
    ASSERT_NE(panel->getNested(), nullptr);
    EXPECT_EQ(panel->getNested(), root->getChildByTag(13)->getChildByTag(4));
    EXPECT_EQ(panel->getNested()->getFontSize(), static_cast<float>(style()->getFontSize16()));
    EXPECT_EQ(panel->getNested()->getString(), panel->text("maishibingGMSL"));
    EXPECT_EQ(panel->getWrong(), nullptr) << "another class: the setter is given null";
    EXPECT_EQ(panel->getMissing(), nullptr);
    ASSERT_NE(panel->getFar(), nullptr);
    EXPECT_EQ(panel->getFar(), root->getChildByTag(13)->getChildByTag(3));

    // Counted: the new node gains a reference, the old one loses it, the same one again changes nothing.
    Node* place = panel->getPlace();
    // Counts are compared with a starting value, not with fixed numbers, because the layout tree
    // and the pool may hold references of their own. The node other goes from n to n + 1 when set,
    // stays at n + 1 when set again, and returns to n when the property is cleared.
    const unsigned int placeHeld = place->retainCount();
    RefPtr<Node> other(Node::create());
    const unsigned int otherFree = other->retainCount();
    panel->setPlace(other.get());
    EXPECT_EQ(panel->getPlace(), other.get());
    EXPECT_EQ(other->retainCount(), otherFree + 1);
    EXPECT_EQ(place->retainCount(), placeHeld - 1);
    panel->setPlace(other.get());
    EXPECT_EQ(other->retainCount(), otherFree + 1);
    panel->setPlace(nullptr);
    EXPECT_EQ(other->retainCount(), otherFree);
    // Plain: the node is only replaced.
    Node* far = panel->getFar();
    // The plain field must leave both counts alone: neither is the new node kept nor the old one
    // released, as the setter has no reference to give back.
    const unsigned int farHeld = far->retainCount();
    panel->setFar(other.get());
    EXPECT_EQ(panel->getFar(), other.get());
    EXPECT_EQ(other->retainCount(), otherFree);
    EXPECT_EQ(far->retainCount(), farHeld);
}

// A file that cannot be read gives a null root, a log line and no children, so a caller can give
// up without having to clean the panel.
TEST_F(PanelToolkitTest, AnUnreadableLayoutBuildsNothing) {
    ToolkitPanel* panel = ToolkitPanel::create();
    LogCapture log;
    Node* member = nullptr;
    EXPECT_EQ(panel->build({"ToolkitPanel", "NoSuchLayout.ccbi", {node(member, "1")}}), nullptr);
    EXPECT_TRUE(log.contains("ToolkitPanel: the layout NoSuchLayout.ccbi cannot be read"));
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}

// Each mode gets one touch inside and one outside the panel. The inside touch comes first and must
// leave the panel open in every mode, because the outside one may close it.
TEST_F(PanelToolkitTest, TouchModesClaimOrCloseOnATouchOutside) {
    const struct {
        PanelTouchMode mode;
        bool claimsInside, claimsOutside, closesOutside;
    } cases[] = {
        {PanelTouchMode::None, false, false, false},
        {PanelTouchMode::Modal, true, true, false},
        {PanelTouchMode::ModalCloseOutside, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ToolkitPanel* panel = shown();
        ASSERT_NE(panel, nullptr);
        panel->setPosition(Point(100, 100));
        panel->setPanelTouch(c.mode);
        EXPECT_EQ(panel->isTouchEnabled(), c.mode != PanelTouchMode::None);
        // A touch carries its y measured from the top, so the height minus y is passed in to mean
        // a point measured from the bottom. With the panel at (100, 100) and 500 by 330 in size,
        // (150, 150) lies inside and (5, 5) outside.
        const float height = Director::sharedDirector()->getWinSize().height;
        Touch inside, outside;
        inside.setTouchInfo(1, Point(150, height - 150), height);
        outside.setTouchInfo(2, Point(5, height - 5), height);
        EXPECT_EQ(panel->ccTouchBegan(&inside, nullptr), c.claimsInside);
        EXPECT_EQ(panel->getParent(), popup);
        // Closing takes the panel from its parent, which may drop the last reference. Held here,
        // the object can still be asked for its parent afterwards.
        RefPtr<ToolkitPanel> hold(panel);
        EXPECT_EQ(panel->ccTouchBegan(&outside, nullptr), c.claimsOutside);
        EXPECT_EQ(panel->getParent() == nullptr, c.closesOutside);
        panel->removeFromParentAndCleanup(true);
    }
}

// With the panel at (100, 100) the frame covers 120 to 170 on both axes. So (145, 145) is on the
// frame, (105, 105) is on the panel but off the frame, and (5, 5) is off both. The frame mode
// closes unless the touch both began and ended on the frame, the tap mode closes anywhere, and
// ModalCloseOutside looks at the beginning alone.
TEST_F(PanelToolkitTest, CloseModesDecidingOnTheEndCloseByWhereTheTouchBeganAndEnded) {
    // The frame: 50 x 50 at (20, 20) of the panel, the panel at (100, 100).
    const Point onFrame(145, 145), offFrame(105, 105), offPanel(5, 5);
    const struct {
        PanelTouchMode mode;
        Point began, ended;
        bool closesOnBegan, closesOnEnd;
    } cases[] = {
        {PanelTouchMode::ModalCloseOutsideFrame, onFrame, onFrame, false, false},
        {PanelTouchMode::ModalCloseOutsideFrame, onFrame, offFrame, false, true},
        {PanelTouchMode::ModalCloseOutsideFrame, offFrame, onFrame, false, true},
        {PanelTouchMode::ModalCloseOutsideFrame, offPanel, offPanel, false, true},
        {PanelTouchMode::ModalCloseOnTap, onFrame, onFrame, false, true},
        {PanelTouchMode::ModalCloseOnTap, offPanel, offPanel, false, true},
        {PanelTouchMode::ModalCloseOutside, offPanel, offPanel, true, true},
        {PanelTouchMode::ModalCloseOutside, offFrame, offPanel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.began.x << " " << c.ended.x);
        ToolkitPanel* panel = shown();
        ASSERT_NE(panel, nullptr);
        panel->setPosition(Point(100, 100));
        Node* frame = Node::create();
        frame->setContentSize(Size(50, 50));
        frame->setPosition(Point(20, 20));
        panel->addChild(frame);
        panel->setCloseFrame(frame);
        panel->setPanelTouch(c.mode);
        // The ended touch is sent even when the beginning has already closed the panel, so the
        // object has to live through both calls.
        RefPtr<ToolkitPanel> hold(panel);
        const float height = Director::sharedDirector()->getWinSize().height;
        Touch touch;
        touch.setTouchInfo(1, Point(c.began.x, height - c.began.y), height);
        EXPECT_TRUE(panel->ccTouchBegan(&touch, nullptr)) << "every touch is claimed";
        // Tested between the two halves of the touch, to tell a mode that closes at once from one
        // that waits for the finger to lift.
        EXPECT_EQ(panel->getParent() == nullptr, c.closesOnBegan);
        touch.setTouchInfo(1, Point(c.ended.x, height - c.ended.y), height);
        panel->ccTouchEnded(&touch, nullptr);
        EXPECT_EQ(panel->getParent() == nullptr, c.closesOnEnd);
        panel->removeFromParentAndCleanup(true);
    }
}

// The panel subscribes and is then simply let go, without unsubscribing. The bus must end with the
// count it had before, or it would later call into freed memory.
TEST_F(PanelToolkitTest, SubscriptionsAreOwnedByThePanel) {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // The bus is shared by the whole process and may already have subscribers, so the test
    // compares with this number and not with zero.
    const std::size_t before = bus->subscriptionCount();
    WeakPtr<ToolkitPanel> weak;
    {
        RefPtr<ToolkitPanel> panel(ToolkitPanel::create());
        weak = panel.get();
        panel->on("TOOLKIT_EVENT", callfuncO_selector(ToolkitPanel::onEvent));
        panel->on("TOOLKIT_EVENT", callfuncO_selector(ToolkitPanel::onEvent)); // once only
        bus->dispatcherEvent("TOOLKIT_EVENT", nullptr);
        EXPECT_EQ(panel->events, 1);
        EXPECT_EQ(bus->subscriptionCount(), before + 1);
    }
    // Leaving the block gives up the test's reference, but the pool still has the one from
    // create(). The panel is destroyed when the pool drains, and the weak pointer then reads null.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(bus->subscriptionCount(), before);
    // The old address serves as a key for the lookup here; the object it pointed to is gone.
    EXPECT_FALSE(bus->checkMonitorExist(weak.raw(), "TOOLKIT_EVENT"));
    bus->dispatcherEvent("TOOLKIT_EVENT", nullptr); // reaches nobody
}

// Sends one request per flag through the same panel, so each round also proves that the previous
// one gave the turn and the button back. The text "1x" and the number 1.5 are refusals, which
// shows that the flag is not cut down to its leading 1.
TEST_F(PanelToolkitTest, ARequestRunsItsHandlerOnlyOnSuccessAndUnlocksOnEveryReply) {
    const struct {
        const char* flag;
        int successes, refusals;
    } cases[] = {{"1", 1, 0}, {R"("1")", 1, 0}, {"0", 0, 1}, {"2", 0, 1}, {R"("1x")", 0, 1}, {"1.5", 0, 1}};
    ToolkitPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // Running totals, because the panel's counters are not reset between the rounds.
    int successes = 0, refusals = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        replyWith(c.flag);
        ASSERT_TRUE(requestOn(panel));
        EXPECT_TRUE(panel->isRequestPending());
        EXPECT_FALSE(panel->ok->getEnabled());
        EXPECT_FALSE(requestOn(panel)); // one at a time
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        successes += c.successes;
        refusals += c.refusals;
        EXPECT_EQ(panel->successes, successes);
        EXPECT_EQ(panel->refusals, refusals);
        EXPECT_TRUE(panel->ok->getEnabled());
    }
    // Equal to the number of cases, so the second attempt made in each round sent nothing to the
    // server.
    EXPECT_EQ(game.countOf(kType), std::size(cases));
}

// The data is the flag itself, sent as text, so each reply can be checked against its own request.
TEST_F(PanelToolkitTest, ARequestsDataComesBackInItsReplyWhetherItSucceedsOrNot) {
    ToolkitPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    for (const char* flag : {"1", "2"}) {
        SCOPED_TRACE(flag);
        replyWith(flag);
        // Cleared so that the wait below ends with this round's reply and not at once with the one
        // from the round before.
        panel->lastReply = nullptr;
        ASSERT_TRUE(panel->request(kType, nullptr, callfuncO_selector(ToolkitPanel::onSuccess),
                                   {.refused = callfuncO_selector(ToolkitPanel::onRefused),
                                    .quiet = true,
                                    .data = String::create(flag)}));
        ASSERT_TRUE(pumpUntil([&] { return panel->lastReply != nullptr; }));
        auto* reply = dynamic_cast<Dictionary*>(panel->lastReply.get());
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->valueForKey("XcustomData")->getString(), flag);
    }
    EXPECT_EQ(panel->successes, 1);
    EXPECT_EQ(panel->refusals, 1);
}

// The clock is stepped by hand, so half a minute passes without waiting. With the usual 30
// seconds, the request is still pending after 29 and has ended after 31.
TEST_F(PanelToolkitTest, ARequestTimesOutOnTheVirtualClockAndALateReplyIsStillHandled) {
    ToolkitPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    game.holdReplies(true);
    ASSERT_TRUE(requestOn(panel));
    // Waits until the server has the request before moving the clock, so that a reply is truly
    // being held when the time runs out.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 1; }));
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_TRUE(panel->isRequestPending());
    EXPECT_FALSE(panel->ok->getEnabled());
    stepSeconds(2);
    EXPECT_FALSE(panel->isRequestPending());
    EXPECT_TRUE(panel->ok->getEnabled());
    EXPECT_EQ(panel->successes, 0);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    // The time-out gave back the turn and the button but did not cancel the handler. The late
    // reply still counts as a success, so handlers must cope with a reply that comes after the
    // panel was unlocked.
    ASSERT_TRUE(pumpUntil([&] { return panel->successes == 1; }));
    EXPECT_TRUE(panel->ok->getEnabled());
    // A shorter setting takes effect; 0 restores it.
    BaseView::setRequestTimeout(5);
    EXPECT_EQ(BaseView::requestTimeout(), 5.0f);
    BaseView::setRequestTimeout(0);
    EXPECT_EQ(BaseView::requestTimeout(), 30.0f);
}

// There is no counter left to read once the panel has gone, so the test rests on the last frames:
// the held reply arrives and must not be delivered to the destroyed object.
TEST_F(PanelToolkitTest, AReplyToAPanelThatWentReachesNobody) {
    game.holdReplies(true);
    WeakPtr<ToolkitPanel> weak;
    {
        ToolkitPanel* panel = shown();
        ASSERT_NE(panel, nullptr);
        weak = panel;
        ASSERT_TRUE(requestOn(panel));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 1; }));
        // Closed with its request still under way, which is the case the test is about. The pool
        // then has to drain before the object really goes.
        panel->closePanel();
    }
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
}

// The first argument takes the place of {S0} in the text, and a key that is not in the table comes
// back unchanged. A missing translation thus shows its key on screen instead of an empty label.
TEST_F(PanelToolkitTest, TextsFillPlaceholdersAndToastsShowThem) {
    ToolkitPanel* panel = ToolkitPanel::create();
    const std::string filled = panel->text("mubingSD", {"42"});
    EXPECT_NE(filled.find("42"), std::string::npos);
    EXPECT_EQ(filled.find("{S0}"), std::string::npos);
    EXPECT_EQ(panel->text("noSuchKeyAnywhere"), "noSuchKeyAnywhere");
    panel->toast("mubingSD", {"7"});
    const std::string toasted = panel->text("mubingSD", {"7"}); // the panel is released by the frames
    settle(2);
    bool seen = false;
    for (CustomTip* tip : runningToasts())
        seen = seen || tip->getText() == toasted;
    EXPECT_TRUE(seen);
}

// The entry is the whole description of a view: how to make it, and which frame, title and flags
// it gets. The arguments given to open() reach the maker, which stores first in presses so that
// the test can see it arrive.
TEST_F(PanelToolkitTest, TheCatalogOpensARowByIdWithItsStyleTitleAndFlagsAndRefusesASecondRow) {
    PanelEntry row;
    row.viewId = 9900;
    row.name = "ToolkitPanel";
    row.make = [](const PanelArgs& args) -> BaseView* {
        ToolkitPanel* panel = ToolkitPanel::create();
        panel->setContentSize(Size(300, 200));
        panel->presses = args.first;
        return panel;
    };
    row.frameStyle = 2;
    row.titleKey = "tipTitle";
    row.flags = PanelEntry::kTouchOutClose;
    {
        // The row is in the catalog for the life of this object, so the id is free again for other
        // tests. The failed open after the block relies on that.
        PanelCatalog::Scoped scoped(row);
        {
            LogCapture log;
            // The second row for the id is turned away and the first one stays, since the open
            // below still finds it.
            EXPECT_FALSE(PanelCatalog::shared().add(row));
            EXPECT_TRUE(log.contains("view 9900 is ToolkitPanel already"));
        }
        PopUpViewManager* manager = panels();
        ASSERT_TRUE(manager->open(9900, {.first = 3}));
        auto* panel = dynamic_cast<ToolkitPanel*>(manager->getPanelById(9900));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->presses, 3);
        EXPECT_EQ(manager->getStyleById(9900), 2);
        EXPECT_EQ(manager->getTitleById(9900), panel->text("tipTitle"));
        EXPECT_TRUE(manager->getViewById(9900)->getTouchOutClose());
        manager->close(9900);
    }
    LogCapture log;
    EXPECT_FALSE(panels()->open(9900));
    EXPECT_TRUE(log.contains("no panel for view 9900"));
    PanelEntry neither;
    neither.viewId = 9901;
    // An entry with nothing but an id is refused and leaves no trace for find().
    EXPECT_FALSE(PanelCatalog::shared().add(neither));
    EXPECT_EQ(PanelCatalog::shared().find(9901), nullptr);
}

// Works through a toast, a quiet refusal and a longer fade, and then a spinner shared by two
// panels. The toasts of the earlier steps are still running in the later ones, so the expected
// counts add up.
TEST_F(PanelToolkitTest, ARefusalShowsTheServersMessageUnlessQuietAndTheSpinnerLastsAsLongAsItsRequests) {
    ToolkitPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    LoadingView* spinner = Singleton<LoadingView>::instance();
    game.refuse(kType, R"({"-15104001":"no wounded"})");
    // The expected words come from the same text lookup the client uses, fed with the same key and
    // message as the server's refusal. The test therefore does not depend on how the lookup
    // dresses the message.
    const std::string message = [] {
        auto* body = Dictionary::create();
        body->setObject(String::create("no wounded"), "-15104001");
        return std::string(texts()->getMessageByServerMsg(body, nullptr, nullptr));
    }();
    // An empty message would make the toast counts meaningless, because texts are compared whole.
    ASSERT_FALSE(message.empty());
    ASSERT_TRUE(requestOn(panel, true));
    EXPECT_TRUE(spinner->loadingIsShow());
    EXPECT_EQ(PanelRequest::spinnerHolders(), 1);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_FALSE(spinner->loadingIsShow());
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
    EXPECT_EQ(panel->refusals, 1);
    settle(2);
    EXPECT_EQ(toastsSaying(message), 1);

    // Quiet: the panel says it itself; nothing more is shown.
    ASSERT_TRUE(requestOn(panel, false, true));
    EXPECT_FALSE(spinner->loadingIsShow());
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    settle(2);
    EXPECT_EQ(panel->refusals, 2);
    // Still one: the toast of the first refusal is running, and the quiet one has added none. Its
    // refused handler ran all the same.
    EXPECT_EQ(toastsSaying(message), 1);
    for (CustomTip* tip : runningToasts()) {
        if (tip->getText() == message) {
            EXPECT_EQ(tip->getFadeTime(), 0.2f);
        }
    }

    // A panel whose refusals stay longer gives their fade-out.
    ASSERT_TRUE(
        panel->request(kType, nullptr, callfuncO_selector(ToolkitPanel::onSuccess),
                       {.refused = callfuncO_selector(ToolkitPanel::onRefused), .refusalFade = 2.0f}));
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    settle(2);
    EXPECT_EQ(panel->refusals, 3);
    EXPECT_EQ(toastsSaying(message), 2);
    int longer = 0;
    // Of the two toasts now running, just the new one has the longer fade, so the option belongs
    // to a single request and does not stick.
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == message && tip->getFadeTime() == 2.0f) ++longer;
    EXPECT_EQ(longer, 1);

    // Two owners hold the spinner: it stays until the second request ends, and a time-out ends one too.
    auto other = RefPtr<ToolkitPanel>(ToolkitPanel::create());
    // Not added to the popup layer, hence the RefPtr that keeps it through the frames. It needs
    // its own table to have an ok button to lock.
    ASSERT_TRUE(other->buildRows("ToolkitPanel"));
    game.holdReplies(true);
    ASSERT_TRUE(requestOn(panel, true));
    ASSERT_TRUE(requestOn(other.get(), true));
    EXPECT_EQ(PanelRequest::spinnerHolders(), 2);
    // Three requests went out in the steps above, and these two make five.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 5; }));
    // Forgetting ends the first panel's request at once: its turn, its button and its hold on the
    // spinner come back. The spinner stays up for the other panel, whose hold goes at its
    // time-out, which takes the holders from 2 to 1 to 0.
    panel->forgetRequests();
    EXPECT_FALSE(panel->isRequestPending());
    EXPECT_TRUE(panel->ok->getEnabled());
    EXPECT_TRUE(spinner->loadingIsShow());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(other->isRequestPending());
    EXPECT_FALSE(spinner->loadingIsShow());
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
}

// Sets ordinary requests, which take the panel's one turn, against queries sent alongside, which
// do not. Just the queries ask for the spinner here, so the number of holders counts the queries
// under way.
TEST_F(PanelToolkitTest, AQueryAlongsideGoesBesideTheRequestUnderWayAndNeverBlocksOne) {
    ToolkitPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    replyWith("1");
    game.holdReplies(true);
    auto query = [&] {
        return panel->request(kType, nullptr, callfuncO_selector(ToolkitPanel::onSuccess),
                              {.spinner = true, .alongside = true});
    };
    ASSERT_TRUE(requestOn(panel));
    // A query goes while the action is under way, and another beside it.
    ASSERT_TRUE(query());
    ASSERT_TRUE(query());
    // Two, not three, as the action sent first did not ask for the spinner.
    EXPECT_EQ(PanelRequest::spinnerHolders(), 2);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 3; }));
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 3u);
    ASSERT_TRUE(pumpUntil([&] { return panel->successes == 3; }));
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
    // A query under way keeps no action from going; its spinner lasts until its reply or its own time-out.
    game.holdReplies(true);
    ASSERT_TRUE(query());
    // Pending speaks of the turn alone. A query under way does not set it, so the action on the
    // next line can go.
    EXPECT_FALSE(panel->isRequestPending());
    ASSERT_TRUE(requestOn(panel));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 5; }));
    stepSeconds(BaseView::requestTimeout() - 1);
    // With 29 of 30 seconds gone the query still holds the spinner. The two further seconds end
    // the query and the action together.
    EXPECT_EQ(PanelRequest::spinnerHolders(), 1);
    stepSeconds(2);
    EXPECT_FALSE(panel->isRequestPending());
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    // Both late replies are still handled.
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return panel->successes == 5; }));
    // Forgetting ends a query like any other: its reply reaches nobody.
    game.holdReplies(true);
    ASSERT_TRUE(query());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 6; }));
    // The query's hold is released at once, and the reply let go below must leave the count at 5.
    panel->forgetRequests();
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    settle();
    EXPECT_EQ(panel->successes, 5);
}

// How an owner learns that a request ended without a success: once, whichever way it ended, with what
// the request was for.
TEST_F(PanelToolkitTest, ATabSwitchThatDropsAPagesRequestsTellsThePageOnceAndAPlainCloseTellsNothing) {
    // A page that changes what the player sees before it sends (its "moved" mark), gives it back when
    // told, and a page that keeps its replies through a switch (its close forgets nothing).
    struct Page : BaseView {
        // Chooses whether close() reaches the base class. The base close is what drops the page's
        // requests on a tab switch, so skipping it keeps them alive.
        bool keepsReplies = false;
        std::vector<std::string> ends;
        void close() override {
            if (!keepsReplies) BaseView::close();
        }
        // Sets no refused handler, so each ending that is no success comes through failed alone,
        // and ends lists exactly one entry per request.
        bool ask(const char* data, bool alongside = false) {
            return request(kType, nullptr, callfuncO_selector(Page::done),
                           {.quiet = true,
                            .data = String::create(data),
                            .alongside = alongside,
                            .failed = callfuncO_selector(Page::failed)});
        }
        void done(Object* reply) { ends.push_back("done " + NetReply::dataText(reply)); }
        void failed(Object* reply) {
            ends.push_back(std::string(RequestDesk::isStandIn(reply) ? "lapsed " : "refused ") +
                           NetReply::dataText(reply));
        }
    };
    using Ends = std::vector<std::string>;
    auto* dropping = new Page();
    auto* keeping = new Page();
    keeping->keepsReplies = true;
    xTab* tab = xTab::create(Size(600, 400), 1);
    // The pages are passed as a list of arguments closed by a null pointer, so the trailing
    // nullptr has to stay when pages are added.
    tab->initWithLayers(dropping, keeping, nullptr);
    popup->addChild(tab);
    tab->switchTo(0);

    replyWith("1");
    game.holdReplies(true);
    ASSERT_TRUE(dropping->ask("move 1"));
    ASSERT_TRUE(dropping->ask("counts", true));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 2; }));
    // Switched away: each request is told once, with what it was for, and the desk takes requests again.
    tab->switchTo(1);
    // Told in the order of asking and before switchTo() returns, as no frame has run in between.
    EXPECT_EQ(dropping->ends, (Ends{"lapsed move 1", "lapsed counts"}));
    EXPECT_FALSE(dropping->isRequestPending());
    // The dropped replies reach nothing (a reply asked after them comes after them), and the time-out
    // tells nothing more.
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 2u);
    // This request works as a marker. Its reply comes after the two dropped ones, so once it has
    // arrived, their silence is proven without an arbitrary wait.
    ASSERT_TRUE(dropping->ask("after"));
    ASSERT_TRUE(pumpUntil([&] { return dropping->ends.size() == 3; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_EQ(dropping->ends, (Ends{"lapsed move 1", "lapsed counts", "done after"}));

    // The page that keeps its replies is not told by its switch and gets its reply.
    game.holdReplies(true);
    ASSERT_TRUE(keeping->ask("claim 3"));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 4; }));
    // Leaving the second page calls its close(), which skips the base class, so the request stays
    // under way and nothing is reported yet.
    tab->switchTo(0);
    EXPECT_TRUE(keeping->ends.empty());
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !keeping->ends.empty(); }));
    EXPECT_EQ(keeping->ends, (Ends{"done claim 3"}));

    // A close that is not a tab switch tells nothing: the page has gone.
    dropping->ends.clear();
    game.holdReplies(true);
    ASSERT_TRUE(dropping->ask("move 2"));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 5; }));
    // The same close() as in a tab switch, but called directly. The request is dropped without a
    // word to the page, and neither the time-out nor the late reply brings one.
    dropping->close();
    EXPECT_TRUE(dropping->ends.empty());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(dropping->ends.empty());
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    // The page can still send after being closed, which shows that the silent close also gave the
    // turn back.
    ASSERT_TRUE(dropping->ask("last"));
    ASSERT_TRUE(pumpUntil([&] { return !dropping->ends.empty(); }));
    EXPECT_EQ(dropping->ends, (Ends{"done last"}));
    tab->removeFromParent();
}

// Lists the endings one after another and compares the whole list each time, so a handler called
// twice, left out or out of order shows up. The owner is a plain Object, as the desk needs no
// panel.
TEST_F(PanelToolkitTest, AnOwnerIsToldOnceOfEveryEndThatIsNoSuccessWithTheRequestsData) {
    struct Owner : Object {
        void done(Object* reply) { ends.push_back("done " + dataOf(reply)); }
        void refused(Object* reply) { ends.push_back("refused " + dataOf(reply)); }
        void failed(Object* reply) {
            // Never a success, never null: a refused reply, or a stand-in with no flag.
            EXPECT_NE(reply, nullptr);
            EXPECT_FALSE(NetReply::succeeded(reply));
            auto* message = dynamic_cast<Dictionary*>(reply);
            const bool standIn = message && !message->objectForKey("flag");
            ends.push_back(std::string(standIn ? "lapsed " : "failed ") + dataOf(reply));
        }
        // Answers "?" for anything that is not a dictionary, so an unexpected reply appears in the
        // list as a readable mismatch.
        static std::string dataOf(Object* reply) {
            return dynamic_cast<Dictionary*>(reply) ? NetReply::dataText(reply) : "?";
        }
        std::vector<std::string> ends;
    };
    // Adopting takes over the reference that new gives. A RefPtr that added its own would leave
    // one reference too many and keep the object alive after the test.
    auto owner = RefPtr<Owner>::adopt(new Owner());
    auto desk = RefPtr<RequestDesk>::adopt(new RequestDesk(owner.get()));
    auto ask = [&](const char* data, bool alongside = false) {
        return desk->request(kType, nullptr, callfuncO_selector(Owner::done),
                             {.refused = callfuncO_selector(Owner::refused),
                              .quiet = true,
                              .data = String::create(data),
                              .alongside = alongside,
                              .failed = callfuncO_selector(Owner::failed)});
    };
    using Ends = std::vector<std::string>;

    // Refused: the refused handler, then failed, each with the reply.
    replyWith("2");
    ASSERT_TRUE(ask("chest 1"));
    ASSERT_TRUE(pumpUntil([&] { return !desk->isPending(); }));
    // One refusal makes two calls in a fixed order, so refused can handle the message and failed
    // can undo whatever was done before sending.
    EXPECT_EQ(owner->ends, (Ends{"refused chest 1", "failed chest 1"}));
    owner->ends.clear();

    // Unanswered: nothing until the time-out, then failed with a stand-in that carries the data; the
    // alongside query is told at its own time-out too. A late success is still handled, and a late
    // refusal tells nothing more than a refusal does. (A held reply is written as it comes in.)
    replyWith("1");
    game.holdReplies(true);
    ASSERT_TRUE(ask("chest 2"));
    // Busy: nothing leaves, and the owner is told at once, before the false.
    EXPECT_FALSE(ask("chest 3"));
    EXPECT_EQ(owner->ends, (Ends{"lapsed chest 3"}));
    ASSERT_TRUE(ask("page 2", true));
    // Chest 1, chest 2 and page 2 make three. Chest 3 was turned away because the desk was busy,
    // and it did not reach the server.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 3; }));
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_EQ(owner->ends.size(), 1u);
    stepSeconds(2);
    // The busy request was told at once, and the other two at their time-outs in the order they
    // were sent.
    EXPECT_EQ(owner->ends, (Ends{"lapsed chest 3", "lapsed chest 2", "lapsed page 2"}));
    owner->ends.clear();
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return owner->ends.size() == 2; }));
    EXPECT_EQ(owner->ends, (Ends{"done chest 2", "done page 2"}));
    owner->ends.clear();
    game.holdReplies(true);
    // Scripted before asking, since the held reply takes its flag when the request reaches the
    // server and not when it is let go.
    replyWith("2");
    ASSERT_TRUE(ask("chest 4"));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 4; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return owner->ends.size() == 2; }));
    settle();
    // The late refusal runs the refused handler but not failed again, because the time-out has
    // already told the owner of that ending. Undoing in failed thus happens once per request.
    EXPECT_EQ(owner->ends, (Ends{"lapsed chest 4", "refused chest 4"}));
    owner->ends.clear();

    // Forgotten: the owner has moved on and is told nothing.
    game.holdReplies(true);
    ASSERT_TRUE(ask("chest 5"));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 5; }));
    // Unlike a time-out, this drops the handlers too: neither the passing of the time limit nor
    // the late reply adds an entry.
    desk->forget();
    stepSeconds(BaseView::requestTimeout() + 1);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    settle();
    EXPECT_TRUE(owner->ends.empty());

    // Nothing can leave: told at once, and the desk takes requests again.
    ASSERT_TRUE(dropGameConnection());
    // The failed handler runs before the call returns false, so an owner that acts on both would
    // react twice to one request.
    EXPECT_FALSE(ask("chest 6"));
    EXPECT_EQ(owner->ends, (Ends{"lapsed chest 6"}));
    EXPECT_FALSE(desk->isPending());
}

// Pairs each way of showing a toast with the fade it must get: the shared constants when no time
// is given, and the given time otherwise.
TEST_F(PanelToolkitTest, AToastAndARefusalFadeOverTheirGivenTimeOrTheUsualOne) {
    // Held: the frames in between drain the pool.
    RefPtr<Dictionary> held(Dictionary::create());
    Dictionary* reply = held.get();
    auto* message = Dictionary::create();
    message->setObject(String::create("the server says no"), "-1");
    reply->setObject(Integer::create(2), "flag");
    reply->setObject(message, "message");
    // The calls are stored and run inside the loop, one at a time. The lambdas capture the bare
    // reply pointer, which stays valid because held outlives the table.
    const struct {
        std::function<void()> show;
        std::string text;
        float fade;
    } cases[] = {
        {[] { panelToast("mubingSD", {"3"}); }, panelText("mubingSD", {"3"}), kToastFadeSeconds},
        {[] { toastText(panelText("mubingSD", {"4"}), 2.0f); }, panelText("mubingSD", {"4"}), 2.0f},
        {[reply] { RequestDesk::showRefusal(reply); }, "the server says no",
         RequestDesk::kRefusalFadeSeconds},
        {[reply] { RequestDesk::showRefusal(reply, 10.0f); }, "the server says no", 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.fade));
        // Both refusal cases show the same words, so the toast of the one before has to go first,
        // or the next case would find two fades.
        for (CustomTip* tip : runningToasts())
            tip->removeFromParentAndCleanup(true);
        c.show();
        settle(2);
        std::vector<float> fades;
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == c.text) fades.push_back(tip->getFadeTime());
        // Asserted before the first element is read, so a toast that did not appear fails the test
        // instead of reading past an empty vector.
        ASSERT_EQ(fades.size(), 1u);
        EXPECT_EQ(fades[0], c.fade);
    }
}

// A layer that is not a panel sends through a desk of its own, with the same rules.
TEST_F(PanelToolkitTest, ADeskServesAnOwnerThatIsNotAPanelAndDropsRepliesOnceItGoes) {
    // Derives from Object alone, so it has neither the panel's request helper nor its time-out
    // settings and has to send through a desk.
    struct Owner : Object {
        void done(Object*) { ++successes; }
        int successes = 0;
    };
    auto owner = RefPtr<Owner>::adopt(new Owner());
    auto desk = RefPtr<RequestDesk>::adopt(new RequestDesk(owner.get()));
    replyWith("1");
    ASSERT_TRUE(desk->request(kType, nullptr, callfuncO_selector(Owner::done)));
    // The desk keeps one turn like a panel does, and this second request is refused while the
    // first is under way.
    EXPECT_FALSE(desk->request(kType, nullptr, callfuncO_selector(Owner::done)));
    ASSERT_TRUE(pumpUntil([&] { return owner->successes == 1; }));
    EXPECT_FALSE(desk->isPending());
    game.holdReplies(true);
    ASSERT_TRUE(desk->request(kType, nullptr, callfuncO_selector(Owner::done)));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 2; }));
    // A wait that is not a request holds the spinner once however often it asks.
    desk->holdSpinner();
    desk->holdSpinner();
    EXPECT_EQ(PanelRequest::spinnerHolders(), 1);
    desk = nullptr; // the owner closes: the key is forgotten, the spinner released
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    settle();
    // Still 1: the reply let go after the desk was destroyed did not reach the owner, although the
    // owner itself is alive.
    EXPECT_EQ(owner->successes, 1);
}

// A spinner closed by hand ends the desk's hold: its next wait shows the spinner again, and its release
// afterwards takes nothing from another holder.
TEST_F(PanelToolkitTest, ADesksHoldEndedByAHandCloseIsTakenAgainAndReleasesOnlyItsOwn) {
    // A bare Object is enough as the owner, because this test sends no request and nothing is
    // called back.
    auto owner = RefPtr<Object>::adopt(new Object());
    auto desk = RefPtr<RequestDesk>::adopt(new RequestDesk(owner.get()));
    LoadingView* spinner = Singleton<LoadingView>::instance();
    desk->holdSpinner();
    ASSERT_TRUE(spinner->isLoading());
    spinner->closeLoading();
    // The desk notices that its hold ended elsewhere. If it went on believing in it, the next
    // holdSpinner() would be taken for a repeat and show nothing.
    EXPECT_FALSE(desk->holdsSpinner());
    desk->holdSpinner();
    EXPECT_TRUE(spinner->isLoading());
    // One hold and not two: the hold from before the hand close has left nothing behind.
    EXPECT_EQ(spinner->getHolds(), 1);
    desk->releaseSpinner();
    EXPECT_FALSE(spinner->isLoading());

    // Held, closed by hand, then held by another wait: the desk's late release leaves that one up.
    desk->holdSpinner();
    spinner->closeLoading();
    spinner->hold();
    // The count now belongs to the other wait. A desk that took one off without checking that its
    // own hold still stood would close a spinner that someone else needs.
    desk->releaseSpinner();
    EXPECT_TRUE(spinner->isLoading());
    EXPECT_EQ(spinner->getHolds(), 1);
    spinner->release();
    EXPECT_FALSE(spinner->isLoading());
}

// A list's row asks through its panel: the panel's desk sends and keeps the turn, the row's handlers
// take the reply, and a row that went before its reply leaves the panel free to send again at once.
TEST_F(PanelToolkitTest, ARowAsksThroughItsPanelAndARowThatWentLeavesThePanelFree) {
    struct Row : CellView {
        void done(Object*) { ++successes; }
        void refused(Object*) { ++refusals; }
        int successes = 0, refusals = 0;
    };
    ToolkitPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // The target option sends the handlers to the row while the turn and the button stay with the
    // panel. The selectors must therefore be the row's own.
    auto ask = [&](Row* row) {
        return panel->request(
            kType, nullptr, callfuncO_selector(Row::done),
            {.button = panel->ok, .refused = callfuncO_selector(Row::refused), .target = row});
    };
    auto row = RefPtr<Row>::adopt(new Row());
    for (const char* flag : {"1", "0"}) {
        SCOPED_TRACE(flag);
        replyWith(flag);
        ASSERT_TRUE(ask(row.get()));
        EXPECT_FALSE(requestOn(panel)) << "the row's request takes the panel's turn";
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        EXPECT_TRUE(panel->ok->getEnabled());
    }
    EXPECT_EQ(row->successes, 1);
    EXPECT_EQ(row->refusals, 1);
    EXPECT_EQ(panel->successes + panel->refusals, 0) << "the panel's own handlers never ran";

    // Far beyond any wait of the test, so only the reply can end the request.
    struct Restore {
        ~Restore() { BaseView::setRequestTimeout(0); }
    } restore;
    BaseView::setRequestTimeout(3000);
    replyWith("1");
    game.holdReplies(true);
    ASSERT_TRUE(ask(row.get()));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 3; }));
    WeakPtr<Row> gone(row.get());
    row = nullptr;
    // The pending request does not keep its target alive, so the row goes as soon as the test lets
    // go of it.
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_TRUE(panel->isRequestPending());
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    // With the limit at 3000 seconds the time-out cannot be what ends the request. The reply frees
    // the panel although its target no longer exists, and it does not fall back to the panel's own
    // handler.
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_TRUE(panel->ok->getEnabled());
    EXPECT_EQ(panel->successes, 0);
    EXPECT_TRUE(requestOn(panel));
    ASSERT_TRUE(pumpUntil([&] { return panel->successes == 1; }));
}

// A controller's requests that do not wait on each other go alongside the one under way; each carries its
// data back, and the battle connection's requests are read the same way, their refusal left to it.
TEST_F(PanelToolkitTest, AlongsideRequestsTakeNoTurnCarryTheirDataAndMayGoOnTheBattleConnection) {
    // Records the data of each success in the order of arrival, so one list shows which replies
    // came and that each carried its own data.
    struct Owner : Object {
        void done(Object* reply) {
            auto* message = dynamic_cast<Dictionary*>(reply);
            seen.push_back(message ? message->valueForKey("XcustomData")->getString() : "?");
        }
        void refused(Object*) { ++refusals; }
        std::vector<std::string> seen;
        int refusals = 0;
    };
    auto owner = RefPtr<Owner>::adopt(new Owner());
    auto desk = RefPtr<RequestDesk>::adopt(new RequestDesk(owner.get()));
    replyWith("1");
    game.holdReplies(true);
    ASSERT_TRUE(
        desk->request(kType, nullptr, callfuncO_selector(Owner::done), {.data = String::create("turn")}));
    // This one was turned away and gave no data, so the server sees three requests: the one with
    // the turn and the two alongside.
    EXPECT_FALSE(desk->request(kType, nullptr, callfuncO_selector(Owner::done)));
    for (const char* data : {"a", "b"})
        ASSERT_TRUE(desk->request(kType, nullptr, callfuncO_selector(Owner::done),
                                  {.data = String::create(data), .alongside = true}));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 3; }));
    // The request that took the turn gives it back at its time-out; the replies are still handled.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(desk->isPending());
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 3u);
    ASSERT_TRUE(pumpUntil([&] { return owner->seen.size() == 3; }));
    // All three are past the time limit by now, and they are still delivered in the order they
    // were sent.
    EXPECT_EQ(owner->seen, (std::vector<std::string>{"turn", "a", "b"}));

    // The battle connection: logged in on demand, the reply read by its flag; a refusal is the
    // connection's to show, so the desk shows nothing of its own.
    constexpr int kBattleType = 93002;
    ASSERT_TRUE(desk->request(
        kBattleType, nullptr, callfuncO_selector(Owner::done),
        {.refused = callfuncO_selector(Owner::refused), .data = String::create("battle"), .battle = true}));
    ASSERT_TRUE(pumpUntil([&] { return owner->seen.size() == 4; }));
    EXPECT_EQ(owner->seen.back(), "battle");
    EXPECT_EQ(battle.countOf(kBattleType), 1u);
    battle.refuse(kBattleType);
    // Built the same way as the connection builds its message, so that the count below matches the
    // toast word for word.
    const std::string message = [] {
        auto* body = Dictionary::create();
        body->setObject(String::create("refused"), "code");
        return std::string(texts()->getMessageByServerMsg(body, nullptr, nullptr));
    }();
    ASSERT_TRUE(desk->request(kBattleType, nullptr, callfuncO_selector(Owner::done),
                              {.refused = callfuncO_selector(Owner::refused), .battle = true}));
    ASSERT_TRUE(pumpUntil([&] { return owner->refusals == 1; }));
    settle(2);
    EXPECT_EQ(owner->seen.size(), 4u);
    EXPECT_EQ(toastsSaying(message), 1); // the connection's own
    // Gone with its owner's desk: a late battle reply reaches nobody.
    battle.refuse(0);
    battle.holdReplies(true);
    ASSERT_TRUE(desk->request(kBattleType, nullptr, callfuncO_selector(Owner::done), {.battle = true}));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(kBattleType) == 3; }));
    desk = nullptr;
    battle.holdReplies(false);
    EXPECT_EQ(battle.releaseHeld(), 1u);
    settle();
    EXPECT_EQ(owner->seen.size(), 4u);
}

// The battle login's reply, accepted, refused or late, carries what the login was for.
TEST_F(PanelToolkitTest, ABattleLoginsReplyCarriesItsDataAsAnyRequestsDoes) {
    // Here the refused handler is also told of a time-out, and then with a null reply, so it must
    // check for null before it reads the data.
    struct Owner : Object {
        void done(Object* reply) { seen.push_back("done " + NetReply::dataText(reply)); }
        void refused(Object* reply) {
            seen.push_back(reply ? "refused " + NetReply::dataText(reply) : "lapsed");
        }
        std::vector<std::string> seen;
    };
    auto owner = RefPtr<Owner>::adopt(new Owner());
    auto desk = RefPtr<RequestDesk>::adopt(new RequestDesk(owner.get()));
    auto login = [&](const char* data) {
        return desk->battleLogin(
            callfuncO_selector(Owner::done),
            {.refused = callfuncO_selector(Owner::refused), .data = String::create(data)});
    };
    using Seen = std::vector<std::string>;
    ASSERT_TRUE(login("row 1"));
    ASSERT_TRUE(pumpUntil([&] { return owner->seen.size() == 1; }));
    EXPECT_EQ(owner->seen, (Seen{"done row 1"}));
    // 10008 is the type under which the battle server sees the login, as the count of three
    // further down confirms.
    battle.refuse(10008);
    ASSERT_TRUE(login("row 2"));
    ASSERT_TRUE(pumpUntil([&] { return owner->seen.size() == 2; }));
    EXPECT_EQ(owner->seen.back(), "refused row 2");
    battle.refuse(0);
    battle.holdReplies(true);
    ASSERT_TRUE(login("row 3"));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == 3; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_EQ(owner->seen.back(), "lapsed");
    battle.holdReplies(false);
    EXPECT_EQ(battle.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return owner->seen.size() == 4; }));
    // The late login still reaches done with its data. An owner may therefore hear "lapsed" first
    // and a success for the same login later.
    EXPECT_EQ(owner->seen.back(), "done row 3");
}

// Each index of an array row stands alone: the missing third entry of far leaves a null and a log
// line, while the entries before it are bound.
TEST_F(PanelToolkitTest, ArrayRowsBindEachIndexAndLogTheMissingOnes) {
    ToolkitPanel* panel = ToolkitPanel::create();
    LogCapture log;
    ASSERT_NE(panel->buildArrays(), nullptr);
    // "13" holds the tags 1 to 4: the labels all bind and take the look; 5 is not there.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(panel->row[i], nullptr);
        EXPECT_EQ(panel->row[i], panel->root->getChildByTag(13)->getChildByTag(i + 1));
        // The look given once for the row is applied to each label it binds.
        EXPECT_EQ(panel->row[i]->getFontSize(), static_cast<float>(style()->getFontSizeOf(16)));
    }
    EXPECT_EQ(panel->far[0], panel->root->getChildByTag(13)->getChildByTag(3));
    EXPECT_EQ(panel->far[1], panel->root->getChildByTag(13)->getChildByTag(4));
    EXPECT_EQ(panel->far[2], nullptr);
    EXPECT_TRUE(log.contains("no node at tag path \"13/5\""));
}

// The suffix adds one more step after the index, so the bound node is a child of the numbered one
// and not the numbered one itself.
TEST_F(PanelToolkitTest, AnArrayRowWithASuffixBindsTheSameChildOfEachIndexedNode) {
    ToolkitPanel* panel = ToolkitPanel::create();
    LogCapture log;
    ASSERT_NE(panel->buildSuffixed(), nullptr);
    // Markers 9 and 10 exist, each with its name; there is no marker 11.
    Node* markers = panel->root->getChildByTag(0);
    ASSERT_NE(markers, nullptr);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(markers->getChildByTag(9 + i), nullptr);
        ASSERT_NE(panel->names[i], nullptr);
        // The members are labels although the row is written with nodes(), which binds by class
        // and applies no look or text.
        EXPECT_EQ(panel->names[i], markers->getChildByTag(9 + i)->getChildByTag(2));
    }
    EXPECT_EQ(panel->names[2], nullptr);
    EXPECT_TRUE(log.contains("no node at tag path \"0/11/2\""));
}

TEST_F(PanelToolkitTest, ACellRowIsMadeOnceAndReusedWhileItIsOfTheRightClass) {
    // The arguments after the cell are handed on to create(), so the seed shows which call really
    // made the row.
    struct Row : Node {
        static Row* create(int seed) {
            Row* row = engine::create<Row>(&Row::init);
            if (row) row->seed = seed;
            return row;
        }
        int seed = 0;
    };
    auto cell = RefPtr<TableViewCell>(TableViewCell::create());
    Row* first = cellRow<Row>(cell.get(), 7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->seed, 7);
    EXPECT_EQ(first->getTag(), kCellRowTag);
    // The same row comes back and the 8 is not used, since create() is not called again. What
    // changes from one showing to the next must therefore be set on the returned row, not passed
    // to its creation.
    EXPECT_EQ(cellRow<Row>(cell.get(), 8), first);
    EXPECT_EQ(cell->getChildrenCount(), 1u);
    // A child of another class under the tag is not taken for the row.
    auto other = RefPtr<TableViewCell>(TableViewCell::create());
    // A plain Node under the row's tag. Taking it for a Row by its tag alone would read a seed
    // that it does not have.
    other->addChild(Node::create(), 0, 5);
    Row* tagged = cellRowTagged<Row>(other.get(), 5, 9);
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->seed, 9);
    // It takes that child's place, so the next showing finds the row instead of making another.
    EXPECT_EQ(other->getChildrenCount(), 1u);
    EXPECT_EQ(cellRowTagged<Row>(other.get(), 5, 10), tagged);
    EXPECT_EQ(other->getChildrenCount(), 1u);
    // Made tells the first showing from the later ones.
    auto fresh = RefPtr<TableViewCell>(TableViewCell::create());
    bool made = false;
    Row* once = cellRowMade<Row>(fresh.get(), 3, made, 1);
    ASSERT_NE(once, nullptr);
    EXPECT_TRUE(made);
    EXPECT_EQ(cellRowMade<Row>(fresh.get(), 3, made, 2), once);
    EXPECT_FALSE(made);
    // Without a cell there is nothing to attach a row to, so the result is null and made is
    // written as false rather than left as it was.
    EXPECT_EQ(cellRowMade<Row>(nullptr, 3, made, 2), nullptr);
    EXPECT_FALSE(made);
    EXPECT_EQ(cellRow<Row>(nullptr, 1), nullptr);
}

// Opens the same id twice with different entries: first with a title and a return target from the
// opener, then with a back call from the row. This shows which side wins in each case.
TEST_F(PanelToolkitTest, AnOpenerGivesTheTitleAndReturnTargetAndTheRowItsBackCallAndShownHook) {
    PanelEntry row;
    row.viewId = 9902;
    row.name = "ToolkitPanel";
    row.make = [](const PanelArgs&) -> BaseView* {
        ToolkitPanel* panel = ToolkitPanel::create();
        panel->setContentSize(Size(300, 200));
        return panel;
    };
    row.titleKey = "tipTitle";
    int shownWith = 0, thirdWith = 0;
    // The hook writes into locals by reference, so they are declared before the catalog rows and
    // outlive them.
    row.shown = [&shownWith, &thirdWith](BaseView* panel, const PanelArgs& args) {
        EXPECT_NE(dynamic_cast<ToolkitPanel*>(panel), nullptr);
        shownWith = args.second;
        thirdWith = args.third;
    };
    {
        PanelCatalog::Scoped scoped(row);
        ASSERT_TRUE(panels()->open(
            9902, {.second = 4, .title = "Computed", .returnViewId = 600, .returnArg1 = 2, .third = 3}));
        auto* panel = dynamic_cast<ToolkitPanel*>(panels()->getPanelById(9902));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shownWith, 4);
        EXPECT_EQ(thirdWith, 3);
        // The opener's title wins over the row's titleKey. The second open gives no title, and the
        // key's text is used.
        EXPECT_EQ(panels()->getTitleById(9902), "Computed");
        EXPECT_EQ(panel->getReturnViewId(), 600);
        EXPECT_EQ(panel->getViewBaseInfo()->returnArg1, 2);
        EXPECT_FALSE(panels()->hasOpenCallBack(9902));
        panels()->close(9902);
        EXPECT_EQ(panels()->getPanelById(9902), nullptr);
    }
    // A row with its own back call: the return button calls the panel, the row's title stands.
    row.back = callfunc_selector(ToolkitPanel::back);
    PanelCatalog::Scoped scoped(row);
    ASSERT_TRUE(panels()->open(9902, {.second = 5}));
    auto* panel = dynamic_cast<ToolkitPanel*>(panels()->getPanelById(9902));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(shownWith, 5);
    EXPECT_EQ(panels()->getTitleById(9902), panel->text("tipTitle"));
    EXPECT_TRUE(panels()->hasOpenCallBack(9902));
    panels()->runCallBack(9902);
    // The call went to the panel that the catalog made, not to the opener.
    EXPECT_EQ(panel->backs, 1);
    panels()->close(9902);
}

// Two entries live under one id. The id alone finds the row that owns it, and the shared row must
// be asked for by name, so adding a shared panel does not change what existing openers get.
TEST_F(PanelToolkitTest, ASharedIdOpensItsOwnRowByIdAndAnotherPanelOnlyByName) {
    auto sized = [](int presses) {
        ToolkitPanel* panel = ToolkitPanel::create();
        panel->setContentSize(Size(300, 200));
        panel->presses = presses;
        return panel;
    };
    PanelEntry own;
    own.viewId = 9903;
    own.name = "OwnPanel";
    own.make = [&](const PanelArgs&) -> BaseView* { return sized(1); };
    own.titleKey = "tipTitle";
    PanelEntry other;
    other.viewId = 9903;
    other.name = "OtherPanel";
    // The offset tells the two makers apart: the owning row makes a panel with 1, and this one
    // with first set to 5 makes 2 + 5 = 7.
    other.make = [&](const PanelArgs& args) -> BaseView* { return sized(2 + args.first); };
    other.frameStyle = 4;
    other.sharesId = true;
    PanelCatalog::Scoped ownRow(own);
    {
        PanelCatalog::Scoped otherRow(other);
        {
            LogCapture log;
            // Several rows may share an id, but a name may be used once among them, since the name
            // is what picks the row.
            EXPECT_FALSE(PanelCatalog::shared().add(other));
            EXPECT_TRUE(log.contains("shared row named \"OtherPanel\" already"));
        }
        EXPECT_EQ(PanelCatalog::shared().find(9903)->name, std::string("OwnPanel"));
        EXPECT_EQ(PanelCatalog::shared().find(9903, "OwnPanel")->name, std::string("OwnPanel"));
        EXPECT_EQ(PanelCatalog::shared().find(9903, "OtherPanel")->name, std::string("OtherPanel"));
        // An unknown name gives null and does not fall back to the id's own row, so a misspelt
        // name fails visibly.
        EXPECT_EQ(PanelCatalog::shared().find(9903, "NoSuchPanel"), nullptr);

        ASSERT_TRUE(panels()->open(9903));
        auto* panel = dynamic_cast<ToolkitPanel*>(panels()->getPanelById(9903));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->presses, 1);
        EXPECT_EQ(panels()->getStyleById(9903), 0);
        EXPECT_EQ(panels()->getTitleById(9903), panel->text("tipTitle"));
        panels()->close(9903);

        ASSERT_TRUE(panels()->open(9903, {.first = 5, .panel = "OtherPanel"}));
        panel = dynamic_cast<ToolkitPanel*>(panels()->getPanelById(9903));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->presses, 7);
        EXPECT_EQ(panels()->getStyleById(9903), 4);
        // The shared row set no title key, and it does not borrow the one from the row that owns
        // the id.
        EXPECT_EQ(panels()->getTitleById(9903), "");
        panels()->close(9903);

        LogCapture log;
        EXPECT_FALSE(panels()->open(9903, {.panel = "NoSuchPanel"}));
        EXPECT_TRUE(log.contains("no panel for view 9903 (NoSuchPanel)"));
    }
    // The shared row went with its scope; the id's own row stayed.
    EXPECT_EQ(PanelCatalog::shared().find(9903, "OtherPanel"), nullptr);
    EXPECT_NE(PanelCatalog::shared().find(9903), nullptr);
    // A shared row without a name could not be picked by anyone, and the catalog refuses it.
    PanelEntry unnamed = other;
    unnamed.name = "";
    EXPECT_FALSE(PanelCatalog::shared().add(unnamed));
}

// Separates the two ways in. open() runs the row's road and makes nothing itself, while frame()
// skips the road and frames a panel from the row's maker. A road can thus ask the server first and
// call frame() when the answer is there.
TEST_F(PanelToolkitTest, ARowWithARoadRunsItWhenOpenedAndTheRoadFramesTheRowsPanel) {
    // The road asks first (here: records the request) and frames the panel once it is ready.
    std::vector<int> roads;
    int made = 0;
    int shown = 0;
    PanelEntry row;
    row.viewId = 9911;
    row.name = "RoadPanel";
    row.make = [&](const PanelArgs& args) -> BaseView* {
        ++made;
        ToolkitPanel* panel = ToolkitPanel::create();
        panel->setContentSize(Size(300, 200));
        panel->presses = args.first;
        return panel;
    };
    row.open = [&](const PanelArgs& args) { roads.push_back(args.first); };
    row.titleKey = "tipTitle";
    row.frameStyle = 3;
    row.shown = [&](BaseView*, const PanelArgs&) { ++shown; };
    // Copied from the first entry, so it keeps the maker, the title key and the hook, and differs
    // in the name, the style and having no road.
    PanelEntry other = row;
    other.name = "OtherRoadPanel";
    other.open = nullptr;
    other.frameStyle = 5;
    other.sharesId = true;
    PanelCatalog::Scoped rowScope(row);
    PanelCatalog::Scoped otherScope(other);

    // True means here that the road was run, not that a panel is up: nothing has been made and the
    // id has no panel yet.
    ASSERT_TRUE(panels()->open(9911, {.first = 4}));
    EXPECT_EQ(roads, std::vector<int>{4});
    EXPECT_EQ(made, 0);
    EXPECT_EQ(panels()->getPanelById(9911), nullptr);

    ASSERT_TRUE(panels()->frame(9911, {.first = 6, .title = "Worked out"}));
    // Still one: framing must not run the road again, or a road that ends in frame() would start
    // itself over and over.
    EXPECT_EQ(roads.size(), 1u);
    auto* panel = dynamic_cast<ToolkitPanel*>(panels()->getPanelById(9911));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->presses, 6);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panels()->getStyleById(9911), 3);
    EXPECT_EQ(panels()->getTitleById(9911), "Worked out");
    panels()->close(9911);

    // A shared row is framed by its name, with its own style and the row's title.
    ASSERT_TRUE(panels()->frame(9911, {.first = 8, .panel = "OtherRoadPanel"}));
    panel = dynamic_cast<ToolkitPanel*>(panels()->getPanelById(9911));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->presses, 8);
    EXPECT_EQ(panels()->getStyleById(9911), 5);
    EXPECT_EQ(panels()->getTitleById(9911), panel->text("tipTitle"));
    panels()->close(9911);

    LogCapture log;
    // No row is registered for this id yet, which gives a different log line from the one below,
    // where the row exists but has no maker.
    EXPECT_FALSE(panels()->frame(9912, {}));
    EXPECT_TRUE(log.contains("no panel for view 9912"));
    // A road-only row has nothing to frame.
    PanelEntry roadOnly;
    roadOnly.viewId = 9912;
    roadOnly.name = "RoadOnly";
    roadOnly.open = [](const PanelArgs&) {};
    PanelCatalog::Scoped roadOnlyScope(roadOnly);
    EXPECT_FALSE(panels()->frame(9912, {}));
    EXPECT_TRUE(log.contains("the panel of view 9912 (RoadOnly) cannot be made"));
    // The two framed panels were made and nothing else: neither opening the road nor the failed
    // frames called the maker.
    EXPECT_EQ(made, 2);
}

// For a caller that wants the page itself, to put it into a container of its own. The panel has no
// parent and the view manager does not know of it.
TEST_F(PanelToolkitTest, TheCatalogMakesAPageByIdWithoutFramingIt) {
    PanelEntry row;
    row.viewId = 9904;
    row.name = "ToolkitPanel";
    row.make = [](const PanelArgs& args) -> BaseView* {
        ToolkitPanel* panel = ToolkitPanel::create();
        panel->presses = args.second;
        return panel;
    };
    PanelCatalog::Scoped scoped(row);
    auto* page = dynamic_cast<ToolkitPanel*>(PanelCatalog::shared().make(9904, {.second = 6}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->presses, 6);
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(panels()->getViewById(9904), nullptr);
    // Auto-released, as create() hands it back.
    WeakPtr<ToolkitPanel> weak(page);
    // Nothing took the page, so it goes with the pool. A caller has to add or hold what make()
    // returns before the next drain.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr);

    // A short form of the row, with an id and a road. Having no maker, it gives null from make(),
    // just as the unregistered id does.
    PanelCatalog::Scoped road(9905, [](const PanelArgs&) {});
    LogCapture log;
    EXPECT_EQ(PanelCatalog::shared().make(9905), nullptr);
    EXPECT_EQ(PanelCatalog::shared().make(9906), nullptr);
    EXPECT_TRUE(log.contains("no panel of view 9905"));
    EXPECT_TRUE(log.contains("no panel of view 9906"));
}

// A shared id's other panel is a row of its own, framed by its name as the catalog frames; the
// catalog's row of the id stays as it is.
TEST_F(PanelToolkitTest, ASharedIdsOtherPanelIsFramedByItsName) {
    PanelEntry catalogRow;
    catalogRow.viewId = 9903;
    catalogRow.name = "ToolkitPanel";
    catalogRow.make = [](const PanelArgs&) -> BaseView* { return ToolkitPanel::create(); };
    catalogRow.titleKey = "tipTitle";
    PanelCatalog::Scoped scoped(catalogRow);
    // Starts as a copy of the catalog's row and then replaces each part that the test checks, so a
    // value taken from the wrong row would show.
    PanelEntry other = catalogRow;
    other.name = "the other panel";
    other.titleKey = "mubingSD";
    other.frameStyle = 4;
    int shownWith = 0;
    other.make = [](const PanelArgs& args) -> BaseView* {
        ToolkitPanel* panel = ToolkitPanel::create();
        panel->presses = args.first;
        return panel;
    };
    other.shown = [&shownWith](BaseView*, const PanelArgs& args) { shownWith = args.first; };
    other.sharesId = true;
    PanelCatalog::Scoped otherScope(other);
    ASSERT_TRUE(panels()->frame(9903, {.first = 6, .panel = "the other panel"}));
    auto* panel = dynamic_cast<ToolkitPanel*>(panels()->getPanelById(9903));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->presses, 6);
    EXPECT_EQ(shownWith, 6);
    // The style, the title and the hook come from the named row, while a lookup by the id alone
    // still finds the first one.
    EXPECT_EQ(panels()->getStyleById(9903), 4);
    EXPECT_EQ(panels()->getTitleById(9903), panel->text("mubingSD"));
    EXPECT_EQ(PanelCatalog::shared().find(9903)->name, std::string("ToolkitPanel"));
    panels()->close(9903);
    EXPECT_EQ(panels()->getPanelById(9903), nullptr);
    // A name with no row frames nothing.
    EXPECT_FALSE(panels()->frame(9903, {.panel = "no such panel"}));
    EXPECT_EQ(panels()->getViewById(9903), nullptr);
}
