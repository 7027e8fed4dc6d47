/*
 * Shows one mail, reads its content from the server and lets the player take its attachments.
 * showMail sends the read request, and the answer for the shown mail, good or bad, ends in show,
 * which picks the personal or the system layout. The marks on attachments live in the
 * AttachmentModel records, so cells can be rebuilt freely and the receive button is worked out
 * from the records. Requests carry their mail: a late reply updates that mail's record, while the
 * panel is redrawn only if the mail is still the one shown.
 */
#include "mail/MailReadBox.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "mail/model/MailModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Sets the cell width, a quarter of the attachment area, and also the count above which the table
// scrolls.
constexpr int kCellsInView = 4;

// Changes the picture of a nine-part sprite but keeps its laid-out size: initialising it again can
// reset the preferred size, so that is read first and put back after. Any other kind of node, or
// an empty frame name, is left as it is.
void reframe(Node* node, const std::string& frame) {
    auto* nine = dynamic_cast<Scale9Sprite*>(node);
    if (!nine || frame.empty()) return;
    const Size size = nine->getPreferredSize();
    if (nine->initWithSpriteFrameName(frame, Rect())) nine->setPreferredSize(size);
}

void showButton(XButton* button, bool shown, bool enabled) {
    if (!button) return;
    button->setVisible(shown);
    button->setEnabled(enabled);
}
} // namespace

// --- one attachment --------------------------------------------------------------------------------

AttachMentItem* AttachMentItem::create(AttachmentModel* attachment) {
    return engine::create<AttachMentItem>(&AttachMentItem::initialization, attachment);
}

bool AttachMentItem::initialization(AttachmentModel* attachment) {
    if (!Layer::init()) return false;
    m_pAttachment = attachment;
    buildLayout(this, {"AttachMentItem",
                       "MailAttachmentItem.ccbi",
                       {node(m_pIconArea, "1"), label(m_pCount, "2"), node(m_pIcon, "3"),
                        node(m_pNormalFrame, "4"), node(m_pSelectedFrame, "5"), label(m_pName, "7")}});
    // Without an attachment the item is still valid: it keeps the bare layout, reads as not
    // selected and has the id 0.
    if (!attachment) return true;
    // May be null when no award matches the type and goods id. Icon, frames and name then stay as
    // the layout made them, while the count is still written.
    RefPtr<AwardConfig> award(
        goods()->getAwardConfigByClassAndType(attachment->getMailType(), attachment->getGoodID()));
    SystemStyle* style = ::style();
    // The icon is fitted only after its file has loaded, because the scale depends on the size of
    // the new picture.
    if (m_pIcon && award && m_pIcon->initWithFile(award->getAwardIconPath()) && m_pIconArea) {
        fitWidth(m_pIcon, m_pIconArea);
    }
    if (award) {
        reframe(m_pNormalFrame, award->getAwardBgFrameName());
        reframe(m_pSelectedFrame, award->getAwardselectedBg());
    }
    if (m_pCount) {
        style->setDefaultFont(m_pCount, static_cast<float>(style->getFontSize15()), 41, "FZZhunYuan-M02S");
        std::string count = std::to_string(attachment->getNum());
        // The flag adds a unit text to the number: a getNum of 3 with it set reads as 3 followed
        // by the "MillionContent" text.
        if (attachment->getIsMillion()) count += panelText("MillionContent");
        m_pCount->setString(count.c_str());
    }
    if (m_pName && award) {
        style->setDefaultFont(m_pName, static_cast<float>(style->getFontSize14()),
                              award->getAwardQualityColor(), "FZZhunYuan-M02S");
        m_pName->setString(award->getAwardName().c_str());
    }
    return true;
}

// Exactly one of the two frames is visible. The state is written to the record as well, since the
// item itself is thrown away when its cell is filled again.
void AttachMentItem::setSelected(bool selected) {
    if (m_pNormalFrame) m_pNormalFrame->setVisible(!selected);
    if (m_pSelectedFrame) m_pSelectedFrame->setVisible(selected);
    if (m_pAttachment) m_pAttachment->setSelected(selected);
}

