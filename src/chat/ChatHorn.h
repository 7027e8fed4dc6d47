// ChatHorn: the horn banner: shows horn messages (channel 6) one at a time across the top of the scene,
// a fade-in, the text sliding in and scrolling when it is wider than its strip, then a fade-out; then
// the next text of the store's horn queue. A text that fits stays 10 s (ChatBannerTiming.h).
//
// Rules:
// - The text at the head of the queue is the one shown; while one shows, new texts only queue.
// - checkHorn drops the head (the text just shown) and shows the new one; a banner on a new scene
//   starts at the head, so the text the old scene was showing is shown again, nothing skipped.
// Owned by the layer it is on; clears the controller's pointer when it goes. Main thread only.
#pragma once

#include "engine/Layer.h"

class ChatItem;
class ChatModel;
class ChatText;
class xMaskSprite;

class ChatHorn : public engine::Layer {
public:
    static constexpr float kLeastSeconds = 10;
    static constexpr float kFadeSeconds = 0.7f;

    ~ChatHorn() override;
    static ChatHorn* create(ChatModel* store);
    bool init() override;

    void showHorn(ChatText* text);
    void checkHorn();
    void hideHorn(float dt);
    void hideHornCallBack();
    void showWord(ChatText* text);
    void removeWordAnim();
    void rescrollWord();
    void removeAllActionBeforeClose();
    int getStartTime() const { return m_startTime; }
    bool isShowing() const { return m_bShowing; }
    float getShowSeconds() const { return m_showSeconds; }
    ChatItem* getItem() const { return m_pItem; }

private:
    ChatModel* m_pStore = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pTextArea = nullptr;
    engine::Node* m_pHornMark = nullptr;
    bool m_bShowing = false;
    ChatItem* m_pItem = nullptr;
    xMaskSprite* m_pMask = nullptr;
    engine::Point m_startPos;
    int m_startTime = 0;
    float m_showSeconds = 0;
};
