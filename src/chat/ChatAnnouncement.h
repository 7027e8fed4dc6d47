// ChatAnnouncement: the announcement banner: shows announcement-type messages (channels 7 to 10) one
// at a time, a short entry, the text scrolling when it is wider than its strip, a fade-out, then the
// next text of the store's announcement queue. A text that fits stays 15 s after its 0.2 s entry.
// The same queue rules as the horn banner (ChatHorn.h). Owned by its layer; clears the controller's
// pointer when it goes. Main thread only.
#pragma once

#include "engine/LayerColor.h"

class ChatItem;
class ChatModel;
class ChatText;
class xMaskSprite;

class ChatAnnouncement : public engine::LayerColor {
public:
    static constexpr float kLeastSeconds = 15;
    static constexpr float kEntrySeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.7f;

    ~ChatAnnouncement() override;
    static ChatAnnouncement* create(ChatModel* store);
    bool init() override;

    void showAnnouncement(ChatText* text);
    void finishShowCBFun();
    void hideAnnounceMent(float dt = 0);
    void finishHideCBFun();
    void checkAnnoQueue();
    bool isShowing() const { return m_bShowing; }
    float getShowSeconds() const { return m_showSeconds; }
    ChatItem* getItem() const { return m_pItem; }

private:
    ChatModel* m_pStore = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pTextArea = nullptr;
    engine::Point m_textStart;
    xMaskSprite* m_pMask = nullptr;
    bool m_bShowing = false;
    ChatItem* m_pItem = nullptr;
    float m_showSeconds = 0;
};
