// The sealed skill books on the sample assets against the loopback game peer: the slot list of 13070
// with its cells and the kept list, the book detail (cost colour, rage, description, added skills), the
// training with its bar and the panel's block, the book choice (187) with its grid, change and sale, and
// the roads back to the book panel.
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/SealedBookDetail.h"
#include "recruit/sealedBookScrollDsc.h"
#include "recruit/sealedNewBook.h"
#include "recruit/sealedNewBookCell.h"
#include "recruit/sealedNewBookSelect.h"
#include "smithy/StrengEquipAnm.h"
#include "support/PanelNetTest.h"
#include "support/ReplyTimings.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/XScrollView.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
PopUpViewManager* views() {
    return panels();
}
// The cast yields null when the text's top level is not an object, so a test that goes on to read
// the result depends on well-formed input.
Dictionary* json(const std::string& text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text.c_str()));
}
std::string textOf(LabelTTF* label) {
    return label ? label->getString() : "<none>";
}
// With no book the level is -1, which matches no expected level. A wait such as
// lv(panel->getSelected()) == 5 therefore stays false while nothing is selected.
int lv(Dictionary* book) {
    return book ? book->valueForKey("CurLv")->intValue() : -1;
}
// Expected colours come from the style table by id, so the tests check which entry a label uses
// and not its RGB values.
Color3B colourOf(int id) {
    return style()->getColorValue(id);
}

// Joins the loopback peer of the base fixture to the two book panels. The starting balance of 100
// is the base of the sums below: 100 - 50 = 50 after a training, 100 + 53 = 153 after a sale.
class SealedNewBookTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setScoin(100);
    }
    // Opens the panel and waits until its list request has ended, so a caller can read slots,
    // selection and cells straight away. It returns null when the panel did not come up, which the
    // callers that use the result assert on first.
    sealedNewBook* open() {
        views()->open(ViewIds::kSealedNewBook);
        auto* panel = dynamic_cast<sealedNewBook*>(views()->getPanelById(ViewIds::kSealedNewBook));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    // Looks the panel up afresh on every call, so null means it is closed. Tests use that as the
    // sign that an accepted change has come back.
    sealedNewBookSelect* choice() {
        return dynamic_cast<sealedNewBookSelect*>(views()->getPanelById(ViewIds::kSealedNewBookSelect));
    }
    sealedNewBook* books() {
        return dynamic_cast<sealedNewBook*>(views()->getPanelById(ViewIds::kSealedNewBook));
    }
    // The whole text must match, so a toast with another amount or another prefix does not count.
    static bool toastShown(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    // Toasts outlive the panel that raised them. Table tests call this between cases, otherwise
    // the toast of one case would be found or counted in the next.
    static void clearToasts() {
        for (CustomTip* tip : runningToasts())
            tip->removeFromParentAndCleanup(true);
    }
    // Kept books of kinds 1-6 in turn, ids from 100.
    static std::string kept(int count) {
        // PosId 0 puts a book in the kept list and not in a slot. For example, i = 6 gives id 106,
        // kind 1 again (1 + 6 % 6) and quality 2 (1 + 6 % 5). A count of 0 gives an empty string,
        // which the callers wrap into an empty Skills array.
        std::string skills;
        for (int i = 0; i < count; ++i)
            skills += std::string(i ? "," : "") + "{\"PosId\":0,\"BookSkillId\":" + std::to_string(100 + i) +
                      ",\"SkillType\":" + std::to_string(1 + i % 6) +
                      ",\"CurLv\":1,\"Quality\":" + std::to_string(1 + i % 5) + "}";
        return skills;
    }
};
} // namespace

// Checks the pure rules on small tables built here, without a panel or the peer.
TEST(SealedBookRules, LevelsCostsAndDescriptionsFollowTheTables) {
    // Rows are found by kind, then by level, with both as string keys. The numbers inside are
    // strings too, so the rules have to convert them.
    RefPtr<Dictionary> table = json(R"({"4":{"1":{"GrowValue1":"0.5","NeedExp":"100"},"2":{"NeedExp":"250"}},
        "6":{"1":{"GrowValue1":"0.05","GrowValue2":"3"},"99":{"NeedExp":"9000"}},
        "2":{"3":{"GrowValue1":"0.125"}},"5":{"2":{"GrowValue1":"12.5","GrowValue2":"4"}}})");
    RefPtr<Dictionary> sub = json(R"({"1":{"NeedScoin":20},"98":{"NeedScoin":990},"99":{"NeedScoin":1000}})");
    // The experience wanted at a level stands in the row of the next one: level 1 of kind 4 reads
    // row 2 and gets 250, not the 100 of row 1.
    EXPECT_EQ(SealedBookDetail::needExp(table.get(), 4, 1), 250);
    // Level 99 has no next row, so the lookup stops at row 99. Level 120 below ends at the same
    // row.
    EXPECT_EQ(SealedBookDetail::needExp(table.get(), 6, 99), 9000);
    EXPECT_EQ(SealedBookDetail::needExp(table.get(), 6, 120), 9000);
    EXPECT_EQ(SealedBookDetail::trainCost(sub.get(), 1), 20);
    EXPECT_EQ(SealedBookDetail::trainCost(sub.get(), 98), 990);
    // Row 99 holds 1000, yet the answer is 0, because a full book has no further training to pay
    // for.
    EXPECT_EQ(SealedBookDetail::trainCost(sub.get(), 99), 0);
    EXPECT_FALSE(SealedBookDetail::isFull(98));
    EXPECT_TRUE(SealedBookDetail::isFull(99));
    struct Case {
        int kind, level;
        const char* text;
    } cases[] = {{4, 1, "技能冷却减少-0.5秒"},
                 {6, 1, "目标防御降低-5%，持续3秒"},
                 {2, 3, "技能伤害提高12.5%"},
                 {5, 2, "技能伤害增加12.5点，持续4秒"},
                 {7, 1, ""}};
    // The kind picks both the sentence and the scale of GrowValue1. Kinds 6 and 2 show it as a
    // percentage (0.05 becomes 5%, 0.125 becomes 12.5%), kinds 4 and 5 show it as it stands, and
    // GrowValue2 is a duration in seconds. Kind 7 has no sentence and gives an empty text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(SealedBookDetail::description(table.get(), c.kind, c.level), c.text);
    }
    // An id of 0 or below marks an unused place, so of 0, 1002 and -4 just 1002 is left.
    RefPtr<Dictionary> book = json(R"({"AddSkillId1":0,"AddSkillId2":1002,"AddSkillId3":-4})");
    Array* added = SealedBookDetail::addedSkills(book.get());
    ASSERT_EQ(added->count(), 1u);
    EXPECT_EQ(dynamic_cast<Integer*>(added->objectAtIndex(0))->getValue(), 1002);
}

