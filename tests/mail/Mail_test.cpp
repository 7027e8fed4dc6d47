// The mail box on the sample assets against the loopback game peer (bodies in tests/data/mail): the
// records and their templates, the list (18003), reading (18004) and taking attachments (18005), one-key
// receive (18008), deleting (18002), writing (18006), the contacts and the picker (18001), and push "101".
#include "GameHooks.h"
#include "city/CityViewIds.h"
#include "city/MainCityPort.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "mail/MailBoxView.h"
#include "mail/MailController.h"
#include "mail/MailItem.h"
#include "mail/MailPlayerList.h"
#include "mail/MailPlayerListView.h"
#include "mail/MailReadBox.h"
#include "mail/MailView.h"
#include "mail/MailViewIds.h"
#include "mail/MailWriteBox.h"
#include "mail/model/MailModel.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {
// Checks the mail code from two sides: plain tests call the records and the text helpers directly,
// while the fixture's tests drive the singleton controller with events and handlers, then look at
// what was sent, shown and stored. There an event opens a page, the view sends a numbered request,
// the peer answers from a loaded, scripted, refused or held reply, and the test pumps until the
// change can be seen. A request's count tells that it left, not that its answer was handled, which
// takes a further wait. The pages last as long as the window, so raw pointers to them are fetched
// after opening it. Unread counters, copper, spinner and top layer are shared state, which is why
// tests set or read them before measuring.
MailController* mail() {
    return Singleton<MailController>::instance();
}
PopUpViewManager* views() {
    return panels();
}
// The cast turns a reply whose top level is something other than an object into null, so a
// mistyped literal gives the code under test a null dictionary instead of a wrongly typed one.
Dictionary* dictOf(const char* json) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json));
}
// Compares the whole text with the toasts still running. One that has ended is no longer found, so
// a test asks at once or inside pumpUntil, before stepping the clock far.
bool toasted(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}
std::string labelText(LabelTTF* label) {
    return label ? label->getString() : std::string("<none>");
}

// Fixture for the tests that need the window or the network. It adds the mail replies and a ready
// controller to what the panel fixture sets up.
class MailTest : public PanelNetTest {
protected:
    // The order matters: the base brings up the peer, then the canned replies go in, then the
    // controller starts, so whatever it asks for finds an answer. A failed load ends SetUp here,
    // and gtest then skips the test body.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        mail()->initialization();
    }
    // The window on its received page with page 1 read.
    MailBoxView* openInbox() {
        // Goes the way the game goes, by the event, and takes the list from the controller
        // afterwards because the page is created by that event. Null means there is no received
        // page. The wait is for the sample's three mails; its result isn't returned, so the test
        // about the listing asserts the size itself.
        GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
        MailView* page = mail()->getReceivedView();
        if (!page) return nullptr;
        MailBoxView* list = page->getMailBoxView();
        pumpUntil([&] { return list->getMails().size() == 3; });
        return list;
    }
};
} // namespace

// Types 1, 3 and 4 count as system mail, 2 as a player's. A system subject may be a dictionary
// whose key "1" is the template's id, or plain text; an id without a template gives
// kNoTemplateText. A player's subject is plain text, so a dictionary there yields an empty subject
// and isn't looked up.
TEST_F(MailTest, ListEntriesReadTheirTemplatesAndPlainSubjects) {
    const struct {
        const char* entry;
        std::string subject;
        bool system;
    } cases[] = {
        {R"({"MailUserType":"1","Subject":{"1":"1"}})", "竞技场排名奖励", true},
        {R"({"MailUserType":"4","Subject":{"1":"2"}})", "军团通知", true},
        {R"({"MailUserType":"4","Subject":{"1":"99"}})", MailModel::kNoTemplateText, true},
        {R"({"MailUserType":"3","Subject":"公告"})", "公告", true},
        {R"({"MailUserType":"2","Subject":"约战"})", "约战", false},
        {R"({"MailUserType":"2","Subject":{"1":"1"}})", "", false},
    };
    for (const auto& c : cases) {
        RefPtr<MailModel> mail = RefPtr<MailModel>::adopt(new MailModel());
        mail->fillFromListEntry(dictOf(c.entry), kMailReceived, {});
        EXPECT_EQ(mail->getThem(), c.subject) << c.entry;
        EXPECT_EQ(mail->isSystemMail(), c.system) << c.entry;
    }
    // Key "1" picks the template, and the keys after it fill the places in order: "2" goes into
    // {S0} and "3" into {S1}. Here template 1 gets rank 3 and 500 copper.
    RefPtr<Dictionary> content(dictOf(R"({"1":"1","2":"3","3":"500"})"));
    EXPECT_EQ(MailModel::templateText(content.get()),
              "您在竞技场中排名第3名，获得500铜币，奖励已随邮件发放。");
    // With the id alone there is nothing to fill in, and the places stay in the text as they are
    // instead of being blanked.
    RefPtr<Dictionary> bare(dictOf(R"({"1":"1"})"));
    EXPECT_EQ(MailModel::templateText(bare.get()),
              "您在竞技场中排名第{S0}名，获得{S1}铜币，奖励已随邮件发放。");
}

// A new record starts as an unread, unmarked mail of a player (type 2), so code that fills only
// part of it still gets a defined sender kind.
TEST(MailRecords, AFreshMailAndAttachmentCounts) {
    MailModel fresh;
    EXPECT_EQ(fresh.getUserType(), 2);
    EXPECT_FALSE(fresh.isSystemMail());
    EXPECT_FALSE(fresh.hadRead());
    EXPECT_FALSE(fresh.getSelect());
    // A count above 100000 is divided by 10000, the rest dropped, and flagged; despite the flag's
    // name the unit is ten thousand. So 100001 becomes 10, 259999 becomes 25, and 100000 itself is
    // still kept whole. The clamp to int comes after the division: 100000000000000 gives
    // 10000000000, which no int holds, hence INT_MAX with the flag set.
    const struct {
        long long goodsNum;
        int kept;
        int million;
    } counts[] = {{100000, 100000, 0},    {100001, 10, 1},
                  {259999, 25, 1},        {0, 0, 0},
                  {99999, 99999, 0},      {100000000000000LL, INT_MAX, 1},
                  {LLONG_MAX, INT_MAX, 1}};
    for (const auto& c : counts) {
        auto a = AttachmentModel::fromCount(1, 3, 1, c.goodsNum);
        EXPECT_EQ(a->getNum(), c.kept) << c.goodsNum;
        EXPECT_EQ(a->getIsMillion(), c.million) << c.goodsNum;
        EXPECT_TRUE(a->getSelected());
    }
}

// The first constructor argument is the attachment's id and the third the good's id. Two entries
// share id 5 on purpose: one deletion takes a single entry, and the good's id tells which one is
// left.
TEST(MailRecords, DeletingAttachmentsKeepsTheFlagInStep) {
    MailModel mail;
    mail.pushAttachment(new AttachmentModel(5, 3, 1, 10, 0));
    mail.pushAttachment(new AttachmentModel(5, 3, 2, 20, 0));
    mail.pushAttachment(new AttachmentModel(6, 3, 3, 30, 0));
    // An id that isn't in the list changes nothing.
    mail.delAttachment(99);
    EXPECT_EQ(mail.getAttachmentList().size(), 3u);
    mail.delAttachment(5);
    ASSERT_EQ(mail.getAttachmentList().size(), 2u);
    EXPECT_EQ(mail.getAttachmentList()[0]->getGoodID(), 2); // only the first of the id went
    EXPECT_TRUE(mail.hasAttachment());
    // The second 5 goes now, then the 6. The flag drops once the list is empty, so it agrees with
    // the list after every deletion, however many entries had the same id.
    mail.delAttachment(5);
    mail.delAttachment(6);
    EXPECT_FALSE(mail.hasAttachment());
}

// The limit counts characters, not bytes. Ten Chinese characters take 30 bytes in UTF-8 and are
// cut after the sixth, at byte 18, where a byte count would have split or shortened them. The dots
// are added when something was cut off, so a text of exactly six characters stays bare.
TEST(MailRow, SubjectsAreCutBySixCharacters) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"abcdef", "abcdef"},
        {"abcdefg", "abcdef..."},
        {"一二三四五六七八九十", "一二三四五六..."},
        {"一二三四五六", "一二三四五六"},
        {"", ""},
        {"ab\xE4", "ab\xE4"}, // a lead byte without its continuation takes what is left
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailItem::dealString(c.text, 6), c.shown) << c.text;
}

