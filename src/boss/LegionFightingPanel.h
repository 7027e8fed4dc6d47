// LegionFightingPanel: the legion war's city list (view 510, "LegionFightingPanel.ccbi"): the three war
// cities side by side (LegionFightingCell), the war's opening time as the server words it, the
// participate button and the rules (LegionWarRule over the list).
//
// Rules:
// - Shown, it asks 91040; only a flag-1 reply fills it (a refusal shows the server's message and the
//   panel stays empty).
// - The participate button is on while the war is open ("CanFight", then "Legion_War_Open" live).
// - Participating enters the fortress map of the selected city (scene 15, {"CityId", "AfterWin": "0"})
//   when the legion record says generals and soldiers are ready, else "NoGeneralsOrNoSoldiers".
// - A tap selects a city and clears the others' selection.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class LegionFightingCell;
class XButton;
class XCustomButton;
class ZZ_TableView;

class LegionFightingPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kCityRequest = 91040;
    static constexpr int kCities = 3;
    static constexpr int kRuleTag = 1000;

    static LegionFightingPanel* create();
    bool init() override;

    void requestCities();
    void getServerData(engine::Object* reply);
    void createButton();
    void initData();
    void updateCell();
    void updateBtn(engine::Object* open);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void callFuncRegister();
    void callFuncTip();

    int getSelectedIndex() const { return m_selected; }
    XButton* getParticipateButton() const { return m_pParticipate; }
    XCustomButton* getHelpButton() const { return m_pHelp; }
    engine::LabelTTF* getOpenTimeLabel() const { return m_pOpenTime; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Array* getCells() const { return m_pCells.get(); }

private:
    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pOpenTime = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    engine::Node* m_pHelpHolder = nullptr;
    XButton* m_pParticipate = nullptr;
    XCustomButton* m_pHelp = nullptr;
    engine::RefPtr<engine::Array> m_pCells;
    int m_selected = 0;
    engine::RefPtr<engine::Dictionary> m_pWelfare;
    engine::RefPtr<engine::Dictionary> m_pCityInfo;
    bool m_canFight = false;
    int m_registeredCity = 0;
    engine::RefPtr<engine::Array> m_pBuffIds[kCities];
    LegionFightingCell* m_pCurrent = nullptr;
};
