/*
 * Shows one mail box as a paged table and keeps the records, the row marks, the buttons and the
 * global unread count in step. requestInfo() asks for page 1, whose reply replaces all records and
 * rebuilds the table; showing the last row in a reused cell asks for the next page, which is
 * appended and sorted in. Marks live in the MailModel records, and selectHandler() derives both
 * action buttons from them, so it has to run after anything that changes marks or attachments.
 * Deleting reloads page 1, while taking attachments updates the loaded records in place.
 */
#include "mail/MailBoxView.h"

#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "mail/MailItem.h"
#include "mail/model/MailModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/Tip.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

using namespace engine;

namespace {
constexpr int kRowsInView = 3;
constexpr int kButtonPriority = -65535;

Dictionary* pageParams(int type, int page) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(type), "MailType");
    params->setObject(Integer::create(page), "Page");
    return params;
}
} // namespace

MailBoxView* MailBoxView::create(int type) {
    return engine::create<MailBoxView>(&MailBoxView::initialization, type);
}

MailBoxView::~MailBoxView() = default;

bool MailBoxView::initialization(int type) {
    if (!BaseView::init()) return false;
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    m_eMailType = type;
    // Only the sent box listens for this event, and it answers by loading page 1 again.
    if (type == kMailSent) on("MAIL_SEND_MAIL_BUSELF", callfuncO_selector(MailBoxView::sendMailBySelf));
    const LabelLook caption{15, 26};
    m_pRoot = build(
        {"MailBoxView",
         "MailBoxPanel.ccbi",
         {label(m_pNameCaption, "1", type == kMailSent ? "mailshoujianrentile" : "mailfajianren", caption),
          label(m_pSubjectCaption, "2", "mailzhuti", caption),
          label(m_pTimeCaption, "3", "mailshijian", caption), node(m_pListArea, "5"),
          node(m_pSelectPlace, "6"), node(m_pDelPlace, "7"),
          label(m_pCountCaption, "8", "mailyoujianshuliantile", caption),
          label(m_pCountLabel, "9", nullptr, {15, 28}), node(m_pTableParent, "10"), node(m_pSpareNode, "11"),
          node(m_pReceivePlace, "12")}});
    m_bDelTipShown = false;
    // The place node only supplies a position: it is hidden here, and the select-all box is put at
    // its coordinates below.
    if (m_pSelectPlace) m_pSelectPlace->setVisible(false);
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("icon.plist");
    if (!sheet || !SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
        engine::logWarn("MailBoxView: icon.plist cannot be read; the list stays without its controls");
        // Returning here also skips requestInfo(), so no mail is asked for. The result is still
        // true, so creation does not fail because of the sheet.
        return true;
    }
    // The cast keeps the low 16 bits as a signed number before the offset is applied: a stored
    // 65408 becomes -128, and the result is -303.
    const int priority =
        static_cast<int16_t>(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel)) - 175;
    m_pSelectAllBox = xCheckBox::create(priority);
    if (m_pSelectAllBox) {
        (m_pRoot ? m_pRoot : static_cast<Node*>(this))->addChild(m_pSelectAllBox);
        m_pSelectAllBox->setFun(this, callfunc_selector(MailBoxView::clickAllHandler));
        if (m_pSelectPlace) m_pSelectAllBox->setPosition(m_pSelectPlace->getPosition());
        m_pSelectAllBox->setSelected(m_bSelectAll);
    }
    m_pDelBtn = XButton::create(text("mailshanchu"), this, callfunc_selector(MailBoxView::delMailTip), 0, 50,
                                49, 1, 0);
    if (m_pDelBtn) {
        if (m_pDelPlace) m_pDelBtn->setPosition(m_pDelPlace->getPosition());
        m_pDelBtn->setButtonPriority(kButtonPriority);
        addChild(m_pDelBtn);
    }
    // In the other box m_pReceiveAllBtn stays null, which is why selectHandler() tests it before
    // use.
    if (type == kMailReceived) {
        m_pReceiveAllBtn =
            XButton::create(text("mailYijianlingqu"), this, callfunc_selector(MailBoxView::receiveAttachment),
                            0, 50, 49, 1, 0);
        if (m_pReceiveAllBtn) {
            if (m_pReceivePlace) m_pReceiveAllBtn->setPosition(m_pReceivePlace->getPosition());
            m_pReceiveAllBtn->setButtonPriority(kButtonPriority);
            addChild(m_pReceiveAllBtn);
        }
    }
    requestInfo();
    // No mail is loaded yet, so this disables both buttons until page 1 arrives and
    // finishPageOne() looks at the marks again.
    selectHandler();
    return true;
}

