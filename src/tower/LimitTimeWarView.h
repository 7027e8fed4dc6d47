// LimitTimeWarView: the pacification (limited-time war) panel.
//
// So far the panel the city's pacification icon opens (view 100005), its refresh, which counts the
// refreshes asked for, and the battle entry: the 97001 reply enters the timed war (type 17) when
// accepted, else shows the server's message. The war's stages and ranking join this same class. Main
// thread only.
#pragma once

#include "ui/BaseView.h"

class LimitTimeWarView : public BaseView {
public:
    static LimitTimeWarView* create();
    bool init() override;
    void updateView() { ++m_updates; }
    int getUpdates() const { return m_updates; }
    void onReceiveEnterBattle(engine::Object* reply);

private:
    int m_updates = 0;
};
