// RisingStar: the star-rising panel (view 178, "risingstar.ccbi"): the player's eligible generals (15095
// "GeneralInfos"), the selected one's current and next star and its two costs, and the rise (15096).
//
// - The caller object {"GeneralType"} travels with 15095 and comes back as "XcustomData": its general is
//   selected, else the first row.
// - Rise: short of the first cost the tip "carNoEnough", of both "risingNoEnough", of the second the
//   item shortage prompt; else 15096 {"GeneralId"}. On "flag" 1 the general takes its new type and counts,
//   others holding the same second cost item lose the required count, every panel closes and the risen
//   general is presented. A refusal shows its message and changes nothing.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "recruit/model/RisingModel.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class XButton;
class ZZ_TableView;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class RisingStar : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kViewId = 178;
    static constexpr int kListType = 15095;
    static constexpr int kRiseType = 15096;

    // The caller holds the one reference; caller is a dictionary {"GeneralType"} or null.
    explicit RisingStar(engine::Object* caller = nullptr);
    static RisingStar* create(engine::Object* caller = nullptr);
    // An eligibility answer (15095) asked before the panel: opens it (view 178) when "GeneralInfos" lists
    // a general, else the toast "noThreeStar"; any reply but a success toasts the server's message.
    static void openOnEligible(engine::Object* reply);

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
    engine::LabelTTF* getCurName() const { return m_pCurName; }
    engine::Node* getNextGroup() const { return m_pNextGroup; }

private:
    void initTableView();
    void showStar(engine::LabelTTF* name, engine::LabelTTF* level, engine::Sprite* star, int index,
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
    XButton* m_pRise = nullptr;
    ZZ_TableView* m_pTable = nullptr;
};
