// Arbitrary bytes into the chat markup: the scanner and line breaker (dealText, convertText, dealRecord)
// at widths 0 to 400 on every channel, and the normaliser (dealInfo) on the bytes read as JSON. It ends,
// reads nothing outside the text (the sanitizers stop on the first report), and every line it makes
// fits its width: its text measured at once, its emoticons and, on the first line, the head (a head
// wider than the line stands alone on the first line); a character that cannot fit stops the text
// instead. Segments hold only bytes of the input, never a markup byte.
#include "chat/model/ChatLabelModel.h"
#include "chat/model/ChatLineBreaker.h"
#include "chat/model/ChatModel.h"
#include "chat/model/ChatText.h"
#include "chat/model/ChatTool.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}

void checkLine(const ChatText* line, float width, float head) {
    std::string text;
    int emoticons = 0;
    for (const auto& s : line->getAllLabelModel()) {
        for (char c : s->getContent())
            check(c != 0x01 && c != 0x02);
        text += s->getContent();
        if (s->getContent().empty() && s->getExpressionsID() >= 0) ++emoticons;
    }
    if (width <= 0) return;
    // A head wider than the line has the first line to itself.
    if (line->IsFirstLine() && line->getAllLabelModel().empty()) return;
    const float w = ChatLineBreaker::textWidth(text) + emoticons * ChatTool::getMetrics().expressionWidth +
                    (line->IsFirstLine() ? head : 0);
    check(w <= width + 0.001f);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3 || size > 8 * 1024) return 0;
    const float width = static_cast<float>((data[0] << 8 | data[1]) % 401);
    const int channel = data[2] % 15;
    const std::string content(reinterpret_cast<const char*>(data + 3), size - 3);
    ChatTool* tool = Singleton<ChatTool>::instance();

    engine::Dictionary* message = engine::Dictionary::create();
    message->setObject(engine::String::create(std::to_string(channel)), "Channel");
    message->setObject(engine::String::create(content), "Content");
    message->setObject(engine::String::create(content.substr(0, 8)), "PlayerName");
    message->setObject(engine::Integer::create(channel), "ShowChannel");

    engine::Array* lines = engine::Array::create();
    if (tool->dealText(width, message, lines, channel) > 0) {
        check(lines->count() >= 1);
        const float head = channel == 13 ? tool->getHandWidth(message) : 0;
        for (engine::Object* o : *lines)
            checkLine(static_cast<ChatText*>(o), width, head);
    }
    engine::RefPtr<ChatModel> store(ChatModel::create());
    const int made =
        store->convertText(engine::String::create(content), channel, engine::Size(width, 0), message);
    check(made >= 0);
    for (int list = 1; list <= 6; ++list)
        for (unsigned int i = 0; i < store->getRecordNum(list); ++i)
            checkLine(store->getRecord(list, i), width, tool->getHandWidth(message));
    if (ChatText* preview = store->dealRecord(message, width)) check(preview->IsFirstLine());

    if (auto* received = dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(content.c_str()))) {
        if (engine::Dictionary* normalised = tool->dealInfo(received, data[2] & 1)) {
            const int c = normalised->valueForKey("Channel")->intValue();
            check(c >= 1 && c <= 13);
            engine::Array* out = engine::Array::create();
            tool->dealText(width, normalised, out, c);
        }
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
