// ContinuePanel: the offer laid over the hero tower after a lost run ("ContinuePanel.ccbi"): pay the
// price ("ProceedCost" {"GoodsId", "GoodsNum"}) in general souls and go on, or restart the tower while
// attempts remain today.
//
// Rules:
// - Short of souls (fewer than the price, decided when built): the message says so and the second
//   button closes the tower (view 5002 in the city, "CHANGE_SCENE_EX" in the battle scene), sending
//   nothing.
// - Continue: 91054 {"Proceed": 1}; accepted, the souls drop by the price, the panel goes and
//   "CONTINUE_TO_PASS_EVENT" follows. Restart: 91054 {"Proceed": 0}; accepted, "RESTART_HERO_TOWER".
//   While either is under way both buttons are off; a refusal shows the server's message and gives
//   them back (the restart only while restart is allowed), and so do the time-out and a request that
//   could not leave.
// - Modal: every touch is swallowed.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XButton;

class ContinuePanel : public BaseView {
public:
    // Targeted and swallowing at the panel grade (setPanelTouch in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kProceedRequest = 91054;

    static ContinuePanel* create(engine::Dictionary* price, bool restartAllowed, bool fromCity);
    bool initpanel(engine::Dictionary* price, bool restartAllowed, bool fromCity);
    void toTouchReStart();
    void onTouchReStart(engine::Object* reply);
    void toTouchContinue();
    void onTouchContinue(engine::Object* reply);

    int getPrice() const { return m_price; }
    bool isShortOfSouls() const { return m_short; }
    XButton* getRestartButton() const { return m_pRestart; }
    XButton* getContinueButton() const { return m_pContinue; }

private:
    void onRefused(engine::Object* reply);
    void setButtons(bool on);
    void proceed(int value, engine::SEL_CallFuncO handler);

    engine::LabelTTF* m_pMessage = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    engine::LabelTTF* m_pPriceLabel = nullptr;
    engine::Sprite* m_pCoin = nullptr;
    engine::Node* m_pRestartPlace = nullptr;
    engine::Node* m_pContinuePlace = nullptr;
    XButton* m_pRestart = nullptr;
    XButton* m_pContinue = nullptr;
    int m_price = 0;
    bool m_short = false;
    bool m_bFromCity = false;
    bool m_restartAllowed = false;
};
