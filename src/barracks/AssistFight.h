// AssistFight: the assist page of the formation window (the "assistfight" tab): five assist columns
// (ids 101-105), each activated with gold (15141), its two bonuses re-rolled for items (15142), the items
// bought with gold (20006); 15140 lists the columns once, on the first switch to the tab.
//
// Rules:
// - One AssistInfo record per column id; a later reply for a column replaces its record.
// - The selected column starts at 101; loading selects the last activated column with bonuses and no
//   general. Column 101 is never offered for activation; a column above the player's level shows
//   "needOpen" and keeps the selection.
// - Column quality: the higher Quality of its bonus rows, 1 without bonuses.
// - Gold falls only on an accepted 15141 or 20006; any refusal shows the server's message and keeps the
//   records. A purchase adds the items received to every column's held count.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

#include <string>

class AssistInfo;

class AssistFight : public BaseView {
public:
    static constexpr int kListType = 15140;
    static constexpr int kActivateType = 15141;
    static constexpr int kRerollType = 15142;
    static constexpr int kBuyType = 20006;
    static constexpr int kFirstColumn = 101;
    static constexpr int kColumns = 5;
    static constexpr int kItemGoodsId = 701;

    // The caller holds the one reference.
    explicit AssistFight(int mode);

    int getMode() const { return m_mode; }
    // The tab's callback: the columns are asked for once.
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }

    AssistInfo* getAssistInfobyType(int id) const;
    static int getMaxQalityByAssistInfo(const AssistInfo* record);
    // "%0.01f％" of the percentage of an AddPercent.
    static std::string percentText(float addPercent);
    // A bonus on an attribute: ceil(attribute x AddPercent) in single precision.
    static int bonusOf(int attribute, float addPercent);

    // A column tapped (index 0-4); whether the touch is claimed.
    bool selectColumn(int index);
    void OkButtonCallBack();
    void CancelCallBack();
    void Sophistic();
    void OkxilianCallBack();
    void sureMessBox();

    void onAssistInfoCallBack(engine::Object* reply);
    void onActivateAssistCallBack(engine::Object* reply);
    void getXilianCallBack(engine::Object* reply);
    void onEquipResourceCallBack(engine::Object* reply);
    void onRefused(engine::Object* reply);

    int getSelectedId() const { return m_selectedId; }
    int getActivationCost() const { return m_activationCost; }
    int getPendingReroll() const { return m_rerollAsked; }
    const std::string& getLastTip() const { return m_lastTip; }
    engine::Dictionary* getColumns() const { return m_pColumns.get(); }

private:
    void store(AssistInfo* record);
    int purchaseCost() const;

    int m_mode;
    int m_refreshes = 0;
    int m_selectedId = kFirstColumn;
    int m_activationCost = 0;
    int m_rerollAsked = 0;
    engine::RefPtr<engine::Dictionary> m_pColumns;
    std::string m_lastTip;
};
