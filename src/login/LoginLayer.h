// LoginLayer: the game-server login scene, between the platform login and the game proper.
//
// It shows the loading screen ("Loading.ccbi": version, tip, a progress bar with its percentage),
// connects and sends the game-server login (10009), hands the reply to the reader (saveLoginInfo,
// LoginLayer_reader.cpp and LoginLayer_models.cpp) and picks the next scene: role creation, the first
// battle, the camp choice or the city. It also serves the server switch (loginGame), the scene change
// by 13009 (changeScene: no bar, a cross-fade and the cloud transition to the city), the camp choice's
// reply (showProgressBar then onUserLogin) and the game controller's reply road (loginEx).
//
// Rules:
// - A reply succeeds only on "flag" 1. Flag 2 with "-10001004" shows lock kind 2, with "-10001003"
//   lock kind 5 with the server's text; both stay on the loading screen. "-10001001" (no role here)
//   runs the bar to full and opens role creation. Any other flag but 1 stays out of the city: its
//   message (flag 2 with an unknown code) or "connentErroeLabel" is shown in the system message box.
// - The bar grows in random steps, before the reply up to the target width (every 0.04 s), after it
//   from wherever it stands (every 0.05 s); once full the per-frame update picks the next scene once.
// - Leaving the stage dispatches "CITY_SCENE_SWITCH_OVER"; the city waits for it.
// Main thread only.
#pragma once

#include "engine/Scene.h"

#include <memory>

namespace engine {
class Dictionary;
class LabelTTF;
} // namespace engine

class CloubGone;
class UpdateOnlineMgr;
class xloadingBar;

class LoginLayer : public engine::Scene {
public:
    static constexpr int kLoadingRootTag = 50000;
    static constexpr int kSystemTipTag = -100;
    static constexpr int kRaisedTipZ = 1000000;
    static constexpr float kPreReplyInterval = 0.04f;
    static constexpr float kPostReplyInterval = 0.05f;

    // Login states read by the per-frame update.
    enum { kLoginStateDone = 0, kLoginStateNoRole = 2 };

    static LoginLayer* scene(bool first, bool noSelectView);
    static LoginLayer* create(bool first, bool noSelectView);
    ~LoginLayer() override;

    void update(float dt) override;
    bool init() override;
    void onExit() override;
    virtual int getIsFirstTime() const { return m_isFirstTime; }
    virtual void setIsFirstTime(int first) { m_isFirstTime = first; }

    void initUI();
    void doLogin(bool showBar);
    void showProgressBar();
    void toStartLogin(engine::Object* sender);
    void onUserLogin(engine::Object* reply);
    void setProgressValue(float value);
    void loginGame(engine::Dictionary* server);
    void changeScene(engine::Dictionary* params);
    void callBckOnLoginFunc();
    void clearProgress();
    void removeUpateProecessClock();
    void toDidEnterBackground(engine::Object* sender);
    void createRole();
    void comeToCity();
    void backToCity(engine::Object* sender);
    void initCloud();
    void onGetGeneralInfo(engine::Object* reply);
    void menuCallback(engine::Object* sender);
    void makeTransition() {}

    // The two animations' ticks.
    void updataParogress(float dt);
    void upDataParogressValue(float dt);

    // A reply without a scene (the game controller's road): the lock codes of a flag-2 reply, or the
    // reader on any flag but 2. No scene is chosen.
    static void loginEx(engine::Dictionary* reply);
    // The reader of every login reply: true when the state was filled, false when the camp choice was
    // put in place or the reply lacks what it must carry (then connection error 2 is shown and nothing
    // is applied).
    static bool saveLoginInfo(engine::Dictionary* reply);
    static void initCitySceneInfo(engine::Dictionary* scene);
    static void initCityGeneralInfo(engine::Dictionary* body);

    float getTargetWidth() const { return m_targetWidth; }
    xloadingBar* getLoadingBar() const { return m_pLoadingBar; }
    engine::LabelTTF* getPercentLabel() const { return m_pPercentLabel; }
    engine::Node* getLayoutRoot() const { return m_pLayoutRoot; }
    CloubGone* getCloudLayer() const { return m_pCloudLayer; }

private:
    // Builds the stub bar in the container (its width equal to its height).
    void buildLoadingBar();
    // One random step of a bar animation; returns the new width. middleEnd ends the middle band.
    static float nextWidth(float w, float middleEnd);
    // One step of the bar and its percentage; true once it is full (at the target width exactly).
    bool growBar(float middleEnd);
    void stopPreReplyAnimation();
    void stopPostReplyAnimation();
    // Flag 2 and the other refusals (onUserLogin and loginEx); returns true when the login goes on
    // to role creation.
    static bool handleRefusal(engine::Dictionary* reply);
    static void raiseSystemTip();
    // The reader's second half: the feature models, from the soldiers to the welfare data.
    static void readFeatureModels(engine::Dictionary* body);

    int m_loginState = kLoginStateDone;
    engine::LabelTTF* m_pPercentLabel = nullptr; // a child of the bar container
    int m_isFirstTime = 0;
    bool m_bNoSelectView = false;
    long m_loginStartTime = 0;
    float m_targetWidth = 0;
    engine::Node* m_pLayoutRoot = nullptr; // a child of this scene
    engine::Node* m_pBarContainer = nullptr;
    bool m_bShowProgress = false;
    CloubGone* m_pCloudLayer = nullptr;   // a child of this scene
    xloadingBar* m_pLoadingBar = nullptr; // a child of the bar container
    std::unique_ptr<UpdateOnlineMgr> m_pUpdateMgr;
};