// The full-width separator counts as the plain one, empty pieces are dropped and each name left is
// closed with ";". "张三；李四;;王五 " splits into 张三, 李四, an empty piece and "王五 ", whose space is kept.
// A text of separators alone leaves no piece and gives an empty string, which the send code can
// test for.
TEST(MailWriting, RecipientsAndPickedNames) {
    const struct {
        std::string typed, sent;
    } recipients[] = {
        {"张三；李四;;王五 ", "张三;李四;王五 ;"},
        {"a；b", "a;b;"},
        {"a;b", "a;b;"},
        {";；;", ""},
        {";", ""},
        {"；", ""},
        {"；；", ""},
        {";;;", ""},
        {"a;", "a;"},
    };
    for (const auto& c : recipients)
        EXPECT_EQ(MailWriteBox::normaliseRecipients(c.typed), c.sent) << c.typed;
    // A picked name already in the text isn't added twice: 张三 stands there, so just 李四 is
    // appended, with a separator put in between because the typed text had none at its end.
    EXPECT_EQ(MailWriteBox::withPickedNames("张三", {"张三", "李四"}), "张三;李四;");
    // A full-width separator at the end is enough to append after, and the typed text itself is
    // left as the player wrote it.
    EXPECT_EQ(MailWriteBox::withPickedNames("张三；", {"李四"}), "张三；李四;");
    // For the duplicate check the full-width separator doesn't split, so "张三；李四" is one piece,
    // unequal to 李四, and the name is appended once more.
    EXPECT_EQ(MailWriteBox::withPickedNames("张三；李四", {"李四"}), "张三；李四;李四;");
    EXPECT_EQ(MailWriteBox::withPickedNames("", {"甲"}), "甲;");
    // One text goes back into the recipient field, the other into the toast. Up to two names both
    // are the same, joined without a closing separator. From the third on, the first two are kept:
    // with four names the field gets "甲;乙;" and the toast "甲;乙;...".
    const struct {
        std::vector<std::string> names;
        std::string kept, shown;
    } unknown[] = {
        {{"甲"}, "甲", "甲"},
        {{"甲", "乙"}, "甲;乙", "甲;乙"},
        {{"甲", "乙", "丙", "丁"}, "甲;乙;", "甲;乙;..."},
    };
    for (const auto& c : unknown) {
        const auto [kept, shown] = MailWriteBox::unknownNames(c.names);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(MailTest, TheInboxListsUnreadFirstNewestFirstAndFollowsTheUnreadCount) {
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(views()->getViewById(ViewIds::kMailWindow), nullptr);
    ASSERT_EQ(list->getMails().size(), 3u);
    // 12 and 11 are the unread ones, 12 the newer, and 13 has been read. Its larger id doesn't
    // lift it, since the read state is compared before the age.
    EXPECT_EQ(list->getMails()[0]->getMailID(), 12);
    EXPECT_EQ(list->getMails()[1]->getMailID(), 11);
    EXPECT_EQ(list->getMails()[2]->getMailID(), 13);
    EXPECT_EQ(list->getMails()[0]->getThem(), "竞技场排名奖励");
    EXPECT_EQ(global()->getUnReadMailNum(), 2);
    EXPECT_EQ(labelText(list->getCountLabel()), "3");
    EXPECT_EQ(game.messagesOfType(18003)[0].paraNumber("MailType"), 1);
    EXPECT_EQ(game.messagesOfType(18003)[0].paraNumber("Page"), 1);
    // Three rows fill the area without scrolling.
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_FALSE(list->getTable()->getIsScroll());
    // Marks: an attachment mail enables the one-key receive and keeps delete off.
    list->getMails()[0]->setSelect(true);
    // The marks are set on the records directly, without a tap on a row, so the handler that
    // derives the two buttons from them is run by hand after each change.
    list->selectHandler();
    EXPECT_TRUE(list->getReceiveAllBtn()->getEnabled());
    EXPECT_FALSE(list->getDelBtn()->getEnabled());
    list->getMails()[0]->setSelect(false);
    list->getMails()[1]->setSelect(true);
    list->selectHandler();
    EXPECT_FALSE(list->getReceiveAllBtn()->getEnabled());
    EXPECT_TRUE(list->getDelBtn()->getEnabled());

    // A new mail: one more unread and page 1 again, keeping the marks of the ids that come back.
    const std::size_t before = game.countOf(18003);
    ASSERT_TRUE(game.push(101));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18003) == before + 1; }));
    settle();
    // The push lifts the counter from 2 to 3 and the reply, the same sample page, sets it to 2
    // again. Waiting for 2 together with a filled list makes sure that the reply has been applied,
    // not just the push.
    pumpUntil([&] { return !list->getMails().empty() && global()->getUnReadMailNum() == 2; });
    // Looked up by id again because reading page 1 may rebuild the records; a pointer taken before
    // the push must not be used here.
    MailModel* kept = list->getMailByID(11);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->getSelect());
}

namespace {
// A mail of the inbox's list.
std::string mailEntry(int id) {
    // The time falls as the id rises, so mail 21 is newer than 22 and so on, and the newest-first
    // order is the order of the ids. All entries have the same ReadStatus, which leaves the time
    // to decide.
    return R"({"ReadStatus":1,"MailId":)" + std::to_string(id) + R"(,"NickName":"关羽","CreateTime":)" +
           std::to_string(1700000000 - id) + R"(,"MailUserType":2,"Subject":"s","HasAttachment":0})";
}
// The inbox in two pages: page 1 six mails (21 to 26), more than the list shows, page 2 one more (27).
void twoInboxPages(GamePeer& game) {
    game.setScript(MailBoxView::kListType, [](const WirePeer::Message& m) {
        // Whatever isn't page 2 is answered as page 1, so the first request and any refresh get
        // the same six mails.
        const bool second = m.paraNumber("Page") == 2;
        std::string mails;
        // For page 1 the loop runs from 21 to 26, for page 2 from 27 to 27. Both replies name the
        // totals of the whole inbox, 2 pages and 7 mails, as the list needs them to know that
        // there is more to ask for.
        for (int id = second ? 27 : 21; id <= (second ? 27 : 26); ++id)
            mails += (mails.empty() ? "" : ",") + mailEntry(id);
        const std::string body = R"({"page":)" + std::string(second ? "2" : "1") +
                                 R"(,"totalpage":2,"mailCount":7,"UnReadCount":0,"mailDatas":[)" + mails +
                                 "]}";
        return std::vector<std::string>{WirePeer::replyJson(m, 1, body)};
    });
}
// The received box with its page 1 read.
MailBoxView* inboxOfSix(MailController* mail, const std::function<bool(const std::function<bool()>&)>& pump) {
    // The wait comes in as a function because pumpUntil belongs to the fixture and this helper
    // stands outside it. Unlike openInbox it gives null when the six mails don't arrive, so one
    // check in the test covers both the missing page and the missing reply.
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    MailView* page = mail->getReceivedView();
    MailBoxView* list = page ? page->getMailBoxView() : nullptr;
    if (!list || !pump([&] { return list->getMails().size() == 6; })) return nullptr;
    return list;
}
// Reads the one spinner of the process, whichever request raised it, so a test must let earlier
// requests finish before it draws a conclusion from it.
bool spinning() {
    return Singleton<LoadingView>::instance()->isLoading();
}
} // namespace

TEST_F(MailTest, PageOneComesWithoutTheSpinner) {
    // Held before the window opens, so page 1 is certain to be still unanswered when the spinner
    // is looked at. Without that a quick reply could hide a spinner that had been shown.
    game.holdReplies(true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(MailBoxView::kListType) >= 1; }));
    settle();
    EXPECT_FALSE(spinning());
    // Holding is switched off first, then what was kept back is let through, after which the list
    // fills as usual. The other tests that hold replies end it in the same order.
    game.holdReplies(false);
    game.releaseHeld();
    MailBoxView* list = mail()->getReceivedView()->getMailBoxView();
    ASSERT_TRUE(pumpUntil([&] { return list->getMails().size() == 3; }));
}

