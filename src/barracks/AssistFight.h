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
// - Each request carries what it is for (the price, the column): a column selected while it is out
//   changes nothing of it. A re-roll redraws the detail only while its column is the one shown.
// - The activation prompt's OK activates the column the prompt named, and only while the records list it
//   still closed: a column list that comes while the prompt is up may select another or open it. The
//   re-roll confirmation's OK re-rolls, and the purchase prompt's OK buys at the price of, the column
//   each named, only while it is listed.
// - The change of assisting general asks for the roster (15013) first; only an accepted reply opens the
//   choice (111) for the column it was asked for, which closes the window.
// - The page keeps its replies when the window shows its other tab: a late activation or purchase still
//   takes its gold and opens its column or adds its items; the roster's reply then opens no choice.
// Main thread only.
#pragma once

#include "barracks/AssistFightCell.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"

#include <array>
#include <string>

class AssistInfo;
class XButton;
class XCustomButton;

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class AssistFight : public BaseView {
public:
    static constexpr int kListType = 15140;
    static constexpr int kActivateType = 15141;
    static constexpr int kRerollType = 15142;
    static constexpr int kBuyType = 20006;
    static constexpr int kFirstColumn = 101;
    static constexpr int kColumns = 5;
    static constexpr int kItemGoodsId = 701;
    static constexpr int kRosterType = 15013;
    static constexpr int kCellTagBase = 40;
    // The loading, re-roll and purchase refusals stay up for 2 s.
    static constexpr float kRefusalFade = 2.0f;

    // The caller holds the one reference.
    explicit AssistFight(int mode);

    int getMode() const { return m_mode; }
    // The tab's callback: the columns are asked for once.
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }
    // The tab window's leave: the page keeps its replies.
    void close() override {}

    AssistInfo* getAssistInfobyType(int id) const;
    static int getMaxQalityByAssistInfo(const AssistInfo* record);
    // "%0.01f％" of the percentage of an AddPercent.
    static std::string percentText(float addPercent);
    // A bonus on an attribute: ceil(attribute x AddPercent) in single precision.
    static int bonusOf(int attribute, float addPercent);

    // A column tapped (index 0-4); whether the touch is claimed.
    bool selectColumn(int index);
    void registerWithTouchDispatcher() override;
    // The column whose closed picture the touch hits (a column tapped), or not claimed.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void updateAssistLabel();
    void updateAssistMess(int id, AssistInfo* record = nullptr);
    // A bonus line: name and value of the terse row; hidden for terse id 0.
    void updatePorpValue(int terseId, engine::LabelTTF* name, engine::LabelTTF* value, int addValue);
    void removeAllEffect();
    void helpMess();
    void gotoSuperMarket();
    void changeGeneral();
    void GetOwnUserGeneralMessByEmbattle(engine::Object* reply);
    static void getColorValue(engine::LabelTTF* label, int quality);
    // By column index (0-4): each setter keeps the new node, lets the old one go and changes nothing
    // for the node already held; an index out of range reads null and sets nothing.
    virtual engine::Node* getg_layer(int index) const;
    virtual void setg_layer(int index, engine::Node* layer);
    virtual AssistFightCell* getacell(int index) const;
    virtual void setacell(int index, AssistFightCell* cell);
    void OkButtonCallBack();
    void CancelCallBack();
    void Sophistic();
    void OkxilianCallBack();
    void sureMessBox();

    void onAssistInfoCallBack(engine::Object* reply);
    void onActivateAssistCallBack(engine::Object* reply);
    void getXilianCallBack(engine::Object* reply);
    void onEquipResourceCallBack(engine::Object* reply);

    int getSelectedId() const { return m_selectedId; }
    int getActivationCost() const { return m_activationCost; }
    int getPendingReroll() const { return m_rerollAsked; }
    const std::string& getLastTip() const { return m_lastTip; }
    engine::Dictionary* getColumns() const { return m_pColumns.get(); }
    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::LabelTTF* getBonusName(int n) const { return n == 1 ? m_pBonusName1 : m_pBonusName2; }
    engine::LabelTTF* getBonusValue(int n) const { return n == 1 ? m_pBonusValue1 : m_pBonusValue2; }
    engine::LabelTTF* getHeldLabel() const { return m_pHeld; }
    engine::LabelTTF* getColumnName(int id) const;

private:
    bool initView();
    void store(AssistInfo* record);
    // The gold of the items the column needs; -1 without its record or the shop row.
    int purchaseCost(int id) const;
    // The gold an activation or a purchase asked for: it rides with the request.
    static int pricePaid(engine::Object* reply);
    void openCell(AssistInfo* record, int generalType);
    void selectCell(int id);

    int m_mode;
    int m_refreshes = 0;
    int m_selectedId = kFirstColumn;
    int m_activationId = 0; // the column the activation prompt named
    int m_rerollId = 0;     // the column the re-roll confirmation named (0: none up)
    int m_purchaseId = 0;   // the column whose price the purchase prompt named (0: none up)
    int m_activationCost = 0;
    int m_rerollAsked = 0;
    engine::RefPtr<engine::Dictionary> m_pColumns;
    std::string m_lastTip;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pHelpPlace = nullptr;
    std::array<engine::RefPtr<engine::Node>, kColumns> m_pLayers{};
    std::array<engine::RefPtr<AssistFightCell>, kColumns> m_pCells{};
    std::array<engine::LabelTTF*, kColumns> m_pNames{};
    engine::LabelTTF* m_pRules = nullptr;
    engine::Node* m_pDetail = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pSummary = nullptr;
    engine::LabelTTF* m_pBonusName1 = nullptr;
    engine::LabelTTF* m_pBonusName2 = nullptr;
    engine::LabelTTF* m_pBonusValue1 = nullptr;
    engine::LabelTTF* m_pBonusValue2 = nullptr;
    engine::Sprite* m_pItemIcon = nullptr;
    engine::Node* m_pIconSize = nullptr;
    engine::LabelTTF* m_pOnce = nullptr;
    engine::LabelTTF* m_pHeld = nullptr;
    engine::Node* m_pBuyPlace = nullptr;
    engine::Sprite* m_pItemFrame = nullptr;
    engine::Size m_itemFrameSize;
    XCustomButton* m_pBuyBtn = nullptr;
    XButton* m_pChangeBtn = nullptr;
    XButton* m_pRerollBtn = nullptr;
};
