// ArenaDialog: the match-found dialog ("arenaDialog.ccbi", tag 504 on Global's top layer, one at a time):
// the player's portrait, an entrance of 0.3 s, then "later" and "now" and a ten-second count to the fight
// (the arena time, PlayerInfo::setArenaTime, is set to the server time + 10). The end of the count and
// "now" enter the fight through the city hub's EnterPvp; "later" leaves it to the hub's arena timer
// (addArenaTime). It claims every touch; its buttons sit one grade in front of it, since a claiming layer
// of the same grade would take their touches first. Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class XButton;

class ArenaDialog : public BaseView {
public:
    // Targeted and swallowing at INT_MIN + 1, just behind its buttons at INT_MIN (set in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kTag = 504;
    static constexpr int kCountSeconds = 10;

    // Shown on the top layer (replacing an earlier one); null when it cannot be built. The target and
    // selector are never called.
    static ArenaDialog* create(engine::Object* target, engine::SEL_CallFunc selector);
    ~ArenaDialog() override;

    void refreshAction();
    void callback1();
    void updateTime(float);
    void laterEntry();
    void nowEntry();

    XButton* getLaterButton() const { return m_pLater; }
    XButton* getNowButton() const { return m_pNow; }
    engine::LabelBMFont* getCountdown() const { return m_pCountdown; }

private:
    bool initView();
    XButton* buttonselectCallBack(engine::Node* place, engine::SEL_CallFunc selector, const char* key);

    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelBMFont* m_pCountdown = nullptr;
    engine::Node* m_pLaterPlace = nullptr;
    engine::Node* m_pNowPlace = nullptr;
    engine::Node* m_pBody = nullptr;
    XButton* m_pLater = nullptr;
    XButton* m_pNow = nullptr;
};
