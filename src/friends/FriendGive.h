// FriendGive: the gift to a visited friend (view 560, "chooseGive"): up to six kinds of gift (six when
// the visit's favour is above 1000, else three); the server draws the kind (21007), a marker runs over
// the gifts and slows down until it stops on the drawn kind, and a second press confirms it (21008),
// which places a gift box in the friend's city, lowers the visit panel's gift count
// ("MINUS_GIVECOUNT" "1") and closes the panel.
//
// Rules:
// - The marker runs a gift per 0.1 s for at least 1.2 s until it reaches the stop point
//   (giveStopPoint), then takes six slowing steps, the k-th k ticks after the one before, and stops on
//   the drawn kind.
// - A refused, unanswered or empty draw, or one that could not leave, stops the marker and gives the
//   buttons back, so the player may draw again; a draw answered after its time-out turns the marker
//   again to the drawn kind.
// - A refused confirmation shows the server's message and closes the panel; no box is placed. An
//   unanswered one, or one that could not leave, gives the give button back.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XButton;
class XCustomButton;

class FriendGive : public BaseView {
public:
    static constexpr int kDrawType = 21007;
    static constexpr int kConfirmType = 21008;
    static constexpr int kMaxKinds = 6;
    static constexpr int kSlowSteps = 6;
    static constexpr float kTick = 0.1f;
    static constexpr float kSlowAfter = 1.2f;

    // The gift kind of a drawn "SendType" (1-based): types above 10 are kinds type - 10.
    static int giveKind(int sendType) { return sendType < 11 ? sendType : sendType - 10; }
    // The index at which the marker starts slowing down, so that six steps later it stands on the
    // drawn kind's index: kind - 7, raised by the kind count until it is 0 or more.
    static int giveStopPoint(int sendType, int kinds);
    static int kindCount(int favour) { return favour > 1000 ? 6 : 3; }

    static FriendGive* create();
    ~FriendGive() override;
    bool initView();

    void buttonCallBack();
    void chooseStrat();
    void chooseNext(float);
    void chooseSlow(float);
    void getGiveCallback(engine::Object* reply);
    void chooseEnd();
    void sureGive();
    void callbackSureGive(engine::Object* reply);
    void showHelp();

    int getDrawnType() const { return m_drawnType; }
    int getKinds() const { return m_kinds; }
    int getHighlight() const { return m_highlight; }
    bool isStopped() const { return m_bStopped; }
    XButton* getGiveButton() const { return m_pGiveButton; }
    XCustomButton* getGiftButton(int index) const {
        return index >= 0 && index < kMaxKinds ? m_pGifts[index] : nullptr;
    }

private:
    void onDrawRefused(engine::Object* reply);
    void onConfirmRefused(engine::Object* reply);
    void onConfirmFailed(engine::Object* reply);
    void setButtonsEnabled(bool on);
    void moveMarker();
    void stopTimers();
    // The marker runs; slowing: it slows down from the stop point at once.
    void startWheel(bool slowing);

    XButton* m_pGiveButton = nullptr;
    XCustomButton* m_pGifts[kMaxKinds] = {};
    engine::LabelTTF* m_pNames[kMaxKinds] = {};
    engine::Node* m_pMarker = nullptr;
    engine::Sprite* m_pSelected = nullptr;
    int m_drawnType = 0;
    int m_kinds = 3;
    int m_phase = -1;
    int m_highlight = 0;
    int m_wait = 1;
    int m_slowSteps = 0;
    int m_finalIndex = 0;
    int m_stopPoint = -1;
    bool m_bStopped = false;
    bool m_bTurning = false; // the marker is running
};
