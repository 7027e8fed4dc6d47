// SystemLockTip: the locked-function tip, a message ("SystemLockTip.ccbi") with a confirm and a leave
// button whose texts come from the language table; it blocks every touch below it.
//
// Rules:
// - Shown on the given parent, or else on the running scene. Without a target it has no buttons and
//   stays until its parent removes it.
// - A pressed button goes off; when its selector is set and the target (held weakly) is alive, the
//   selector gets the argument (held weakly too) and the tip removes itself; otherwise the tip stays.
// - Touches: the tip at P - 100, swallowing, claiming every touch that begins; both buttons at
//   P - 65536 (P the grade-1 menu priority, the tip's read when it registers, the buttons' when built).
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

class XButton;

class SystemLockTip : public engine::Layer {
public:
    static constexpr int kPriorityOffset = -100;
    static constexpr int kButtonPriorityOffset = -65536;

    static void showSystemTip(const std::string& message, engine::Object* target,
                              engine::SEL_CallFuncO confirmSelector, engine::SEL_CallFuncO leaveSelector,
                              engine::Object* argument, engine::Node* parent, const char* confirmKey,
                              const char* leaveKey);

    ~SystemLockTip() override;
    bool initTip(const std::string& message, engine::Object* target, engine::SEL_CallFuncO confirmSelector,
                 engine::SEL_CallFuncO leaveSelector, engine::Object* argument, const char* confirmKey,
                 const char* leaveKey);

    void runCallBack();
    void runExitBack();

    XButton* getConfirmButton() const { return m_pConfirmBtn; }
    XButton* getLeaveButton() const { return m_pLeaveBtn; }
    engine::Node* getLayoutRoot() const { return m_pRoot; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    XButton* makeButton(const char* key, engine::SEL_CallFunc action, int markerTag, int priority);
    void press(XButton* button, const engine::CallFuncO& callback);

    engine::WeakPtr<engine::Object> m_pArgument;
    XButton* m_pConfirmBtn = nullptr; // children
    XButton* m_pLeaveBtn = nullptr;
    engine::CallFuncO m_confirm;
    engine::CallFuncO m_leave;
    engine::Node* m_pRoot = nullptr;
};
