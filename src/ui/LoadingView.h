// LoadingView: the process-wide busy indicator: a spinning picture in the middle of the screen while the
// player waits for the game server, with the scene's top touch blocker switched on meanwhile.
//
// Rules:
// - The picture is a sprite of the frames "loadingView_1.png" to "loadingView_16.png" of the sheet
//   "skin1024_768/loadingView.plist", shown one after the other every 0.02 s from frame 0. Frames the
//   sheet lacks are skipped: the spinner turns through those it has, and without any it shows nothing
//   (touches are still blocked).
// - showLoading puts the sprite into the running scene unless it is there already (a second call starts
//   no second timer); closeLoading takes it out without clean-up, so it stays prepared for the next
//   showing.
// - hold() and release() count the waits that want the spinner up (the request helper's): the first
//   hold shows it, the last release closes it. A close by hand (closeLoading, a scene change) ends
//   every hold, so a hold never keeps a spinner that something else took down; such a close starts a
//   new round of holds (getHoldRound), so a holder that keeps a flag of its own can tell its hold ended.
// - A scene change closes the spinner: when the scene holding the sprite starts leaving or leaves, the
//   spinner closes, so it never stays behind in a scene that has gone and the next showing starts afresh.
// - The layer itself, never put into a scene by the game, would claim every touch at the menu priority
//   of grade 1 plus 50.
// Reached as Singleton<LoadingView>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class LoadingView : public engine::Layer, public Singleton<LoadingView> {
public:
    static constexpr int kFrameCount = 16;
    static constexpr float kFrameTime = 0.02f;

    LoadingView();
    ~LoadingView() override;

    // Prepares the picture when there is none, starts it, switches the top touch blocker on; true.
    bool showLoading();
    // Stops and takes out the picture, switches the top touch blocker off; harmless when hidden. A close
    // by hand: it ends every hold.
    void closeLoading();
    // The close of a spinner shown with no hold (the connection's slow-reply spinner): nothing while a
    // hold keeps it up.
    void closeUnheld();
    bool isLoading() const { return m_bIsLoading; }
    // One more wait wanting the spinner: shown (again, if a close took it down).
    void hold();
    // One wait less: closed when none is left; nothing when none is held.
    void release();
    int getHolds() const { return m_holds; }
    // Counts the closes that ended every hold: a hold taken in an earlier round is no longer counted.
    int getHoldRound() const { return m_holdRound; }
    bool loadingIsShow() const { return m_bShow; }

    // Builds the sprite and reads the frames the sheet has, in order.
    void initView();
    // The next frame; run by the scheduler.
    void refreshSprite(float dt = 0);
    void loadingByAnimation();
    void closeByAnimation();

    // The picture (prepared once shown, in a scene only while shown) and its frames.
    engine::Sprite* getSpinner() const;
    engine::Array* getFrames() const { return m_pFrames.get(); }
    int getFrameIndex() const { return m_frameIndex; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // One wait's count of the spinner: taken once (taking it again while it is held does nothing) and
    // given back only in the round of holds it was taken in, so that a give-back after a close by hand
    // takes nothing from another holder.
    class Count {
    public:
        void take();
        void give();
        // Whether the count is still one of the spinner's holds.
        bool held() const;

    private:
        bool m_taken = false;
        int m_round = 0;
    };

private:
    class SpinnerSprite;
    // Called by the sprite when the scene holding it leaves.
    void sceneLeft();

    engine::Size m_winSize;
    bool m_bIsLoading = false;
    engine::RefPtr<SpinnerSprite> m_pSprite;
    engine::RefPtr<engine::Array> m_pFrames;
    int m_frameIndex = 0;
    bool m_bShow = false;
    int m_holds = 0;
    int m_holdRound = 0;
};
