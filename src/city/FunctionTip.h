// FunctionTip: the feature tip (tag -12345 on the popup layer), which explains a newly opened feature.
//
// So far what the city's start needs: made with no main interface, it keeps the kind and id that
// setMsg gives it; its dialog, texts and go-to button join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class MainUI;

class FunctionTip : public BaseView {
public:
    // mainUI: not owned; null when the city scene makes the tip. The caller holds the one reference.
    explicit FunctionTip(MainUI* mainUI);

    void setMsg(int kind, int id);
    int getTipsType() const { return m_tipsType; }
    int getTipsId() const { return m_tipsId; }
    MainUI* getMainUI() const { return m_pMainUI; }

private:
    MainUI* m_pMainUI = nullptr;
    int m_tipsId = 0;
    int m_tipsType = 0;
};