// Negative numbers become 0, and both counters in Global get the same value. Changing the count
// through this method keeps the two equal.
void MailBoxView::setUnread(int n) {
    n = std::max(n, 0);
    Global* global = ::global();
    global->setUnReadMailNum(n);
    global->setUnRMailNum(n);
}

void MailBoxView::showCount() {
    if (m_pCountLabel) m_pCountLabel->setString(std::to_string(m_nMailCount).c_str());
}

void MailBoxView::requestInfo() {
    // Page 1 comes without the spinner; later pages hold it.
    request(
        kListType, pageParams(m_eMailType, 1), callfuncO_selector(MailBoxView::onRequestInfoBack),
        {.refused = callfuncO_selector(MailBoxView::onRequestInfoRefused), .quiet = true, .alongside = true});
}

// Shared end of page 1, for a reply and for a refusal. The table is rebuilt from m_mails, so the
// records must be final before this is called.
void MailBoxView::finishPageOne() {
    initTabelView();
    selectHandler();
}

// The marked ids have to be collected before m_mails is cleared, because the marks live in the
// records. initDate() hands the ids to each new record. They stay in m_selectedIds until page 1
// comes again, so a mail that was marked on page 2 can get its mark back when page 2 is loaded
// later.
void MailBoxView::onRequestInfoBack(Object* reply) {
    m_selectedIds.clear();
    for (const auto& mail : m_mails)
        if (mail->getSelect()) m_selectedIds.push_back(mail->getMailID());
    m_mails.clear();
    // The rebuilt table brings its own cells, which register themselves again when their rows are
    // made.
    m_cells.clear();
    initDate(reply);
    finishPageOne();
}

void MailBoxView::onRequestInfoRefused(Object*) {
    engine::log("申请其他邮件出错");
    m_selectedIds.clear();
    for (const auto& mail : m_mails)
        if (mail->getSelect()) m_selectedIds.push_back(mail->getMailID());
    m_mails.clear();
    m_cells.clear();
    // With both numbers at 0, the test "page >= total" holds and no further page is asked for from
    // the emptied list.
    m_nPage = 0;
    m_nTotalPage = 0;
    finishPageOne();
}

// Used for page 1 and for later pages. The page numbers and counts are overwritten, but the
// records are appended, so a caller that wants a fresh list clears m_mails first.
void MailBoxView::initDate(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    m_nPage = ReplyNumber::intOf(body, "page");
    m_nTotalPage = ReplyNumber::intOf(body, "totalpage");
    m_nMailCount = ReplyNumber::intOf(body, "mailCount");
    showCount();
    setUnread(ReplyNumber::intOf(body, "UnReadCount"));
    if (Array* entries = MailRead::arrayOf(body, "mailDatas")) {
        for (unsigned int i = 0; i < entries->count(); ++i) {
            auto* entry = dynamic_cast<Dictionary*>(entries->objectAtIndex(i));
            // An entry that is not a dictionary is skipped, so a page can add fewer records than
            // it has entries.
            if (!entry) continue;
            RefPtr<MailModel> mail = RefPtr<MailModel>::adopt(new MailModel());
            mail->fillFromListEntry(entry, m_eMailType, m_selectedIds);
            m_mails.push_back(mail);
        }
    }
    // The whole list is sorted, not just the new page: an unread mail from page 2 moves above the
    // read ones from page 1. Row indexes can therefore change, and the callers reload or rebuild
    // the table afterwards.
    sortMail(m_mails);
}

