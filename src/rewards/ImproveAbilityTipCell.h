// ImproveAbilityTipCell: one column of the ways to grow stronger ("ImproveAbilityTipCell.ccbi": the upper
// tip's icon 2, text 3 and title 4; the lower tip's 6, 7 and 8). Column p shows tips p and p + 3. A touch
// is taken only when it begins on one of the two pictures, and goes to the tip whose picture it ends on:
// the training ground (hub operation 20) and the general advancement (47), both on building type 14,
// the smithy's strengthening (type 11), the general details (type 18), the barracks science (hub
// operation 6 on type 6) and the treasures (no building asked). A tip whose building is not open yet
// says "notBuildingYet" and leaves the panel; otherwise every panel and the city's bottom menus close
// first. Main thread only.
#pragma once

#include "ui/CellView.h"

#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
class Touch;
class Event;
} // namespace engine

class ImproveAbilityTipCell : public CellView {
public:
    static ImproveAbilityTipCell* create();
    bool init() override;
    void initData();
    void initView();
    void refreshCellById(int position);
    void updateCell_1_ById(int id);
    void updateCell_2_ById(int id);
    void setCell_2_Visible(bool visible);
    void showPanelById_Event(int id);
    // What a tip does; false when it stopped at a building that is not open (the toast shown).
    static bool openPanel(int buildingType, int operation, bool checkBuilding, int route);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getUpperId() const { return m_upperId; }
    int getLowerId() const { return m_lowerId; }
    engine::Sprite* getUpperIcon() const { return m_pUpperIcon; }
    engine::Sprite* getLowerIcon() const { return m_pLowerIcon; }
    engine::LabelTTF* getUpperTitle() const { return m_pUpperTitle; }
    engine::LabelTTF* getLowerText() const { return m_pLowerText; }

private:
    bool onIcon(engine::Sprite* icon, engine::Touch* touch) const;

    int m_upperId = -1;
    int m_lowerId = -1;
    engine::LabelTTF* m_pUpperTitle = nullptr;
    engine::LabelTTF* m_pUpperText = nullptr;
    engine::Sprite* m_pUpperIcon = nullptr;
    engine::LabelTTF* m_pLowerTitle = nullptr;
    engine::LabelTTF* m_pLowerText = nullptr;
    engine::Sprite* m_pLowerIcon = nullptr;
    bool m_touchOnIcon = false;
    std::vector<int> m_tipIds;
};
