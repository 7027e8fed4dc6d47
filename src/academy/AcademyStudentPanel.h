// AcademyStudentPanel: the study in progress (view 203, or the first page of the city hub's interior
// panel; "AcademyStudentPanel.ccbi"): name, level mark, effect lines, the time left and the gold price
// of finishing now, refreshed by the academy's one-second tick.
//
// - Price: Global::getQuickenCostGold(seconds left, 2); shown in colour 1006 when the gold is short.
// - Speed-up: short of gold, the shortage prompt; else 15053 {"BuildingId"}, the screen held until it
//   ends. On "flag" 1 the study finishes now (unless the count finished it while the reply was out),
//   "player_update_gold_event" carries the negative price that was asked, view 203 closes and, while
//   the panel is shown, the academy reopens on the technology's tree. A refusal shows its message.
// - As a tab page it keeps its reply when the window shows its other tab: a late acceptance still
//   finishes the study and takes the gold, and opens nothing over that tab.
// Main thread only.
#pragma once

#include "academy/TechEffectLines.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"

class AcademyItemModel;
class XButton;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class AcademyStudentPanel : public BaseView {
public:
    static constexpr int kSpeedUpType = 15053;

    // The caller holds the one reference.
    explicit AcademyStudentPanel(AcademyItemModel* item);
    ~AcademyStudentPanel() override;

    // The constructor's building: layout, name, level mark, time, price, lines and the speed-up button.
    void initialization();
    void setSeepBtn();
    // The soldier (and machine) lines, or the interior lines.
    void showSoldierTechInfo();
    void showInterTechInfo();
    // "Level2_" + level + ".png".
    static std::string getLevelURL(int level);

    void update(engine::Object* sender) override;
    int price() const;
    // The window's leave (its frame's close or its other tab): the reply is kept.
    void close() override {}
    void speedUp();
    void onSpeedUp(engine::Object* reply);

    AcademyItemModel* getItem() const { return m_pItem.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_pTime; }
    VELMO_NODE_PROPERTY(engine::Node, soldiersNode, m_pSoldiersNode)
    VELMO_NODE_PROPERTY(engine::Sprite, attackIconsprite, m_pLineIcons[0])
    VELMO_NODE_PROPERTY(engine::Sprite, lifeIconsprite, m_pLineIcons[1])
    VELMO_NODE_PROPERTY(engine::Sprite, defIconsprite, m_pLineIcons[2])
    engine::LabelTTF* getPriceLabel() const { return m_pPrice; }
    TechEffectLines& lines() { return m_lines; }

private:
    void setTime();
    void setGold();

    engine::RefPtr<AcademyItemModel> m_pItem;
    TechEffectLines m_lines;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pLevel = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pSoldiersNode = nullptr;
    engine::Sprite* m_pLineIcons[3] = {};
    engine::Node* m_pInteriorOnly = nullptr;
    engine::Node* m_pInterNode = nullptr;
    engine::LabelTTF* m_pPriceCaption = nullptr;
    engine::LabelTTF* m_pTimeCaption = nullptr;
    XButton* m_pSpeed = nullptr;
};
