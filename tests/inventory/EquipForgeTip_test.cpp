// The suit equipment tip: the detail of an owned piece (values, properties, price, the set bonuses lit by
// the suit pieces its wearer has on), the forge preview of a type, the put-on and take-off button and the
// first touch that closes it.
#include "EquipNetTest.h"

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/EquipForgeTip.h"
#include "resources/LanguageManager.h"
#include "support/TouchTap.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keeps the bare pointers it is given and takes no reference, so a test must keep its item alive
// for as long as it compares them.
class Receiver : public engine::Object {
public:
    void onItem(engine::Object* item) { got.push_back(item); }
    std::vector<engine::Object*> got;
};

// The tests find labels by tag: 1 is the name, 2 the part, 4 and 5 a property's name and value, 13
// the worn count, 14 to 16 the set bonuses, 19 to 21 the descriptions, 23 the price and 31 the
// level. Renumbering a label in the layout breaks the matching checks.
class EquipForgeTipTest : public EquipNetTest {
protected:
    // The platform is a static setting that outlives a test. The button scale test leaves it at 4,
    // so it is put back to 3 here.
    void TearDown() override {
        engine::Application::setTargetPlatform(3);
        EquipNetTest::TearDown();
    }
    // A general (id 11) wearing the pieces in the order helmet, armour, weapon, sash, boots, jewellery.
    static void wearer(const std::vector<int>& slots) {
        // The order of the keys is the slot order: slots[i] is written under keys[i], so slots may
        // hold at most six ids. A shorter list leaves the later keys out, and an empty one gives a
        // general wearing nothing.
        static const char* keys[6] = {"HelmetId", "ArmourId", "WeaponId", "SashId", "BootsId", "JewelryId"};
        std::string json = R"([{"GeneralId":"11","GeneralType":"101")";
        // Each pair brings its own leading comma, since GeneralType is already written: {51, 52}
        // appends the helmet as 51 and the armour as 52.
        for (size_t i = 0; i < slots.size(); ++i)
            json += std::string(",\"") + keys[i] + "\":\"" + std::to_string(slots[i]) + "\"";
        // The text has to be a JSON array at its top level, or the cast to Array yields null.
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt((json + "}]").c_str())));
    }
    // The form decides what subject means: an owned id such as 51 for the detail, an equipment
    // type such as 1008 for the preview.
    static EquipForgeTip* tip(int subject, int form) { return EquipForgeTip::create(subject, form); }
    static std::string textOf(EquipForgeTip* t, int tag) {
        engine::LabelTTF* label = t->labelOf(tag);
        return label ? label->getString() : "<none>";
    }
    static engine::Color3B colour(int id) { return style()->getColorValue(id); }
    // The id is a key into the style's colour table. The label's fill colour is compared channel
    // by channel, and a missing label counts as not matching.
    static bool coloured(EquipForgeTip* t, int tag, int id) {
        engine::LabelTTF* label = t->labelOf(tag);
        const engine::Color3B want = colour(id);
        return label && label->getFontFillColor().r == want.r && label->getFontFillColor().g == want.g &&
               label->getFontFillColor().b == want.b;
    }
};

