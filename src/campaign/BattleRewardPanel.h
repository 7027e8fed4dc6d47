// BattleRewardPanel: the battle start panel ("BattleRewardStartPanel.ccbi", tag 79798 on the pop-up
// layer): the battle's name (tag 1), its action-point cost (tag 3), its drops in a horizontal list over
// the frame (tag 2, five to a width, centred when fewer), fight (place 4) and sweep (place 5).
//
// Rules:
// - Fight is on only for a battle that may be fought; sweep also needs a star.
// - Fighting with fewer action points than the cost shows "pvexingdonglibuzhuqinggoumai" and spends
//   nothing; otherwise the cost is taken at once, the battle starts (BattleGlobal), the fight button goes
//   off and comes back, with the points, when the battle login or 90001 fails or times out.
// - A touch outside the panel closes it, except during the guide's world-map step.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class WarModel;
class XButton;
class ZZ_TableView;

class BattleRewardPanel : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kTag = 79798;
    static constexpr int kDropsPerWidth = 5;
    // The buttons stand under the tags of their places, so that a road's tag path finds each.
    static constexpr int kFightTag = 4;
    static constexpr int kSweepTag = 5;

    static BattleRewardPanel* create();
    bool init() override;
    void setDate(WarModel* war);
    void initTabelView();
    void beginPVE();
    void beginSaoDang();
    void NewindexTask();
    // The battle could not start: the fight button comes back.
    void onPveFailed();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    XButton* getFightButton() const { return m_pFight; }
    XButton* getSweepButton() const { return m_pSweep; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getCostLabel() const { return m_pCost; }
    ZZ_TableView* getDropsList() const { return m_pDrops; }
    const engine::Rect& getDropsRect() const { return m_dropsRect; }
    WarModel* getWar() const { return m_pWar; }
    // The index of a battle within its chapter (elite ids less 10000).
    static int indexInChapter(const WarModel* war);

private:
    XButton* m_pFight = nullptr;
    XButton* m_pSweep = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pFrame = nullptr;
    ZZ_TableView* m_pDrops = nullptr;
    WarModel* m_pWar = nullptr; // the campaign model's
    engine::Rect m_dropsRect;
};
