// BattleUIUpsideBoss: the top bar against a boss or a garrison: the player with portrait, power bar and
// number on the left; the opponent's name, portrait and hit-point bar on the right; a clock text; and,
// in the legion boss room, the inspire button (tag 14, to the battle controller) with its bonus and
// price, red when the player's gold is short of it.
// Layout "battle/battle_ui_upside_boss.ccbi", tags: left 1 portrait node, 2 level (bitmap font), 3 name,
// 4 camp flag, 5 power bar node, 6 power number; right 11 portrait node, 12 level, 13 name, 14 camp
// flag; 20 the clock text; 26 the hit points text; 28 the hit-point bar node; 29 the inspire group's
// sprite with 29/24 the bonus, 29/25 the price and 29/27 the button's node. Font sizes are 4 points
// smaller on the iPhone target. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class CorpsModel;
class KWProgressBarEx;
class XCustomButton;

class BattleUIUpsideBoss : public engine::Layer {
public:
    static constexpr int kInspireTag = 14;

    static BattleUIUpsideBoss* create();
    bool init() override;

    void setLeftPlayer(const char* name, int level, int camp);
    void setRightPlayer(const char* name, int level, int camp);
    void setLeftLogo(const char* file);
    void setRightLogo(const char* file);
    void setLeftPw(int current, int maximum);
    void setBossHP(int current, int maximum);
    // The clock as "surplusTime" hh:mm:ss, then the left player's power from the battle controller.
    void setBattleTime(int seconds);
    void hideBattleTime();
    void showInspireInfo(bool show);
    void initWithCorpsModel(CorpsModel* room);
    void updateInfo(CorpsModel* room);
    void setRightName(const char* name);

    engine::LabelTTF* getTimeLabel() const { return m_pLabelBattleTime; }
    engine::LabelTTF* getBloodLabel() const { return m_pLabelRightBlood; }
    engine::LabelTTF* getCurInspire() const { return m_pLabelCurInspire; }
    engine::LabelTTF* getInspireCost() const { return m_pLabelInspireCost; }
    engine::LabelTTF* getLeftName() const { return m_pLabelLeftName; }
    engine::LabelTTF* getRightName() const { return m_pLabelRightName; }
    engine::LabelTTF* getLeftPwLabel() const { return m_pLabelPwLeft; }
    engine::Sprite* getInspireBG() const { return m_pSpriteInspireBG; }
    engine::Sprite* getLeftCountry() const { return m_pSpriteLeftCountry; }
    KWProgressBarEx* getBossBar() const { return m_pBossBar; }
    KWProgressBarEx* getLeftPwBar() const { return m_pLeftBar; }
    XCustomButton* getInspireButton() const { return m_pInspire; }

private:
    void fillInspire(CorpsModel* room);

    engine::Node* m_pNodeLeftIcon = nullptr;
    engine::LabelBMFont* m_pLabelLeftLevel = nullptr;
    engine::LabelTTF* m_pLabelLeftName = nullptr;
    engine::Sprite* m_pSpriteLeftCountry = nullptr;
    engine::Node* m_pNodePwBarLeft = nullptr;
    engine::LabelTTF* m_pLabelPwLeft = nullptr;
    engine::Node* m_pNodeRightIcon = nullptr;
    engine::LabelBMFont* m_pLabelRightLevel = nullptr;
    engine::LabelTTF* m_pLabelRightName = nullptr;
    engine::Sprite* m_pSpriteRightCountry = nullptr;
    engine::LabelTTF* m_pLabelBattleTime = nullptr;
    engine::LabelTTF* m_pLabelCurInspire = nullptr;
    engine::LabelTTF* m_pLabelInspireCost = nullptr;
    engine::LabelTTF* m_pLabelRightBlood = nullptr;
    engine::Node* m_pNodeBtnInspire = nullptr;
    engine::Node* m_pNodeBarBossBlood = nullptr;
    engine::Sprite* m_pSpriteInspireBG = nullptr;
    engine::Sprite* m_pLeftLogo = nullptr;
    engine::Sprite* m_pRightLogo = nullptr;
    KWProgressBarEx* m_pBossBar = nullptr;
    KWProgressBarEx* m_pLeftBar = nullptr;
    XCustomButton* m_pInspire = nullptr;
    float m_smaller = 0;
};