// Three skills go in, the last with an id that has no quality, to check order, colour, height and
// the point at which scrolling starts.
TEST_F(SealedNewBookTest, TheDescriptionListStacksTheAddedSkillsTopDownAndScrollsOnlyWhenFull) {
    Array* skills = Array::create();
    for (int id : {1001, 1002, 9999})
        skills->addObject(Integer::create(id));
    RefPtr<sealedBookScrollDsc> list(new sealedBookScrollDsc(Size(300, 400), 1, skills, Array::create()));
    // The object starts with one reference from new and RefPtr adds its own. Giving up the first
    // leaves the RefPtr as the owner, so the list is freed at the end of the test.
    list->release();
    const auto& entries = list->getEntries();
    ASSERT_EQ(entries.size(), 3u);
    // Added from the last skill: the first skill is the highest entry.
    EXPECT_EQ(textOf(entries[2]), "［烈火］对敌人造成{S0}点伤害");
    EXPECT_GT(entries[2]->getPositionY(), entries[1]->getPositionY());
    EXPECT_GT(entries[1]->getPositionY(), entries[0]->getPositionY());
    EXPECT_EQ(entries[2]->getFontFillColor(), colourOf(1001));
    EXPECT_EQ(entries[1]->getFontFillColor(), colourOf(1002));
    // The skill of no quality: unstyled, still counted.
    EXPECT_NE(entries[0]->getFontFillColor(), colourOf(1001));
    // The three entries together are lower than the 400 of the view, so there is nothing to
    // scroll.
    EXPECT_FALSE(list->getScrollView()->isTouchEnabled());
    int height = 0;
    // The sum is cut to an int after each entry and its gap of 2, in the same steps as the list's
    // own height. Adding the floats first and cutting once could differ by a unit or more.
    for (LabelTTF* entry : entries)
        height = static_cast<int>(height + entry->getContentSize().height + 2);
    EXPECT_EQ(list->getContentHeight(), height);
    popup->addChild(list.get());
    // The offset lifts the content so that its top meets the top of the view: content 100 high in
    // a view of 400 would sit at 300. An offset of 0 would leave the entries at the bottom.
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, 400.0f - height);
    // Exactly as tall as the view: touch on.
    RefPtr<sealedBookScrollDsc> full(
        new sealedBookScrollDsc(Size(300, static_cast<float>(height)), 1, skills, nullptr));
    full->release();
    EXPECT_TRUE(full->getScrollView()->isTouchEnabled());
    // With 3 as the second argument and no skill array, the list holds one hint line, so a book
    // without added skills does not show a blank area.
    RefPtr<sealedBookScrollDsc> hint(new sealedBookScrollDsc(Size(300, 100), 3, nullptr, nullptr));
    hint->release();
    ASSERT_EQ(hint->getEntries().size(), 1u);
    EXPECT_EQ(textOf(hint->getEntries()[0]), "修炼有几率领悟新技能");
    EXPECT_EQ(hint->getEntries()[0]->getFontFillColor(), colourOf(42));
}

// Uses the peer's standard list: one book in slot 2 and two kept ones. Slot 1 is empty, so the
// choice has to pass over it.
TEST_F(SealedNewBookTest, SlotBooksAreListedTheRestKeptAndTheFirstSlotWithABookChosen) {
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSlotBooks()->count(), 1u);
    ASSERT_NE(panel->getSelected(), nullptr);
    EXPECT_EQ(panel->getSelected()->valueForKey("BookSkillId")->intValue(), 3);
    // Rows count from 0 and slots from 1, so row 1 is slot 2.
    EXPECT_EQ(panel->getSelectedRow(), 1);
    EXPECT_EQ(goods()->getAllSealedBook()->count(), 2u);
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
    // The detail of the kind-2 book at level 4.
    EXPECT_EQ(textOf(panel->getName()), "封印书2");
    // The price belongs to the current level: 50 at level 4, and 60 once the training test has
    // brought the same book to level 5.
    EXPECT_EQ(textOf(panel->getCost()), "50");
    EXPECT_EQ(textOf(panel->getRage()), "12");
    EXPECT_EQ(textOf(panel->getDesc()), "技能伤害提高20%");
    ASSERT_NE(panel->getDescList(), nullptr);
    ASSERT_EQ(panel->getDescList()->getEntries().size(), 1u);
    EXPECT_EQ(textOf(panel->getDescList()->getEntries()[0]), "修炼有几率领悟新技能");
    // The cells of the two rows in view: slot 2 shows its book, slot 1 only its badge and button.
    ASSERT_EQ(panel->getCells().size(), 2u);
    sealedNewBookCell* second = panel->cellOfSlot(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textOf(second->getLevel()), "+4");
    EXPECT_EQ(textOf(second->getName()), "封印书2");
    // The right-hand number is the need of the next level, 500 at level 4 and 600 at level 5.
    EXPECT_EQ(textOf(second->getBar()->getLabel()), "10/500");
    // Counting the other cells proves that the checks in the loop ran once. Without the count, a
    // loop that skipped them would pass unnoticed.
    int empty = 0;
    for (const auto& cell : panel->getCells())
        if (cell.get() != second) {
            ++empty;
            EXPECT_FALSE(cell->getName()->isVisible());
            EXPECT_FALSE(cell->getBar()->isVisible());
            EXPECT_TRUE(cell->getBadge()->isVisible());
        }
    EXPECT_EQ(empty, 1);
}

// Separates three things that are easy to mix up: a chosen slot, a shown detail and the right to
// train.
TEST_F(SealedNewBookTest, TheChosenSlotIsTheFirstOneHoldingABook) {
    struct Case {
        const char* skills;
        int row;
        bool chosen;
        bool detail;
    } cases[] = {
        {R"({"PosId":3,"BookSkillId":7,"SkillType":1,"CurLv":1},{"PosId":2,"BookSkillId":6,"SkillType":1,"CurLv":1})",
         1, true, true},
        {R"({"PosId":3,"BookSkillId":7,"SkillType":1,"CurLv":1})", 2, true, true},
        {R"({"PosId":0,"BookSkillId":2,"SkillType":1,"CurLv":1})", 0, false, true},
        {"", 0, false, false},
    };
    // In the first case slot 3 comes before slot 2 in the reply and slot 2 still wins, so slot
    // order decides and not list order. With just a kept book its detail is shown, but no slot is
    // chosen and training stays off. With no book at all the empty label takes the place of the
    // detail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills);
        views()->removeAllView();
        // The answer has to be in place before the panel opens, since opening sends the list
        // request.
        game.accept(sealedNewBook::kListType, std::string("{\"Skills\":[") + c.skills + "]}");
        sealedNewBook* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getSelected() != nullptr, c.chosen);
        EXPECT_EQ(panel->getSelectedRow(), c.row);
        EXPECT_EQ(panel->getTrainButton()->getEnabled(), c.chosen);
        EXPECT_EQ(panel->getEmptyLabel()->isVisible(), !c.detail);
        EXPECT_EQ(panel->getName()->isVisible(), c.detail);
        // The peer's counts run on through the cases of a test, so each case compares with the
        // count from before its own call.
        const std::size_t before = game.countOf(sealedNewBook::kTrainType);
        panel->sealedBookPartice();
        settle();
        // The peer counts a request once it has read it: wait for a sent one.
        if (c.chosen)
            EXPECT_TRUE(pumpUntil([&] { return game.countOf(sealedNewBook::kTrainType) == before + 1; }));
        else
            EXPECT_EQ(game.countOf(sealedNewBook::kTrainType), before);
        // A sent training blocks the panel for a while. The block is let run out here, before the
        // next case removes the panel.
        driveUntil([&] { return !panel->isBlocked(); });
    }
}