// Follows one request for page 2 through three states: out, timed out, and answered after all. The
// time-out gives the list back to the player but doesn't disown the request.
TEST_F(MailTest, AnUnansweredLaterPageEndsAtTheTimeOutAndItsLateReplyIsStillAdded) {
    twoInboxPages(game);
    MailBoxView* list = inboxOfSix(mail(), [this](const std::function<bool()>& p) { return pumpUntil(p); });
    ASSERT_NE(list, nullptr);
    settle();
    // These two are conditions of what follows: with one page, or with a load still running, the
    // request for more would have no reason to go out.
    ASSERT_EQ(list->getTotalPage(), 2);
    ASSERT_FALSE(list->isPageLoading());
    const std::size_t asked = game.countOf(MailBoxView::kListType);
    game.holdReplies(true);
    // Asks for the page after the last one read, here 2. While it is out the list is marked as
    // loading and the spinner shows, which page 1 does without.
    list->requestOtherMail();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(MailBoxView::kListType) == asked + 1; }));
    EXPECT_TRUE(spinning());
    EXPECT_TRUE(list->isPageLoading());
    // One second past the limit, so the time-out has surely fired.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(spinning()) << "the page's spinner goes at its time-out";
    EXPECT_FALSE(list->isPageLoading()) << "the list may ask again";
    EXPECT_TRUE(list->getTable()->getIsScroll());
    // The page number moves when a page's mails arrive, not when it is asked for. It is still 1
    // after the time-out, so another request would ask for page 2 again and not skip it.
    EXPECT_EQ(list->getPage(), 1);
    game.holdReplies(false);
    game.releaseHeld();
    // The held reply is let through after its time-out, and its one mail joins the six: 6 + 1 = 7.
    // Now the page number moves on to 2.
    ASSERT_TRUE(pumpUntil([&] { return list->getMails().size() == 7; }));
    EXPECT_EQ(list->getPage(), 2);
    EXPECT_NE(list->getMailByID(27), nullptr);
}

TEST_F(MailTest, ALaterPageThatCannotGoLetsTheListAskAgain) {
    twoInboxPages(game);
    MailBoxView* list = inboxOfSix(mail(), [this](const std::function<bool()>& p) { return pumpUntil(p); });
    ASSERT_NE(list, nullptr);
    settle();
    // With the connection gone the request fails on the spot, so the state is checked straight
    // after the call, without pumping. If the loading mark stayed set, the list could never ask
    // for page 2 again, as no reply or time-out would come to clear it.
    ASSERT_TRUE(dropGameConnection());
    list->requestOtherMail();
    EXPECT_FALSE(list->isPageLoading());
    EXPECT_EQ(list->getPage(), 1);
}

// The game's city port, with the lord's menu's "a mail arrived" recorded with the counter it then reads.
struct LordMailRecorder final : MainCityPort {
    // Keeps the counter's value instead of a bare number of calls. The vector's size tells how
    // often the menu was told, and its content whether the counting had been done by then: 5 after
    // the push, 4 if told too early.
    void lordMailArrived() override { counts.push_back(global()->getUnRMailNum()); }
    std::vector<int> counts;
};

TEST_F(MailTest, APushWithoutTheWindowOnlyCountsAndTellsTheLordsMenuAfterCounting) {
    LordMailRecorder recorder;
    // The recorder is a local of this test, so the game's own hooks are installed again further
    // down, before it goes out of scope.
    installCityPort(&recorder);
    global()->setUnReadMailNum(4);
    ASSERT_TRUE(game.push(101));
    ASSERT_TRUE(pumpUntil([&] { return global()->getUnReadMailNum() == 5; }));
    // Just the first counter was set to 4, yet the second must read 5 as well: after a push both
    // hold the same number.
    EXPECT_EQ(global()->getUnRMailNum(), 5);
    settle();
    installGameHooks();
    // With no window open there is no list to refresh, so the push costs no request.
    EXPECT_EQ(game.countOf(18003), 0u);
    EXPECT_EQ(recorder.counts, std::vector<int>{5}) << "once, after both counters took the mail";
}

TEST_F(MailTest, ReadingATemplateMailAndTakingOneAttachmentKeepsTheOther) {
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    MailView* page = mail()->getReceivedView();
    MailModel* first = list->getMails()[0].get();
    // The event carries the record itself. The read box fills that same object, which is why the
    // list's pointer can be watched for the two attachments.
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_READBOX_FROM", first);
    MailReadBox* box = page->getMailReadBox();
    ASSERT_TRUE(pumpUntil([&] { return first->getAttachmentList().size() == 2; }));
    EXPECT_EQ(page->getCurView(), box);
    EXPECT_EQ(labelText(box->getSubjectLabel()), "竞技场排名奖励");
    EXPECT_EQ(labelText(box->getContentLabel()), "您在竞技场中排名第3名，获得500铜币，奖励已随邮件发放。");
    // By the rule for large counts, 20 with the flag stands for twenty times ten thousand.
    EXPECT_EQ(first->getAttachmentList()[1]->getNum(), 20);
    EXPECT_EQ(first->getAttachmentList()[1]->getIsMillion(), 1);
    // A system mail with attachments offers receiving and no reply, since there is no player to
    // answer.
    EXPECT_TRUE(box->getReceiveBtn()->isVisible());
    EXPECT_FALSE(box->getReplyBtn()->isVisible());
    EXPECT_EQ(game.messagesOfType(18004)[0].paraNumber("MailId"), 12);

    // Read before the request so that the credit can be checked as a difference, whatever the
    // player had.
    const int copper = player()->getCopper();
    box->receiveHandler();
    ASSERT_TRUE(pumpUntil([&] { return first->getAttachmentList().size() == 1; }));
    const auto sent = game.messagesOfType(18005);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraText("MailId"), "12"); // the server reads it as text
    // The reply names attachment 1, the 500 copper, and that entry alone leaves the record.
    // Attachment 2 stays and keeps the flag up, so the rest can be fetched later.
    EXPECT_EQ(first->getAttachmentList()[0]->getAttachmentID(), 2);
    EXPECT_TRUE(first->hasAttachment());
    EXPECT_EQ(player()->getCopper(), copper + 500);
    EXPECT_TRUE(toasted("领取附件成功"));
}

TEST_F(MailTest, AReadAnsweredAfterAnotherMailWasOpenedFillsItsOwnMail) {
    // Mail 12 (the system mail) brings its two attachments, mail 11 (a player's) its text.
    game.setScript(18004, [](const WirePeer::Message& m) {
        // The answer follows the mail asked for, and the two differ in every part that is checked.
        // Had the system mail's reply been written into the mail on screen, the player's mail
        // would have gained two attachments and a receive button.
        const bool system = m.paraNumber("MailId") == 12;
        const std::string body =
            system
                ? R"({"mailInfoDict":{"MailContent":{"1":"1","2":"3","3":"500"},"Subject":"","attachments":[)"
                  R"({"AttachmentId":1,"GoodsType":3,"GoodsId":3,"GoodsNum":500},)"
                  R"({"AttachmentId":2,"GoodsType":3,"GoodsId":1,"GoodsNum":200000}]}})"
                : R"({"mailInfoDict":{"MailContent":"明日午时","Subject":"约战虎牢关","attachments":[]}})";
        return std::vector<std::string>{WirePeer::replyJson(m, 1, body)};
    });
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    MailReadBox* box = mail()->getReceivedView()->getMailReadBox();
    MailModel* system = list->getMailByID(12);
    MailModel* personal = list->getMailByID(11);
    // Both reads are kept back until both have left, so the second mail is on screen before the
    // first is answered. That makes the order certain and not a matter of timing.
    game.holdReplies(true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_READBOX_FROM", system);
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_READBOX_FROM", personal);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18004) == 2; }));
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return labelText(box->getContentLabel()) == "明日午时"; }));
    settle();
    // A reply belongs to the mail its request was made for, even if the box has moved on; the box
    // draws the mail it shows now.
    EXPECT_EQ(system->getAttachmentList().size(), 2u) << "the system mail's own attachments";
    EXPECT_TRUE(personal->getAttachmentList().empty());
    EXPECT_EQ(labelText(box->getSubjectLabel()), "约战虎牢关");
    EXPECT_FALSE(box->getReceiveBtn()->isVisible()) << "the mail shown is the player's";
}

