// AcademyTechInfoPanel: one technology that is not being studied (view 221, "AcademyTechInfoPanel.ccbi"):
// level mark, name, effect lines, and what the next level needs with a start button, or the
// highest-level tip.
//
// - Start: only when the academy level reaches the next level's need and the player has the cost in
//   its currency (2 JCoin, 3 copper; any other type cannot start). Short of it: the shortage prompt.
// - 15052 {"BuildingId", "TechCategory" (machines sent as 1), "TechType"}: on "flag" 1 the cost is
//   taken, the study's seconds set and "ACADEMY_START_STUDENT" then "ACADEMY_SHOW_STUDENTINFO_EVENT"
//   announced; a refusal shows its message and changes nothing.
// - The frame's return closes the panel and reopens the list on the technology's tree.
// Main thread only.
#pragma once

#include "academy/TechEffectLines.h"
#include "config/tagTECHNOLOGYSIMPLEINFO.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"

class AcademyItemModel;
class XButton;
namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine

class AcademyTechInfoPanel : public BaseView {
public:
    static constexpr int kStartType = 15052;

    // The caller holds the one reference.
    AcademyTechInfoPanel(AcademyItemModel* item, int academyLevel);

    // The constructor's building: the layout, then the level mark, picture, name, lines and conditions.
    void initialization();
    void setLevel();
    void setLogo();
    void setName();
    // The lines of the item's tree: soldier (1), interior (2) or machine (3) lines.
    void setBaseInfo();
    void showSoldierTechInfo();
    void showMachineTechInfo();
    void showInterTechInfo();
    // "Level2_" + level + ".png".
    static std::string getLevelURL(int level);
    // The technology's own picture: none for every tree and id.
    static std::string getLogoURL(int tree, int id);
    // Shows and enables, or hides and disables, the start button.
    void setBtnVisable(bool visible);

    bool isMaxLevel();
    bool checkLevel();
    bool checkGold();
    void clickStudentHD();
    void onReturnStudent(engine::Object* reply);
    void callBackFun();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    tagTECHNOLOGYSIMPLEINFO nextRecord() const;
    XButton* getStartButton() const { return m_pStart; }
    // The layout's nodes.
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, bg9sprite, m_pBackground)
    VELMO_NODE_PROPERTY(engine::Sprite, levelsprite, m_pLevel)
    VELMO_NODE_PROPERTY(engine::Sprite, logosprite, m_pLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, nameText, m_pName)
    VELMO_NODE_PROPERTY(engine::Node, soldiersNode, m_pSoldiersNode)
    VELMO_NODE_PROPERTY(engine::Sprite, attackIconsprite, m_pLineIcons[0])
    VELMO_NODE_PROPERTY(engine::Sprite, lifeIconsprite, m_pLineIcons[1])
    VELMO_NODE_PROPERTY(engine::Sprite, defIconsprite, m_pLineIcons[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, conditionText, m_pCondition)
    VELMO_NODE_PROPERTY(engine::LabelTTF, studentTimeText, m_pTimeCaption)
    VELMO_NODE_PROPERTY(engine::Node, btnPosNode, m_pButtonPlace)
    VELMO_NODE_PROPERTY(engine::Node, interNode, m_pInterNode)
    VELMO_NODE_PROPERTY(engine::Sprite, junziIconsprite, m_pJunziIcon)
    VELMO_NODE_PROPERTY(engine::Sprite, gouIconsprite, m_pTick)
    VELMO_NODE_PROPERTY(engine::Node, studentConditionNode, m_pConditionNode)
    VELMO_NODE_PROPERTY(engine::Node, maxLevelNode, m_pMaxNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, maxText, m_pMaxText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, timeText, m_pTime)
    VELMO_NODE_PROPERTY(engine::LabelTTF, junziText, m_pCost)
    TechEffectLines& lines() { return m_lines; }

private:
    void showCondition();
    int held(int costType) const;

    engine::RefPtr<AcademyItemModel> m_pItem;
    int m_academyLevel = 0;
    TechEffectLines m_lines;
    engine::Scale9Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pLevel = nullptr;
    engine::Sprite* m_pLogo = nullptr;
    engine::Sprite* m_pLineIcons[3] = {};
    engine::Sprite* m_pJunziIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pSoldiersNode = nullptr;
    engine::Node* m_pInterNode = nullptr;
    engine::Node* m_pConditionNode = nullptr;
    engine::LabelTTF* m_pCondition = nullptr;
    engine::LabelTTF* m_pTimeCaption = nullptr;
    engine::LabelTTF* m_pConditionTitle = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::Sprite* m_pTick = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Sprite* m_pCurrency = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pMaxNode = nullptr;
    engine::LabelTTF* m_pMaxText = nullptr;
    engine::Node* m_pInteriorOnly = nullptr;
    XButton* m_pStart = nullptr;
};
