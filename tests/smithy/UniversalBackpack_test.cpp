// The inheritance's bag picker: the model's rows from the bag over loopback (13061 accepted and
// refused), the exclusions of the chosen pieces, the level arithmetic, and drags of a piece from the
// picker onto the pass-on and receiving slots with real touches.
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "smithy/UniversalBackpack.h"
#include "smithy/UniversalBackpackButton.h"
#include "smithy/UniversalBackpackCell.h"
#include "smithy/UniversalBackpackModel.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include "inventory/EquipNetTest.h"
#include "smithy/PickerSearch.h"
#include "support/Touches.h"

#include <gtest/gtest.h>

namespace {

// One instance is shared by all the tests in the process, so an id, a flag or a button left on it
// by one test is still there when the next one starts.
UniversalBackpackModel* model() {
    return Singleton<UniversalBackpackModel>::instance();
}

// Flattens the model's array of row arrays into the GoodsId values, so that a whole layout
// compares in one expectation. `rows` must not be null and its elements must be arrays, as the
// cast is unchecked; an empty array gives an empty vector.
std::vector<std::vector<int>> rowsOf(engine::Array* rows) {
    std::vector<std::vector<int>> out;
    for (engine::Object* r : *rows) {
        out.emplace_back();
        for (engine::Object* e : *static_cast<engine::Array*>(r))
            out.back().push_back(TableRow(e).integer("GoodsId"));
    }
    return out;
}

class UniversalBackpackTest : public EquipNetTest {
protected:
    // The base fixture comes first. The two chosen ids, the drag flag and the worn flag are then
    // cleared because the model outlives the test: a leftover id would keep a piece out of the
    // next test's rows, and a leftover drag flag would refuse its first press.
    void SetUp() override {
        EquipNetTest::SetUp();
        model()->setUpdateDate1(0);
        model()->setUpdateDate2(0);
        model()->setTouchState(false);
        model()->setIsBackPack(false);
    }
    // Unworn pieces 61.. of type 1001 at the given levels, with a prop between them.
    void bagOf(std::vector<int> levels) {
        // Ids follow the order of the levels: {3, 1, 2} makes 61 at +3, 62 at +1 and 63 at +2. The
        // tests name pieces by these ids.
        std::vector<Piece> pieces;
        for (std::size_t i = 0; i < levels.size(); ++i)
            pieces.push_back(piece(61 + static_cast<int>(i), 1001, 0, {0, 0, 0}, levels[i]));
        // The prop goes into each bag, even the one without pieces, so the row checks also prove
        // that props are left out: a bag of 0 pieces must give no rows although it holds 1716.
        own(pieces, {{1716, 3}});
    }
    // The exchange button in its holder, given to the model as the inheritance panel gives it.
    XCustomButton* exchangeButton() {
        // The model is handed the holder and not the button, so the button has to be a child under
        // kExchangeButtonTag. If the button can't be made, nothing reaches the popup or the model
        // and the caller gets null, which the tests check before going on.
        engine::Node* holder = engine::Node::create();
        XCustomButton* exchange = XCustomButton::create(nullptr, static_cast<engine::SEL_CallFunc>(nullptr),
                                                        "lookUpBtn.png", "", "", "component.plist", 0);
        if (!exchange) return nullptr;
        holder->addChild(exchange, 0, UniversalBackpackModel::kExchangeButtonTag);
        popup->addChild(holder);
        model()->setExchangeBut(holder);
        return exchange;
    }
    bool askBag() {
        // The count is taken before the call. Waiting for the spinner alone could end at once,
        // before the request had gone out; the count must have risen and the spinner must be gone.
        // A refused bag ends the wait with true as well, so true means answered and not filled.
        const std::size_t before = game.countOf(UniversalBackpackModel::kBagType);
        model()->callServer();
        return pumpUntil([&] {
            return game.countOf(UniversalBackpackModel::kBagType) > before &&
                   !Singleton<LoadingView>::instance()->isLoading();
        });
    }
};

TEST_F(UniversalBackpackTest, TheBagsPiecesComeInRowsOfFour) {
    // The sizes sit on both sides of a full row: 4 pieces stay in one row, 5 open a second with
    // one piece, and 9 give 4, 4 and 1.
    const struct {
        int pieces;
        std::vector<std::size_t> rowSizes;
    } cases[] = {{0, {}}, {1, {1}}, {4, {4}}, {5, {4, 1}}, {8, {4, 4}}, {9, {4, 4, 1}}};
    for (const auto& c : cases) {
        // The parentheses make this a vector of c.pieces elements, each of level 1; braces would
        // make a list of two numbers instead.
        bagOf(std::vector<int>(static_cast<std::size_t>(c.pieces), 1));
        ASSERT_TRUE(askBag()) << c.pieces;
        std::vector<std::size_t> sizes;
        for (const auto& row : rowsOf(model()->getInheritanceModelData()))
            sizes.push_back(row.size());
        EXPECT_EQ(sizes, c.rowSizes) << c.pieces;
        // rowsFor counts rows from the number of pieces alone, rounding up, so 5 pieces give 2
        // rows. It has to agree with the model's rows because showPicker sizes the picker with it.
        EXPECT_EQ(UniversalBackpack::rowsFor(c.pieces), static_cast<int>(c.rowSizes.size())) << c.pieces;
    }
}

TEST_F(UniversalBackpackTest, ARefusedBagLeavesNoRowsAndTheExchangeButtonOff) {
    XCustomButton* exchange = exchangeButton();
    ASSERT_NE(exchange, nullptr);
    // A filled bag comes first, so that the refusal has rows to clear and a button to switch off;
    // on a fresh model the later checks could pass without any work being done.
    bagOf({1, 2});
    ASSERT_TRUE(askBag());
    EXPECT_EQ(rowsOf(model()->getInheritanceModelData()), (std::vector<std::vector<int>>{{61, 62}}));
    EXPECT_TRUE(exchange->isVisible());
    EXPECT_TRUE(exchange->getEnabled());
    game.refuseWith(UniversalBackpackModel::kBagType, 2, R"({"-13061001":"No bag"})");
    ASSERT_TRUE(askBag());
    // After a refusal the rows are an empty array, which rowsOf can walk, while the bag itself is
    // null.
    EXPECT_TRUE(rowsOf(model()->getInheritanceModelData()).empty());
    EXPECT_EQ(model()->getBagGoods(), nullptr);
    EXPECT_FALSE(exchange->isVisible());
    EXPECT_FALSE(exchange->getEnabled());
}

TEST_F(UniversalBackpackTest, AnUnansweredBagEndsAtTheTimeOutLikeARefusalAndALateOneStillFillsIt) {
    XCustomButton* exchange = exchangeButton();
    ASSERT_NE(exchange, nullptr);
    bagOf({1, 2});
    ASSERT_TRUE(askBag());
    LoadingView* spinner = Singleton<LoadingView>::instance();
    game.holdReplies(true);
    const std::size_t asked = game.countOf(UniversalBackpackModel::kBagType);
    // callServer is used directly here because askBag waits for the spinner to go, and with the
    // reply held back it stays up until the time-out.
    model()->callServer();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(UniversalBackpackModel::kBagType) == asked + 1; }));
    EXPECT_TRUE(spinner->isLoading());
    // The earlier bag had switched the button on, and asking again hides it before any answer
    // comes, so the exchange can't be pressed while the bag is unknown.
    EXPECT_FALSE(exchange->isVisible());
    // One second past the limit, so the check doesn't depend on which frame the time-out falls in.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(spinner->isLoading()) << "the bag's spinner goes at its time-out";
    EXPECT_TRUE(rowsOf(model()->getInheritanceModelData()).empty()) << "no bag the server did not give";
    EXPECT_EQ(model()->getBagGoods(), nullptr);
    EXPECT_FALSE(exchange->isVisible());
    // Holding is switched off before the release, and the held reply then arrives for a request
    // that has already timed out. The wait below looks at the bag itself, since the spinner went
    // at the time-out and says nothing about this reply.
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return model()->getBagGoods() != nullptr; }));
    EXPECT_EQ(rowsOf(model()->getInheritanceModelData()), (std::vector<std::vector<int>>{{61, 62}}));
    EXPECT_TRUE(exchange->isVisible());
    EXPECT_TRUE(exchange->getEnabled());
}