// Unread mails with times 5 and 9 and read mails with times 7 and 12 end up as 9, 5, 12, 7: the
// read state outweighs the time.
void MailBoxView::sortMail(std::vector<RefPtr<MailModel>>& mails) {
    if (mails.empty()) return;
    // Unread before read, each part newest first.
    std::vector<RefPtr<MailModel>> unread, read;
    // The references are moved out, leaving nothing useful in the input list until it is replaced
    // below.
    for (RefPtr<MailModel>& mail : mails)
        (mail->hadRead() ? read : unread).push_back(std::move(mail));
    sortMailByTime(unread);
    sortMailByTime(read);
    mails = std::move(unread);
    mails.insert(mails.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
}

void MailBoxView::sortMailByTime(std::vector<RefPtr<MailModel>>& mails) {
    // Stable: equal times keep the order they came in.
    std::stable_sort(mails.begin(), mails.end(), [](const RefPtr<MailModel>& a, const RefPtr<MailModel>& b) {
        // The comparison has to stay strict; with >= two equal times would each come before the
        // other, which the sort does not allow.
        return a->getCreateTime() > b->getCreateTime();
    });
}

void MailBoxView::initTabelView() {
    TopAlignedList::replace(m_pTableView, this, m_pListArea, static_cast<int>(m_mails.size()), kRowsInView,
                            this, m_pTableParent);
}

// Finds loaded mails only; an id from a page not fetched yet gives null.
MailModel* MailBoxView::getMailByID(int id) const {
    for (const auto& mail : m_mails)
        if (mail->getMailID() == id) return mail.get();
    return nullptr;
}

// The cells are held weakly, so one that the table has destroyed yields null here and is passed
// over.
std::vector<MailItem*> MailBoxView::shownRows() const {
    std::vector<MailItem*> rows;
    for (const auto& cell : m_cells)
        if (TableViewCell* c = cell.get())
            if (auto* row = dynamic_cast<MailItem*>(c->getChildByTag(kRowTag))) rows.push_back(row);
    return rows;
}

void MailBoxView::refrechMailItem() {
    for (MailItem* row : shownRows())
        row->refrech();
}

// Fills a cell for the table and doubles as the trigger for paging. The row is made once per cell
// and later only gets other data.
void MailBoxView::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell || index < 0 || index >= static_cast<int>(m_mails.size())) return;
    bool made = false;
    MailItem* row = cellRowMade<MailItem>(cell, kRowTag, made);
    if (!row) return;
    if (made) {
        row->setClickBackFun(this, callfunc_selector(MailBoxView::selectHandler));
        // Registering only on creation keeps each cell in the list once, however often it is
        // reused. The height noted next is what clickAllHandler() uses to tell which rows are in
        // view.
        m_cells.emplace_back(cell);
        m_fCellHeight = row->getContentSize().height;
    }
    row->setData(m_mails[static_cast<std::size_t>(index)].get());
    row->resetClickFlag();
    // A page is requested only from a reused cell, with no other page under way and with pages
    // left. The next test wants the last row: with 20 mails loaded, that is index 19.
    if (isNew || m_bPageLoading || m_nPage >= m_nTotalPage) return;
    if (index < static_cast<int>(m_mails.size()) - 1 || !m_pTableView) return;
    requestOtherMail();
}

