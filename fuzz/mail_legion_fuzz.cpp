// Arbitrary JSON into the mail box's and the legion core's reply readers: the first byte picks the
// reader, the rest is the body's JSON text. Mail: list entries (18003) with their template titles, the
// read reply's text and attachments (18004), the receive results (18005, 18008); legion: the legion
// information (15062), the join list (15063), the members (15073), the treasure-box and log rows
// (15082, 15083, 15088) with the records' cut descriptions and the log lines. Nothing crashes, counts kept in
// ten-thousands stay in step, and no name or parameter from the reply makes markup of its own in a log line.
#include "core/model/LegionBossModel.h"
#include "core/model/LegionModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "legion/LegionLogLines.h"
#include "legion/LegionLuckyItem.h"
#include "legion/model/RevengeModel.h"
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
    engine::Dictionary* info = MailRead::dictOf(body, "mailInfoDict");
    if (!info) info = body;
    engine::RefPtr<MailModel> mail = engine::RefPtr<MailModel>::adopt(new MailModel());
    mail->setUserType(1);
    if (auto* content = MailRead::dictOf(info, "MailContent")) {
        (void)MailModel::templateTitle(content);
        (void)MailModel::templateText(content);
    }
    eachEntry(info->objectForKey("attachments"), [&](engine::Dictionary* entry) {
        mail->pushAttachment(AttachmentModel::fromCount(
            ReplyNumber::intOf(entry, "AttachmentId"), ReplyNumber::intOf(entry, "GoodsType"),
            ReplyNumber::intOf(entry, "GoodsId"), ReplyNumber::int64Of(entry, "GoodsNum")));
    });
    eachEntry(body->objectForKey("Result"), [&](engine::Dictionary* entry) {
        AttachmentModel* a = mail->findAttachment(ReplyNumber::intOf(entry, "AttachmentId"));
        if (!a) return;
        const long long left = a->fullCount() - ReplyNumber::int64Of(entry, "GoodsNum");
        if (left <= 0) {
            mail->delAttachment(a->getAttachmentID());
        } else {
            a->setFullCount(left);
            check(a->getIsMillion() == (left > MailModel::kMillionAbove ? 1 : 0));
        }
    });
    check(mail->hasAttachment() == !mail->getAttachmentList().empty());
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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
