// CityScene: the city scene's root layer, which builds the city's layer stack and publishes it in Global.
//
// Life of one city:
// - Created (create): the feature controllers are initialised again, every panel closes, the leave state
//   becomes 2, the city map (z 1: the one the login prepared, taken over from Global, else a new one)
//   and the main interface (z 3) are added and published.
// - Started once, when the scene that brought it has left the stage ("CITY_SCENE_SWITCH_OVER"; the
//   handler unsubscribes itself first): the guide resumes, the overlay layers are built and published
//   (lower strip z 2 tag 66, bottom menu z 4 tag 76, friend panel z 5, chat entry z 6, popup z 7, top
//   z 8 (an EffectLayer, touch off), dialogue z 9, guide z 10, uppermost z 11), the pushes "102", "218"
//   and "123" (this layer) and "901" (the building hub) are subscribed, the current scene becomes 1,
//   the heartbeat watch opens and "GAME_START_EVENT" is dispatched: its listeners find every layer
//   published. Then the panels that follow a login.
// - Destroyed: every city pointer this scene published in Global is cleared whatever the leave state
//   (a leave state of 1 also clears the other scenes' pointers, Global::initLayer), the pushes are
//   unsubscribed, the guide singletons, the buff manager and the goods tip are released.
// The layer takes no touch. Main thread only: the scene callbacks, the bus and the socket run loops.
#pragma once

#include "core/scenes/cityLeaveState.h"
#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "net/CAsyncSocketDelegate.h"

namespace engine {
class Dictionary;
}
class RequestDesk;

class CityScene : public engine::Layer, public CAsyncSocketDelegate {
public:
    // A new auto-released scene holding a new CityScene, which becomes Global's city scene; background
    // music 2 loops.
    static engine::Scene* scene();
    // Null when the layer cannot be initialised.
    static CityScene* create();
    ~CityScene() override;

    bool init() override;

    cityLeaveState getCityLeaveState() const { return m_cityLeaveState; }
    void setCityLeaveState(cityLeaveState state) { m_cityLeaveState = state; }
    // Whether the city has started (the outgoing scene has left).
    bool isStarted() const { return m_bStarted; }

    // The start, on "CITY_SCENE_SWITCH_OVER".
    void onEnterCity(engine::Object* sender);

    // Push handlers, each given the whole push dictionary.
    // "102": new (MT 1) or finished (MT 2) tasks.
    void showtaskDialog(engine::Object* push);
    // "218": item counts by item id.
    void ItemNumPushCallBack(engine::Object* push);
    // "123": the guide's activity step.
    void showActivityNewIndex(engine::Object* push);

    // The guide's resume, the start's first step: from the player's guide step p and state s, the guide
    // keeps (p, s), moves on to (p + 1, 0) when the activity row of state 1 has dialogue rows for p + 1,
    // or goes to (4, 0) from (3, 1) and to (0, 0) from anything else without an activity row for state 0
    // or 1.
    void resumeGuide();

    // Steps of the post-login sequence, also callable on their own.
    void showWellRecievedPanel();
    // Whether the target system is due; opens it when the guide and the level allow.
    bool showTargetSystemEveryDayFirstLogin();
    void showImproveAbilityTipPanel();
    void initPlayerMaxInfo();
    // Reads the player's real-name verification record; whether there is one.
    bool isShowAntiAddiction();
    // Only writes the reply to the log.
    void ontaskCallBack(engine::Object* reply);

    // The city's pushes: the event name, and whether the building hub (not this layer) handles it.
    struct Push {
        const char* name;
        engine::SEL_CallFuncO selector; // of CityScene, or of BuildLayerController for the hub
        bool hub;
    };
    static const Push* pushes(int& count);

    engine::Layer* getLowerLayer() const { return m_pLowerLayer; }
    engine::Layer* getBottomMenuLayer() const { return m_pBottomMenuLayer; }

    static constexpr int kLowerLayerTag = 66;
    static constexpr int kBottomMenuLayerTag = 76;

    // --- city battle entries (CityScene_battle.cpp) ------------------------------------------------------
    // Each entry sends one request (the game server's through the scene's request desk, one at a time,
    // a refusal shown nowhere); its handler goes on only when the reply's "flag" is 1, handing the
    // reply to the scene switch or opening the battle report. A refused or malformed reply changes
    // nothing (the handlers of 93001 and 96001 and the corps entry close the loading indicator in every
    // case). Battle broadcasts count only after a flag-1 98001, and only type 98006 starts a battle.
    enum CityBattleRequest {
        kDefenceInfoRequest = 92004,
        kBattleReportRequest = 92009,
        kPvcRequest = 93001,
        kCorpsRequest = 96001,
        kPvpRequest = 98001,
        kPvpBroadcast = 98006,
    };
    // The cloud the transition shows when it leaves the city for a battle.
    enum CloudKind { kCloudFight = 1 };
    void loginDefenseScene(engine::Object* obj);
    void enterDefenseScene(engine::Object* obj);
    void onGetDEFinfo(engine::Object* reply);
    // A refused 92004 or 92009: logged, nothing else.
    void onRefused(engine::Object* reply);
    void enterBattlePVCScene(engine::Object* params);
    void onGetPVCinfo(engine::Object* reply);
    void loginBattlePVCScene(engine::Object* obj);
    void enterBattleCorpsScene(engine::Object* loginReply);
    void onGetCorpsinfo(engine::Object* reply);
    void loginBattleReport(engine::Object* obj);
    void enterBattleReport(engine::Object* obj);
    void onGetBRinfo(engine::Object* reply);
    void loginBattlePVPScene(int arenaType);
    void enterBattlePVPScene(engine::Object* loginReply);
    void onGetPVPinfo(engine::Object* reply);
    void onGetPVGinfo(engine::Object* reply);
    void broadcastCallBack(int type, engine::Object* data) override;
    // Whether a flag-1 98001 reply has made this layer the receiver of the match's broadcast.
    bool isAwaitingPvpBroadcast() const { return m_bAwaitingPvpBroadcast; }

    // Opens the sign-in and monthly-card tabs, view 331 (its catalog row closes the target panel, 330,
    // first): the start of a qualifying login, and the re-login after a return to the foreground.
    static void showSignInTabs();

private:
    void initUI();
    // Builds the overlay layers and subscribes the pushes.
    void initCityScene();
    // The first post-login panel: the well-received prompt or the feature tip.
    void showFirstLoginPanel();
    void showLoginNotice();
    void subscribePushes();
    void unsubscribePushes();
    // Whether a login notice waits to be shown.
    static bool noticePending();
    // Whether no guide task runs.
    static bool noGuideTask();

    engine::Layer* m_pLowerLayer = nullptr;      // children
    engine::Layer* m_pBottomMenuLayer = nullptr; // children
    cityLeaveState m_cityLeaveState = kCityLeaveBattle;
    bool m_bStarted = false;
    bool m_bAwaitingPvpBroadcast = false; // city battle entries
    // The scene's game-server requests (the defence battle, the battle report), forgotten when it goes.
    engine::RefPtr<RequestDesk> m_pDesk;
};