// Tests the price at its edge: 50 Scoin cover a cost of 50, while 49 turn it red.
TEST_F(SealedNewBookTest, TheCostTurnsRedOneScoinShortAndAFullBookCostsNothing) {
    game.accept(sealedNewBook::kListType,
                R"({"Skills":[{"PosId":1,"BookSkillId":3,"SkillType":2,"CurLv":4,"ExpValue":7},
                              {"PosId":2,"BookSkillId":4,"SkillType":2,"CurLv":99,"ExpValue":33}]})");
    player()->setScoin(50);
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel->getCost()), "50");
    EXPECT_EQ(panel->getCost()->getFontFillColor(), colourOf(28));
    player()->setScoin(49);
    // The detail is drawn again on a slot choice, and that is when the new balance of 49 is
    // compared with the cost.
    panel->selectSlot(1);
    EXPECT_EQ(panel->getCost()->getFontFillColor(), colourOf(1006));
    panel->selectSlot(2);
    EXPECT_EQ(textOf(panel->getCost()), "0");
    sealedNewBookCell* full = panel->cellOfSlot(2);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(textOf(full->getLevel()), "+99");
    // At level 99 the bar still shows what the record holds, 33, against the need of the last row,
    // 9900.
    EXPECT_EQ(textOf(full->getBar()->getLabel()), "33/9900");
    panel->sealedBookPartice();
    settle();
    // A full book is turned down in the panel itself, so the peer sees no request and the player
    // gets a toast.
    EXPECT_EQ(game.countOf(sealedNewBook::kTrainType), 0u);
    EXPECT_TRUE(toastShown("兵书已满级"));
}

// Follows one training from a refusal for lack of Scoin, through the request and reply, to the end
// of the bar's move, which is what releases the panel.
TEST_F(SealedNewBookTest, TrainingChargesScoinMovesTheBarAndUnblocksWhenItEnds) {
    // One short of the cost of 50. The panel has to notice this before it sends anything.
    player()->setScoin(49);
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->sealedBookPartice();
    settle();
    EXPECT_EQ(game.countOf(sealedNewBook::kTrainType), 0u);
    EXPECT_TRUE(toastShown("将魂不足"));
    player()->setScoin(100);
    panel->sealedBookPartice();
    // The block is set with the send, before a reply can have come, so a second press cannot start
    // another training.
    EXPECT_TRUE(panel->isBlocked());
    // The reply is written into the selected record, so its level going from 4 to 5 shows that the
    // answer has been handled.
    ASSERT_TRUE(pumpUntil([&] { return lv(panel->getSelected()) == 5; }));
    // SID carries the book's BookSkillId, not its slot: 3 for the book in slot 2. The attempt with
    // 49 Scoin sent nothing, so this is message 0.
    EXPECT_EQ(game.messagesOfType(sealedNewBook::kTrainType)[0].paraNumber("SID"), 3);
    EXPECT_EQ(player()->getScoin(), 50);
    EXPECT_EQ(panel->getSelected()->valueForKey("ExpValue")->intValue(), 50);
    EXPECT_EQ(panel->getLevelsGained(), 1);
    EXPECT_TRUE(toastShown("双倍！获得40经验"));
    sealedNewBookCell* cell = panel->cellOfSlot(2);
    ASSERT_NE(cell, nullptr);
    // The cell shows the new level while its bar is still on the way.
    EXPECT_EQ(textOf(cell->getLevel()), "+5");
    EXPECT_EQ(textOf(cell->getBar()->getLabel()), "50/600");
    // Blocked while the bar moves; the cost of the new level is shown at once.
    EXPECT_TRUE(cell->isAnimating());
    EXPECT_TRUE(panel->isBlocked());
    EXPECT_FALSE(panel->getTrainButton()->getEnabled());
    EXPECT_EQ(textOf(panel->getCost()), "60");
    // It is the end of the bar's move that frees the panel and the button, not the arrival of the
    // reply.
    ASSERT_TRUE(driveUntil([&] { return !cell->isAnimating(); }));
    EXPECT_FALSE(panel->isBlocked());
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
}

// The reply leaves the book at level 4, so the cases differ just in the multiple and in whether a
// skill was added.
TEST_F(SealedNewBookTest, TheTrainingToastFollowsMultipleAndAnAddedSkillShowsNone) {
    struct Case {
        int multiple;
        int added;
        const char* toast;
    } cases[] = {{1, 0, "获得37经验"},
                 {3, 0, "三倍！获得37经验"},
                 {5, 0, "五倍！获得37经验"},
                 {4, 0, nullptr},
                 {5, 1, nullptr}};
    // The result popup for an added skill is placed on the guide layer, so the test supplies one
    // and looks for the popup there.
    Layer* guide = Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    // A gain of 37.9 is shown cut to 37. Multiple 1 has no prefix, 3 and 5 have one, 4 raises no
    // toast at all, and an added skill suppresses the toast even at multiple 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiple);
        views()->removeAllView();
        clearToasts();
        game.accept(sealedNewBook::kTrainType,
                    R"({"TrainCost":10,"CurLv":4,"ExpValue":20,"GainExp":37.9,"Multiple":)" +
                        std::to_string(c.multiple) + R"(,"NewAddSkillId":)" + std::to_string(c.added) +
                        R"(,"AddSkillId1":1001})");
        sealedNewBook* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->sealedBookPartice();
        // The level stays at 4 and cannot tell that the reply has come. GainExp is taken over from
        // the reply, so the wait looks at that.
        ASSERT_TRUE(
            pumpUntil([&] { return panel->getSelected()->valueForKey("GainExp")->floatValue() > 37; }));
        // Counting the toasts, and not just matching the text, also catches a second one raised
        // beside the right one.
        int toasts = 0;
        for (CustomTip* tip : runningToasts()) {
            ++toasts;
            if (c.toast) {
                EXPECT_EQ(tip->getText(), c.toast);
            }
        }
        EXPECT_EQ(toasts, c.toast ? 1 : 0);
        // A skill added: the result popup in place of the toast, gone on the first touch.
        auto* popupOnGuide = dynamic_cast<StrengEquipAnm*>(guide->getChildByTag(StrengEquipAnm::kTag));
        EXPECT_EQ(popupOnGuide != nullptr, c.added == 1);
        if (popupOnGuide) {
            // The reply names one added skill, 1001, so the popup lists one line with that skill's
            // name.
            ASSERT_EQ(popupOnGuide->getSkillLines().size(), 1u);
            EXPECT_EQ(textOf(popupOnGuide->getSkillLines()[0]), "烈火");
            EXPECT_EQ(textOf(popupOnGuide->getName()), "封印书2");
            popupOnGuide->ccTouchBegan(nullptr, nullptr);
            // Searched again by tag, because the touch may have freed the popup and the old
            // pointer must not be read.
            EXPECT_EQ(guide->getChildByTag(StrengEquipAnm::kTag), nullptr);
        }
        // The added skill goes into the description list; no level gained still ends the block.
        ASSERT_NE(panel->getDescList(), nullptr);
        EXPECT_EQ(textOf(panel->getDescList()->getEntries()[0]), "［烈火］对敌人造成{S0}点伤害");
        ASSERT_TRUE(driveUntil([&] { return !panel->isBlocked(); }));
    }
}

