// StrengthenPanel: the strengthening page of the strengthening window (view 150, tab 0). Its least form
// so far: a page of the window's size that keeps the window's three shared choices (general position,
// equipment part and id in Global) and sets them back to 0 when it goes. Main thread only.
#pragma once

#include "ui/BaseView.h"

class StrengthenPanel : public BaseView {
public:
    static StrengthenPanel* create();
    ~StrengthenPanel() override;

    void onPanelFresh(engine::Object* sender = nullptr) {}

private:
    bool initView();
};
