// The label rows styled at the label default size or at their layout's own size, on a phone and on the
// tablet: the friend applications' headers and count, the friend card's captions and values, the one-key
// visit results and their rows, and the sign-in panel's two captions. Each label gets the styled face.
#include "GameHooks.h"
#include "activities/SignIn_New.h"
#include "city/CityViewIds.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "friends/AuditListPanel.h"
#include "friends/FriendCardPanel.h"
#include "friends/FriendOneKeyVisit.h"
#include "friends/FriendOneKeyVisitCell.h"
#include "friends/FriendsViewIds.h"
#include "support/PanelNetTest.h"
#include "support/StylePlatform.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The size a row asks for.
enum class Asked { LabelDefault, Nominal18, Layout };

// One label to check: the child tags that lead to it, the size rule it follows and the size the
// sample layout gives it. layoutSize enters the comparison for Asked::Layout rows alone; in the
// other rows it records the value the styling replaces.
struct Row {
    const char* name;
    std::vector<int> tags; // from the layout's root
    Asked size;
    int layoutSize; // the sample layout's own size of the label
};

// Goes down one level for each tag, so {90, 20} is child 20 of child 90. A missing step makes root
// null and the loop keeps it null, so a wrong path ends in a null result and not in a call on
// null. An empty list gives back the root.
Node* at(Node* root, const std::vector<int>& tags) {
    for (int tag : tags)
        root = root ? root->getChildByTag(tag) : nullptr;
    return root;
}

class DefaultSizeLabelsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    // The platform outlives the fixture, so it goes back to the default here. Left on the tablet,
    // it would size the labels of tests that run later.
    void TearDown() override {
        panels()->removeAllView();
        testsupport::styleForDefaultPlatform();
        PanelNetTest::TearDown();
    }
    static float expectedSize(const Row& row) {
        switch (row.size) {
        case Asked::LabelDefault:
            return style()->getLabelDefaultFontSize();
        case Asked::Nominal18:
            return static_cast<float>(style()->getFontSize18());
        case Asked::Layout:
            break;
        }
        return static_cast<float>(row.layoutSize);
    }
    // A failed ASSERT leaves this helper and not the test: a missing label ends the rows of its
    // own panel, and the caller goes on to the next panel.
    static void expectRows(const char* panel, Node* root, std::initializer_list<Row> rows) {
        ASSERT_NE(root, nullptr) << panel;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(panel) + " " + row.name);
            auto* label = dynamic_cast<LabelTTF*>(at(root, row.tags));
            ASSERT_NE(label, nullptr);
            EXPECT_FLOAT_EQ(label->getFontSize(), expectedSize(row));
            EXPECT_EQ(label->getFontName(), "FZZhunYuan-M02S");
        }
    }
    // Closes what is open first, so the id finds a panel built under the platform now set and not
    // the one from the round before. Null means that the open failed or that the panel is of
    // another type.
    template <class T> T* opened(int viewId, PanelArgs args = {}) {
        panels()->removeAllView();
        if (!panels()->open(viewId, args)) return nullptr;
        return dynamic_cast<T*>(panels()->getPanelById(viewId));
    }
};

} // namespace

TEST_F(DefaultSizeLabelsTest, RowsTakeTheLabelDefaultSizeOrKeepTheirLayoutsSizeOnAPhoneAndTheTablet) {
    for (int platform : {SystemStyle::kIPhone, SystemStyle::kIPad}) {
        SCOPED_TRACE(platform);
        testsupport::styleForPlatform(platform);
        // Pins the default on both platforms before any row relies on it. A label laid out at 16
        // must then read 23 on the phone and 18 on the tablet if it takes the default, and 16 on
        // both if it keeps its layout's size.
        ASSERT_EQ(style()->getLabelDefaultFontSize(), platform == SystemStyle::kIPad ? 18.0f : 23.0f);

        auto* applications = opened<AuditListPanel>(ViewIds::kAuditList);
        ASSERT_NE(applications, nullptr);
        // The root is reached as the parent of a label the panel holds, and the tags in the rows
        // count from that node.
        expectRows("applications", applications->getName() ? applications->getName()->getParent() : nullptr,
                   {{"avatar", {1}, Asked::LabelDefault, 16},
                    {"name", {2}, Asked::LabelDefault, 16},
                    {"grade", {3}, Asked::LabelDefault, 16},
                    {"time", {4}, Asked::LabelDefault, 16},
                    {"status", {5}, Asked::LabelDefault, 16},
                    {"count caption", {8}, Asked::LabelDefault, 16},
                    {"count", {10}, Asked::LabelDefault, 16}});

        auto* card = opened<FriendCardPanel>(ViewIds::kFriendCard, {.first = 77});
        ASSERT_NE(card, nullptr);
        expectRows("card", card->getName() ? card->getName()->getParent() : nullptr,
                   {{"Name", {2}, Asked::LabelDefault, 20},
                    {"HonourLabel", {4}, Asked::LabelDefault, 16},
                    {"RankLabel", {5}, Asked::LabelDefault, 16},
                    {"ClubNameLabel", {6}, Asked::LabelDefault, 16},
                    {"GeneralNumLabel", {7}, Asked::LabelDefault, 16},
                    {"BuildingNumLabel", {8}, Asked::LabelDefault, 16},
                    {"VipLevel", {9}, Asked::LabelDefault, 16},
                    {"Honour", {10}, Asked::LabelDefault, 16},
                    {"Rank", {11}, Asked::Nominal18, 16},
                    {"ClubName", {12}, Asked::LabelDefault, 16},
                    {"GeneralNum", {13}, Asked::LabelDefault, 16},
                    {"BuildingNum", {14}, Asked::LabelDefault, 16}});

        auto* results = opened<FriendOneKeyVisit>(ViewIds::kFriendOneKeyVisit);
        ASSERT_NE(results, nullptr);
        // The table sits in a container and the container in the layout's root, so the root is two
        // steps up. Both steps are guarded, and a break in the chain shows as the null root that
        // expectRows reports.
        Node* container = results->getTable() ? results->getTable()->getParent() : nullptr;
        expectRows("one-key results", container ? container->getParent() : nullptr,
                   {{"list title", {0}, Asked::Layout, 16},
                    {"reward title", {1}, Asked::Layout, 16},
                    {"info title", {2}, Asked::Layout, 16}});
        RefPtr<FriendOneKeyVisitCell> row(FriendOneKeyVisitCell::create());
        ASSERT_NE(row, nullptr);
        Node* slot = row->getSlot(0);
        // A slot's label tags move with the slot: the first is child 90 with labels 20 and 30, the
        // third is child 92 with labels 22 and 32. Checking the third as well catches a style
        // applied to the first slot alone.
        expectRows("one-key row", slot ? slot->getParent() : nullptr,
                   {{"level", {1}, Asked::Layout, 14},
                    {"name", {2}, Asked::Layout, 18},
                    {"first slot name", {90, 20}, Asked::Layout, 14},
                    {"first slot count", {90, 30}, Asked::Layout, 14},
                    {"third slot name", {92, 22}, Asked::Layout, 14},
                    {"third slot count", {92, 32}, Asked::Layout, 14}});

        auto* signIn = opened<SignIn_New>(ViewIds::kSignInTabs, {.panel = "SignIn_New"});
        ASSERT_NE(signIn, nullptr);
        expectRows("sign-in", signIn->getCountLabel() ? signIn->getCountLabel()->getParent() : nullptr,
                   {{"first caption", {8}, Asked::Layout, 16}, {"second caption", {10}, Asked::Layout, 16}});
    }
}
