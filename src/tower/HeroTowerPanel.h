// HeroTowerPanel: the hero-tower window.
//
// So far its battle entry: the 90011 reply (the floor's set-up) enters the hero tower battle (type 11)
// when accepted, else shows the server's message and the window stays. Its floors, ranking and rewards
// join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class HeroTowerPanel : public BaseView {
public:
    static constexpr int kChallengeRequest = 90011;

    static HeroTowerPanel* create();
    bool init() override;
    void receiveChallengeInfo(engine::Object* reply);
};
