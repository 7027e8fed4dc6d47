// BattleUIUpsideNormal: the top bar of the ordinary fight HUD: player left, enemy right, each with name,
// level, camp flag, round portrait, power bar and power number; the remaining seconds; and a
// fight-progress strip, hidden until a caller (the run war) sets the progress.
// Layout "battle/battle_ui_upside_normal.ccbi", tags: left 1 portrait node, 2 level (bitmap font),
// 3 name, 4 camp flag, 5 power bar node, 6 power number; right the same plus 10; 20 the seconds (bitmap
// font); 21 the strip's sprite with 21/1 its text and 21/2 its bar node. The bar only shows what its
// caller passes. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class KWProgressBarEx;

class BattleUIUpsideNormal : public engine::Layer {
public:
    static BattleUIUpsideNormal* create();
    bool init() override;

    void setLeftPlayer(const char* name, int level, int camp);
    void setRightPlayer(const char* name, int level, int camp);
    void setLeftLogo(const char* file);
    void setRightLogo(const char* file);
    void setTime(float seconds);
    void setLeftPw(int current, int maximum);
    void setRightPw(int current, int maximum);
    void hideRightPlayer();
    void setRunWarFightProcess(int current, int total);

    engine::LabelTTF* getLeftName() const { return m_pLabelLeftName; }
    engine::LabelTTF* getRightName() const { return m_pLabelRightName; }
    engine::LabelBMFont* getLeftLevel() const { return m_pLabelLeftLevel; }
    engine::LabelBMFont* getRightLevel() const { return m_pLabelRightLevel; }
    engine::Sprite* getLeftCountry() const { return m_pSpriteLeftCountry; }
    engine::Sprite* getRightCountry() const { return m_pSpriteRightCountry; }
    engine::LabelTTF* getLeftPwLabel() const { return m_pLabelPwLeft; }
    engine::LabelBMFont* getTimeLabel() const { return m_pLabelBattleTime; }
    engine::Sprite* getFightProcessStrip() const { return m_pSpriteFightProcess; }
    engine::LabelTTF* getFightProcessLabel() const { return m_pLabelFightProcess; }
    engine::Sprite* getLeftLogo() const { return m_pLeftLogo; }
    engine::Sprite* getRightLogo() const { return m_pRightLogo; }
    KWProgressBarEx* getLeftPwBar() const { return m_pLeftBar; }
    KWProgressBarEx* getRightPwBar() const { return m_pRightBar; }
    KWProgressBarEx* getFightProcessBar() const { return m_pProcessBar; }

private:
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
    engine::Node* m_pNodePwBarRight = nullptr;
    engine::LabelTTF* m_pLabelPwRight = nullptr;
    engine::LabelBMFont* m_pLabelBattleTime = nullptr;
    engine::Sprite* m_pSpriteFightProcess = nullptr;
    engine::LabelTTF* m_pLabelFightProcess = nullptr;
    engine::Node* m_pNodeFightProcess = nullptr;
    engine::Sprite* m_pLeftLogo = nullptr;
    engine::Sprite* m_pRightLogo = nullptr;
    KWProgressBarEx* m_pLeftBar = nullptr;
    KWProgressBarEx* m_pRightBar = nullptr;
    KWProgressBarEx* m_pProcessBar = nullptr;
};
