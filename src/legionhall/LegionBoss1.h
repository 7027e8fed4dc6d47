// LegionBoss1: the legion boss selection (view 216, "LegionSelectBoss.ccbi"): one card a boss
// (LegionBoss1Cell), three to the list's width, in the order of the legion information's "Boss". A
// card's button closes the selection and opens that boss's panel (view 214) on the chosen record.
//
// Rules:
// - Built, it asks 15062; only a flag-1 reply fills the list (a refusal leaves it empty, no message).
// - More bosses than three scroll; three or fewer stand still.
// Main thread only.
#pragma once

#include "core/model/LegionBossModel.h"
#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class ZZ_TableView;

class LegionBoss1 : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kInfoType = 15062;
    static constexpr int kCardsShown = 3;
    static constexpr int kCellTag = 1;

    static LegionBoss1* create();
    bool init() override;
    void bossArr(engine::Object* reply);
    void refresh();
    void LegionFightBoss1(engine::Object* index);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    engine::Array* getBosses() const { return m_pBosses.get(); }
    ZZ_TableView* getTable() const { return m_pTable; }
    // The boss the last card press chose, or null.
    LegionBossModel* getChosen() const { return m_pChosen.get(); }

private:
    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::RefPtr<engine::Array> m_pBosses;
    engine::RefPtr<LegionBossModel> m_pChosen;
};
