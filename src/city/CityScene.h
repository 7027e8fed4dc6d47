// CityScene: the city scene's layer, which builds the city's layer stack and stores it in Global.
//
// So far the least the scene switch needs: scene() makes a scene holding the layer; the layer is
// Global's city scene, and once the scene that brought it has left ("CITY_SCENE_SWITCH_OVER", heard from
// the layer's creation on) it marks the current scene as the city. The layer stack, the map and the start of
// the game join this class. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "net/CAsyncSocketDelegate.h"

class CityScene : public engine::Layer, public CAsyncSocketDelegate {
public:
    // A new auto-released scene with a CityScene layer in it.
    static engine::Scene* scene();
    static CityScene* create();
    ~CityScene() override;

    bool init() override;
    // Whether the city has started (the outgoing scene has left).
    bool isStarted() const { return m_bStarted; }

    // --- city battle entries (CityScene_battle.cpp) ------------------------------------------------------
    // Each entry sends one request; its handler goes on only when the reply's "flag" is 1, handing the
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
    static constexpr unsigned int kBattleReportViewId = 400;
    void loginDefenseScene(engine::Object* obj);
    void enterDefenseScene(engine::Object* obj);
    void onGetDEFinfo(engine::Object* reply);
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

private:
    bool m_bAwaitingPvpBroadcast = false;
    void onSwitchOver(engine::Object*);

    bool m_bStarted = false;
};