// The refusal body maps a negative code to the message to show. Scoin and level must be left as
// they were.
TEST_F(SealedNewBookTest, ARefusedTrainingUnblocksAndChangesNothing) {
    game.refuse(sealedNewBook::kTrainType, R"({"-13073002":"修炼失败"})");
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->sealedBookPartice();
    // Both conditions are needed: the count shows that the request reached the peer, and the ended
    // request shows that the refusal has been handled here.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(sealedNewBook::kTrainType) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(player()->getScoin(), 100);
    EXPECT_EQ(lv(panel->getSelected()), 4);
    // The server's message once (the helper shows it), and the spinner gone with the request.
    int shown = 0;
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == "修炼失败") ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_FALSE(panel->isBlocked());
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
}

// The peer takes the request and gives no answer, so the time-out alone has to end the block.
TEST_F(SealedNewBookTest, AnUnansweredTrainingUnblocksAtTheTimeOut) {
    // The time-out is a static setting that outlives the test. A destructor puts it back even when
    // a failed ASSERT leaves the function early.
    struct RestoreTimeout {
        ~RestoreTimeout() { BaseView::setRequestTimeout(0); }
    } restore;
    BaseView::setRequestTimeout(2);
    game.setSilent(sealedNewBook::kTrainType);
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->sealedBookPartice();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(sealedNewBook::kTrainType) == 1; }));
    EXPECT_TRUE(panel->isBlocked());
    // Three seconds in half-second steps pass the limit of 2.
    stepSeconds(3, 0.5f);
    EXPECT_FALSE(panel->isBlocked());
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
    // The cost is taken when a reply is handled, not when the request goes out, so an unanswered
    // training costs nothing.
    EXPECT_EQ(player()->getScoin(), 100);
}

// Drives a cell by itself, with a small receiver standing in for the panel.
TEST_F(SealedNewBookTest, ACellHandsItsSlotAndCallsItsFinishOnce) {
    RefPtr<sealedNewBookCell> cell(sealedNewBookCell::create());
    ASSERT_NE(cell, nullptr);
    popup->addChild(cell.get());
    // Records what the cell passes on: the slot arrives in a dictionary under "selectIndexBook",
    // and the finish call is counted.
    struct Sink : Object {
        int slot = 0, finished = 0;
        void choose(Object* o) {
            slot = dynamic_cast<Dictionary*>(o)->valueForKey("selectIndexBook")->intValue();
        }
        void finish() { ++finished; }
    };
    RefPtr<Sink> sink(new Sink);
    sink->release();
    cell->setAddBtnSelect(sink.get(), callfuncO_selector(Sink::choose), 2);
    cell->setAddMOveExpFinsh(sink.get(), callfunc_selector(Sink::finish));
    // A null book is a valid state and stands for an empty slot: the id reads 0 and the icon is
    // hidden, while the choice button still reports slot 2.
    cell->setBookInfo(nullptr, nullptr, 2);
    EXPECT_EQ(cell->getSealedBook(), 0);
    EXPECT_FALSE(cell->getIcon()->isVisible());
    cell->selectSealedBook();
    EXPECT_EQ(sink->slot, 2);
    cell->setKWProgressBarMove(30, 200, 2, 6, true);
    EXPECT_EQ(textOf(cell->getLevel()), "+6");
    ASSERT_TRUE(driveUntil([&] { return sink->finished > 0; }));
    // A further second of frames after the first call gives a repeated finish the time to show up
    // in the count.
    stepSeconds(1, 0.05f);
    EXPECT_EQ(sink->finished, 1);
}

// Walks the whole round: books, choice, accepted change, and back to books that load afresh.
TEST_F(SealedNewBookTest, AChoiceButtonOpensTheChoiceAndAChangeReopensTheBooks) {
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    // Opening the choice closes the books panel, so the panel pointer is not used after this call.
    panel->cellOfSlot(2)->selectSealedBook();
    EXPECT_EQ(books(), nullptr);
    sealedNewBookSelect* select = choice();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getSlot(), 2);
    EXPECT_EQ(views()->getTitleById(ViewIds::kSealedNewBookSelect), "兵书");
    // The first kept book is chosen beforehand, so a change can be sent without touching the grid.
    ASSERT_NE(select->getChosen(), nullptr);
    EXPECT_EQ(select->getChosen()->valueForKey("BookSkillId")->intValue(),
              dynamic_cast<Dictionary*>(select->getKept()->objectAtIndex(0))
                  ->valueForKey("BookSkillId")
                  ->intValue());
    ASSERT_NE(select->placeIcon(0, 0), nullptr);
    select->changeSealedBook();
    // The choice closes on the accepted reply, not on the press, so its absence marks the end of
    // the exchange.
    ASSERT_TRUE(pumpUntil([&] { return choice() == nullptr; }));
    auto sent = game.messagesOfType(sealedNewBookSelect::kChangeType);
    ASSERT_EQ(sent.size(), 1u);
    // The slot whose button was pressed travels through the choice panel and is sent as the
    // target.
    EXPECT_EQ(sent[0].paraNumber("To"), 2);
    // Reopened once, as after the close button, and it asks for the books again.
    ASSERT_NE(books(), nullptr);
    EXPECT_EQ(views()->getTitleById(ViewIds::kSealedNewBook), "兵书");
    // The first list request came from open() and the second from the reopened panel.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(sealedNewBook::kListType) == 2; }));
}

