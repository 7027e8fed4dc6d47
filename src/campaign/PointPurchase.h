// PointPurchase: the action-point purchase the world map and the chapter view carry beside their live
// path (the city's purchase dialog): an offer, a confirmed 91004 and its reply.
//
// Rules:
// - The offer asks to confirm the price ("yaohuafeijinbeigoumai": price, points a purchase adds) while
//   the campaign allows a purchase, else toasts "bunenggoumaixingdonglitip".
// - Confirming with less gold than the price opens the gold shortage prompt and sends nothing; else the
//   buy button (if any) goes off and 91004 goes out.
// - Only a flag-1 reply changes anything: "RestPoint" and "CanBuy" of the body, the points label, the
//   gold (less the price, through "player_update_gold_event") and the count of purchases. The button
//   comes back on any reply.
// Main thread only.
#pragma once

#include "engine/Callback.h"

namespace engine {
class LabelTTF;
class Object;
} // namespace engine
class BaseView;
class XButton;

class PointPurchase {
public:
    static constexpr int kBuyType = 91004;

    static void offer(engine::Object* target, engine::SEL_CallFunc confirm);
    static void send(BaseView* panel, XButton* button, engine::SEL_CallFuncO handler);
    // True when the reply was accepted and applied.
    static bool apply(engine::Object* reply, XButton* button, engine::LabelTTF* points);
    // "current/maximum" of the campaign's action points.
    static void writePoints(engine::LabelTTF* points);
};
