// ChatHorn: the horn banner: shows horn messages (channel 6) one at a time across the top of the scene,
// a fade-in, the text sliding in and scrolling when it is wider than its strip, then a fade-out; then
// the next text of the store's horn queue. A text that fits stays 10 s (ChatBannerTiming.h).
//
// Animations of a text ("chatExpressions.plist"): a light ("chatLight_1-5.png") slides in from the right
// edge with the text in 0.2 s and plays its five frames (0.04 s each); then the horn ("chatHorn_1-12.png",
// 0.04 s a frame) loops at the horn mark until the text ends; the particles ("chatParticle_1-12.png",
// 0.08 s a frame) play once after 0.2 s beside the strip. The text starts scrolling at 0.4 s.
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
namespace engine {
class Sprite;
}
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
    void showLightAnimation();
    void showParticleAnimation();
    void showWordAnimation();
    void showHornAnimation();
    void removeLight();
    void removeParticle();
    void removeBgAnim();
    void hideWordcallbacl() {}
    // Before the banner leaves its scene: the end of the text is cancelled, the item leaves the mask and
    // the animations and the mask go.
    void removeAllActionBeforeClose();
    int getStartTime() const { return m_startTime; }
    bool isShowing() const { return m_bShowing; }
    float getShowSeconds() const { return m_showSeconds; }
    ChatItem* getItem() const { return m_pItem; }
    engine::Sprite* getHornSprite() const { return m_pHorn; }
    engine::Sprite* getLightSprite() const { return m_pLight; }
    engine::Sprite* getParticleSprite() const { return m_pParticle; }
    xMaskSprite* getMask() const { return m_pMask; }

private:
    void dropSprite(engine::Sprite*& sprite);

    ChatModel* m_pStore = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pTextArea = nullptr;
    engine::Node* m_pHornMark = nullptr;
    engine::Sprite* m_pHorn = nullptr;
    engine::Sprite* m_pLight = nullptr;
    engine::Sprite* m_pParticle = nullptr;
    bool m_bShowing = false;
    ChatItem* m_pItem = nullptr;
    xMaskSprite* m_pMask = nullptr;
    engine::Point m_startPos;
    engine::Point m_lightEnd;
    int m_startTime = 0;
    float m_showSeconds = 0;
};
