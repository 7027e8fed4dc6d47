// BattleUIUpsidePvc: the top bar of the plunder preview: both players (name, level, camp flag,
// portrait) and what the fight is worth: honour won and lost, copper and the other coin, shown in tens
// of thousands from 100000 on.
// Layout "battle/battle_ui_upside_pvc.ccbi", tags: left 1 portrait node, 2 level (bitmap font), 3 name,
// 4 camp flag; right 11 to 14 the same; 31 honour won, 32 honour lost, 33 copper, 34 the other coin.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine

class BattleUIUpsidePvc : public engine::Layer {
public:
    static BattleUIUpsidePvc* create();
    bool init() override;

    void setLeftPlayer(const char* name, int level, int camp);
    void setRightPlayer(const char* name, int level, int camp);
    void setLeftLogo(const char* file);
    void setRightLogo(const char* file);
    void setResultInfo(int honourWin, int honourLost, int copper, int otherCoin);
    // "%d" below 100000, else (amount / 100000) x 10 and "TenThousand".
    static std::string coinText(int amount);

    engine::LabelTTF* getAddHonour() const { return m_pLabelAddHonour; }
    engine::LabelTTF* getSubHonour() const { return m_pLabelSubHonour; }
    engine::LabelTTF* getCopper() const { return m_pLabelCopper; }
    engine::LabelTTF* getJCoin() const { return m_pLabelJCoin; }
    engine::LabelTTF* getRightName() const { return m_pLabelRightName; }
    engine::Sprite* getLeftCountry() const { return m_pSpriteLeftCountry; }

private:
    engine::Node* m_pNodeLeftIcon = nullptr;
    engine::LabelBMFont* m_pLabelLeftLevel = nullptr;
    engine::LabelTTF* m_pLabelLeftName = nullptr;
    engine::Sprite* m_pSpriteLeftCountry = nullptr;
    engine::Node* m_pNodeRightIcon = nullptr;
    engine::LabelBMFont* m_pLabelRightLevel = nullptr;
    engine::LabelTTF* m_pLabelRightName = nullptr;
    engine::Sprite* m_pSpriteRightCountry = nullptr;
    engine::LabelTTF* m_pLabelAddHonour = nullptr;
    engine::LabelTTF* m_pLabelSubHonour = nullptr;
    engine::LabelTTF* m_pLabelCopper = nullptr;
    engine::LabelTTF* m_pLabelJCoin = nullptr;
    engine::Sprite* m_pLeftLogo = nullptr;
    engine::Sprite* m_pRightLogo = nullptr;
};
