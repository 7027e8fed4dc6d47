/*
 * Turns one chat request into two messages under m_mutex: the reply to the request, then a push
 * that repeats its text under the stored sender. Other request types give nullopt before the lock
 * is taken, and echoes() counts the pushes built.
 */
#include "peers/ChatPeerState.h"

#include <cjson/cJSON.h>

void ChatPeerState::setSender(const std::string& id, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_senderId = id;
    m_senderName = name;
}

int ChatPeerState::echoes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_echoes;
}

std::optional<std::vector<std::string>> ChatPeerState::answer(const WirePeer::Message& m,
                                                              const std::string& extra, long long now) {
    if (m.optId != 11001) return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mutex);
    const long long channel = m.paraNumber("Channel");
    cJSON* push = cJSON_CreateObject();
    cJSON_AddNumberToObject(push, "opt_id", 110);
    cJSON_AddNumberToObject(push, "flag", 1);
    cJSON* body = cJSON_AddObjectToObject(push, "body");
    cJSON_AddStringToObject(body, "Channel", std::to_string(channel).c_str());
    cJSON_AddStringToObject(body, "Content", m.paraText("Content").c_str());
    cJSON_AddStringToObject(body, "PlayerId", m_senderId.c_str());
    cJSON_AddStringToObject(body, "PlayerName", m_senderName.c_str());
    cJSON_AddStringToObject(body, "ToName", m.paraText("ToName").c_str());
    cJSON_AddStringToObject(body, "VIP", "0");
    cJSON_AddStringToObject(body, "SendTime", std::to_string(now).c_str());
    cJSON_AddItemToObject(body, "MedalList", cJSON_CreateArray());
    // cJSON_PrintUnformatted returns null when it fails, so the text is checked before it becomes
    // a string. The text is freed on its own; deleting push also frees body and everything added
    // below it.
    char* text = cJSON_PrintUnformatted(push);
    std::string pushed = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(push);
    ++m_echoes;
    return std::vector<std::string>{WirePeer::replyJson(m, 1, "{}", "{}", extra), pushed};
}
