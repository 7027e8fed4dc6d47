// ImproveAbilityTip: the ways to grow stronger (view 353, shown by the city on entry): six tips in three
// columns of two ("ImproveAbilityTip.ccbi": 3 the list area, 5 the check box's place), each a picture of
// "ImproveAbilityTip.plist" ("ImpAbility_<n>.png") with its title and text ("ImpAbility_<n>_title",
// "_conts"); a tap on a picture goes where that way is done. The check box ("ImpAbility_NoTip") tells the
// server whether to show the panel again (91056 {"IsGuideAbility": 0 ticked, 1 not}), one request at a
// time; the box keeps its new state only when the server accepts (a late acceptance sets it again), a
// refusal, the time-out or a request that could not leave puts it back.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class xCheckBox;
class ZZ_TableView;

class ImproveAbilityTip : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kGuideType = 91056;
    static constexpr int kColumns = 3;

    // The caller holds the one reference.
    ImproveAbilityTip();
    void initView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}
    void chkBoxBtn_Event();
    void getInfoOnServer(engine::Object* reply);
    void onGuideFailed(engine::Object* reply);

    ZZ_TableView* getTable() const { return m_pTable; }
    xCheckBox* getNoTipBox() const { return m_pNoTipBox; }

private:
    ZZ_TableView* m_pTable = nullptr;
    xCheckBox* m_pNoTipBox = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pBoxPlace = nullptr;
};