bool AttachMentItem::getSelected() const {
    return m_pAttachment && m_pAttachment->getSelected();
}

int AttachMentItem::getAttachID() const {
    return m_pAttachment ? m_pAttachment->getAttachmentID() : 0;
}

// --- the reading panel -----------------------------------------------------------------------------

MailReadBox* MailReadBox::create(int type) {
    return engine::create<MailReadBox>(&MailReadBox::initialization, type);
}

MailReadBox::~MailReadBox() = default;

bool MailReadBox::initialization(int type) {
    if (!BaseView::init()) return false;
    m_eMailType = type;
    const LabelLook caption{15, 26}, value{15, 28};
    build({"MailReadBox",
           "MailReadBoxPanel.ccbi",
           {node(m_pAttachmentNode, "1"), node(m_pAttachmentArea, "1/1"),
            label(m_pAttachmentTitle, "1/2", "mailfujiantile", caption), node(m_pButtonPlace, "4"),
            label(m_pContentTitle, "5", "mailneirongtile", caption),
            label(m_pSubjectTitle, "6", "mailzhutitile", caption),
            label(m_pSubjectLabel, "7", nullptr, value), label(m_pContentLabel, "8", nullptr, value)}});
    // Hidden until a system mail with attachments is shown; showAttachment brings it back.
    if (m_pAttachmentNode) m_pAttachmentNode->setVisible(false);
    m_pReplyBtn = XButton::create(text("mailhuifu"), this, callfunc_selector(MailReadBox::ReplyHandler), 0,
                                  50, 49, 1, 0);
    m_pReceiveBtn = XButton::create(text("mailreceiver"), this,
                                    callfunc_selector(MailReadBox::receiveHandler), 0, 50, 49, 1, 0);
    for (XButton* button : {m_pReplyBtn, m_pReceiveBtn}) {
        if (!button) continue;
        addChild(button);
        // Both buttons sit on the same spot, so the show methods must leave at most one of them
        // visible.
        if (m_pButtonPlace) button->setPosition(m_pButtonPlace->getPosition());
    }
    return true;
}

void MailReadBox::showMail(MailModel* mail) {
    m_pMailModel = mail;
    // The template of the mail read before must not dress this one if its read is refused.
    m_pContent = nullptr;
    // The labels are emptied at once so that the text of the mail read before does not stand under
    // the new one while the request is out.
    if (m_pSubjectLabel) m_pSubjectLabel->setString("");
    if (m_pContentLabel) m_pContentLabel->setString("");
    requestInfo();
}

// Needs m_pMailModel set, as showMail does. An accepted reply goes to onInfoBack, anything else to
// onInfoRefused, and both find their mail in the request's data, not in m_pMailModel.
void MailReadBox::requestInfo() {
    if (!m_pMailModel) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_eMailType), "MailType");
    params->setObject(Integer::create(m_pMailModel->getMailID()), "MailId");
    // The mail rides with the request: another may be opened before the reply.
    request(kReadType, params, callfuncO_selector(MailReadBox::onInfoBack),
            {.quiet = true,
             .data = m_pMailModel.get(),
             .alongside = true,
             .failed = callfuncO_selector(MailReadBox::onInfoRefused)});
}

namespace {
// The mail a request was for.
MailModel* mailOf(Object* reply) {
    return NetReply::dataAs<MailModel>(reply);
}
} // namespace