TEST_F(MailTest, AnUnansweredReadShowsTheMailsRecordAtTheTimeOut) {
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    MailReadBox* box = mail()->getReceivedView()->getMailReadBox();
    game.holdReplies(true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_READBOX_FROM",
                                                                 list->getMailByID(11));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18004) == 1; }));
    // While the read is out the subject stays blank rather than showing what the list knew.
    EXPECT_EQ(labelText(box->getSubjectLabel()), "");
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_EQ(labelText(box->getSubjectLabel()), "约战虎牢关") << "the list's record, shown";
    // The late answer is let through and handled inside the test, so it isn't left waiting in the
    // peer when the window goes.
    game.holdReplies(false);
    game.releaseHeld();
    settle();
}

// The mail holds 250000, kept as 25 units of ten thousand, while the 100000 taken is not above the
// limit and so counts in single pieces. Subtracting the kept numbers as they stand would mix the
// units. Both are brought to pieces first: 250000 - 100000 = 150000.
TEST_F(MailTest, APartialReceiveCountsInOneUnit) {
    game.accept(
        18004,
        R"({"mailInfoDict":{"MailContent":"x","Subject":"s","attachments":[{"AttachmentId":2,"GoodsType":3,"GoodsId":1,"GoodsNum":250000}]}})");
    RefPtr<MailModel> record = RefPtr<MailModel>::adopt(new MailModel());
    record->setUserType(3);
    record->setMailID(40);
    RefPtr<MailReadBox> box(MailReadBox::create(kMailReceived));
    box->showMail(record.get());
    ASSERT_TRUE(pumpUntil([&] { return record->hasAttachment(); }));
    EXPECT_EQ(record->getAttachmentList()[0]->getNum(), 25);
    game.accept(
        18005, R"({"Result":[{"AttachmentId":2,"GoodsType":3,"GoodsId":1,"GoodsNum":100000,"EquipId":[]}]})");
    box->receiveHandler();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18005) == 1; }));
    // Ends when the entry is gone or its count has changed, so a wrong removal shows in the
    // assertion below and not as a wait that runs out.
    ASSERT_TRUE(pumpUntil([&] {
        return record->getAttachmentList().empty() || record->getAttachmentList()[0]->getNum() != 25;
    }));
    ASSERT_EQ(record->getAttachmentList().size(), 1u);
    // Compared as a full count, so the check doesn't depend on the unit in which the rest is kept.
    EXPECT_EQ(record->getAttachmentList()[0]->fullCount(), 150000);
}

TEST_F(MailTest, RefusedReadsAndReceivesKeepTheRecord) {
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    MailModel* personal = list->getMailByID(11);
    // A text that no reply contains, so seeing it in the box proves that it came from the record
    // after the refusal.
    personal->setContent("旧的内容");
    game.refuse(18004, R"({"e":"失败"})");
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_READBOX_FROM", personal);
    MailReadBox* box = mail()->getReceivedView()->getMailReadBox();
    ASSERT_TRUE(pumpUntil([&] { return labelText(box->getContentLabel()) == "旧的内容"; }));
    EXPECT_EQ(labelText(box->getSubjectLabel()), "约战虎牢关");
    EXPECT_TRUE(box->getReplyBtn()->isVisible());

    // Replaces the refusal set above for the same request type; the peer answers by what was
    // registered last.
    game.accept(
        18004,
        R"({"mailInfoDict":{"MailContent":"x","Subject":"s","attachments":[{"AttachmentId":1,"GoodsType":3,"GoodsId":3,"GoodsNum":10}]}})");
    RefPtr<MailModel> record = RefPtr<MailModel>::adopt(new MailModel());
    record->setUserType(3);
    RefPtr<MailReadBox> other(MailReadBox::create(kMailReceived));
    other->showMail(record.get());
    ASSERT_TRUE(pumpUntil([&] { return record->hasAttachment(); }));
    game.refuse(18005, R"({"e":"领取失败"})");
    other->receiveHandler();
    // The count says that the request is out. Settling afterwards gives the refusal time to
    // arrive, since an unchanged record offers nothing to wait for.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18005) == 1; }));
    settle();
    EXPECT_EQ(record->getAttachmentList().size(), 1u);
    EXPECT_EQ(record->getAttachmentList()[0]->getNum(), 10);
}

// One box shows two mails in turn. The template text taken for the first must not stay behind in
// the box and dress the second, whose own read brought nothing.
TEST_F(MailTest, ARefusedReadOfATemplateMailShowsItsOwnRecordNotTheMailReadBefore) {
    RefPtr<MailReadBox> box(MailReadBox::create(kMailReceived));
    // Template mail A is read: its template dresses it.
    game.accept(18004, R"({"mailInfoDict":{"MailContent":{"1":"1","2":"3","3":"500"},"Subject":"x"}})");
    RefPtr<MailModel> a = RefPtr<MailModel>::adopt(new MailModel());
    a->setUserType(1);
    a->setMailID(50);
    a->setThem("A");
    box->showMail(a.get());
    ASSERT_TRUE(pumpUntil([&] { return labelText(box->getSubjectLabel()) == "竞技场排名奖励"; }));
    // Template mail B's read is refused: B shows what its record holds and keeps its own subject.
    game.refuse(18004, R"({"e":"失败"})");
    RefPtr<MailModel> b = RefPtr<MailModel>::adopt(new MailModel());
    b->setUserType(4);
    b->setMailID(51);
    b->setThem("军团通知");
    b->setContent("B 的内容");
    box->showMail(b.get());
    // The second count alone would be true as soon as the request had left. With the pending check
    // added, the refusal has been handled before the labels are read.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18004) == 2 && !box->isRequestPending(); }));
    ASSERT_TRUE(pumpUntil([&] { return labelText(box->getContentLabel()) == "B 的内容"; }));
    EXPECT_EQ(labelText(box->getSubjectLabel()), "军团通知");
    EXPECT_EQ(b->getThem(), "军团通知");
    // The template's subject was written into record A itself, not just into the label, and
    // showing B leaves it there.
    EXPECT_EQ(a->getThem(), "竞技场排名奖励");
}

// 4294967396 is 2 to the 32nd plus 100, so cutting it to 32 bits would credit 100; 2147483648 is
// one more than INT_MAX and would turn negative. Both must credit INT_MAX. The 250 shows that an
// ordinary count passes unchanged.
TEST_F(MailTest, ATakenCountBeyondIntCreditsTheClampedAmount) {
    const struct {
        const char* goodsNum;
        int credited;
    } cases[] = {{"4294967396", INT_MAX}, {"2147483648", INT_MAX}, {"250", 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goodsNum);
        game.accept(18004, R"({"mailInfoDict":{"MailContent":"x","Subject":"s","attachments":)"
                           R"([{"AttachmentId":3,"GoodsType":3,"GoodsId":3,"GoodsNum":10}]}})");
        RefPtr<MailModel> record = RefPtr<MailModel>::adopt(new MailModel());
        record->setUserType(3);
        record->setMailID(60);
        RefPtr<MailReadBox> box(MailReadBox::create(kMailReceived));
        box->showMail(record.get());
        ASSERT_TRUE(pumpUntil([&] { return record->hasAttachment() && !box->isRequestPending(); }));
        // From zero the copper afterwards is exactly the amount credited, and adding INT_MAX
        // doesn't overflow.
        player()->setCopper(0);
        game.accept(18005,
                    std::string(R"({"Result":[{"AttachmentId":3,"GoodsType":3,"GoodsId":3,"GoodsNum":)") +
                        c.goodsNum + R"(,"EquipId":[]}]})");
        box->receiveHandler();
        ASSERT_TRUE(pumpUntil([&] { return !box->isRequestPending() && !record->hasAttachment(); }));
        EXPECT_EQ(player()->getCopper(), c.credited);
    }
}