void MailBoxView::requestOtherMail() {
    if (m_nPage >= m_nTotalPage) return; // also keeps the next page's number in range
    const int next = m_nPage + 1;
    // Until the page ends (its reply, a refusal, the time-out, or at once when it cannot go) the list
    // holds still where it stands and asks for nothing more.
    m_place.hold(m_pTableView);
    // Set before the request goes out, because a request that cannot be sent ends at once through
    // the failure handler, which clears the flag. Setting it afterwards would leave it on and
    // block paging.
    m_bPageLoading = true;
    request(kListType, pageParams(m_eMailType, next), callfuncO_selector(MailBoxView::onRequestOtherMailBack),
            {.spinner = true,
             .quiet = true,
             .alongside = true,
             .failed = callfuncO_selector(MailBoxView::onRequestOtherMailRefused)});
}

void MailBoxView::onRequestOtherMailBack(Object* reply) {
    // Only the page after the last one loaded is added: a late reply to a page asked for again, or one
    // from before page 1 came again, adds nothing.
    if (ReplyNumber::intOf(NetReply::body(reply), "page") != m_nPage + 1) {
        // The null argument runs the same clean-up without the error log: loading ends and the
        // list returns to its held place. With page 2 loaded, only a reply for page 3 gets past
        // this test.
        onRequestOtherMailRefused(nullptr);
        return;
    }
    m_bPageLoading = false;
    // Also moves m_nPage on to the accepted page, which is what makes the following request ask
    // for the one after it.
    initDate(reply);
    if (!m_pTableView) return;
    m_pTableView->setIsScroll(true);
    m_pTableView->setRowNumber(static_cast<int>(m_mails.size()));
    m_pTableView->reloadData();
    // Rows were added, so the place is restored through keepRows() after the reload; the refusal
    // path, which adds none, puts the held offset back as it was.
    m_place.keepRows(m_pTableView);
}

void MailBoxView::onRequestOtherMailRefused(Object* reply) {
    // Refused, unanswered or not sent: the page counter stays, so the same page is asked again the next
    // time the last row shows.
    if (reply) engine::log("申请其他邮件出错");
    m_bPageLoading = false;
    if (!m_pTableView) return;
    m_pTableView->setIsScroll(true);
    m_pTableView->setRowNumber(static_cast<int>(m_mails.size()));
    m_pTableView->reloadData();
    // Comes after reloadData() so that the held offset, not the reload, decides where the list
    // stands.
    m_pTableView->setContentOffset(m_place.heldOffset(), false);
}

void MailBoxView::TableListCellWithSelected(TableViewCell* cell, int) {
    auto* row = cell ? dynamic_cast<MailItem*>(cell->getChildByTag(kRowTag)) : nullptr;
    MailModel* mail = row ? row->getDate() : nullptr;
    if (!mail) return;
    // The old read state must be looked at before setReadState(true) below. Opening an unread
    // received mail takes the count from 5 to 4; opening it again leaves it at 4. In the sent box
    // the count is not touched.
    if (!mail->hadRead() && m_eMailType == kMailReceived)
        setUnread(std::max(ReplyNumber::subtract(global()->getUnReadMailNum(), 1), 0));
    mail->setReadState(true);
    row->setRead();
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        m_eMailType == kMailReceived ? "MAIL_SHOW_READBOX_FROM" : "MAIL_SHOW_READBOX_TO", mail);
}

// With no marks both buttons are off. Marks on plain mails enable Delete only, and a single marked
// mail with attachments enables Receive and turns Delete off. The rows call this through their
// click callback.
void MailBoxView::selectHandler() {
    bool marked = false, withAttachment = false;
    for (const auto& mail : m_mails) {
        if (!mail->getSelect()) continue;
        marked = true;
        withAttachment |= mail->hasAttachment();
    }
    if (m_pReceiveAllBtn) m_pReceiveAllBtn->setEnabled(withAttachment);
    if (m_pDelBtn) m_pDelBtn->setEnabled(marked && !withAttachment);
}