void MailReadBox::onInfoBack(Object* reply) {
    MailModel* mail = mailOf(reply);
    if (!mail) return;
    // Compared by identity. If A is requested and B opened before the reply, A's record is still
    // filled in, but B's m_pContent and the panel are not touched.
    const bool shown = mail == m_pMailModel.get();
    Dictionary* info = MailRead::dictOf(NetReply::body(reply), "mailInfoDict");
    if (shown) m_pContent = nullptr;
    if (info) {
        // "MailContent" is read in two ways: as a dictionary it is the template for
        // showSystemMail, and as text it goes into the record. When it is no dictionary the cast
        // gives null, and the record's text is shown.
        if (shown) m_pContent = dynamic_cast<Dictionary*>(info->objectForKey("MailContent"));
        mail->setContent(MailRead::textOf(info, "MailContent"));
        mail->setThem(MailRead::textOf(info, "Subject"));
        // Emptied first, or reading the same mail again would add its attachments a second time.
        // This happens even if the reply has no "attachments" array, which leaves the mail with
        // none.
        mail->delAllAttachment();
        if (Array* attachments = MailRead::arrayOf(info, "attachments")) {
            for (unsigned int i = 0; i < attachments->count(); ++i) {
                auto* entry = dynamic_cast<Dictionary*>(attachments->objectAtIndex(i));
                if (!entry) continue;
                mail->pushAttachment(AttachmentModel::fromCount(
                    ReplyNumber::intOf(entry, "AttachmentId"), ReplyNumber::intOf(entry, "GoodsType"),
                    ReplyNumber::intOf(entry, "GoodsId"), ReplyNumber::int64Of(entry, "GoodsNum")));
            }
        }
    }
    // A mail read before shows its own record when it is opened again.
    if (shown) show();
}

// Refused, unanswered or not sent: the shown mail as its record has it.
void MailReadBox::onInfoRefused(Object* reply) {
    engine::log("申请邮件信息出错");
    if (mailOf(reply) == m_pMailModel.get()) show();
}

void MailReadBox::show() {
    if (!m_pMailModel) return;
    if (m_pMailModel->isSystemMail())
        showSystemMail(m_pContent.get());
    else
        showPersonalMail();
}

void MailReadBox::showPersonalMail() {
    // The group and the table go even if the record lists attachments; this layout offers neither
    // them nor the receive button.
    hideAttachment();
    if (m_pSubjectLabel) m_pSubjectLabel->setString(m_pMailModel->getThem().c_str());
    if (m_pContentLabel) m_pContentLabel->setString(m_pMailModel->getContent().c_str());
    showButton(m_pReceiveBtn, false, false);
    // Only a panel made for received mail offers a reply; with any other type both buttons are
    // hidden.
    const bool canReply = m_eMailType == kMailReceived;
    showButton(m_pReplyBtn, canReply, canReply);
}

void MailReadBox::showSystemMail(Dictionary* content) {
    if (m_pMailModel->isTemplateMail() && content) {
        const std::string title = MailModel::templateTitle(content);
        // The built title is kept in the record, so it is still there if a later read is refused
        // and no template is at hand. The body is not stored; it is built from the template on
        // each show.
        m_pMailModel->setThem(title);
        if (m_pContentLabel) m_pContentLabel->setString(MailModel::templateText(content).c_str());
        if (m_pSubjectLabel) m_pSubjectLabel->setString(title.c_str());
    } else {
        // Plain system mail, or a template mail whose reply carried no template: the record as it is.
        if (m_pSubjectLabel) m_pSubjectLabel->setString(m_pMailModel->getThem().c_str());
        if (m_pContentLabel) m_pContentLabel->setString(m_pMailModel->getContent().c_str());
    }
    showButton(m_pReplyBtn, false, false);
    // Both buttons start hidden, and the receive button returns below only if there is something
    // to take.
    showButton(m_pReceiveBtn, false, false);
    if (m_pMailModel->hasAttachment()) {
        showAttachment();
        // This enables the button regardless of marks, so setReceiveState has to follow it to
        // disable the button when nothing is marked.
        showButton(m_pReceiveBtn, true, true);
        setReceiveState();
    } else {
        hideAttachment();
    }
}

void MailReadBox::showAttachment() {
    if (m_pAttachmentNode) m_pAttachmentNode->setVisible(true);
    initTabelView();
}

void MailReadBox::hideAttachment() {
    if (m_pAttachmentNode) m_pAttachmentNode->setVisible(false);
    // The table is a child of the panel, not of the attachment group, so hiding the group would
    // leave it on screen. The pointer is cleared too, so later calls do not use a removed table.
    if (m_pTableView) m_pTableView->removeFromParentAndCleanup(true);
    m_pTableView = nullptr;
}

