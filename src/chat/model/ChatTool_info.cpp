// The normaliser of received chat messages and the texts of system messages.
#include "chat/model/ChatTool.h"

#include "config/BuffConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/PlayerPort.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {
// These two bytes frame every segment built here. Text put inside a segment must not contain them,
// which is why names go through stripControl first.
constexpr char kOpen = '\x01';
constexpr char kClose = '\x02';
constexpr const char* kColon = "\xEF\xBC\x9A"; // "："

// An id out of the table's range names nothing rather than showing its key.
std::string keyText(const char* prefix, int id) {
    return texts()->getKindText(prefix, id);
}

// The name of an item of a system message, and whether its id is kept under the item index.
struct ItemType {
    const char* command;
    bool keepsId;
    std::string (*name)(int id);
};
// Looked up by position: type 1 is the first row ("103") and type 15 the last ("117"). A row
// inserted in the middle would shift the type of every row after it.
const ItemType kItemTypes[] = {
    {"103", true, [](int id) { return texts()->getEquipNameByType(id); }},
    {"104", true, [](int id) { return texts()->getPropNameByType(id); }},
    {"105", false, [](int id) { return texts()->getCoinNameByType(id); }},
    {"106", true, [](int id) { return texts()->getWarBookNameByType(id); }},
    {"107", true, [](int id) { return texts()->getTreasureNameByType(id); }},
    {"108", true, [](int id) { return texts()->getGeneralNameByType(id); }},
    {"109", false, [](int id) { return keyText("legionTech_", id); }},
    {"110", false, [](int id) { return keyText("WarName", id); }},
    {"111", true, [](int id) { return texts()->getTreasureNameByType(id); }},
    {"112", true, [](int id) { return texts()->getTreasureNameByType(id); }},
    {"113", false, [](int id) { return keyText("sealedBookName", id); }},
    {"114", false,
     [](int id) {
         // An id without a row gives an empty name; the caller still builds the segment, with
         // nothing after the index.
         BuffConfig* row = goods()->getBuffCfgByBuffId(id);
         return row ? row->getBuffDesc() : std::string();
     }},
    {"115", false,
     [](int id) {
         char key[64];
         std::snprintf(key, sizeof key, "skillName%d", id);
         const char* text = texts()->getSkillNameDesLanguageByKey(key, nullptr, nullptr);
         return std::string(text ? text : "");
     }},
    {"116", true, [](int id) { return texts()->getzhuanjingNamebyId(id); }},
    {"117", true, [](int id) { return texts()->getSkillNameByType(id); }},
};

// Returns the dictionary under key, ready to be filled. A missing value, or one of another class,
// is replaced by a new empty dictionary stored in message.
Dictionary* subDictionary(Dictionary* message, const char* key) {
    auto* d = dynamic_cast<Dictionary*>(message->objectForKey(key));
    if (!d) {
        d = Dictionary::create();
        message->setObject(d, key);
    }
    return d;
}

// Command "104", item "07" and text "Sword" give 0x01, "10407Sword", 0x02. The fields have no
// separators, so a reader depends on the three-digit command and two-digit item.
std::string segment(const char* command, const std::string& item, const std::string& text) {
    return std::string(1, kOpen) + command + item + text + std::string(1, kClose);
}

bool playerChannel(int channel) {
    return channel != 5 && channel != 10 && channel != 13;
}
} // namespace

// With the index at 0, type 2 and id 5001 give command "104" with index "01", and "ItemIds" maps
// "01" to "5001". A null message still gets the text, but no id is kept. The index moves on before
// the type is checked, so an unknown type uses one up as well.
std::string ChatTool::getSystemTipLanByType(int type, int id, Dictionary*& message) {
    // 01 to 99, then 01 again: never "00", which the name links use.
    m_nTipIndex = m_nTipIndex >= 99 ? 1 : m_nTipIndex + 1;
    // Twelve bytes hold the longest int with its sign and the terminator.
    char index[12];
    std::snprintf(index, sizeof index, "%02d", m_nTipIndex);
    if (type < 1 || type > static_cast<int>(std::size(kItemTypes))) return std::string();
    const ItemType& item = kItemTypes[type - 1];
    if (item.keepsId && message)
        subDictionary(message, "ItemIds")->setObject(String::create(std::to_string(id)), index);
    return segment(item.command, index, stripControl(item.name(id)));
}

