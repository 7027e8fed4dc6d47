// BattleBaseSceneEx: the base of every battle mode scene.
//
// It owns a battle's layer stack (map with its preview and battle layers, response and effect layers,
// the view-effect layer, the HUD layer, the pop-up, top and banner layers it hands to Global), turns the
// set-up into army and tower controllers with their views, starts the fight with the start step or at
// once, judges each frame (2 when no own army lives, an empty battle included, else 3 when no enemy
// does), ends 1 s after the controller's endFight (the per-frame update off, the mode's fightEnd, an open
// prompt removed), asks before a skip or a retreat (BattleTip) and lays the common result panel over
// the battle. initWithBattleController loads the set-up's map and centres the camera, nothing more; the
// armies and towers stand on the battle layer (BattleLayerEx) from the fight's start (or a mode's own
// refreshBattleLayer) on, so a mode that waits before it starts (a dialogue) shows no armies meanwhile. The
// start with the count-down plays the start animation of the display-effect manager the scene owns (4.8 s)
// and starts the clock when it ends; a map larger than the window (best scale below 1) starts at its best
// scale and zooms to 1 in kZoomSeconds while the camera stays centred. When the scene goes, the effect
// managers forget its layers and running effects, Global the layers the scene gave it, and (while it is still
// the controller's battle) the resource manager its sheets and kept frames. Main thread only.
#pragma once

#include "battle/view/BattleLayerEx.h"
#include "battle/view/BattleMapLayerEx.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class BattleControllerEx;
class DisplayEffectManage;
class NormalFightUI;
class BattleResultView;
class BattleTip;

class BattleBaseSceneEx : public engine::Scene {
public:
    static constexpr int kEffectLayerTag = 17173;
    static constexpr float kEndDelay = 1.0f;
    static constexpr float kZoomSeconds = 3.0f;
    static constexpr const char* kStartSheet = "1024_768/battle/battleStartEffect.plist";
    static constexpr int kFightUIZ = 2;

    BattleBaseSceneEx();
    ~BattleBaseSceneEx() override;
    bool init() override;
    // The sheets and kept frames of the battle go with the scene (not a newer battle's).
    void cleanup() override;

    // The mode's operations, in the order the controller and the modes call them.
    virtual void initBattleData(engine::Dictionary* setup);
    virtual void fightPrepareToStart();
    virtual void fightReprepare() {}
    virtual void fightStart() {}
    virtual int fightJudgeOver();
    virtual void fightEnd() {}
    virtual void fightResult(engine::Dictionary*) {}
    virtual bool handelBtn(int) { return false; }
    virtual void refreshPreviewLayer();
    virtual void refreshBattleLayer();
    virtual void refreshBattleUI();
    virtual int getStarHard() const { return 0; }
    virtual int getBossLife() const { return 0; }
    virtual void hideBattleUI();

    void initWithBattleController(BattleControllerEx* controller);
    void update(float dt) override;
    // A battle played unseen (BattleFrames::unseen) draws nothing: its visit stops here.
    void visit() override;
    // The prompts of skip and retreat (the controller's skip and exit buttons).
    void skipFight();
    void finishAtOnce();
    void onPanelSureFinishAtOnce();
    void onPanelSureSkipFight();
    void onPanelCancelFinishAtOnce();
    void fightEndByDelay();
    void showResult(engine::Dictionary* reply);

    void startWithCountDown(int seconds);
    void startImmediately(int seconds);
    void moveCameraToPos(const engine::Point& p);
    void moveCameraToCenter();
    void showCommonResultPanel(engine::Dictionary* result);
    void releaseResource();
    // The modes verify their result in their own end step (the final verification); this slot is kept
    // for a mode that would send one earlier, and does nothing here.
    void sendResultVerification() {}

    BattleMapLayerEx* getMapLayer() const { return m_pMapLayer; }
    BattleLayerEx* getPreviewLayer() const { return m_pPreviewLayer; }
    BattleLayerEx* getBattleLayer() const { return m_pBattleLayer; }
    engine::Layer* getEffectLayer() const { return m_pEffectLayer; }
    engine::Layer* getScreenEffectLayer() const { return m_pScreenEffectLayer; }
    DisplayEffectManage* getDisplayEffects() const { return m_pDisplayEffects.get(); }
    // Seconds the camera has been kept centred in the opening zoom.
    float getCameraTimer() const { return m_cameraTimer; }
    engine::Layer* getHudLayer() const { return m_pHudLayer; }
    engine::Layer* getTopLayer() const { return m_pTopLayer; }
    BattleTip* getOpenPrompt() const { return m_pOpenPrompt; }
    BattleResultView* getResultView() const { return m_pResultView; }
    engine::Sprite* getCoverOverlay() const { return m_pCover; }
    // Whether the controller still runs this scene's battle (a scene on its way out does not).
    bool isCurrentBattle() const;
    bool hasEnded() const { return m_bEnded; }
    engine::Dictionary* getShownResult() const { return m_pShownResult.get(); }
    // The ordinary fight HUD of the modes that have it (null before the mode builds it).
    NormalFightUI* getFightUI() const { return m_pFightUI; }

protected:
    void closePrompt();
    // Builds the ordinary fight HUD on the scene at z 2 (a previous one goes); the mode fills it.
    NormalFightUI* addFightUI();

private:
    void onEndStep(float dt);
    void onFuncFigthStart(engine::Object* seconds);
    void onStartTick(float dt);
    void onCameraStep(float dt);
    void openPrompt(const char* key, engine::SEL_CallFunc sure);

    float m_cameraTimer = 0;
    engine::Layer* m_pEffectLayer = nullptr;
    BattleMapLayerEx* m_pMapLayer = nullptr;
    BattleLayerEx* m_pPreviewLayer = nullptr;
    BattleLayerEx* m_pBattleLayer = nullptr;
    engine::Layer* m_pScreenEffectLayer = nullptr;
    engine::Layer* m_pHudLayer = nullptr;
    engine::Layer* m_pPopupLayer = nullptr;
    engine::Layer* m_pTopLayer = nullptr;
    engine::Layer* m_pBannerLayer = nullptr;
    BattleTip* m_pOpenPrompt = nullptr;
    engine::Sprite* m_pCover = nullptr;
    engine::RefPtr<DisplayEffectManage> m_pDisplayEffects;
    BattleResultView* m_pResultView = nullptr;
    NormalFightUI* m_pFightUI = nullptr;
    int m_fightDuration = 0;
    bool m_bEnded = false;
    engine::RefPtr<engine::Dictionary> m_pShownResult;
};