// One request covers the ticked mails. Its reply does three things for mail 12: the attachments
// go, the mail counts as read, which takes the unread number from 2 to 1, and the copper is
// credited.
TEST_F(MailTest, OneKeyReceiveMarksTheMailsReadAndTakesTheirAttachments) {
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    list->getMails()[0]->setSelect(true); // mail 12, unread, with attachments
    list->selectHandler();
    const int copper = player()->getCopper();
    list->receiveAttachment();
    MailModel* mail12 = list->getMailByID(12);
    ASSERT_TRUE(pumpUntil([&] { return !mail12->hasAttachment(); }));
    EXPECT_TRUE(mail12->hadRead());
    EXPECT_EQ(global()->getUnReadMailNum(), 1);
    EXPECT_EQ(player()->getCopper(), copper + 500);
    EXPECT_TRUE(toasted("成功领取1封邮件的附件"));
}

TEST_F(MailTest, DeletingAsksFirstAndSendsTheIdsOnConfirmation) {
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    list->getMailByID(11)->setSelect(true);
    list->getMailByID(12)->setSelect(true);
    // Shows the question and sends nothing; delHandler is what the confirmation runs. The ids go
    // out as an array, here with two entries for the two marked mails.
    list->delMailTip();
    EXPECT_TRUE(list->isDelTipShown());
    settle();
    EXPECT_EQ(game.countOf(18002), 0u); // nothing before the answer
    list->delHandler();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18002) == 1; }));
    const auto sent = game.messagesOfType(18002)[0];
    const cJSON* ids = sent.para("MailIds");
    ASSERT_TRUE(cJSON_IsArray(ids));
    EXPECT_EQ(cJSON_GetArraySize(ids), 2);
    ASSERT_TRUE(pumpUntil([&] { return toasted("删除成功"); }));
    EXPECT_EQ(global()->getUnReadMailNum() >= 0, true);

    // The peer accepts the request, but the result in the body says that it failed. This is
    // another path than a refusal, and the player must be told here too.
    game.accept(18002, R"({"result":0})");
    list->getMailByID(11)->setSelect(true);
    list->delHandler();
    ASSERT_TRUE(pumpUntil([&] { return toasted("删除失败"); }));
}

TEST_F(MailTest, SendingNormalisesTheRecipientsAndEmptiesTheDraft) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    MailWriteBox* write = mail()->getWriteBox();
    ASSERT_NE(write, nullptr);
    // The tabs are numbered from 0, the received page, to 2, the page for writing. The fields are
    // used after switching to the page.
    mail()->getMailTab()->switchTo(2);
    ASSERT_NE(write->getReceiverField(), nullptr);
    write->getReceiverField()->setContentText("张飞；赵云");
    write->getSubjectField()->setContentText("出征");
    write->getContentField()->setContentText("明日辰时");
    write->clickSendBtn();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18006) == 1; }));
    EXPECT_EQ(game.messagesOfType(18006)[0].paraText("ToUserNickNames"), "张飞;赵云;");
    // A mail sent without unknown names leads back to the received page, with the draft emptied,
    // so closing the window later has nothing to ask about.
    ASSERT_TRUE(pumpUntil([&] { return mail()->getMailTab()->getCurrentIndex() == 0; }));
    EXPECT_FALSE(write->checkHadWrite());

    // Names the server does not know come back into the field; subject and text stay.
    game.accept(18006, R"({"InexistNames":["甲","乙","丙"]})");
    mail()->getMailTab()->switchTo(2);
    write->getReceiverField()->setContentText("甲;乙;丙");
    write->getSubjectField()->setContentText("出征");
    write->getContentField()->setContentText("明日");
    write->clickSendBtn();
    // Three names come back. The toast names two and ends in dots, and the field keeps the same
    // two, ready to be corrected, while the third is dropped.
    ASSERT_TRUE(pumpUntil([&] { return toasted("找不到玩家：甲;乙;..."); }));
    EXPECT_STREQ(write->getReceiverField()->getContentText(), "甲;乙;");
    EXPECT_STREQ(write->getSubjectField()->getContentText(), "出征");
}

// The fields are checked in the order recipients, subject, text, and the first empty one is told.
// Separators without a name count as no recipient. The toast is looked for straight after the tap
// because no request is involved.
TEST_F(MailTest, EmptyFieldsAreToldAndNothingIsSent) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    MailWriteBox* write = mail()->getWriteBox();
    mail()->getMailTab()->switchTo(2);
    const struct {
        const char *to, *subject, *text, *toast;
    } cases[] = {
        {";；", "a", "b", "请输入收件人"},
        {"甲", "", "b", "请输入主题"},
        {"甲", "a", "", "请输入内容"},
    };
    for (const auto& c : cases) {
        write->getReceiverField()->setContentText(c.to);
        write->getSubjectField()->setContentText(c.subject);
        write->getContentField()->setContentText(c.text);
        write->clickSendBtn();
        EXPECT_TRUE(toasted(c.toast)) << c.toast;
    }
    EXPECT_STREQ(write->getReceiverField()->getContentText(), "甲");
    settle();
    EXPECT_EQ(game.countOf(18006), 0u);
}

TEST_F(MailTest, ARefusedSendKeepsTheFields) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    MailWriteBox* write = mail()->getWriteBox();
    mail()->getMailTab()->switchTo(2);
    game.refuse(18006, R"({"e":"发送失败了"})");
    write->getReceiverField()->setContentText("甲");
    write->getSubjectField()->setContentText("a");
    write->getContentField()->setContentText("b");
    write->clickSendBtn();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18006) == 1; }));
    // The send button coming back to life is the sign that the refusal was handled. Reading the
    // fields before that would prove nothing.
    ASSERT_TRUE(pumpUntil([&] { return write->getSendBtn()->getEnabled(); }));
    EXPECT_STREQ(write->getSubjectField()->getContentText(), "a");
    EXPECT_EQ(mail()->getMailTab()->getCurrentIndex(), 2);
}

TEST_F(MailTest, WritingToAMemberOpensTheWritePageAddressed) {
    RefPtr<Dictionary> to(dictOf(R"({"Name":"马超","MailID":""})"));
    // The event comes from outside the mail box with no window open, so it has to open the window,
    // go to the page for writing and fill in the name by itself.
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_WRITE_TO_EVENT", to.get());
    ASSERT_NE(mail()->getMailTab(), nullptr);
    EXPECT_EQ(mail()->getMailTab()->getButtonCount(), 3);
    EXPECT_EQ(mail()->getMailTab()->getCurrentIndex(), 2);
    EXPECT_STREQ(mail()->getWriteBox()->getReceiverField()->getContentText(), "马超");
    // A recipient filled in this way doesn't count as a draft: the window closes without asking.
    // Its pages go with it, and the controller gives null for them from then on, so a pointer kept
    // from before must not be used.
    views()->close(ViewIds::kMailWindow);
    EXPECT_EQ(views()->getViewById(ViewIds::kMailWindow), nullptr);
    EXPECT_EQ(mail()->getWriteBox(), nullptr);
}