TEST_F(UniversalBackpackTest, TheChosenPiecesLeaveTheRowsAndComeBackOneSideAtATime) {
    bagOf({1, 1, 1, 1, 1});
    ASSERT_TRUE(askBag());
    // The remaining pieces close up: without 62, the five pieces that filled a row of 4 and a row
    // of 1 fit in a single row.
    model()->setUpdateDate1(62);
    EXPECT_EQ(rowsOf(model()->getInheritanceModelData()), (std::vector<std::vector<int>>{{61, 63, 64, 65}}));
    model()->setUpdateDate2(65);
    EXPECT_EQ(rowsOf(model()->getInheritanceModelData()), (std::vector<std::vector<int>>{{61, 63, 64}}));
    // Both ids are still set at this point. The rows are built again from the whole bag with one
    // side's id applied, so 65 returns here and 62 returns after the next call, while the other
    // piece leaves again.
    model()->updateDate1(); // only the pass-on piece stays out
    EXPECT_EQ(rowsOf(model()->getInheritanceModelData()), (std::vector<std::vector<int>>{{61, 63, 64, 65}}));
    model()->updateDate2(); // only the receiving piece stays out
    EXPECT_EQ(rowsOf(model()->getInheritanceModelData()), (std::vector<std::vector<int>>{{61, 62, 63, 64}}));
    // The reset ids exclude nothing.
    model()->setUpdateDate1(-1);
    model()->setUpdateDate2(-1);
    EXPECT_EQ(rowsOf(model()->getInheritanceModelData()),
              (std::vector<std::vector<int>>{{61, 62, 63, 64}, {65}}));
}