// Builds the table anew from the current attachment list. The old one is removed before the
// checks, so a missing area or mail ends with no table at all.
void MailReadBox::initTabelView() {
    const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    if (m_pTableView) m_pTableView->removeFromParentAndCleanup(true);
    m_pTableView = nullptr;
    if (!m_pAttachmentArea || !m_pMailModel) return;
    // The area sits inside the attachment group: its place on the panel is the group's plus its own.
    Point origin = m_pAttachmentArea->getPosition();
    if (m_pAttachmentNode) origin = origin + m_pAttachmentNode->getPosition();
    Size size = m_pAttachmentArea->getContentSize();
    // Worked out before the width is narrowed, or the cells would shrink with a short list. In an
    // area 400 wide a cell is 100: three attachments make a table 300 wide, while six keep 400 and
    // scroll.
    const float cell = size.width / kCellsInView;
    const int count = static_cast<int>(m_pMailModel->getAttachmentList().size());
    if (count < kCellsInView) size.width = cell * static_cast<float>(count);
    m_pTableView = ZZ_TableView::createTable(Rect(origin.x, origin.y, size.width, size.height),
                                             Point(origin.x + offset.x, origin.y + offset.y),
                                             kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pTableView) return;
    // Delegate, row count and cell size are set before reloadData, so the first fill already works
    // with them.
    m_pTableView->setDelegate(this);
    m_pTableView->setRowNumber(count);
    // Exactly four attachments fill the area and do not scroll; the fifth turns scrolling on.
    m_pTableView->setIsScroll(count > kCellsInView);
    // The table runs horizontally, so the row height given here is the width of a cell.
    m_pTableView->setRowHight(cell);
    m_pTableView->reloadData();
    addChild(m_pTableView);
}

// Fills a cell for one attachment. A new cell is emptied completely, a reused one loses only the
// item under kCellTag. This comes before the index check, so an index outside the list leaves a
// cell without an old item in it.
void MailReadBox::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell) return;
    if (isNew)
        cell->removeAllChildrenWithCleanup(true);
    else if (Node* old = cell->getChildByTag(kCellTag))
        old->removeFromParentAndCleanup(true);
    if (!m_pMailModel) return;
    const std::vector<AttachmentModel*> list = m_pMailModel->getAttachmentList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    AttachmentModel* attachment = list[static_cast<std::size_t>(index)];
    if (AttachMentItem* item = AttachMentItem::create(attachment)) {
        cell->addChild(item, 0, kCellTag);
        // The mark is taken from the record, so a selection survives scrolling out of view and a
        // rebuilt table.
        item->setSelected(attachment->getSelected());
    }
}

// A tap flips the mark in the record through the item, then the receive button is worked out
// again. A cell without an item ignores the tap.
void MailReadBox::TableListCellWithSelected(TableViewCell* cell, int) {
    auto* item = cell ? dynamic_cast<AttachMentItem*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!item) return;
    item->setSelected(!item->getSelected());
    setReceiveState();
}

// The button is enabled as soon as one attachment is marked; with no mail or an empty list it is
// disabled. Call this after any change to the marks or the list.
void MailReadBox::setReceiveState() {
    bool any = false;
    if (m_pMailModel)
        for (AttachmentModel* a : m_pMailModel->getAttachmentList())
            any |= a->getSelected();
    if (m_pReceiveBtn) m_pReceiveBtn->setEnabled(any);
}

void MailReadBox::hideBtn() {
    showButton(m_pReplyBtn, false, false);
    showButton(m_pReceiveBtn, false, false);
}

// Sends no request itself: the mail's name and id go out, both as strings, with the
// "MAIL_SHOW_ANSWER" event.
void MailReadBox::ReplyHandler() {
    if (!m_pMailModel) return;
    Dictionary* answer = Dictionary::create();
    answer->setObject(String::create(m_pMailModel->getName()), "Name");
    answer->setObject(String::create(std::to_string(m_pMailModel->getMailID())), "MailID");
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_ANSWER", answer);
}