TEST_F(MailTest, ThePickerCountsContactsOnceAndHandsEachNameOver) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    mail()->getMailTab()->switchTo(2);
    // Event names are matched as text, so this spelling and that of the tick event below have to
    // stay the same as in the code that listens. The picker opens when the contacts have arrived,
    // hence the wait.
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_PLALYER_LIST", nullptr);
    ASSERT_TRUE(pumpUntil([&] { return views()->getViewById(ViewIds::kMailPlayerList) != nullptr; }));
    EXPECT_EQ(mail()->getContactCount(), 3); // 201 is a friend and a member
    ASSERT_NE(mail()->getLegionList(), nullptr);
    EXPECT_EQ(mail()->getContactTab()->getButtonCount(), 2);
    // The mail window is hidden under the picker, not closed, so its pages and the draft in them
    // survive.
    EXPECT_FALSE(views()->getViewById(ViewIds::kMailWindow)->isVisible());
    // The ticked count stays within 0 and the total.
    for (int i = 0; i < 5; ++i)
        GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_AELECT_EVENT", Integer::create(1));
    // The event's 1 adds and its 0 takes away. Five of each against a total of 3 stop at 3 and
    // then at 0, so a repeated event can't push the number shown out of its range.
    EXPECT_EQ(MailPlayerList::getSelectedNum(), 3);
    for (int i = 0; i < 5; ++i)
        GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_AELECT_EVENT", Integer::create(0));
    EXPECT_EQ(MailPlayerList::getSelectedNum(), 0);
    EXPECT_EQ(labelText(mail()->getFriendList()->getCountLabel()), "0/3");

    mail()->getFriends()[0]->setSelect(true);       // 张飞 as a friend
    mail()->getLegionMembers()[0]->setSelect(true); // 张飞 as a member
    mail()->getLegionMembers()[1]->setSelect(true); // 马超
    // Collects the ticked contacts of both lists, closes the picker and brings the window back. 张飞
    // is ticked as friend and as member but written once, because a name already in the field
    // isn't added again.
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_ADD_RECIPIENT_NAMES", nullptr);
    EXPECT_EQ(views()->getViewById(ViewIds::kMailPlayerList), nullptr);
    EXPECT_TRUE(views()->getViewById(ViewIds::kMailWindow)->isVisible());
    EXPECT_STREQ(mail()->getWriteBox()->getReceiverField()->getContentText(), "张飞;马超;");
}

TEST_F(MailTest, ARefusedContactListOpensNoPicker) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    // Without contacts there is nothing to pick from, so the window must stay visible; it may be
    // hidden only once the picker really opens.
    game.refuse(18001, R"({"e":"x"})");
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_PLALYER_LIST", nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18001) == 1; }));
    settle();
    EXPECT_EQ(views()->getViewById(ViewIds::kMailPlayerList), nullptr);
    EXPECT_TRUE(views()->getViewById(ViewIds::kMailWindow)->isVisible());
}

TEST_F(MailTest, ClosingWithADraftAfterThePickerAsksFirst) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    mail()->getMailTab()->switchTo(2);
    mail()->getWriteBox()->getSubjectField()->setContentText("草稿");
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_PLALYER_LIST", nullptr);
    ASSERT_TRUE(pumpUntil([&] { return views()->getViewById(ViewIds::kMailPlayerList) != nullptr; }));
    // Closes the picker without handing names over, which must leave the window behind it as it
    // was, draft and all.
    views()->close(ViewIds::kMailPlayerList);
    views()->close(ViewIds::kMailWindow);
    EXPECT_NE(views()->getViewById(ViewIds::kMailWindow), nullptr); // the confirmation holds it
    // Refusing to close returns to the draft's page. sureClose then closes without a second
    // question, although the draft is still there.
    mail()->cancelClose();
    EXPECT_EQ(mail()->getMailTab()->getCurrentIndex(), 2);
    mail()->sureClose();
    EXPECT_EQ(views()->getViewById(ViewIds::kMailWindow), nullptr);
}

namespace {
// The fill a label takes from the style sheet's colour id.
Color3B fillOf(int colour) {
    RefPtr<LabelTTF> probe(LabelTTF::create("x", "Arial", 15));
    style()->setDefaultFont(probe.get(), 15, colour, nullptr);
    return probe->getFontFillColor();
}
bool sameColour(const Color3B& a, const Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
} // namespace

TEST_F(MailTest, APickerRowTellsTheOnlineStateAndHowLongAContactHasBeenAway) {
    // Condition for the table below: if the two ids gave one colour, comparing the rows' colours
    // would show nothing.
    ASSERT_FALSE(sameColour(fillOf(41), fillOf(28)));
    // Online "1" wins over any number of days. Otherwise the offline value decides: 0 or less is
    // under a day, 1 to 3 are told exactly, and from 4 on the row says more than 3. A large value
    // such as 1700000000 goes through the same comparison and also ends there.
    const struct {
        int listType;
        const char* entry;
        std::string shown;
        int colour;
    } cases[] = {
        {1, R"({"Online":"1","Offlinedays":"5"})", "在线", 41},
        {1, R"({"Online":"0","Offlinedays":"1"})", "离线1天", 28},
        {1, R"({"Online":"0","Offlinedays":"2"})", "离线2天", 28},
        {1, R"({"Online":"0","Offlinedays":"3"})", "离线3天", 28},
        {1, R"({"Online":"0","Offlinedays":"4"})", "离线>3天", 28},
        {1, R"({"Online":"0","Offlinedays":"100"})", "离线>3天", 28},
        {1, R"({"Online":"0","Offlinedays":"0"})", "离线不足一天", 28},
        {1, R"({"Online":"0","Offlinedays":"-2"})", "离线不足一天", 28},
        {1, R"({"Online":"2","Offlinedays":"2"})", "离线2天", 28}, // only 1 is online
        // A member's offline value is its "Offlinetimestamp", by the same rule.
        {2, R"({"Online":"0","Offlinedays":"1","Offlinetimestamp":"3"})", "离线3天", 28},
        {2, R"({"Online":"0","Offlinedays":"1","Offlinetimestamp":"1700000000"})", "离线>3天", 28},
        {2, R"({"Online":"0","Offlinedays":"2","Offlinetimestamp":"0"})", "离线不足一天", 28},
    };
    // The two rows are used for case after case, as a scrolling list does, so a text or colour
    // left over from the contact before would be noticed.
    RefPtr<MailPlayerListItem> row(MailPlayerListItem::create(1));
    RefPtr<MailPlayerListItem> memberRow(MailPlayerListItem::create(2));
    ASSERT_NE(row->getStateLabel(), nullptr);
    for (const auto& c : cases) {
        RefPtr<Dictionary> entry(dictOf(c.entry));
        RefPtr<MailPlayerModel> model(c.listType == 1 ? MailPlayerModel::createFriend(entry.get())
                                                      : MailPlayerModel::createMember(entry.get()));
        MailPlayerListItem* shown = c.listType == 1 ? row.get() : memberRow.get();
        shown->setData(model.get());
        EXPECT_EQ(labelText(shown->getStateLabel()), c.shown) << c.entry;
        EXPECT_TRUE(sameColour(shown->getStateLabel()->getFontFillColor(), fillOf(c.colour))) << c.entry;
    }
}

TEST_F(MailTest, RecipientsOfSeparatorsOnlyAreToldEmptiedAndNotSent) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    MailWriteBox* write = mail()->getWriteBox();
    ASSERT_NE(write, nullptr);
    mail()->getMailTab()->switchTo(2);
    for (const char* to : {";", "；", ";；;", "；；", ";;;;"}) {
        SCOPED_TRACE(to);
        write->getReceiverField()->setContentText(to);
        write->getSubjectField()->setContentText("出征");
        write->getContentField()->setContentText("明日");
        // Copies the fields into the stored draft, as happens when typing ends. The assertion
        // after it makes sure that there is something stored for the tap to empty.
        write->setTextAfterInput(nullptr);
        ASSERT_EQ(write->getStoredReceivers(), to);
        write->clickSendBtn();
        EXPECT_TRUE(toasted("请输入收件人"));
        // The recipients are emptied in the field and in the stored draft alike; otherwise coming
        // back to the page would put the separators in again. Subject and text are kept.
        EXPECT_STREQ(write->getReceiverField()->getContentText(), "");
        EXPECT_EQ(write->getStoredReceivers(), "");
        EXPECT_STREQ(write->getSubjectField()->getContentText(), "出征");
        EXPECT_EQ(write->getStoredSubject(), "出征");
    }
    settle();
    EXPECT_EQ(game.countOf(MailWriteBox::kSendType), 0u);
}

TEST_F(MailTest, BackToTheReceivedPageDropsTheFramesCustomReturn) {
    mail()->showBackToReadBox(nullptr); // no window: nothing to do
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    StyleCommon* frame = views()->getViewById(ViewIds::kMailWindow);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getReturnBtn(), nullptr);
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_READBOX_FROM",
                                                                 list->getMailByID(11));
    EXPECT_TRUE(frame->getReturnBtn()->getEnabled()) << "reading: the return leads to the list";
    // Leaves for another tab while a mail is open, so the way back has two things to restore: the
    // received tab and, on it, the reading view instead of the list.
    mail()->getMailTab()->switchTo(2);
    mail()->showBackToReadBox(nullptr);
    EXPECT_EQ(mail()->getMailTab()->getCurrentIndex(), 0);
    EXPECT_EQ(mail()->getReceivedView()->getCurView(), mail()->getReceivedView()->getMailReadBox());
    // The return button had been turned over to the reading view. It must be off again, or it
    // would go on acting for a view that was left.
    EXPECT_FALSE(frame->getReturnBtn()->getEnabled());
}