// Repeats the same change with the guide on the book step, off, and one step further on.
TEST_F(SealedNewBookTest, AnAcceptedChangeReportsTheBookStepOnlyWhileTheGuideStandsOnIt) {
    // The server keeps the guide's progress: a step reported away from it would move the progress.
    const struct {
        int step;
        std::size_t reports;
    } cases[] = {{14, 1}, {0, 0}, {15, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ::guide()->updateNewTask(c.step, 0);
        // Counted after the guide has been set up, so the difference covers just what the change
        // itself reports. 13006 is the message that carries GuideProcessId.
        const std::size_t before = game.countOf(13006);
        sealedNewBook* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->cellOfSlot(2)->selectSealedBook();
        sealedNewBookSelect* select = choice();
        ASSERT_NE(select, nullptr);
        ASSERT_NE(select->getChosen(), nullptr);
        select->changeSealedBook();
        ASSERT_TRUE(pumpUntil([&] { return choice() == nullptr; }));
        // Gives a report that should not exist time to arrive, as two of the three cases expect
        // none.
        settle();
        const auto sent = game.messagesOfType(13006);
        EXPECT_EQ(sent.size() - before, c.reports);
        // The guard also keeps back() from being called on an empty list of messages.
        if (c.reports > 0) {
            EXPECT_EQ(sent.back().paraNumber("GuideProcessId"), 14);
        }
        views()->removeAllView();
    }
    ::guide()->updateNewTask(0, 0);
}

// The way back decides the title: the return button gives the books their own one, while closing
// the choice gives the one used after a change.
TEST_F(SealedNewBookTest, TheReturnButtonReopensTheBooksOnceWithTheirOwnTitle) {
    open();
    // The choice takes its books from the shared goods store. Once the store is filled, the books
    // panel can go and the choice can be opened directly.
    ASSERT_TRUE(pumpUntil([&] { return goods()->getAllSealedBook()->count() == 2; }));
    views()->removeAllView();
    sealedNewBookSelect::open(1);
    ASSERT_NE(choice(), nullptr);
    choice()->toOpenSealedBook();
    EXPECT_EQ(choice(), nullptr);
    ASSERT_NE(books(), nullptr);
    EXPECT_EQ(views()->getTitleById(ViewIds::kSealedNewBook), "封印兵书");
    sealedNewBook* reopened = books();
    settle();
    // The same pointer after settling means that the panel was not closed and opened a second
    // time.
    EXPECT_EQ(books(), reopened);
    // The close button: reopened titled as after a change.
    views()->removeAllView();
    sealedNewBookSelect::open(3);
    views()->close(ViewIds::kSealedNewBookSelect);
    ASSERT_NE(books(), nullptr);
    EXPECT_EQ(views()->getTitleById(ViewIds::kSealedNewBook), "兵书");
}

// The cases fit books / 3 + 1 rows with a floor of 4: 11 books give 3 + 1 = 4, 12 give 4 + 1 = 5,
// 14 also give 5, and 0 is raised to 4. Scrolling starts with the fifth row.
TEST_F(SealedNewBookTest, TheGridHasFourRowsUpToElevenBooksAndScrollsAboveThem) {
    struct Case {
        int books;
        int rows;
        bool scroll;
    } cases[] = {{0, 4, false}, {11, 4, false}, {12, 5, true}, {14, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.books);
        views()->removeAllView();
        game.accept(sealedNewBook::kListType, "{\"Skills\":[" + kept(c.books) + "]}");
        open();
        ASSERT_TRUE(pumpUntil(
            [&] { return goods()->getAllSealedBook()->count() == static_cast<unsigned>(c.books); }));
        views()->removeAllView();
        sealedNewBookSelect::open(1);
        sealedNewBookSelect* select = choice();
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->getGrid()->getRowNumber(), c.rows);
        EXPECT_EQ(select->getGrid()->getIsScroll(), c.scroll);
        EXPECT_EQ(select->getEmptyLabel()->isVisible(), c.books == 0);
        EXPECT_EQ(select->getChangeButton()->isVisible(), c.books > 0);
        EXPECT_EQ(select->getChosen() != nullptr, c.books > 0);
        // With nothing chosen, both actions stop at a toast and no change is sent.
        if (c.books == 0) {
            select->changeSealedBook();
            select->sellSealedBook();
            settle();
            EXPECT_EQ(game.countOf(sealedNewBookSelect::kChangeType), 0u);
            EXPECT_TRUE(toastShown("没有选中兵书"));
        }
    }
}

// Checks that a touch is turned into a book by row and place, three places to a row.
TEST_F(SealedNewBookTest, ATouchOnAPlaceChoosesItsBookAndATouchOnNoBookChangesNothing) {
    game.accept(sealedNewBook::kListType, "{\"Skills\":[" + kept(4) + "]}");
    open();
    ASSERT_TRUE(pumpUntil([&] { return goods()->getAllSealedBook()->count() == 4; }));
    views()->removeAllView();
    sealedNewBookSelect::open(1);
    sealedNewBookSelect* select = choice();
    ASSERT_NE(select, nullptr);
    XItemIcon* third = select->placeIcon(0, 2);
    ASSERT_NE(third, nullptr);
    auto* expected = dynamic_cast<Dictionary*>(select->getKept()->objectAtIndex(2));
    // chooseAt takes the row and a point in world space. The point (1, 1) inside the icon's own
    // space lands just within its corner, so it hits this place and not a neighbour.
    select->chooseAt(0, third->convertToWorldSpace(Point(1, 1)));
    EXPECT_EQ(select->getChosen(), expected);
    // The second row's second place is empty (4 books): the choice stays.
    XItemIcon* empty = select->placeIcon(1, 1);
    ASSERT_NE(empty, nullptr);
    select->chooseAt(1, empty->convertToWorldSpace(Point(1, 1)));
    EXPECT_EQ(select->getChosen(), expected);
}

// The table's price and the paid amount differ on purpose, 40 against 53, so the test can tell
// which one reaches the balance.
TEST_F(SealedNewBookTest, ASaleAsksWithTheTablePriceAndCountsTheServersScoin) {
    game.accept(sealedNewBook::kListType,
                R"({"Skills":[{"PosId":0,"BookSkillId":5,"SkillType":4,"CurLv":2,"Quality":4}]})");
    open();
    ASSERT_TRUE(pumpUntil([&] { return goods()->getAllSealedBook()->count() == 1; }));
    views()->removeAllView();
    sealedNewBookSelect::open(1);
    sealedNewBookSelect* select = choice();
    ASSERT_NE(select, nullptr);
    select->sellSealedBook();
    // The confirmation names the table's price (kind 4 at level 2: 40); nothing is sent before OK.
    settle();
    EXPECT_EQ(game.countOf(sealedNewBookSelect::kSaleType), 0u);
    // Called directly, in place of pressing OK in the confirmation, and this is the step that
    // sends the request.
    select->sendSellsealedBook();
    ASSERT_TRUE(pumpUntil([&] { return select->getChosen() == nullptr; }));
    Tip::closTip();
    EXPECT_EQ(game.messagesOfType(sealedNewBookSelect::kSaleType)[0].paraNumber("SID"), 5);
    // 100 + 53 = 153: the server's amount is added, not the 40 shown in the question.
    EXPECT_EQ(player()->getScoin(), 153);
    EXPECT_TRUE(toastShown("出售获得53将魂"));
    // The one kept book is gone, so the panel falls back to its empty state: label shown, sell
    // button hidden, description list removed.
    EXPECT_EQ(goods()->getAllSealedBook()->count(), 0u);
    EXPECT_TRUE(select->getEmptyLabel()->isVisible());
    EXPECT_FALSE(select->getSellButton()->isVisible());
    EXPECT_EQ(select->getDescList(), nullptr);
}