// Flips the select-all state and applies it to the rows in view; mails outside the view keep their
// marks.
void MailBoxView::clickAllHandler() {
    m_bSelectAll = !m_bSelectAll;
    const float o = m_pTableView ? std::fabs(m_pTableView->getContentOffset().y) : 0;
    const float h = m_pListArea ? m_pListArea->getContentSize().height : 0;
    for (const auto& weak : m_cells) {
        TableViewCell* cell = weak.get();
        if (!cell) continue;
        auto* row = dynamic_cast<MailItem*>(cell->getChildByTag(kRowTag));
        if (!row) continue;
        const float y = cell->getPositionY();
        // Tests whether a cell overlaps the visible band. With offset 200, area height 300 and
        // cell height 100, cells at y from 100 up to just under 500 are handled and the others
        // skipped.
        if (y + m_fCellHeight < o || y >= o + h) continue;
        // Rows that already have the wanted state are left alone, so a mixed selection ends up
        // uniform.
        if (row->isSelected() != m_bSelectAll) row->clickSelectHandler();
    }
}

// Opens at most one confirmation at a time. The flag is cleared by both answers, delHandler() and
// cancelDelHandler(), and while it is set receiveAttachment() does nothing either.
void MailBoxView::delMailTip() {
    if (m_bDelTipShown) return;
    bool withAttachment = false;
    for (const auto& mail : m_mails)
        withAttachment |= mail->getSelect() && mail->hasAttachment();
    // Mail that still carries attachments would lose them: the player is told so before anything goes.
    Tip::showTip(text(withAttachment ? "mailDelHasAttmentTip" : "MailDelTip"), this,
                 callfunc_selector(MailBoxView::delHandler), callfunc_selector(MailBoxView::cancelDelHandler),
                 nullptr, false);
    m_bDelTipShown = true;
}

void MailBoxView::cancelDelHandler() {
    m_bDelTipShown = false;
}

// The marks are read at the moment of confirming, not when the tip opened, so a list that was
// reloaded in between is deleted by its current marks. With nothing marked no request is sent.
void MailBoxView::delHandler() {
    m_bDelTipShown = false;
    Array* ids = Array::create();
    int unread = 0;
    for (const auto& mail : m_mails) {
        if (!mail->getSelect()) continue;
        ids->addObject(Integer::create(mail->getMailID()));
        if (!mail->hadRead()) ++unread;
    }
    if (ids->count() == 0) return;
    Dictionary* params = Dictionary::create();
    params->setObject(ids, "MailIds");
    params->setObject(Integer::create(m_eMailType), "MailType");
    // What the delete takes off the counts rides with it: another may go after a time-out.
    Dictionary* counts = Dictionary::create();
    // Sent mails do not take part in the unread count, so their share is 0. Deleting 4 received
    // mails of which 3 are unread stores Unread 3 and Count 4, which onDelMailBack() subtracts.
    counts->setObject(Integer::create(m_eMailType == kMailSent ? 0 : unread), "Unread");
    counts->setObject(Integer::create(static_cast<int>(ids->count())), "Count");
    request(kDeleteType, params, callfuncO_selector(MailBoxView::onDelMailBack),
            {.refused = callfuncO_selector(MailBoxView::onDelMailRefused),
             .textButton = m_pDelBtn,
             .quiet = true,
             .data = counts,
             .failed = callfuncO_selector(MailBoxView::onActionFailed)});
}

void MailBoxView::onActionFailed(Object*) {
    // The request gave its button back on; it follows the marks again.
    selectHandler();
}

void MailBoxView::onDelMailRefused(Object*) {
    toast("maildelfail");
    selectHandler();
}

void MailBoxView::onDelMailBack(Object* reply) {
    if (ReplyNumber::intOf(NetReply::body(reply), "result") < 1) {
        toast("maildelfail");
        selectHandler();
        return;
    }
    auto* counts = NetReply::dataAs<Dictionary>(reply);
    // Reloads page 1 rather than removing records here. The counts lowered below bridge the time
    // until that reply, which overwrites them with the server's numbers.
    requestInfo();
    setUnread(ReplyNumber::subtract(global()->getUnReadMailNum(), ReplyNumber::intOf(counts, "Unread")));
    m_nMailCount = ReplyNumber::subtract(m_nMailCount, ReplyNumber::intOf(counts, "Count"));
    showCount();
    m_bSelectAll = false;
    if (m_pSelectAllBox) m_pSelectAllBox->setSelected(false);
    toast("maildelsuccess");
}

