// TalkButton: the speech bubble over the visited city's general that may be talked to ("talkButton":
// tag 1 the sprite, animated over "point_1.png".."point_4.png" at 0.3 s a frame, drawn at half scale).
//
// Rules:
// - A tap is a touch that begins and ends inside the bubble; it sends 21003 {"FriendUserId",
//   "GeneralId"} once: further taps send nothing until it is answered. One unanswered at its time-out,
//   or that could not leave, may be asked again by the next tap.
// - After the reply, accepted or not, the bubble removes itself. An accepted reply opens the talk
//   dialogue (VisitsController::showGeneralDialog) with the general type given here and the favour and
//   coins of its "GainAward" (0 and 0 without one); a refused one opens nothing.
// - Touches are claimed 24 steps ahead of the panel grade, only inside the bubble.
// - The bubble's going drops its pending reply.
// Main thread only.
#pragma once

#include "engine/Layer.h"

class RequestDesk;

namespace engine {
class Sprite;
}

class TalkButton : public engine::Layer {
public:
    static constexpr int kTalkType = 21003;

    static TalkButton* create();
    TalkButton();
    ~TalkButton() override;
    bool init() override;
    void initButton();

    void setTalkGeneralId(unsigned int type) { m_generalType = type; }
    unsigned int getTalkGeneralId() const { return m_generalType; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onVisitsTalk(engine::Object* reply);

private:
    void onRefused(engine::Object* reply);
    void onTalkFailed(engine::Object* reply);
    bool contains(engine::Touch* touch) const;

    engine::Sprite* m_pSprite = nullptr;
    unsigned int m_generalType = 0;
    bool m_bPressed = false;
    bool m_bSent = false;
    engine::RefPtr<RequestDesk> m_pDesk;
};