// Entry "1" is the template key and entries "2" onwards are its parameters, each starting with a
// two-digit kind. Kind 2 is an item as "type;id", kinds 1 and 3 are a name as "id@name", and other
// kinds are shown as they stand. The parameters are turned into texts in order, and the language
// manager then joins them with the template.
std::string ChatTool::systemContent(Dictionary* content, int channel, Dictionary* message) {
    // Indexes are local to one message, matching its own "ItemIds", so counting starts afresh
    // here.
    m_nTipIndex = 0;
    const std::string templateKey = content->valueForKey("1")->getString();
    Array* values = Array::create();
    // The count includes the template entry: four entries mean keys "1" to "4", of which 2 to 4
    // are read. The keys must therefore run without gaps.
    const int last = static_cast<int>(content->count());
    for (int i = 2; i <= last; ++i) {
        auto* param = dynamic_cast<String*>(content->objectForKey(std::to_string(i)));
        if (!param) continue;
        const std::string text = param->getString();
        // "022;5001" splits into kind 2 and value "2;5001", which is item type 2 with id 5001.
        const int kind = std::atoi(text.substr(0, 2).c_str());
        const std::string value = text.size() > 2 ? text.substr(2) : std::string();
        std::string shown;
        if (kind == 2) {
            Array* parts = texts()->componentsSeparatedByString(value, ";");
            // A malformed item is logged and leaves shown empty. An empty string is still added
            // below, so the later parameters keep their places in the template.
            if (!parts || parts->count() < 2) {
                engine::log("系统提示格式有错 %s %s:%d", __func__, __FILE__, __LINE__);
            } else {
                shown = getSystemTipLanByType(ReplyNumber::intOf(parts->objectAtIndex(0)),
                                              ReplyNumber::intOf(parts->objectAtIndex(1)), message);
            }
        } else if (kind == 1 || kind == 3) {
            std::string id, name;
            // "0177@Bob" has kind 1 and value "77@Bob": "NameIds" maps "Bob" to "77" and the
            // segment reads "10100Bob" between its control bytes. Without an "@" both id and name
            // are empty.
            segmentationNameAndID(value, id, name);
            // Cleaned before it is used as a key, so that the key in "NameIds" equals the name
            // shown in the segment.
            name = stripControl(name);
            subDictionary(message, "NameIds")->setObject(String::create(id), name);
            shown = segment(kind == 1 ? "101" : "102", "00", name);
        } else {
            shown = value;
        }
        values->addObject(String::create(shown));
    }
    // Without a single usable parameter the template is not looked up, and channel 13 gets no
    // closing segment either.
    if (values->count() == 0) return std::string();
    std::string result = texts()->getSystemChannelLanguage(templateKey, values);
    if (channel == 13)
        result += segment(
            "501", "00",
            "    " + stripControl(texts()->getCCStringByKeyChar("legionlijiqianwang", nullptr, nullptr)));
    return result;
}

// Values are read from received and written to message, so a key rewritten early, such as
// "PlayerId", does not affect a later test on the original value. The channel is checked before
// anything is copied.
Dictionary* ChatTool::dealInfo(Dictionary* received, int flag) {
    if (!received) return nullptr;
    const int channel = ReplyNumber::intOf(received, "Channel");
    if (channel < 1 || channel > 13) return nullptr;
    Dictionary* message = received->copy();
    message->setObject(String::create(received->valueForKey("VIP")->getString()), "VIP");
    message->setObject(String::create(stripControl(received->valueForKey("ToName")->getString())), "ToName");
    message->setObject(String::create(std::to_string(channel)), "Channel");
    message->setObject(String::create(received->valueForKey("Color")->getString()), "Color");
    // Channel 13 names the channel to show in in its own "ShowChannel"; the others show in the
    // channel they came on.
    message->setObject(Integer::create(channel == 13 ? ReplyNumber::intOf(received, "ShowChannel") : channel),
                       "ShowChannel");
    // Ids and names of a system message live apart from the message's own keys.
    message->removeObjectForKey("NameIds");
    // Has to come before systemContent, whose subDictionary calls would otherwise add to a
    // dictionary that arrived with the message.
    message->removeObjectForKey("ItemIds");

    Object* rawContent = received->objectForKey("Content");
    std::string content;
    // Dictionary content is turned into text on channels 10 and 13 only; on another channel it
    // leaves the content empty.
    if (auto* system = dynamic_cast<Dictionary*>(rawContent)) {
        if (channel == 10 || channel == 13) content = systemContent(system, channel, message);
    } else {
        content = received->valueForKey("Content")->getString();
        if (playerChannel(channel)) content = stripControl(content);
    }
    message->setObject(String::create(stripControl(received->valueForKey("PlayerName")->getString())),
                       "PlayerName");

    const std::string senderId = received->valueForKey("PlayerId")->getString();
    const std::string toId = received->valueForKey("ToUserId")->getString();
    const int ownId = playerPort().getID();
    // An own id of 0 matches no sender, so a message whose "PlayerId" reads as 0 is not taken for
    // the player's own.
    const bool sentByPlayer =
        ownId != 0 && !senderId.empty() && ReplyNumber::intOf(received, "PlayerId") == ownId;
    // The sender as the server named him, before a private message's "PlayerId" names the other party.
    message->setObject(String::create(senderId), "SenderId");
    const char* medalSource = "MedalList";
    // On channel 4 "PlayerId" is the other party in both directions. If player 7 writes to 9, the
    // copy has "SenderId" 7 and "PlayerId" 9 with the medals of "ToMedalList"; if 9 writes to 7,
    // "PlayerId" stays 9 with the medals of "MedalList".
    if (channel == 4 && sentByPlayer) {
        message->setObject(String::create(toId), "PlayerId");
        medalSource = "ToMedalList";
    } else {
        message->setObject(String::create(senderId), "PlayerId");
    }
    // The same idea on channel 12, under a key of its own: "TalkID" is the receiver for the
    // player's own messages and the sender for the rest.
    if (channel == 12) message->setObject(String::create(sentByPlayer ? toId : senderId), "TalkID");
    // A new array, so the copy's "MedalList" is not the received one. Without a source list it is
    // empty rather than missing.
    Array* medals = Array::create();
    if (auto* source = dynamic_cast<Array*>(received->objectForKey(medalSource)))
        medals->addObjectsFromArray(source);
    message->setObject(medals, "MedalList");
    message->setObject(String::create(flag == 0 && channel != 13 ? kColon + content : content), "Content");
    message->setObject(String::create(received->valueForKey("SendTime")->getString()), "SendTime");
    return message;
}