void MailBoxView::receiveAttachment() {
    if (m_bDelTipShown) return;
    Array* ids = Array::create();
    // Marked mails without attachments are left out, so a mixed selection sends just the ids that
    // have something to take.
    for (const auto& mail : m_mails)
        if (mail->getSelect() && mail->hasAttachment()) ids->addObject(Integer::create(mail->getMailID()));
    if (ids->count() == 0) return;
    Dictionary* params = Dictionary::create();
    params->setObject(ids, "MailId");
    request(kReceiveAllType, params, callfuncO_selector(MailBoxView::onAttachmentBack),
            {.refused = callfuncO_selector(MailBoxView::onAttachmentRefused),
             .textButton = m_pReceiveAllBtn,
             .failed = callfuncO_selector(MailBoxView::onActionFailed),
             .stores = true});
}

void MailBoxView::onAttachmentRefused(Object*) {
    engine::log("领取失败失败");
    selectHandler();
}

// Works in order: credit the rewards to Global, update the mail records, then refresh the rows and
// buttons that show them.
void MailBoxView::onAttachmentBack(Object* reply) {
    m_bSelectAll = false;
    if (m_pSelectAllBox) m_pSelectAllBox->setSelected(false);
    Dictionary* body = NetReply::body(reply);
    Global* global = ::global();
    if (Array* rewards = MailRead::arrayOf(body, "Result")) {
        for (unsigned int i = 0; i < rewards->count(); ++i) {
            auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(i));
            if (!reward) continue;
            const int type = ReplyNumber::intOf(reward, "GoodsType");
            const int id = ReplyNumber::intOf(reward, "GoodsId");
            // Type 1 goods come as a list of string ids and are credited one by one, so two ids
            // make two calls. Other types make a single call with the amount: GoodsNum 50 is
            // passed on as 50.
            if (type == 1) {
                if (Array* equips = MailRead::arrayOf(reward, "EquipId"))
                    for (unsigned int e = 0; e < equips->count(); ++e)
                        if (auto* equip = dynamic_cast<String*>(equips->objectAtIndex(e)))
                            global->attaptAttachment(1, id, ReplyNumber::intOf(equip));
            } else {
                global->attaptAttachment(type, id, ReplyNumber::intOf(reward, "GoodsNum"));
            }
        }
    }
    int nowRead = 0;
    Array* received = MailRead::arrayOf(body, "ReceiveIds");
    const int receivedCount = received ? static_cast<int>(received->count()) : 0;
    for (int i = 0; i < receivedCount; ++i) {
        auto* id = dynamic_cast<String*>(received->objectAtIndex(static_cast<unsigned int>(i)));
        MailModel* mail = id ? getMailByID(ReplyNumber::intOf(id)) : nullptr;
        // A received id that is not among the loaded mails changes no record and does not count as
        // newly read.
        if (!mail) continue;
        // Counts only mails that change from unread to read. If 4 ids come back, one not loaded
        // and one already read, the unread count falls by 2 while the toast still reports 4.
        if (!mail->hadRead()) {
            ++nowRead;
            mail->setReadState(true);
        }
        mail->setHasAttachment(false);
    }
    setUnread(ReplyNumber::subtract(global->getUnReadMailNum(), nowRead));
    for (MailItem* row : shownRows()) {
        row->setRead();
        row->setHasAttachment();
    }
    toast("mailYijianlingquchenggongtip", {std::to_string(receivedCount)});
    // The attachment flags are cleared by now, so marked mails that were just emptied no longer
    // hold Delete back, and Receive stays on only if another marked mail still has attachments.
    selectHandler();
}

void MailBoxView::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
