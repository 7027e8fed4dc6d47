// ChatText: one display line of a chat message: the fields of the message it belongs to and its
// segments in display order. The markup layer (ChatTool, ChatModel) makes lines and fills them; the
// record store keeps them; the line item draws them.
//
// Rules:
// - A text segment longer than 60 bytes is cut into pieces of whole characters, at most 20 characters
//   and 60 bytes a piece, each with the same command, so a long name stays one kind of link and no
//   byte is lost.
// - A character's length is the number of leading one bits of its first byte (1 when the top bit is
//   clear); a character whose bytes run past the text ends it.
// - Segments are owned by the line; their param is the line's info object, which the line holds.
// Reference-counted (an engine string holding the text it was made with); main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include <memory>
#include <string>
#include <vector>

class ChatLabelModel;

class ChatText : public engine::String {
public:
    static constexpr std::size_t kSegmentBytes = 60;
    static constexpr int kSegmentChars = 20;

    ChatText();
    ~ChatText() override;
    static ChatText* create(const std::string& text);
    static ChatText* create(const engine::String* text);

    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }
    virtual engine::Array* getTouchRects() const { return m_pTouchRects.get(); }
    virtual void setTouchRects(engine::Array* rects) { m_pTouchRects = rects; }
    virtual engine::Dictionary* getInfoObj() const { return m_pInfo.get(); }
    virtual void setInfoObj(engine::Dictionary* info) { m_pInfo = info; }
    virtual bool init(const std::string& text);

    // The message fields from a normalised message; null changes nothing.
    void setObjInfo(engine::Dictionary* message);
    int getObjID() const { return m_playerId; }
    const std::string& getUserName() const { return m_userName; }
    const std::string& getToName() const { return m_toName; }
    int getChannel() const { return m_channel; }
    void setChannel(int channel) { m_channel = channel; }
    int getShowChannel() const { return m_showChannel; }
    int getVip() const { return m_vip; }
    bool IsFirstLine() const { return m_bFirstLine; }
    void setIsFirstLine(bool first) { m_bFirstLine = first; }
    bool getIsLastLine() const { return m_bLastLine; }
    void setIsLastLine(bool last) { m_bLastLine = last; }
    const std::string& getColor() const { return m_color; }
    bool getIsSelf() const { return m_bSelf; }
    void setIsSelf(bool self) { m_bSelf = self; }
    int getTalkID() const { return m_talkId; }
    void setTalkID(int id) { m_talkId = id; }
    bool getIsName() const { return m_bName; }
    void setIsName(bool name) { m_bName = name; }
    const std::vector<std::unique_ptr<ChatLabelModel>>& getAllLabelModel() const { return m_labels; }

    // Appends content as text segments with that command (cut as the rules say).
    void addChatLabel(const std::string& content, const std::string& command);
    // Appends a segment, which takes the line's info object as its param.
    void addChatLabel(std::unique_ptr<ChatLabelModel> segment);
    void addChatExpressions(int id);
    // Drops the last segment (the breaker moves an emoticon to the next line with it).
    std::unique_ptr<ChatLabelModel> takeLastLabel();
    // A clone of every segment of other, in order; null changes nothing.
    void connectChatText(const ChatText* other);
    // "MedalList" of the info object, or null.
    engine::Array* getMedalList() const;

    // Byte length of the first n characters; 0 when the text holds fewer whole characters.
    static std::size_t resolveStr(const std::string& text, int n);
    // Byte length of the character starting with lead.
    static std::size_t charLength(unsigned char lead);

private:
    int m_id = 0;
    engine::RefPtr<engine::Array> m_pTouchRects;
    engine::RefPtr<engine::Dictionary> m_pInfo;
    int m_playerId = 0;
    std::string m_userName;
    std::string m_toName;
    int m_channel = -1;
    int m_showChannel = -1;
    int m_vip = -1;
    bool m_bFirstLine = false;
    bool m_bLastLine = false;
    std::string m_color;
    bool m_bSelf = false;
    int m_talkId = 0;
    bool m_bName = false;
    std::vector<std::unique_ptr<ChatLabelModel>> m_labels;
};
