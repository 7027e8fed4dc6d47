// FunctionTipCallFunc: the feature tip's dialog: the message of "SystemTip.ccbi" (tag 1) centred in the
// window with one button (at tag 2), catching every touch while it is up.
//
// Rules:
// - Touches: the layer at P - 65535, its button at P - 131071 (P the grade-1 menu priority when each
//   is built), swallowing; every touch that begins is claimed. One that begins outside the dialog box
//   (tag 3) closes the dialog without running the action: the main interface may show a tip again, the
//   lord's bottom menu comes back, the guide's dialog step ends and the tip it belonged to, left
//   empty, goes too.
// - The button goes off when pressed, then the target's handler runs (it removes this layer; the layer
//   is held until the press is handled), then the main interface may show a tip again.
// - Building the dialog while a WeChat share waits reports it (23027, through the dialog's own request
//   helper: its reply goes with the dialog); only "flag" 1 clears the wait, a refusal says nothing.
// - The target and the main interface are held weakly; a missing layout node is logged and skipped.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

class MainUI;
class RequestDesk;
class XButton;

class FunctionTipCallFunc : public engine::Layer {
public:
    static constexpr int kShareType = 23027;
    static constexpr int kLayerPriorityOffset = -65535;
    static constexpr int kButtonPriorityOffset = -131071;

    FunctionTipCallFunc();
    ~FunctionTipCallFunc() override;
    static FunctionTipCallFunc* create();
    bool init() override;

    void setMainUiObj(MainUI* mainUI);
    void showFuntionTip(const std::string& text, engine::Object* target, engine::SEL_CallFuncO handler,
                        engine::Object* argument, const std::string& buttonText);
    void initView(const std::string& text, engine::Object* target, engine::SEL_CallFuncO handler,
                  engine::Object* argument, const std::string& buttonText);
    void runCallBack();
    void WXshareSuccess(engine::Object* reply);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    XButton* getButton() const { return m_pButton; }
    engine::Node* getRoot() const { return m_pRoot; }
    bool isInside() const { return m_bInside; }

private:
    void letMainUIShowTips();

    engine::CallFuncO m_callback;
    engine::WeakPtr<engine::Object> m_pArgument;
    engine::Node* m_pRoot = nullptr; // child
    XButton* m_pButton = nullptr;    // child of the root
    bool m_bInside = false;
    engine::WeakPtr<MainUI> m_pMainUI;
    engine::RefPtr<RequestDesk> m_pDesk;
};