// The three bonuses light at 2, 4 and 6 worn suit pieces, so a single piece lights none. With
// three pieces on, the count is still 2 when one of them is 1001.
TEST_F(EquipForgeTipTest, TheSetBonusesLightByTheSuitPiecesTheWearerHasOn) {
    // 1007, 1008, 1009 and 1010 are suit 1; 1001 is no suit piece.
    struct Case {
        std::vector<int> slots; // ids 51.. worn
        std::vector<int> types; // their types
        int count;
        // Style colour ids for labels 14 to 16: 1005 is lit and 42 unlit. This 1005 has nothing to
        // do with the boots of type 1005.
        std::array<int, 3> colours;
    };
    // The last row wears 1007 and 1008 twice and still reaches 6: worn pieces are counted, not
    // distinct types.
    const Case cases[] = {
        {{}, {}, 0, {42, 42, 42}},
        {{51}, {1007}, 1, {42, 42, 42}},
        {{51, 52, 53}, {1007, 1008, 1001}, 2, {1005, 42, 42}},
        {{51, 52, 53, 54}, {1007, 1008, 1009, 1010}, 4, {1005, 1005, 42}},
        {{51, 52, 53, 54, 55, 56}, {1007, 1008, 1009, 1010, 1007, 1008}, 6, {1005, 1005, 1005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<Piece> pieces{piece(50, 1007)}; // the subject in the bag when nobody wears it
        // Wearing is recorded on both sides: the piece names general 11 here, and wearer() lists
        // the piece's id in that general's slots.
        for (size_t i = 0; i < c.slots.size(); ++i)
            pieces.push_back(piece(c.slots[i], c.types[i], 11));
        // The rows reuse ids with other types (53 is first 1001, then 1009), so each row starts
        // from a new equipment list.
        Singleton<EquipListModel>::releaseInstance();
        own(pieces);
        wearer(c.slots);
        // With nothing worn the tip opens on piece 50 from the bag; otherwise it opens on 51,
        // whose wearer's pieces are counted.
        EquipForgeTip* t = tip(c.slots.empty() ? 50 : c.slots[0], EquipForgeTip::kDetailForm);
        EXPECT_EQ(t->getWornCount(), c.count);
        EXPECT_EQ(t->getSuitType(), 1);
        EXPECT_EQ(textOf(t, 13), "( " + std::to_string(c.count) + "/6 )");
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(coloured(t, 14 + i, c.colours[static_cast<size_t>(i)])) << i;
        // The bonus texts are the same in every row, lit or not; only their colour follows the
        // count.
        EXPECT_EQ(textOf(t, 14), "( 2 )" + texts()->getEquipPropertDes(7));
        EXPECT_EQ(textOf(t, 16), "( 6 )" + texts()->getEquipPropertDes(9));
    }
}

// A wearer id past INT_MAX (kept by the piece up to UINT_MAX) names the general the roster holds under
// the same narrowed id: his suit pieces count.
TEST_F(EquipForgeTipTest, AWearerPastIntMaxStillCountsHisSuitPieces) {
    own({piece(51, 1007), piece(52, 1008)});
    // As a signed 32-bit number 3000000000 becomes -1294967296. The piece's wearer and the
    // roster's id have to be narrowed alike, or the general is not found and the count is not 2.
    for (int id : {51, 52})
        equips()->getEquipModelById(id)->setGeneralId(3000000000u);
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
        dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt(
            R"([{"GeneralId":"3000000000","GeneralType":"101","HelmetId":"51","ArmourId":"52"}])")));
    EquipForgeTip* t = tip(51, EquipForgeTip::kDetailForm);
    EXPECT_EQ(t->getWornCount(), 2);
    EXPECT_EQ(textOf(t, 13), "( 2/6 )");
}

