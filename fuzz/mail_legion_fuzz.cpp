// Arbitrary JSON into the mail box's and the legion core's reply readers. A first byte below 0x80 picks
// a reader (odd: legion, even: mail) and the rest is the body's JSON text. Mail: list entries (18003)
// with their template titles; legion: the legion information (15062), the join list (15063), the members
// (15073), the treasure-box and log rows (15082, 15083, 15088) with the records' cut descriptions and the
// log lines. A first byte of 0x80 or more picks a panel's own handler on a live panel and the rest is the
// whole reply: a mail read and its attachments received (18004, then 18005 on the same reply, through
// `MailReadBox`), mails deleted (18002) and all received (18008) in the box, a legion created (15060),
// the contribution's limit (15061) and a donation (15061, the hall's), the join list, its next page and
// an application (15063, 15064), the legion's information (15062), a treasure box opened (15082) and its
// records (15083). Nothing crashes, counts kept in ten-thousands stay in step, a mail has attachments
// exactly while its list holds one, and no name or parameter from the reply makes markup of its own in a
// log line.
#include "core/model/LegionBossModel.h"
#include "core/model/LegionModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "fuzz/PanelReplies.h"
#include "legion/LegionContributionPanel.h"
#include "legion/LegionCreatePanel.h"
#include "legion/LegionInfoPanel.h"
#include "legion/LegionJoinPanel.h"
#include "legion/LegionLogLines.h"
#include "legion/LegionLuckyItem.h"
#include "legion/LegionTrasurePanel.h"
#include "legion/model/RevengeModel.h"
#include "legionhall/LegionContributionGold.h"
#include "mail/MailBoxView.h"
#include "mail/MailReadBox.h"
#include "mail/model/MailModel.h"
#include "mail/model/MailPlayerModel.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Every entry of an array, or of a dictionary keyed "1", "2", ...
template <class F> void eachEntry(engine::Object* list, F&& f) {
    if (auto* array = dynamic_cast<engine::Array*>(list)) {
        for (unsigned int i = 0; i < array->count(); ++i)
            if (auto* d = dynamic_cast<engine::Dictionary*>(array->objectAtIndex(i))) f(d);
    } else if (auto* dict = dynamic_cast<engine::Dictionary*>(list)) {
        for (unsigned int i = 1; i <= dict->count(); ++i)
            if (auto* d = dynamic_cast<engine::Dictionary*>(dict->objectForKey(std::to_string(i)))) f(d);
    }
}

void logLine(engine::Dictionary* row) {
    engine::RefPtr<RevengeModel> entry = engine::RefPtr<RevengeModel>::adopt(new RevengeModel(row));
    const std::string line = LegionLogLines::line(*entry, 15);
    // Markup of the line's own pieces only: one '<' opens each font element or closes it.
    check(countOf(line, "<") == 2 * countOf(line, "<font "));
}

void mailReaders(engine::Dictionary* body) {
    std::vector<int> marked{1, 2, 3};
    eachEntry(body->objectForKey("mailDatas"), [&](engine::Dictionary* entry) {
        engine::RefPtr<MailModel> mail = engine::RefPtr<MailModel>::adopt(new MailModel());
        mail->fillFromListEntry(entry, 1, marked);
        check(mail->getMilType() == 1);
    });
    if (auto* content = MailRead::dictOf(body, "MailContent")) {
        (void)MailModel::templateTitle(content);
        (void)MailModel::templateText(content);
    }
    eachEntry(body->objectForKey("friends"), [](engine::Dictionary* entry) {
        engine::RefPtr<MailPlayerModel> p(MailPlayerModel::createFriend(entry));
    });
}