// Sale and change are both refused in the same panel, to show that they treat the guide
// differently.
TEST_F(SealedNewBookTest, ARefusalIsToastedOnceAndOnlyARefusedChangeEndsTheGuideStep) {
    RefPtr<Layer> layer(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(layer.get());
    global()->setGuideLayer(layer.get());
    NewIndexController* guide = ::guide();
    // Searched by tag at each use, because the pointer node comes and goes during the test.
    auto pointer = [&] { return layer->getChildByTag(NewIndexController::kGuidePointerTag); };
    // Counts exact matches, each comparison adding 0 or 1, so a message toasted twice gives 2.
    auto toasts = [](const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text;
        return n;
    };
    game.refuse(sealedNewBookSelect::kChangeType, R"({"-13071002":"更换失败"})");
    game.refuse(sealedNewBookSelect::kSaleType, R"({"-13072002":"出售失败"})");
    open();
    ASSERT_TRUE(pumpUntil([&] { return goods()->getAllSealedBook()->count() == 2; }));
    views()->removeAllView();
    sealedNewBookSelect::open(2);
    sealedNewBookSelect* select = choice();
    ASSERT_NE(select, nullptr);

    // The sale first, with the book step's pointer up: it stays, and so does the step.
    guide->updateNewTask(sealedNewBookSelect::kGuideStep, 0);
    // Puts the step's pointer on the guide layer, so that the checks after the sale have something
    // to find.
    select->newTaskindex();
    ASSERT_NE(pointer(), nullptr);
    select->sendSellsealedBook();
    ASSERT_TRUE(pumpUntil([&] { return !select->isRequestPending(); }));
    stepSeconds(0.05f, 0.05f);
    EXPECT_EQ(toasts("出售失败"), 1);
    EXPECT_NE(pointer(), nullptr);
    EXPECT_EQ(guide->getNewTaskProcessid(), sealedNewBookSelect::kGuideStep);
    EXPECT_EQ(player()->getScoin(), 100);
    EXPECT_EQ(goods()->getAllSealedBook()->count(), 2u);
    EXPECT_NE(select->getChosen(), nullptr);

    // The change: one toast, the panel stays, the step and its pointer end.
    select->changeSealedBook();
    ASSERT_TRUE(pumpUntil([&] { return !select->isRequestPending(); }));
    stepSeconds(0.05f, 0.05f);
    EXPECT_EQ(toasts("更换失败"), 1);
    // A refused change leaves the choice open, so the player can pick another book.
    EXPECT_EQ(choice(), select);
    EXPECT_EQ(pointer(), nullptr);
    EXPECT_EQ(guide->getNewTaskProcessid(), 0);
    EXPECT_EQ(goods()->getAllSealedBook()->count(), 2u);
    // The layer belongs to this test, so the global guide pointer is cleared before the test ends.
    global()->setGuideLayer(nullptr);
}

// The step asks for a change that cannot be made without a book. Both ways in have to end it, or
// the guide would stay on a step that cannot be completed.
TEST_F(SealedNewBookTest, WithNoBookTheChangeAndTheGuideHookEndTheBookStep) {
    RefPtr<Layer> layer(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(layer.get());
    global()->setGuideLayer(layer.get());
    NewIndexController* guide = ::guide();
    game.accept(sealedNewBook::kListType, "{\"Skills\":[]}");
    open();
    settle();
    views()->removeAllView();
    // The step is set anew for each way in, since the first one has already ended it.
    for (bool byChange : {true, false}) {
        SCOPED_TRACE(byChange);
        guide->updateNewTask(sealedNewBookSelect::kGuideStep, 0);
        sealedNewBookSelect::open(1);
        ASSERT_NE(choice(), nullptr);
        if (byChange)
            choice()->changeSealedBook();
        else
            choice()->newTaskindex();
        EXPECT_EQ(guide->getNewTaskProcessid(), 0);
        EXPECT_EQ(layer->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
        views()->removeAllView();
    }
    EXPECT_EQ(game.countOf(sealedNewBookSelect::kChangeType), 0u);
    global()->setGuideLayer(nullptr);
}

// The amounts come from the replies, so the balance has to hold against values the tables would
// not give.
TEST_F(SealedNewBookTest, NoTrainingCostTakesTheScoinBelowZeroAndNoSaleLowersIt) {
    struct Case {
        int cost;
        int scoin;
    } cases[] = {{500, 0}, {-30, 100}, {0, 100}};
    // A cost of 500 against 100 Scoin stops at 0, not at -400. A cost of -30 must not add Scoin,
    // and 0 leaves the balance alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        views()->removeAllView();
        player()->setScoin(100);
        game.accept(sealedNewBook::kTrainType,
                    R"({"CurLv":5,"ExpValue":1,"TrainCost":)" + std::to_string(c.cost) + "}");
        sealedNewBook* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->sealedBookPartice();
        // This reply does raise the level to 5, so the level can serve as the sign that it has
        // been handled.
        ASSERT_TRUE(pumpUntil([&] { return lv(panel->getSelected()) == 5; }));
        EXPECT_EQ(player()->getScoin(), c.scoin);
        driveUntil([&] { return !panel->isBlocked(); });
    }
    // A negative sale amount: taken as it stands, it would bring 100 down to 30.
    game.accept(sealedNewBookSelect::kSaleType, R"({"GC":-70})");
    views()->removeAllView();
    sealedNewBookSelect::open(1);
    ASSERT_NE(choice(), nullptr);
    choice()->sendSellsealedBook();
    // After a sale the choice may hold another book, so the wait also accepts that the peer has
    // counted the request. The settle below then leaves time for the reply.
    ASSERT_TRUE(pumpUntil([&] {
        return choice()->getChosen() == nullptr || game.countOf(sealedNewBookSelect::kSaleType) == 1;
    }));
    settle();
    EXPECT_EQ(player()->getScoin(), 100);
}

// Takes the guide through its states on the books panel: which button it points at on opening,
// what closing does, and what a training and a lack of Scoin do.
TEST_F(SealedNewBookTest, TheGuidePointsAtTheBookStepsButtonsAndHandsOverOnClose) {
    RefPtr<Layer> layer(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(layer.get());
    global()->setGuideLayer(layer.get());
    NewIndexController* guide = ::guide();
    TaskIndexController* task = tasks();
    player()->setLevel(3);
    auto pointer = [&] { return layer->getChildByTag(NewIndexController::kGuidePointerTag); };
    // The pointer sits at the anchor point of its target, so both are compared in world
    // coordinates.
    auto worldAnchor = [](Node* n) { return n->convertToWorldSpaceAR(Point()); };
    // One guide state with the pointer it should bring up. Kind 1 is checked against the choice
    // button of the first cell, kind 2 against the train button.
    struct Case {
        const char* name;
        int step, temp, mark;
        int kind, tip; // the clear hole's pointer; 0: none
    };
    const Case cases[] = {
        {"book step: the first slot's choice", 14, 0, 0, 1, 69},
        {"task step: the train button", 0, 0, 100, 2, 5},
        {"no guide", 0, 0, 0, 0, 0},
        {"another step", 13, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pointers are found by tag, so one left from the case before would be mistaken for a new
        // one.
        layer->removeAllChildrenWithCleanup(true);
        // Step, scratch value and marks are set together for each case, because closing the panel
        // can change them.
        guide->updateNewTask(c.step, 0);
        task->setTempValue(c.temp);
        task->setNumbyTag("markflag", c.mark);
        task->setNumbyTag("t_tag", c.mark ? 1 : 0);
        sealedNewBook* panel = open();
        ASSERT_NE(panel, nullptr);
        // Asserted and not just expected, as the pointer is read below whenever a kind is given.
        ASSERT_EQ(pointer() != nullptr, c.kind != 0);
        if (c.kind) {
            EXPECT_EQ(guide->getPointerKind(), c.kind);
            EXPECT_EQ(guide->getPointerTipId(), c.tip);
            Node* target = c.kind == 2 ? static_cast<Node*>(panel->getTrainButton())
                                       : static_cast<Node*>(panel->getCells()[0]->getChoiceButton());
            EXPECT_EQ(pointer()->getPosition(), worldAnchor(target));
        }
        views()->close(ViewIds::kSealedNewBook);
    }

    // Back from the book choice (scratch value 1): the close button, and closing hands over.
    layer->removeAllChildrenWithCleanup(true);
    guide->updateNewTask(14, 0);
    task->setNumbyTag("markflag", 0);
    task->setTempValue(0);
    sealedNewBookSelect::open(1);
    ASSERT_NE(choice(), nullptr);
    // Leaves the scratch value at 1 and reopens the books. That value makes the reopened panel
    // point at its close button.
    choice()->closeSelectWindow(nullptr);
    EXPECT_EQ(task->getTempValue(), 1);
    sealedNewBook* panel = books();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    ASSERT_NE(pointer(), nullptr);
    EXPECT_EQ(guide->getPointerDirection(), 7);
    // The counter runs on, so the checks below use this reading as their base.
    const int pointings = guide->getTaskIconPointings();
    // Closing may destroy the pointer node. The weak pointer can be asked afterwards, and the
    // check accepts both a freed node and one taken off its parent.
    WeakPtr<Node> closePointer(pointer());
    views()->close(ViewIds::kSealedNewBook);
    EXPECT_EQ(guide->getTaskIconPointings(), pointings + 1);
    EXPECT_TRUE(!closePointer.get() || !closePointer.get()->getParent()) << "the close button's pointer goes";
    EXPECT_EQ(guide->getPointerTipId(), 54) << "the task icon's takes its place";

    // The task step: after a training the close button; closing clears the task guide.
    guide->updateNewTask(0, 0);
    task->setNumbyTag("markflag", 100);
    task->setNumbyTag("t_tag", 1);
    panel = open();
    ASSERT_NE(panel, nullptr);
    panel->sealedBookPartice();
    EXPECT_EQ(pointer(), nullptr); // the training takes the guide's hole away first
    // The pointer comes back with the handled reply, so the wait is for the new level.
    ASSERT_TRUE(pumpUntil([&] { return lv(panel->getSelected()) == 5; }));
    ASSERT_NE(pointer(), nullptr);
    EXPECT_EQ(guide->getPointerDirection(), 7);
    const int updates = task->getUpdates();
    views()->close(ViewIds::kSealedNewBook);
    EXPECT_EQ(task->getUpdates(), updates + 1);
    EXPECT_EQ(task->getNumbyTag("markflag"), 0);
    // Two more than the base reading: one from the close before and one from this close.
    EXPECT_EQ(guide->getTaskIconPointings(), pointings + 2);

    // Short of Scoin during the book step: the step and the task guide are cleared.
    guide->updateNewTask(14, 0);
    task->setNumbyTag("markflag", 100);
    task->setNumbyTag("t_tag", 1);
    player()->setScoin(0);
    panel = open();
    ASSERT_NE(panel, nullptr);
    // The balance is 0, so the press sends nothing and ends both guides on the spot.
    panel->sealedBookPartice();
    EXPECT_EQ(guide->getNewTaskProcessid(), 0);
    EXPECT_EQ(task->getNumbyTag("markflag"), 0);
    settle();
    // The one request is that of the earlier training, and the press without Scoin added none.
    EXPECT_EQ(game.countOf(sealedNewBook::kTrainType), 1u);
    task->setTempValue(0);
    global()->setGuideLayer(nullptr);
}

// The body reaches the record in two ways, straight through Skills and one level deeper through
// Wrap and Inner. Copying either member would make the record contain itself, a cycle that keeps
// its reference count from reaching zero and has no end for code that walks it.
TEST(SealedNewBookRecord, ATrainingBodyHoldingTheRecordItselfIsCopiedWithoutTheMembersThatReachIt) {
    using namespace engine;
    RefPtr<Dictionary> record(Dictionary::create());
    record->setObject(String::create("1"), "CurLv");
    Dictionary* body = Dictionary::create();
    Array* skills = Array::create();
    skills->addObject(record.get());
    // Holds the same array inside a dictionary, so a check of the body's direct members alone
    // would miss it.
    Dictionary* nested = Dictionary::create();
    nested->setObject(skills, "Inner");
    body->setObject(skills, "Skills");
    body->setObject(nested, "Wrap");
    body->setObject(String::create("7"), "CurLv");
    body->setObject(Array::create(), "Other");
    sealedNewBook::UpdataPdic(record.get(), body);
    // Plain members are still taken over: CurLv goes from 1 to 7, and Other, an array that does
    // not hold the record, is added.
    EXPECT_STREQ(record->valueForKey("CurLv")->getCString(), "7");
    EXPECT_NE(record->objectForKey("Other"), nullptr);
    EXPECT_EQ(record->objectForKey("Skills"), nullptr);
    EXPECT_EQ(record->objectForKey("Wrap"), nullptr);
}

namespace {
// The ids stand in list order, so comparing two results also shows that the remaining books kept
// their places.
std::vector<int> keptIds() {
    std::vector<int> ids;
    for (Object* o : *goods()->getAllSealedBook())
        ids.push_back(dynamic_cast<Dictionary*>(o)->valueForKey("BookSkillId")->intValue());
    return ids;
}
} // namespace

// The sale carries its book: another chosen while it is out, or after its time-out, stays in the list
// whatever the answer.
TEST_F(SealedNewBookTest, ASaleSellsTheBookItWasSentForWhateverIsChosenMeanwhile) {
    // Runs through the shared table of reply timings, where an answer may be a refusal and may
    // come after the time-out.
    for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(c.name);
        views()->removeAllView();
        clearToasts();
        player()->setScoin(100);
        game.accept(sealedNewBook::kListType, "{\"Skills\":[" + kept(3) + "]}");
        open();
        ASSERT_TRUE(pumpUntil([&] { return goods()->getAllSealedBook()->count() == 3; }));
        views()->removeAllView();
        if (c.refused)
            game.refuse(sealedNewBookSelect::kSaleType, R"({"-13072002":"出售失败"})");
        else
            game.accept(sealedNewBookSelect::kSaleType, R"({"GC":53})");
        sealedNewBookSelect::open(1);
        sealedNewBookSelect* select = choice();
        ASSERT_NE(select, nullptr);
        // The kept list's first book is chosen; the second place holds another.
        const std::vector<int> ids = keptIds();
        ASSERT_EQ(select->getChosen()->valueForKey("BookSkillId")->intValue(), ids[0]);
        const std::size_t sent = game.countOf(sealedNewBookSelect::kSaleType);
        // Holding the answers back opens a gap between request and reply, in which another book
        // can be chosen.
        game.holdReplies(true);
        select->sendSellsealedBook();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(sealedNewBookSelect::kSaleType) == sent + 1; }));
        // One second beyond the limit, so the panel has given the request up before the answer is
        // let go.
        if (c.afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        XItemIcon* second = select->placeIcon(0, 1);
        ASSERT_NE(second, nullptr);
        select->chooseAt(0, second->convertToWorldSpace(Point(1, 1)));
        ASSERT_EQ(select->getChosen()->valueForKey("BookSkillId")->intValue(), ids[1]);
        game.holdReplies(false);
        // Exactly one answer was waiting, so what follows comes from this sale.
        EXPECT_EQ(game.releaseHeld(), 1u);
        // A refusal leaves the list as it was and shows itself just by its toast, while an
        // accepted sale brings the list from 3 books to 2.
        if (c.refused) {
            ASSERT_TRUE(pumpUntil([&] { return toastShown("出售失败"); }));
        } else {
            ASSERT_TRUE(pumpUntil([&] { return goods()->getAllSealedBook()->count() == 2; }));
        }
        settle();
        EXPECT_EQ(game.messagesOfType(sealedNewBookSelect::kSaleType).back().paraNumber("SID"), ids[0]);
        // An accepted sale takes out the first book, the one it was sent for, and not the second
        // one that is chosen by now.
        EXPECT_EQ(keptIds(), c.refused ? ids : std::vector<int>(ids.begin() + 1, ids.end()));
        EXPECT_EQ(player()->getScoin(), c.refused ? 100 : 153);
        // The book chosen since is still there and chosen (sold, as the first left).
        ASSERT_NE(select->getChosen(), nullptr);
        EXPECT_EQ(select->getChosen()->valueForKey("BookSkillId")->intValue(), ids[1]);
        EXPECT_FALSE(select->isRequestPending());
    }
}

// The training carries its book: the shield keeps the selection while it is out; after its time-out
// another slot can be chosen, and a late answer still trains the book it was sent for.
TEST_F(SealedNewBookTest, ATrainingLandsOnTheBookItWasSentForWhateverSlotIsChosenMeanwhile) {
    // Each timing starts from a new panel with two filled slots, so the wrong book could be
    // trained if the reply followed the selection.
    for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(c.name);
        views()->removeAllView();
        clearToasts();
        player()->setScoin(100);
        game.accept(
            sealedNewBook::kListType,
            R"({"Skills":[{"PosId":1,"BookSkillId":7,"SkillType":1,"CurLv":2,"Quality":2,"ExpValue":0},)"
            R"({"PosId":2,"BookSkillId":3,"SkillType":2,"CurLv":4,"Quality":3,"ExpValue":10}]})");
        if (c.refused)
            game.refuse(sealedNewBook::kTrainType, R"({"-13073002":"修炼失败"})");
        else
            game.accept(
                sealedNewBook::kTrainType,
                R"({"TrainCost":20,"CurLv":3,"NewAddSkillId":0,"Multiple":1,"GainExp":30,"ExpValue":5})");
        sealedNewBook* panel = open();
        ASSERT_NE(panel, nullptr);
        // Both records are held here, so they can still be read and compared after the selection
        // has moved.
        RefPtr<Dictionary> first(panel->getSelected());
        ASSERT_EQ(first->valueForKey("BookSkillId")->intValue(), 7);
        // The slot books are keyed by the slot number written as a string.
        RefPtr<Dictionary> second(dynamic_cast<Dictionary*>(panel->getSlotBooks()->objectForKey("2")));
        ASSERT_NE(second, nullptr);
        const std::size_t sent = game.countOf(sealedNewBook::kTrainType);
        game.holdReplies(true);
        panel->sealedBookPartice();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(sealedNewBook::kTrainType) == sent + 1; }));
        if (c.afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        // Row 1 is slot 2. Before the time-out the blocked panel ignores the choice, and
        // afterwards the choice goes through.
        panel->TableListCellWithSelected(nullptr, 1);
        EXPECT_EQ(panel->getSelected(), c.afterTimeOut ? second.get() : first.get())
            << "the shield holds the selection while the training is out";
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        // A refusal changes no record, so its toast is the sign to wait for. A success shows in
        // the first record, which is watched directly because it may no longer be the selected
        // one.
        if (c.refused) {
            ASSERT_TRUE(pumpUntil([&] { return toastShown("修炼失败"); }));
        } else {
            ASSERT_TRUE(pumpUntil([&] { return lv(first.get()) == 3; }));
        }
        settle();
        EXPECT_EQ(game.messagesOfType(sealedNewBook::kTrainType).back().paraNumber("SID"), 7);
        // The reply belongs to book 7, which goes from level 2 to 3. The other book keeps its
        // level 4 and its experience of 10.
        EXPECT_EQ(lv(first.get()), c.refused ? 2 : 3);
        EXPECT_EQ(lv(second.get()), 4);
        EXPECT_EQ(second->valueForKey("ExpValue")->intValue(), 10);
        // 100 - 20 = 80: the cost comes from the reply and is taken even when the answer arrives
        // after the time-out.
        EXPECT_EQ(player()->getScoin(), c.refused ? 100 : 80);
        sealedNewBookCell* trained = panel->cellOfSlot(1);
        ASSERT_NE(trained, nullptr);
        // The cell of the trained slot is brought up to date although another slot may be
        // selected.
        EXPECT_EQ(textOf(trained->getLevel()), c.refused ? "+2" : "+3");
        EXPECT_EQ(textOf(panel->cellOfSlot(2)->getLevel()), "+4");
        // The detail is still the selected book's, and the panel goes on.
        EXPECT_EQ(textOf(panel->getName()), c.afterTimeOut ? "封印书2" : "封印书1");
        ASSERT_TRUE(driveUntil([&] { return !panel->isBlocked(); }));
        EXPECT_TRUE(panel->getTrainButton()->getEnabled());
    }
}