TEST_F(EquipForgeTipTest, TheDetailShowsTheWholeValuesThePriceRoundedUpAndThePropertyPlaceholders) {
    Piece big = piece(60, 1007, 0, {0, 0, 0}, 7);
    big.force = 40000; // beyond 16 bits: shown whole
    own({big});
    equips()->getEquipModelById(60)->setPrice(10.2f);
    EquipForgeTip* t = tip(60, EquipForgeTip::kDetailForm);
    // Squeezed into a signed 16-bit number, 40000 would come out as -25536.
    EXPECT_EQ(textOf(t, 5), "+40000");
    // The price of 10.2 tells rounding up from the alternatives: rounding to the nearest or
    // cutting the fraction would both give 10.
    EXPECT_EQ(textOf(t, 23), "11");
    EXPECT_EQ(textOf(t, 31), "+7");
    EXPECT_EQ(textOf(t, 1), texts()->getEquipNameByType(1007));
    EXPECT_EQ(textOf(t, 2), texts()->getLanguageByKey("equipPart1", nullptr, nullptr));
    EXPECT_EQ(textOf(t, 33), texts()->getOnespellLanguage(31, "EquipLevelNewTip"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(textOf(t, 18 + n),
                  texts()->getLanguageByKey("EquipForgeTipDesc" + std::to_string(n), nullptr, nullptr));
    // Each value stands right after its name.
    EXPECT_FLOAT_EQ(t->labelOf(5)->getPositionX(),
                    t->labelOf(4)->getPositionX() + t->labelOf(4)->getContentSize().width);
    ASSERT_NE(t->getItemIcon(), nullptr);
}

// No piece is owned here, so the values can only come from the type's table entry. The suit is
// still known from the type, while the count stays 0 and all bonuses unlit.
TEST_F(EquipForgeTipTest, TheForgePreviewShowsTheTableWithPriceZeroAndNobodyWearingIt) {
    EquipForgeTip* t = tip(1008, EquipForgeTip::kPreviewForm);
    EXPECT_EQ(textOf(t, 23), "0");
    EXPECT_EQ(textOf(t, 5), "+25");
    EXPECT_EQ(textOf(t, 13), "( 0/6 )");
    EXPECT_EQ(t->getSuitType(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(coloured(t, 14 + i, 42)) << i;
    EXPECT_EQ(textOf(t, 2), texts()->getLanguageByKey("equipPart2", nullptr, nullptr));
}

TEST_F(EquipForgeTipTest, TheButtonCallsItsOpenerOnceAndThenStaysOff) {
    own({piece(61, 1007)});
    Receiver receiver;
    // The RefPtr keeps the item alive to the end of the test, since the receiver stores only its
    // address.
    engine::RefPtr<engine::Object> held = engine::Integer::create(1);
    engine::Object& item = *held;
    EquipForgeTip* t = tip(61, EquipForgeTip::kDetailForm);
    // Without an item the button does nothing and stays on.
    t->WearOffEquip(1, 0, nullptr, &receiver, callfuncO_selector(Receiver::onItem));
    // The button exists even without an item; what is missing shows only when it is pressed.
    ASSERT_NE(t->getActionButton(), nullptr);
    t->putonGeneral();
    EXPECT_TRUE(receiver.got.empty());
    EXPECT_TRUE(t->getActionButton()->getEnabled());
    EquipForgeTip* withItem = tip(61, EquipForgeTip::kDetailForm);
    withItem->WearOffEquip(1, 1, &item, &receiver, callfuncO_selector(Receiver::onItem));
    withItem->putonGeneral();
    // Must stop the test on failure, because the next check reads the first element.
    ASSERT_EQ(receiver.got.size(), 1u);
    EXPECT_EQ(receiver.got[0], &item);
    // Once the item has been handed over the button goes off, which keeps a second press from
    // sending it again.
    EXPECT_FALSE(withItem->getActionButton()->getEnabled());
    // Another show flag makes no button.
    EquipForgeTip* none = tip(61, EquipForgeTip::kDetailForm);
    // The first argument is the show flag: 1 made a button above, 0 makes none even though item
    // and receiver are given.
    none->WearOffEquip(0, 0, &item, &receiver, callfuncO_selector(Receiver::onItem));
    EXPECT_EQ(none->getActionButton(), nullptr);
}

TEST_F(EquipForgeTipTest, TheButtonKeepsItsScaleOnlyOnTheTablet) {
    own({piece(62, 1007)});
    engine::RefPtr<engine::Object> held = engine::Integer::create(1);
    engine::Object& item = *held;
    for (int platform : {5, 4}) {
        // Set before the tip is built, so both the tip and its button are made under the platform
        // being checked: 5 keeps the scale at 1.0, 4 enlarges it to 1.3.
        engine::Application::setTargetPlatform(platform);
        EquipForgeTip* t = tip(62, EquipForgeTip::kDetailForm);
        // Receiver and callback may be null here because the button is only measured, never
        // pressed.
        t->WearOffEquip(1, 0, &item, nullptr, nullptr);
        ASSERT_NE(t->getActionButton(), nullptr);
        EXPECT_FLOAT_EQ(t->getActionButton()->getScale(), platform == 5 ? 1.0f : 1.3f) << platform;
    }
}

TEST_F(EquipForgeTipTest, TheFirstTouchAnywhereClosesTheTip) {
    own({piece(63, 1007)});
    EquipForgeTip* t = tip(63, EquipForgeTip::kDetailForm);
    // Tag 133 lets the test ask the parent whether the tip is still there; after closing, the
    // pointer t must no longer be used.
    top->addChild(t, 100, 133);
    stepSeconds(0.1);
    testsupport::tap(1, engine::Point(900, 600));
    EXPECT_EQ(top->getChildByTag(133), nullptr);
}

TEST_F(EquipForgeTipTest, ATipMissingItsIconSheetOrLayoutStillClosesAtTheFirstTouch) {
    // The asset shadowed by one that cannot be read, and the form opened.
    const std::pair<const char*, int> cases[] = {
        {"1024_768/skin1024_768/icon.plist", EquipForgeTip::kDetailForm},
        {"1024_768/skin1024_768/icon.plist", EquipForgeTip::kPreviewForm},
        {"1024_768/CCB960_640/EquipForgeTip.ccbi", EquipForgeTip::kDetailForm}};
    own({piece(63, 1007)});
    // The true puts the temporary directory ahead of the other search paths, so a file with the
    // same relative path hides the real asset.
    engine::FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
    for (auto [asset, form] : cases) {
        SCOPED_TRACE(asset);
        writeTempFile(asset, "not a property list");
        // The subject has to fit the form: owned id 63 for the detail, type 1007 for the preview.
        EquipForgeTip* t = tip(form == EquipForgeTip::kDetailForm ? 63 : 1007, form);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getItemIcon(), nullptr); // the sheet or the layout is missing: nothing is shown
        top->addChild(t, 100, 133);
        stepSeconds(0.1);
        testsupport::tap(1, engine::Point(900, 600));
        EXPECT_EQ(top->getChildByTag(133), nullptr);
        // The file goes first and the cached lookups after it; otherwise the next round could
        // still be led to the removed file instead of the real asset.
        std::filesystem::remove(tempPath(asset));
        engine::FileUtils::sharedFileUtils()->purgeCachedEntries();
    }
}

} // namespace
