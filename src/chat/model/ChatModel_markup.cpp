// The record store's side of the markup: a message broken into lines and filed, or cut to one line.
#include "chat/model/ChatLineBreaker.h"
#include "chat/model/ChatModel.h"
#include "chat/model/ChatText.h"
#include "chat/model/ChatTool.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

using namespace engine;

namespace {
int showChannelOf(Dictionary* message, int channel) {
    if (!message) return channel;
    if (auto* number = dynamic_cast<Integer*>(message->objectForKey("ShowChannel")))
        return number->getValue();
    return message->objectForKey("ShowChannel") ? ReplyNumber::intOf(message, "ShowChannel") : channel;
}
} // namespace

int ChatModel::convertText(const String* content, int channel, const Size& size, Dictionary* message) {
    const float head = Singleton<ChatTool>::instance()->getHandWidth(message);
    ChatLineBreaker breaker(message, channel, size.width, head, false);
    const ChatLineBreaker::Result result = breaker.run(content ? content->getString() : std::string());
    if (result == ChatLineBreaker::Result::FormatError) return 0;
    // A character wider than the whole line stops the message; the lines made before it are filed.
    const int show = showChannelOf(message, channel);
    for (RefPtr<ChatText>& line : breaker.deliveredLines(result)) {
        line->setID(++s_recordCount);
        addRecord(channel, line.get(), show);
    }
    return result == ChatLineBreaker::Result::Done ? static_cast<int>(breaker.lines().size()) : 0;
}

ChatText* ChatModel::dealRecord(Dictionary* message, float width) {
    if (!message) return nullptr;
    const int channel = ReplyNumber::intOf(message, "Channel");
    const float head = Singleton<ChatTool>::instance()->getHandWidth(message);
    ChatLineBreaker breaker(message, channel, width, head, true);
    if (breaker.run(message->valueForKey("Content")->getString()) != ChatLineBreaker::Result::Done)
        return nullptr;
    ChatText* line = breaker.lines().front().get();
    line->setID(++s_recordCount);
    return line;
}
