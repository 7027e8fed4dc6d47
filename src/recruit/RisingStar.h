// RisingStar: the star-rising panel (view 178, "risingstar.ccbi"): the player's eligible generals (15095
// "GeneralInfos"), the selected one's current and next star and its two costs, and the rise (15096).
//
// - The caller object {"GeneralType"} travels with 15095 and comes back as "XcustomData": its general is
//   selected, else the first row.
// - Rise: short of the first cost the tip "carNoEnough", of both "risingNoEnough", of the second the
//   item shortage prompt; else 15096 {"GeneralId"} with the general as its data. On "flag" 1 that
//   general (whichever is selected by then) takes its new type and counts, others holding the same
//   second cost item lose the required count, every panel closes and the risen general is presented.
//   A refusal shows its message and changes nothing.
// - The detail side shows the general's logo in its quality frame, the growth of the four attributes now
//   and after rising (bars and "forceUpto1".."forceUpto4"; at 5 stars "forceLabel".."speedLabel" with 0),
//   the skill of the risen general and the two costs' pictures and names; a touch on a cost's picture
//   shows its item tip.
// Main thread only.
#pragma once

#include "buildings/model/RisingModel.h"
#include "engine/Array.h"
#include "engine/Geometry.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class GeneralConfig;
class XButton;
class ZZ_TableView;
class smallProgressBar;
namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine

class RisingStar : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15095;
    static constexpr int kRiseType = 15096;

    // The caller holds the one reference; caller is a dictionary {"GeneralType"} or null.
    explicit RisingStar(engine::Object* caller = nullptr);
    static RisingStar* create(engine::Object* caller = nullptr);

    void refresh();
    void GetOwnUserGeneralMess(engine::Object* reply);
    void pointCurGeneralIndex(int type);
    void updateRisingstarMess(int index);
    void RisingBtn();
    void RisingStarCallBack(engine::Object* reply);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    engine::Array* getGenerals() const { return m_pGenerals.get(); }
    RisingModel* getGeneral(int index) const;
    int getSelected() const { return m_selected; }
    int getMaxGrow(int i) const { return m_maxGrow[i]; }
    XButton* getRiseButton() const { return m_pRise; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Node* getNextGroup() const { return m_pNextGroup; }
    engine::Sprite* getLogo() const { return m_pLogo; }
    engine::Scale9Sprite* getLogoFrame() const { return m_pLogoFrame; }
    engine::LabelTTF* getGrowLabel(int i) const { return i >= 0 && i < 4 ? m_pGrowLabels[i] : nullptr; }
    // The growth bar of row 1..4.
    smallProgressBar* getGrowBar(int row) const;
    engine::LabelTTF* getSkillName() const { return m_pSkillName; }
    engine::LabelTTF* getSkillDesc() const { return m_pSkillDesc; }
    engine::Sprite* getSkillIcon() const { return m_pSkillIcon; }
    engine::Scale9Sprite* getSkillFrame() const { return m_pSkillFrame; }
    engine::LabelTTF* getCostName(int i) const { return i >= 0 && i < 2 ? m_pCostName[i] : nullptr; }
    engine::Sprite* getCostIcon(int i) const { return i >= 0 && i < 2 ? m_pCostIcon[i] : nullptr; }
    // Growth row k (1 force, 2 wit, 3 leadership, 4 speed): a bar of values a and b out of max on the
    // anchor's width and the label's text of key with a and b.
    void ChangeProgress(int a, int b, int max, engine::Node* anchor, int k, engine::LabelTTF* label,
                        const char* key, int colourRow);
    // The skill the general has after rising: name, description, icon and frame.
    void refreshSkillDesc(GeneralConfig* row);
    // One cost: its picture, name and counts; at stars 5 only a blank frame.
    void updateProp(int held, int awardClass, int awardId, int required, engine::LabelTTF* heldLabel,
                    engine::LabelTTF* nameLabel, engine::LabelTTF* requiredLabel, engine::Scale9Sprite* frame,
                    engine::Sprite* icon, int stars);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void initTableView();
    static void showFrame(engine::Scale9Sprite* frame, const std::string& name, const engine::Size& size);
    // Selects the row of index and unselects the others.
    void setIsunselect(int index);
    void generalLogoinfo(engine::LabelTTF* name, engine::LabelTTF* level, engine::Sprite* star, int index,
                         int stars);

    engine::RefPtr<engine::Object> m_pCaller;
    engine::RefPtr<engine::Array> m_pGenerals;
    int m_selected = 0;
    int m_maxGrow[4] = {25, 25, 25, 25};
    engine::Node* m_pArea = nullptr;
    engine::LabelTTF* m_pCurName = nullptr;
    engine::Sprite* m_pCurStar = nullptr;
    engine::LabelTTF* m_pCurLevel = nullptr;
    engine::Node* m_pNextGroup = nullptr;
    engine::LabelTTF* m_pNextName = nullptr;
    engine::Sprite* m_pNextStar = nullptr;
    engine::LabelTTF* m_pNextLevel = nullptr;
    engine::Node* m_pCost1 = nullptr;
    engine::Node* m_pCost2 = nullptr;
    engine::LabelTTF* m_pHeld[2] = {nullptr, nullptr};
    engine::LabelTTF* m_pNeeded[2] = {nullptr, nullptr};
    engine::Node* m_pButtonPlace = nullptr;
    engine::LabelTTF* m_pTopStar = nullptr;
    engine::Node* m_pHiddenAtTop = nullptr;
    // The detail side: logo, growth rows, next skill and the costs' pictures.
    engine::Scale9Sprite* m_pLogoFrame = nullptr;
    engine::Sprite* m_pLogo = nullptr;
    engine::Node* m_pLogoWidth = nullptr;
    engine::Node* m_pGrowth = nullptr;
    engine::LabelTTF* m_pGrowLabels[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Node* m_pGrowAnchors[4] = {nullptr, nullptr, nullptr, nullptr};
    // The growth bars (children of the growth section, tags 101 to 104).
    smallProgressBar* m_pGrowBars[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Scale9Sprite* m_pSkillFrame = nullptr;
    engine::Sprite* m_pSkillIcon = nullptr;
    engine::Node* m_pSkillWidth = nullptr;
    engine::LabelTTF* m_pSkillName = nullptr;
    engine::LabelTTF* m_pSkillDesc = nullptr;
    engine::Scale9Sprite* m_pCostFrame[2] = {nullptr, nullptr};
    engine::Sprite* m_pCostIcon[2] = {nullptr, nullptr};
    engine::Node* m_pCostWidth = nullptr;
    engine::LabelTTF* m_pCostName[2] = {nullptr, nullptr};
    engine::Size m_logoFrameSize;
    engine::Size m_skillFrameSize;
    engine::Size m_costFrameSize;
    int m_costClass[2] = {0, 0};
    int m_costId[2] = {0, 0};
    XButton* m_pRise = nullptr;
    ZZ_TableView* m_pTable = nullptr;
};