TEST_F(UniversalBackpackTest, TheValueBuysLevelsAndNeverLowersTheReceivingPiece) {
    // Type 1001 costs 100 x k to reach level k; the table has ten levels.
    const struct {
        // `from` is the level of piece 61, whose value is passed on, and `to` the level of piece
        // 62, which receives it. `reached` is the level 62 would have afterwards.
        int from, to;
        bool worn;
        int playerLevel, offset;
        int cost, reached;
    } cases[] = {
        {3, 1, false, 1, 0, 600, 3},    // 200 + 300 bought, 100 left short of 400
        {3, 0, false, 1, 0, 600, 3},    // 100 + 200 + 300: a remainder of 0 still buys
        {0, 5, false, 1, 0, 0, 5},      // nothing passed on
        {10, 0, false, 1, 0, 5500, 10}, // stops at the table's highest level
        {4, 12, false, 1, 0, 1000, 12}, // above the highest level it keeps its own
        {3, 0, true, 1, 0, 600, 1},     // worn: capped at player level + offset
        {3, 2, true, 1, 0, 600, 2},     // the cap never takes a level away
        {3, 0, true, 1, 9999, 600, 3},
    };
    // The expected numbers rest on a table of ten levels: the full value is 100 x (1 + ... + 10) =
    // 5500, and level 12 counts as above the table. With another table the cases would fail for no
    // reason of the arithmetic.
    ASSERT_EQ(model()->getCurrentStrengtheningLV(), 10);
    for (const auto& c : cases) {
        bagOf({c.from, c.to});
        // The player's level, the offset and the worn flag feed the cap, so they are set before
        // the level is worked out. Worn with level 1 and offset 0 caps at 1; with offset 9999 the
        // cap is 10000 and the 600 decides, giving 3.
        player()->setLevel(c.playerLevel);
        player()->setLevelOffset(c.offset);
        model()->setIsBackPack(c.worn);
        // The value of the piece passed on goes into the model first. setStrengtheningLV is given
        // the receiving piece alone and spends the value stored here, so swapping the two calls
        // would spend the previous case's value.
        model()->setcost(equips()->getEquipModelById(61));
        EXPECT_EQ(model()->getcost(), c.cost) << c.from << " into " << c.to;
        model()->setStrengtheningLV(equips()->getEquipModelById(62));
        EXPECT_EQ(model()->getStrengtheningLV(), c.reached) << c.from << " into " << c.to;
    }
}