// The flag must be 1, as number or as text; anything else leaves counters and contacts alone. A
// reply taken without a number, or with a negative one, sets both counters to 0. Starting from 4
// makes an untouched counter differ from a zeroed one.
TEST_F(MailTest, AnUnreadCountReplySetsBothCountersAndDropsTheContacts) {
    const struct {
        const char* reply;
        int unread;
        bool taken;
    } cases[] = {
        {R"({"flag":1,"body":{"UnReadNum":"7"}})", 7, true},
        {R"({"flag":"1","body":{"UnReadNum":"0"}})", 0, true},
        {R"({"flag":1,"body":{}})", 0, true},
        {R"({"flag":1,"body":{"UnReadNum":"-3"}})", 0, true}, // not a count: none
        {R"({"flag":0,"body":{"UnReadNum":"7"}})", 4, false},
        {R"({"flag":2,"body":{"UnReadNum":"7"}})", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        global()->setUnReadMailNum(4);
        global()->setUnRMailNum(4);
        // Fills both contact lists first so that their being dropped can be seen. The reply also
        // opens the picker, which is closed again; the lists outlast it, as the next assertion
        // checks.
        RefPtr<Dictionary> contacts(dictOf(
            R"({"flag":1,"body":{"friends":[{"NickName":"甲","UserId":"1"}],"clubMembers":[{"NickName":"乙","UserId":"2"}]}})"));
        mail()->onContactInfoBack(contacts.get());
        views()->close(ViewIds::kMailPlayerList);
        ASSERT_EQ(mail()->getFriends().size(), 1u);
        RefPtr<Dictionary> reply(dictOf(c.reply));
        mail()->getUnReadMailNum(reply.get());
        EXPECT_EQ(global()->getUnReadMailNum(), c.unread);
        EXPECT_EQ(global()->getUnRMailNum(), c.unread);
        EXPECT_EQ(mail()->getFriends().empty(), c.taken);
        EXPECT_EQ(mail()->getLegionMembers().empty(), c.taken);
    }
}

TEST_F(MailTest, TheWindowLeavesForTheGameMenu) {
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    // A value other than zero, so that the reset on leaving shows.
    global()->setUnRMailNum(2);
    mail()->getReceivedView()->callBackFun();
    EXPECT_EQ(views()->getViewById(ViewIds::kMailWindow), nullptr);
    EXPECT_EQ(mail()->getReceivedView(), nullptr) << "the window's close forgot its pages";
    EXPECT_EQ(global()->getUnRMailNum(), 0);
    ASSERT_NE(views()->getViewById(ViewIds::kGameMainMenu), nullptr);
    // The main menu isn't just open but registered as the view now shown, under its title in the
    // current language.
    EXPECT_EQ(views()->getIsShowView(), ViewIds::kGameMainMenu);
    EXPECT_EQ(views()->getTitleById(ViewIds::kGameMainMenu),
              texts()->getLanguageByKey("gamemenuMainMenuTile", nullptr, nullptr));
    // Opened by the step under test, so it is closed here and doesn't stay for the next test.
    views()->close(ViewIds::kGameMainMenu);
}

TEST_F(MailTest, HidingTheReadingButtonsTakesBothAway) {
    MailBoxView* list = openInbox();
    ASSERT_NE(list, nullptr);
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_READBOX_FROM",
                                                                 list->getMailByID(11));
    MailReadBox* box = mail()->getReceivedView()->getMailReadBox();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(MailReadBox::kReadType) == 1 && !box->isRequestPending(); }));
    // The reply button has to be visible and enabled first, else the checks below would hold
    // without hideBtn doing anything. Both states are checked after it, since an invisible button
    // that is still enabled may go on taking taps.
    ASSERT_TRUE(box->getReplyBtn()->isVisible());
    ASSERT_TRUE(box->getReplyBtn()->getEnabled());
    box->hideBtn();
    for (XButton* button : {box->getReplyBtn(), box->getReceiveBtn()}) {
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(button->getEnabled());
    }
}

TEST_F(MailTest, AContactReplyToTheWritePageIsOnlyLogged) {
    RefPtr<MailWriteBox> write(MailWriteBox::create());
    ASSERT_NE(write, nullptr);
    // The dump of the reply under "JSON_LOG:" depends on this switch, which isn't tied to the
    // page, so it is turned off again after the cases.
    CJsonPrintObject::setDebugDump(true);
    const struct {
        const char* reply;
        const char* line;
    } cases[] = {
        {R"({"flag":1,"body":{"friends":[{"NickName":"甲"}]}})", "申请信息好友 和军团列表 成功"},
        {R"({"flag":0,"body":{"friends":[{"NickName":"甲"}]}})", "申请信息好友 和军团列表 失败"},
        {R"({"flag":"x"})", "申请信息好友 和军团列表 失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        RefPtr<Dictionary> reply(dictOf(c.reply));
        const std::string receivers = write->getStoredReceivers();
        // Made anew in each round, so the counts start at zero. The exact line and its common
        // beginning must both occur once, which rules out a reply logged as success and failure
        // together.
        LogCapture log;
        write->onListInfoBack(reply.get());
        EXPECT_TRUE(log.contains("JSON_LOG:"));
        EXPECT_EQ(log.count(c.line), 1);
        EXPECT_EQ(log.count("申请信息好友 和军团列表"), 1);
        EXPECT_EQ(write->getStoredReceivers(), receivers);
    }
    CJsonPrintObject::setDebugDump(false);
    settle();
    EXPECT_EQ(game.countOf(18001), 0u);
}

TEST_F(MailTest, ThePlainContactPanelShowsTheRelatedUsersCentredOnTheTopLayer) {
    Layer* top = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(top);
    // Without a top layer nothing shows, and nothing breaks.
    RefPtr<Dictionary> two(dictOf(
        R"({"flag":1,"body":{"relatedUsers":[{"NickName":"张飞","UserId":"201"},{"NickName":"赵云","UserId":"x"},"junk"]}})"));
    // Called before a top layer is set: the panel is created but has no parent to be added to.
    MailPlayerListView::showList(two.get());
    MailPlayerListView* view = MailPlayerListView::instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), nullptr);

    global()->setTopLayer(top);
    // A known size makes the expected place plain arithmetic. In a window 480 by 320 the panel
    // would stand at (480 - 200) / 2 = 140 and (320 - 100) / 2 = 110.
    view->setContentSize(Size(200, 100));
    // Started after the first call, so just the second one is counted as a success.
    LogCapture log;
    MailPlayerListView::showList(two.get());
    EXPECT_EQ(log.count("申请信息好友 和军团列表 成功"), 1);
    EXPECT_EQ(MailPlayerListView::instance(), view) << "one panel for the process";
    EXPECT_EQ(view->getParent(), top);
    const Size win = Director::sharedDirector()->getWinSize();
    EXPECT_FLOAT_EQ(view->getPositionX(), (win.width - 200) / 2);
    EXPECT_FLOAT_EQ(view->getPositionY(), (win.height - 100) / 2);
    // Of three entries the text "junk" is skipped and two become players. A UserId that isn't a
    // number doesn't cost the entry its place: 赵云 is kept with id 0.
    ASSERT_EQ(view->getPlayers().size(), 2u) << "an entry that is no dictionary is skipped";
    EXPECT_EQ(view->getPlayers()[0]->getName(), "张飞");
    EXPECT_EQ(view->getPlayers()[0]->getPlayerID(), 201);
    EXPECT_EQ(view->getPlayers()[1]->getName(), "赵云");
    EXPECT_EQ(view->getPlayers()[1]->getPlayerID(), 0);
    EXPECT_TRUE(view->getOtherPlayers().empty());

    // Again: the players are replaced, the panel stays once on the layer.
    RefPtr<Dictionary> one(
        dictOf(R"({"flag":1,"body":{"relatedUsers":[{"NickName":"马超","UserId":"9"}]}})"));
    MailPlayerListView::showList(one.get());
    ASSERT_EQ(view->getPlayers().size(), 1u);
    EXPECT_EQ(view->getPlayers()[0]->getName(), "马超");
    // Still one child: showing the panel again while it is on the layer must not add it a second
    // time.
    EXPECT_EQ(top->getChildrenCount(), 1u);

    // A refusal is only logged.
    RefPtr<Dictionary> refused(dictOf(R"({"flag":0,"body":{"relatedUsers":[]}})"));
    MailPlayerListView::showList(refused.get());
    EXPECT_EQ(log.count("申请信息好友 和军团列表 失败"), 1);
    EXPECT_EQ(view->getPlayers().size(), 1u);
    // The flag says success, so the old players go, but an object in place of the array brings no
    // new ones. The refusal before it, by contrast, left the list as it was.
    RefPtr<Dictionary> notAnArray(dictOf(R"({"flag":1,"body":{"relatedUsers":{"NickName":"甲"}}})"));
    MailPlayerListView::showList(notAnArray.get());
    EXPECT_TRUE(view->getPlayers().empty());

    // Closing takes it off the layer and keeps it; the next list shows it again.
    WeakPtr<MailPlayerListView> weak(view);
    view->closeView();
    EXPECT_EQ(view->getParent(), nullptr);
    AutoreleasePool::current().drain();
    ASSERT_EQ(weak.get(), view);
    MailPlayerListView::showList(one.get());
    EXPECT_EQ(view->getParent(), top);
    view->closeView();
    // The shared pointer is cleared before the layer goes, so that nobody finds a layer that has
    // been destroyed.
    global()->setTopLayer(nullptr);
    top->removeFromParentAndCleanup(true);
}

