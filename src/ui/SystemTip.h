// SystemTip: the system notice, a message box ("SystemTip.ccbi") with one button that stands above
// everything on its holder (tag -100, z-order 1,000,000) and blocks every touch below it.
//
// Rules:
// - showSystemTip resets the scheduler's time scale to 1, then replaces the holder's child tagged -100
//   (the given parent, else the running scene; with neither nothing shows), unless that child is a
//   notice of type 4 (logged in elsewhere), which no later notice replaces.
// - The button exists only when a target is given. Pressed, it goes off; with a selector the target's
//   selector gets the callback argument, and a notice still shown afterwards removes itself (the
//   receiver may already have removed it or replaced the scene); without one the notice just closes.
// - Target and argument are held weakly: a gone target is not called, a gone argument is passed as null.
// - Touches: the notice at P - 655350 (P the grade-1 menu priority when it registers), swallowing,
//   claiming every touch that begins; its button one step more urgent, at P - 655351 read when built.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

class XButton;

class SystemTip : public engine::Layer {
public:
    static constexpr int kTag = -100;
    static constexpr int kZOrder = 1000000;
    static constexpr int kRechargeZOrder = 100;
    static constexpr int kTypeLoggedInElsewhere = 4;
    static constexpr int kPriorityOffset = -655350;

    static void showSystemTip(const std::string& text, engine::Object* target, engine::SEL_CallFuncO selector,
                              engine::Object* argument, engine::Node* parent, const char* buttonKey,
                              int type);
    static SystemTip* showRechargeTip(const std::string& text, engine::Object* target,
                                      engine::SEL_CallFuncO selector, engine::Object* argument,
                                      engine::Node* parent, const char* buttonKey);
    // Removes the running scene's child tagged -100.
    static void removeTip();
    // The notice on the holder (the running scene when null), or null.
    static SystemTip* findOn(engine::Node* parent);

    ~SystemTip() override;
    bool initTip(const std::string& text, engine::Object* target, engine::SEL_CallFuncO selector,
                 engine::Object* argument, const char* buttonKey, int type);

    void runCallBack();
    int getSystemTipType() const { return m_type; }
    const std::string& getText() const { return m_text; }
    const std::string& getButtonText() const { return m_buttonText; }
    void showTip() {}

    XButton* getButton() const { return m_pButton; }
    engine::Node* getLayoutRoot() const { return m_pRoot; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    engine::WeakPtr<engine::Object> m_pArgument;
    XButton* m_pButton = nullptr; // a child of the layout
    int m_type = 0;
    std::string m_text;
    std::string m_buttonText;
    engine::CallFuncO m_callback;
    engine::Node* m_pRoot = nullptr;
};