// A picker over the popup with its two slots on the drag layer.
class PickerDragTest : public UniversalBackpackTest {
protected:
    void SetUp() override {
        UniversalBackpackTest::SetUp();
        layer = engine::Layer::create();
        popup->addChild(layer);
        area = engine::Node::create();
        area->setContentSize(engine::Size(400, 300));
        area->setPosition(engine::Point(0, 0));
        layer->addChild(area);
        source = engine::Sprite::create();
        source->setContentSize(engine::Size(80, 80));
        // Both slots stand to the right of the 400-wide picker area and apart from each other, so
        // a drop inside the picker hits neither and a drop on one can't count for the other.
        source->setPosition(engine::Point(500, 100));
        target = engine::Sprite::create();
        target->setContentSize(engine::Size(80, 80));
        target->setPosition(engine::Point(700, 100));
        layer->addChild(source);
        layer->addChild(target);
        oldNum = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
        newNum = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
        tip = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
        for (engine::Node* n : {static_cast<engine::Node*>(oldNum), static_cast<engine::Node*>(newNum),
                                static_cast<engine::Node*>(tip)})
            layer->addChild(n);
        // The slots, the layers and the labels are handed to the model, since the drop is judged
        // and the levels are written through it; the pieces' buttons get nothing from this
        // fixture.
        model()->setSourceSize(source, source);
        model()->setTarSize(target, target);
        model()->setShowApanl(layer);
        model()->setShowNode(area);
        model()->setOldNum(oldNum);
        model()->setNewNum(newNum);
        model()->setTip(tip);
        // This choice is a second shared instance. The drag tests read its flags and piece after a
        // drop, so a choice left by an earlier test would make them pass or fail wrongly.
        BuildListModel* choice = Singleton<BuildListModel>::instance();
        choice->setChuan(false);
        choice->setCheng(false);
        choice->setObj(nullptr);
    }
    // The bag must have been answered before this, as the rows are read from the model here, and
    // `pieces` must match that bag. The picker gets its size and rows before initBackpack, and the
    // model is told of it last, once it is on the scene.
    UniversalBackpack* showPicker(int pieces) {
        UniversalBackpack* picker = UniversalBackpack::create();
        picker->setBackPackShowInfo(3, UniversalBackpack::rowsFor(pieces), area);
        picker->setBackPackDate(model()->getInheritanceModelData());
        picker->initBackpack();
        area->addChild(picker, 1000);
        model()->setBackPackPoint(picker);
        return picker;
    }
    // Gives null when no button shows the piece, which is how the tests see that a chosen piece
    // has left the list.
    static UniversalBackpackButton* buttonOf(UniversalBackpack* picker, int equipId) {
        return pickersearch::buttonOf(picker, equipId);
    }
    static engine::Point centreOf(engine::Node* node) { return pickersearch::centreOf(node); }
    // One finger, id 1, goes down on the icon's centre, moves to the centre of the node and lifts
    // there. The start is read before the press, while the icon is still in its place.
    void drag(UniversalBackpackButton* button, engine::Node* onto) {
        const engine::Point from = centreOf(button->getIcon());
        testsupport::touchBegan(1, from);
        testsupport::touchMoved(1, centreOf(onto));
        testsupport::touchEnded(1, centreOf(onto));
    }

    engine::Layer* layer = nullptr;
    engine::Node* area = nullptr;
    engine::Sprite* source = nullptr;
    engine::Sprite* target = nullptr;
    engine::LabelTTF* oldNum = nullptr;
    engine::LabelTTF* newNum = nullptr;
    engine::LabelTTF* tip = nullptr;
};

TEST_F(PickerDragTest, DropsOnBothSlotsChooseThePiecesAndShowTheLevelReached) {
    bagOf({3, 1, 2});
    ASSERT_TRUE(askBag());
    UniversalBackpack* picker = showPicker(3);
    UniversalBackpackButton* passOn = buttonOf(picker, 61);
    ASSERT_NE(passOn, nullptr);
    drag(passOn, source);
    BuildListModel* choice = Singleton<BuildListModel>::instance();
    EXPECT_TRUE(choice->getChuan());
    // Piece 61 is at +3, so its value is 100 + 200 + 300 = 600.
    EXPECT_EQ(model()->getcost(), 600);
    EXPECT_EQ(model()->getUpdateDate1ID(), 61);
    EXPECT_FALSE(model()->getTouchState());
    EXPECT_EQ(buttonOf(picker, 61), nullptr); // left the list
    // Looked up only now, because the first drop took 61 out and the rows closed up; a button
    // fetched before it might no longer stand for 62.
    UniversalBackpackButton* receiving = buttonOf(picker, 62);
    ASSERT_NE(receiving, nullptr);
    drag(receiving, target);
    EXPECT_TRUE(choice->getCheng());
    EXPECT_EQ(choice->getObj(), equips()->getEquipModelById(62));
    // From +1, the 600 pays 200 for level 2 and 300 for level 3; the 100 left is short of the 400
    // for level 4.
    EXPECT_EQ(model()->getStrengtheningLV(), 3);
    EXPECT_EQ(std::string(oldNum->getString()), "+1");
    EXPECT_EQ(std::string(newNum->getString()), "+3");
    EXPECT_TRUE(newNum->isVisible());
    EXPECT_EQ(rowsOf(model()->getInheritanceModelData()), (std::vector<std::vector<int>>{{63}}));
}

