// AltarDraws: the altars' draw requests and the city's answer to their replies, whether the altar
// panel is still open or not.
//
// - A draw is 15021 {"BuildingId", "AltarType", "Grade" (heaven)} sent through this hub's request helper,
//   each as asked (the altar panel keeps its own time-out); a heaven draw's grade rides with it.
// - An accepted reply lowers the player's Mcoin by "Cost" (never below 0); an earth award of type 1 or
//   2 puts the equipment (the server's "GainId", the row's item) into the bag AwardNum times, type 5
//   adds AwardNum gold. Then the open panel of the altar (159 heaven, 160 earth) is told; a refused
//   reply only tells the panel, which stops its spin.
// Reached as Singleton<AltarDraws>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Object.h"

namespace engine {
class Dictionary;
}
class RequestDesk;

class AltarDraws : public Singleton<AltarDraws>, public engine::Object {
public:
    static constexpr int kCountType = 15020;
    static constexpr int kDrawType = 15021;
    static constexpr int kLuckyType = 15022;
    static constexpr int kLatestType = 15023;
    static constexpr int kCostType = 15024;

    AltarDraws();
    ~AltarDraws() override;
    void drawSky(int buildingId, int grade);
    void drawGround(int buildingId);
    void onGetSkyAwardCallBack(engine::Object* reply);
    void onGetGroundAwardCallBack(engine::Object* reply);

    // The Mcoin after paying cost: never below 0.
    static int mcoinAfter(int mcoin, int cost);
    // The player's Mcoin just before the last accepted draw was charged.
    int getMcoinBeforeCharge() const { return m_mcoinBefore; }

private:
    void charge(engine::Object* reply);
    void send(engine::Dictionary* params, engine::SEL_CallFuncO handler, engine::Object* data = nullptr);

    int m_mcoinBefore = 0;
    engine::RefPtr<RequestDesk> m_pDesk;
};
