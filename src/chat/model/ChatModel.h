// ChatModel: the client's memory of received chat for one login: lists 1 to 6 of at most 99 display
// lines each, the announcement and horn queues the banners work through, and the running line counter.
//
// Rules:
// - A line goes to its channel's list (7 to 10 to list 5; a legion notice, 13, to the list its show
//   channel names) and also to list 1 unless that is its list; each list drops its own oldest line when
//   it already holds 99. Channel 12 (a friend's private chat) is filed nowhere; a line whose list is not
//   1 to 6 goes only to list 1.
// - The queues have no limit; their heads are the texts the banners show.
// - convertText and dealRecord (ChatModel_markup.cpp) break a marked-up text into lines (ChatTool).
// Made by the chat controller, which holds it; main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <map>

class ChatText;

enum CHAT_STATE_ENUM { CHAT_STATE_NONE = 0, CHAT_STATE_OPEN = 1 };

class ChatModel : public engine::Node {
public:
    static constexpr unsigned int kMaxRecords = 99;
    static int s_recordCount;

    static ChatModel* create();
    bool init() override;
    virtual CHAT_STATE_ENUM getState() const { return m_state; }
    virtual void setState(CHAT_STATE_ENUM state) { m_state = state; }

    void addRecord(int channel, ChatText* line, int showChannel);
    unsigned int getRecordNum(int list) const;
    ChatText* getRecord(int list, unsigned int index) const;
    ChatText* getFirstRecord(int list) const;
    engine::Array* getAllRecords(int list) const;
    void delFirstRecord(int list);
    engine::Dictionary* getLastRecords(int list) const;
    void setLastRecords(int list, engine::Dictionary* records);

    void addAnnoRecord(ChatText* text);
    ChatText* getFristAnno() const;
    void delFirstAnno();
    void addHonorRecord(ChatText* text);
    ChatText* getFirstHonor() const;
    void delFirstHonor();
    unsigned int getHonorCount() const { return m_pHonor->count(); }

    // Breaks content into lines no wider than size.width (0: no limit) and files each; the number of
    // lines, 0 on a format error (nothing is filed then).
    int convertText(const engine::String* content, int channel, const engine::Size& size,
                    engine::Dictionary* message);
    // One line of the message's "Content" cut at width; null for no message or a format error.
    ChatText* dealRecord(engine::Dictionary* message, float width);

private:
    engine::Array* list(int n) const;

    CHAT_STATE_ENUM m_state = CHAT_STATE_NONE;
    std::map<int, engine::RefPtr<engine::Array>> m_records;
    std::map<int, engine::RefPtr<engine::Dictionary>> m_lastRecords;
    engine::RefPtr<engine::Array> m_pAnno;
    engine::RefPtr<engine::Array> m_pHonor;
};