TEST_F(PickerDragTest, APieceAtZeroIsRefusedAsThePassOnAndADropElsewhereRestoresIt) {
    bagOf({0, 1});
    ASSERT_TRUE(askBag());
    UniversalBackpack* picker = showPicker(2);
    // At +0 there is no value to pass on. The drop does land on the slot, but it ends in a toast,
    // leaves the choice unset and keeps the piece in the list.
    drag(buttonOf(picker, 61), source);
    EXPECT_FALSE(Singleton<BuildListModel>::instance()->getChuan());
    EXPECT_FALSE(runningToasts().empty());
    ASSERT_NE(buttonOf(picker, 61), nullptr);
    EXPECT_FALSE(model()->getTouchState());
    // Dropped in the picker itself: nothing chosen, the piece shows again.
    UniversalBackpackButton* other = buttonOf(picker, 62);
    const engine::Point at = centreOf(other->getIcon());
    testsupport::touchBegan(1, at);
    // The press alone starts the drag and makes the picture; no move or hold is needed. The move
    // of 5 points then keeps the release inside the picker.
    EXPECT_TRUE(model()->getTouchState());
    EXPECT_NE(other->getDragPicture(), nullptr);
    testsupport::touchMoved(1, at + engine::Point(5, 0));
    testsupport::touchEnded(1, at + engine::Point(5, 0));
    EXPECT_FALSE(model()->getTouchState());
    // The icon's size tells that it shows again. The id below is still the 0 from SetUp, so
    // neither of the two drops chose a piece.
    EXPECT_GT(other->getIcon()->getContentSize().width, 0);
    EXPECT_EQ(model()->getUpdateDate1ID(), 0);
}

TEST_F(PickerDragTest, ACancelledDragDropsThePictureAndTheFlag) {
    bagOf({2});
    ASSERT_TRUE(askBag());
    UniversalBackpack* picker = showPicker(1);
    UniversalBackpackButton* button = buttonOf(picker, 61);
    const engine::Point at = centreOf(button->getIcon());
    testsupport::touchBegan(1, at);
    ASSERT_TRUE(model()->getTouchState());
    // The reference keeps the picture alive past the cancel. The button lets go of it there, and
    // reading its parent afterwards could otherwise touch a freed node.
    engine::RefPtr<engine::Sprite> picture(button->getDragPicture());
    ASSERT_NE(picture.get(), nullptr);
    testsupport::touchCancelled(1, at);
    EXPECT_FALSE(model()->getTouchState());
    EXPECT_EQ(button->getDragPicture(), nullptr);
    // No parent means the picture has left the scene and wasn't merely forgotten by the button.
    EXPECT_EQ(picture->getParent(), nullptr);
    // The next drag may start.
    testsupport::touchBegan(2, centreOf(button->getIcon()));
    EXPECT_TRUE(model()->getTouchState());
    testsupport::touchCancelled(2, at);
}

TEST_F(PickerDragTest, ASecondPressDuringADragIsRefused) {
    bagOf({2, 3});
    ASSERT_TRUE(askBag());
    UniversalBackpack* picker = showPicker(2);
    UniversalBackpackButton* first = buttonOf(picker, 61);
    UniversalBackpackButton* second = buttonOf(picker, 62);
    testsupport::touchBegan(1, centreOf(first->getIcon()));
    ASSERT_NE(first->getDragPicture(), nullptr);
    // The drag flag lies in the shared model, so a second finger on another button finds it set
    // and gets no picture.
    testsupport::touchBegan(2, centreOf(second->getIcon()));
    EXPECT_EQ(second->getDragPicture(), nullptr);
    // Both fingers are taken off, the refused one too, so that no drag, flag or touch is carried
    // into the next test.
    testsupport::touchCancelled(1, centreOf(area));
    testsupport::touchCancelled(2, centreOf(area));
}

} // namespace
