// LegionBoss: the legion boss panel of one boss (view 214, "LegionBoss.ccbi" by tag): the boss's
// portrait on its quality background, name, power, the summon condition and price, the legion's and
// the player's devotion, and its reward tiers (LegionBossItem, up to three, a third of the list area
// less a little each); the summon button.
//
// Rules:
// - Made on the boss's record (a copy, an empty one without); built, it asks 15085 {"BossType"}. An
//   accepted reply keeps the undiscounted "Gold" as the price, shows its discounted price, the devotion
//   ("trainNumLabel" with "ClubDevote" and "Devote"), the power ("Fighting") and lists the tiers
//   "CveHurtRCfg", "CveOtherRCfg1", "CveOtherRCfg2" whose goods ids add up to 2 or more. A refusal
//   shows the server's message and leaves the panel as built.
// - The summon button stays off until the accepted 15085 has set the price. Summoning: with less gold
//   than the discounted price the gold shortage prompt (whose confirm checks again) and nothing sent
//   (gold equal to the price is enough); else 15086 {"BossType"}. Only an accepted reply takes the
//   discounted price off the player's gold and says "callSucess".
// - A general quality outside 1 to 5 keeps the layout's background and name colour.
// - Its return closes it and dispatches "LEGION_SELECT_BOSS", which opens the boss selection.
// Main thread only.
#pragma once

#include "boss/BossViewIds.h"
#include "core/model/LegionBossModel.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Array;
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class BossInfoItem;
class XButton;
class ZZ_TableView;

class LegionBoss : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kViewId = ViewIds::kLegionBoss;
    static constexpr int kAwardRequest = 15085;
    static constexpr int kCallRequest = 15086;

    ~LegionBoss() override;
    static LegionBoss* create(const LegionBossModel* boss);
    bool initWithBoss(const LegionBossModel* boss);
    void initView();
    void updateGenerallogobg(int quality);
    void onGetBossAwardCallBack(engine::Object* reply);
    void initTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}
    void registerWithTouchDispatcher() override;
    // Slots 0 to 2: the tier's rewards 1 to 3; null for slot 3 or a row without a tier.
    BossInfoItem* getAwardinfo(int row, int slot) const;
    void bossCall();
    void onGetBossCallBack(engine::Object* reply);
    void clickCallOk() { bossCall(); }
    void clickCallCance() {}
    void toClickEquip() {}
    void returnLegionInfoPanel();
    // The list area; the setter keeps no reference.
    VELMO_NODE_PROPERTY(engine::Node, legionLayer, m_pListArea)

    const LegionBossModel& getBoss() const { return m_boss; }
    void setBossType(int type) {
        m_boss.setBossType(type);
        m_bossType = type;
    }
    int getBossType() const { return m_bossType; }
    int getPrice() const { return m_price; }
    engine::Array* getTiers() const { return m_pTiers.get(); }
    ZZ_TableView* getList() const { return m_pList.get(); }
    XButton* getCallButton() const { return m_pCall; }
    engine::LabelTTF* getPriceLabel() const { return m_pPrice; }
    engine::LabelTTF* getDevotionLabel() const { return m_pDevotion; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelBMFont* getPowerLabel() const { return m_pPower; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pPortraitGroup = nullptr;
    engine::Sprite* m_pQualityBg = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pPortraitFrame = nullptr;
    engine::LabelBMFont* m_pPower = nullptr;
    engine::LabelTTF* m_pCondition = nullptr;
    engine::LabelTTF* m_pCaptions[2] = {};
    engine::LabelTTF* m_pDevotion = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    XButton* m_pCall = nullptr;
    engine::RefPtr<ZZ_TableView> m_pList;
    engine::RefPtr<engine::Array> m_pTiers;
    LegionBossModel m_boss;
    int m_bossType = 0;
    int m_price = 0;
};