void MailReadBox::receiveHandler() {
    if (!m_pMailModel) return;
    Array* ids = Array::create();
    for (AttachmentModel* a : m_pMailModel->getAttachmentList())
        if (a->getSelected()) ids->addObject(Integer::create(a->getAttachmentID()));
    // The button is normally disabled with nothing marked; this check keeps an empty id list from
    // being sent all the same.
    if (ids->count() == 0) {
        engine::log("没选中附件");
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(ids, "AttachIds");
    // The server reads this mail id as text.
    params->setObject(String::create(std::to_string(m_pMailModel->getMailID())), "MailId");
    request(kReceiveType, params, callfuncO_selector(MailReadBox::receiveByClick),
            {.textButton = m_pReceiveBtn,
             .data = m_pMailModel.get(),
             .failed = callfuncO_selector(MailReadBox::onReceiveRefused),
             .stores = true});
}

// Refused, unanswered or not sent: the button follows the marks again.
void MailReadBox::onReceiveRefused(Object*) {
    engine::log("领取附件出错");
    // A refusal changes neither the marks nor the attachments, so the same selection can be sent
    // again.
    setReceiveState();
}

void MailReadBox::getAttackment(int type, int id, int value) {
    global()->attaptAttachment(type, id, value);
}

// Books what the server says was handed out: each result lowers or ends an attachment of the mail
// and passes the goods to the global state. The reply decides, not the marks, so attachments it
// does not name stay untouched.
void MailReadBox::receiveByClick(Object* reply) {
    // The mail whose attachments were taken, shown or not (late, another may be open).
    MailModel* mail = mailOf(reply);
    if (!mail) return;
    std::vector<int> removed;
    if (Array* results = MailRead::arrayOf(NetReply::body(reply), "Result")) {
        for (unsigned int i = 0; i < results->count(); ++i) {
            auto* entry = dynamic_cast<Dictionary*>(results->objectAtIndex(i));
            if (!entry) continue;
            const int id = ReplyNumber::intOf(entry, "AttachmentId");
            const int type = ReplyNumber::intOf(entry, "GoodsType");
            const int goods = ReplyNumber::intOf(entry, "GoodsId");
            const long long taken = ReplyNumber::int64Of(entry, "GoodsNum", ReplyNumber::kCount);
            if (AttachmentModel* a = mail->findAttachment(id)) {
                // What is left after this result. Of a full count of 5, taking 3 leaves 2 and the
                // attachment stays; taking 5 leaves 0 and its id is noted for removal after the
                // loop.
                const long long left = a->fullCount() - taken;
                if (left <= 0)
                    removed.push_back(id);
                else
                    a->setFullCount(left);
            }
            // Stands outside the lookup above, so the goods are credited even if the mail no
            // longer has that attachment. Type 1 is credited piece by piece: two entries in
            // "EquipId" make two calls, each with its own equip id as the value. Other types make
            // one call with the amount taken.
            if (type == 1) {
                if (Array* equips = MailRead::arrayOf(entry, "EquipId"))
                    for (unsigned int e = 0; e < equips->count(); ++e)
                        if (auto* equip = dynamic_cast<String*>(equips->objectAtIndex(e)))
                            getAttackment(1, goods, ReplyNumber::intOf(equip));
            } else {
                // The amount is 64-bit while getAttackment takes an int, so it is narrowed by
                // saturated, not by a plain cast.
                getAttackment(type, goods, ReplyNumber::saturated(taken));
            }
        }
    }
    toast("maillingqufujainchengongtip");
    for (int id : removed)
        mail->delAttachment(id);
    // The goods and the record are settled by now for any mail; the rest only redraws the panel,
    // which may be showing another one.
    if (mail != m_pMailModel.get()) return;
    if (mail->hasAttachment())
        showAttachment();
    else
        hideAttachment();
    // Comes last because it reads the shortened list: once the last attachment is gone it finds no
    // mark and disables the button.
    setReceiveState();
}