void legionReaders(engine::Dictionary* body) {
    engine::RefPtr<LegionModel> record = engine::RefPtr<LegionModel>::adopt(new LegionModel());
    record->applyInfo(body);
    eachEntry(body->objectForKey("Clubs"),
              [](engine::Dictionary* club) { (void)tagLEGIONINFO::fromReply(club); });
    eachEntry(body->objectForKey("Members"), [](engine::Dictionary* member) {
        const tagLEGIONMEMBERIFNO m = tagLEGIONMEMBERIFNO::fromReply(member);
        check(m.honour == -1 && (m.online == 0 || m.online == 1));
    });
    eachEntry(body->objectForKey("Bosses"), [](engine::Dictionary* boss) { LegionBossModel b(boss); });
    eachEntry(body->objectForKey("Boss"), [](engine::Dictionary* boss) { LegionBossModel b(boss); });
    // Treasure-box records: the row's description is cut on a character boundary, never inside one.
    for (const char* key : {"BoxLogs", "Logs"})
        eachEntry(body->objectForKey(key), [](engine::Dictionary* entry) {
            const tagPlayerItem item = tagPlayerItem::fromReply(entry);
            const std::string text = item.nickName + item.nickName;
            const std::string cut = LegionLuckyItem::cutDescription(text);
            if (cut == text) return;
            const std::size_t limit = LegionLuckyItem::kDescBytes;
            check(text.size() >= limit && cut.size() >= 3 && cut.compare(cut.size() - 3, 3, "...") == 0);
            const std::size_t kept = cut.size() - 3;
            check(kept <= limit && kept + 3 >= limit && text.compare(0, kept, cut, 0, kept) == 0);
            const auto continuation = [&](std::size_t at) {
                return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
            };
            // On a character's first byte, or at the limit where no character starts in the three bytes
            // before it.
            check(!continuation(kept) || (kept == limit && continuation(limit - 1) &&
                                          continuation(limit - 2) && continuation(limit - 3)));
        });
    for (const char* key : {"BoxLogs", "ActionLogs", "Logs"})
        eachEntry(body->objectForKey(key), logLine);
    logLine(body);
}

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<MailReadBox> reader;
    engine::RefPtr<MailBoxView> box;
    engine::RefPtr<LegionCreatePanel> create;
    engine::RefPtr<LegionContributionPanel> contribution;
    engine::RefPtr<LegionContributionGold> donation;
    engine::RefPtr<LegionJoinPanel> join;
    engine::RefPtr<LegionModel> legion;
    engine::RefPtr<LegionInfoPanel> info;
    engine::RefPtr<LegionTrasurePanel> treasure;
};

Targets makeTargets() {
    Targets t;
    t.stage = fuzzpanels::newStage();
    t.reader = MailReadBox::create(1);
    t.box = MailBoxView::create(1);
    t.create = LegionCreatePanel::create();
    t.contribution = LegionContributionPanel::create();
    t.donation = LegionContributionGold::create(1);
    t.join = LegionJoinPanel::create();
    t.legion = engine::RefPtr<LegionModel>::adopt(new LegionModel());
    t.info = LegionInfoPanel::create(t.legion.get());
    t.treasure = LegionTrasurePanel::create(100);
    fuzzpanels::addAll(t.stage.get(), {t.reader.get(), t.box.get(), t.create.get(), t.contribution.get(),
                                       t.donation.get(), t.join.get(), t.info.get(), t.treasure.get()});
    return t;
}

void pick(const Targets& t, uint8_t first, engine::Object* reply) {
    switch (first % 12) {
    case 0: { // 18004, then 18005 on the same reply
        engine::RefPtr<MailModel> mail = engine::RefPtr<MailModel>::adopt(new MailModel());
        mail->setMailID(1);
        mail->setUserType(1);
        t.reader->showMail(mail.get());
        // As the connection hands it back: the mail the requests were for.
        if (auto* whole = dynamic_cast<engine::Dictionary*>(reply))
            whole->setObject(mail.get(), "XcustomData");
        t.reader->onInfoBack(reply);
        check(mail->hasAttachment() == !mail->getAttachmentList().empty());
        t.reader->receiveByClick(reply);
        check(mail->hasAttachment() == !mail->getAttachmentList().empty());
        break;
    }
    case 1: // 18002
        t.box->onDelMailBack(reply);
        break;
    case 2: // 18008
        t.box->onAttachmentBack(reply);
        break;
    case 3: // 15060
        t.create->onCreateBack(reply);
        break;
    case 4: // 15061, the contribution's limit
        t.contribution->onContributionInfoBack(reply);
        break;
    case 5: // 15061, a donation in the hall
        t.donation->onDonationBack(reply);
        break;
    case 6: // 15063
        t.join->onInofBack(reply);
        break;
    case 7: // 15063, the next page
        t.join->onRequestOtherMember(reply);
        break;
    case 8: // 15064
        t.join->onApplyBack(reply);
        break;
    case 9: // 15062
        t.info->onLegionInfoBack(reply);
        break;
    case 10: // 15082
        t.treasure->onInfoBack(reply);
        break;
    default: // 15083
        t.treasure->onGetLuckList(reply);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    if (size >= 1 && data[0] >= 0x80)
        return fuzzpanels::runReply(
            data, size, t, makeTargets, [](uint8_t first, engine::Object* reply) { pick(t, first, reply); },
            [] { return false; });
    static const bool ready = [] {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 64 * 1024) return 0;
    const std::string json(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        engine::RefPtr<engine::Object> root(CJsonReader::CJsonToObject(json.data(), json.size()));
        if (auto* body = dynamic_cast<engine::Dictionary*>(root.get())) {
            if (data[0] & 1)
                legionReaders(body);
            else
                mailReaders(body);
        }
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
