// EmbattleGeneral: a roster row's card in the formation window's list: portrait, name in the quality
// colour, level, quality frame, star, advancement icon, the led soldiers against the capacity ("curMax"),
// the assist mark and a soldier-type button that opens the soldier assignment panel.
//
// Rules:
// - The card is built for one general type; the list reuses it for other rows and only refreshAlldata
//   runs then. A reused card takes the star, the general-sort frame and the soldier-type button of the
//   general it now shows: the button is made or goes by his soldier type's sort.
// - The button exists only when the soldier type's sort is 1-4 when the card is built or reused; a later
//   type change of the same general only changes its icon.
// - Out of the formation the capacity reads "curMax" with 0 soldiers whatever the record holds.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "ui/NodeProperty.h"

#include <string>

class GeneralModel;
class XCustomButton;

namespace engine {
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

class EmbattleGeneral : public engine::Layer {
public:
    static constexpr int kRootTag = 11;

    static EmbattleGeneral* create(int row, int generalType, int openingValue);

    void refreshAlldata(GeneralModel* general);
    void updateflagIsTrue(bool inFormation);
    void showSelect(bool on);
    void refreshLeader(int taken, int capacity);
    void changeSoldierTypeBtn(int soldierType);
    // The soldier-type button's action.
    void gotoGeneralMess(engine::Object* sender);
    void setIsSelected(bool) {}

    int getRow() const { return m_row; }
    int getGeneralType() const { return m_generalType; }
    int getCapacity() const { return m_capacity; }
    engine::Sprite* getPortrait() const { return m_pPortrait; }
    XCustomButton* getSoldierButton() const { return m_pButton; }
    // The layout's nodes (plain: the card's layout holds them).
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, Normalbg, m_pNormalbg)
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, Lightbg, m_pLightbg)
    VELMO_NODE_PROPERTY(engine::Sprite, GeneralSort, m_pSort)
    VELMO_NODE_PROPERTY(engine::LabelTTF, generalLevel, m_pLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralName, m_pName)
    VELMO_NODE_PROPERTY(engine::Sprite, levelstar, m_pStar)
    VELMO_NODE_PROPERTY(engine::Node, adustnode, m_pAdjustNode)
    VELMO_NODE_PROPERTY(engine::Node, logonode, m_pLogoNode)
    VELMO_NODE_PROPERTY(engine::Sprite, assistIcon, m_pAssistIcon)
    engine::Sprite* getAdvanceIcon() const { return m_pAdvance; }
    engine::LabelTTF* getCapacityLabel() const { return m_pCapacity; }
    const std::string& getButtonFrame() const { return m_buttonFrame; }
    const std::string& getStarFrame() const { return m_starFrame; }

private:
    bool initView(int row, int generalType, int openingValue);
    // The soldier-type button at adustnode, when the type's sort has an icon.
    void makeButton(int soldierType);
    // On reuse: the button made, changed or taken away for the soldier type.
    void rebuildButton(int soldierType);
    // Star, general-sort frame, name colour, quality frame and portrait of the general type.
    void showLooks(int generalType);

    int m_row = 0;
    int m_generalType = 0;
    int m_openingValue = 0;
    int m_capacity = 0;
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Scale9Sprite* m_pNormalbg = nullptr;
    engine::Scale9Sprite* m_pLightbg = nullptr;
    engine::Sprite* m_pSort = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::Node* m_pAdjustNode = nullptr;
    engine::Node* m_pLogoNode = nullptr;
    engine::Sprite* m_pAssistIcon = nullptr;
    engine::Sprite* m_pAdvance = nullptr;
    engine::LabelTTF* m_pCapacity = nullptr;
    engine::Scale9Sprite* m_pQuality = nullptr;
    XCustomButton* m_pButton = nullptr;
    engine::Size m_qualitySize;
    engine::Point m_namePosition;
    std::string m_buttonFrame;
    std::string m_starFrame;
    std::string m_sortFrame;
};