// A mail answered while out or after its time-out, once the player has written on: the reply empties,
// or puts the unknown names into, only what still holds the mail it sent (recipients compared as sent,
// whatever separators were typed); a refusal empties the stored recipients only while they are the ones
// sent (here the page is left before it comes, so the stored texts are the draft).
TEST_F(MailTest, AMailAnsweredLateEmptiesOrMarksOnlyWhatStillHoldsIt) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_MAILLIST", nullptr);
    MailWriteBox* write = mail()->getWriteBox();
    ASSERT_NE(write, nullptr);
    // The three fields are judged one by one: after a sent mail a new subject stays while
    // recipients and text are emptied. With an unknown name, "张飞；赵云" reads as "张飞;赵云;" once
    // normalised, equal to what was sent, so 甲 replaces it; 马超 differs and stays.
    const struct {
        const char* name;
        const char* answer;                 // null: refused, the page left before the answer
        const char *to, *subject, *content; // typed after the send (null: left as sent)
        const char *shownTo, *shownSubject, *shownContent;
    } cases[] = {
        {"sent, another mail written since", "{}", "马超", "新事", "后日", "马超", "新事", "后日"},
        {"sent, only the subject written since", "{}", nullptr, "新事", nullptr, "", "新事", ""},
        {"unknown names, other recipients since", R"({"InexistNames":["甲"]})", "马超", nullptr, nullptr,
         "马超", "出征", "明日辰时"},
        {"unknown names, the same recipients retyped", R"({"InexistNames":["甲"]})", "张飞；赵云", nullptr,
         nullptr, "甲", "出征", "明日辰时"},
        {"refused, other recipients since", nullptr, "马超", nullptr, nullptr, "马超", "出征", "明日辰时"},
    };
    for (const auto& c : cases)
        for (const bool late : {false, true}) {
            // Five cases, once answered while the request is out and once after the time-out, give
            // ten rounds. The trace names the round, as the checks are the same in all of them.
            SCOPED_TRACE(std::string(c.name) + (late ? ", after the time-out" : ", while out"));
            mail()->getMailTab()->switchTo(2);
            ASSERT_NE(write->getReceiverField(), nullptr);
            write->getReceiverField()->setContentText("张飞;赵云");
            write->getSubjectField()->setContentText("出征");
            write->getContentField()->setContentText("明日辰时");
            if (c.answer)
                game.accept(MailWriteBox::kSendType, c.answer);
            else
                game.refuse(MailWriteBox::kSendType, R"({"e":"no"})");
            // Earlier rounds have sent mails too, so the new one is counted from here.
            const std::size_t sent = game.countOf(MailWriteBox::kSendType);
            game.holdReplies(true);
            write->clickSendBtn();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(MailWriteBox::kSendType) == sent + 1; }));
            if (late) {
                stepSeconds(BaseView::requestTimeout() + 1);
                // The time-out has ended the wait but the answer is still held, so it will meet a
                // page that no longer counts the request as pending.
                ASSERT_FALSE(write->isRequestPending());
            }
            if (c.to) write->getReceiverField()->setContentText(c.to);
            if (c.subject) write->getSubjectField()->setContentText(c.subject);
            if (c.content) write->getContentField()->setContentText(c.content);
            // Leaving the page makes the stored texts the draft, which is the case where a refusal
            // could empty recipients written after the send.
            if (!c.answer) mail()->getMailTab()->switchTo(0);
            game.holdReplies(false);
            game.releaseHeld();
            settle();
            ASSERT_FALSE(write->isRequestPending());
            // What the page shows when the player comes back to it.
            mail()->getMailTab()->switchTo(2);
            ASSERT_NE(write->getReceiverField(), nullptr);
            // Read after coming back to the page, so the check covers what was stored as well as
            // what the fields showed.
            EXPECT_STREQ(write->getReceiverField()->getContentText(), c.shownTo);
            EXPECT_STREQ(write->getSubjectField()->getContentText(), c.shownSubject);
            EXPECT_STREQ(write->getContentField()->getContentText(), c.shownContent);
            stepSeconds(3, 0.5f); // the toasts go
        }
}

namespace {
// Lays the shared helper for held requests over the mail fixture, so its rows can use openInbox
// and the mail replies.
class MailHeldRequestsTest : public testsupport::HeldRows<MailTest> {};
} // namespace

// The mail box's requests whose reply writes what the server changed hold the screen while they are out,
// and their reply, once let through, still writes it: the attachments of the mails ticked (18008) and
// those of the mail read (18005), each the player's copper.
TEST_F(MailHeldRequestsTest, EachStoringRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    // Declared outside the rows because the lambdas share them: a row's setup fills them in and
    // its action uses them later. They must outlive checkHeldRows, which runs the lambdas.
    MailBoxView* list = nullptr;
    MailReadBox* box = nullptr;
    // Each row gives a name, the request's type, the setup, the action that sends it, and a
    // condition that holds once the reply has been written.
    const std::vector<testsupport::HeldRow> rows = {
        {"the attachments of the mails ticked", MailBoxView::kReceiveAllType,
         [&] {
             // A fixed start makes the condition exact: 1000 plus the sample's 500 is 1500, which
             // can't be true before the reply.
             player()->setCopper(1000);
             list = openInbox();
             ASSERT_NE(list, nullptr);
             list->getMails()[0]->setSelect(true); // mail 12, with attachments
             list->selectHandler();
         },
         [&] { list->receiveAttachment(); }, [&] { return player()->getCopper() == 1500; }},
        {"an attachment of the mail read", MailReadBox::kReceiveType,
         [&] {
             // Set again because the row before ends at 1500; left there, this row's condition
             // would hold before its request was answered.
             player()->setCopper(1000);
             list = openInbox();
             ASSERT_NE(list, nullptr);
             MailModel* first = list->getMails()[0].get();
             GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_READBOX_FROM", first);
             box = mail()->getReceivedView()->getMailReadBox();
             ASSERT_NE(box, nullptr);
             // The attachments arrive with the read's reply. Receiving before that would find
             // nothing to take, and no request would be there to hold.
             ASSERT_TRUE(pumpUntil([&] { return first->getAttachmentList().size() == 2; }));
         },
         [&] { box->receiveHandler(); }, [&] { return player()->getCopper() == 1500; }},
    };
    checkHeldRows(rows);
}
