// LegionBossItem: one reward tier of the legion boss panel ("legionbossitem.ccbi" by tag): its title
// ("hurtrank", "CveOtherRCfg1" or "CveOtherRCfg2" by the first slot's tier) and four reward slots
// (BossAward) at the places of its four hidden grid backgrounds. The row holds its backgrounds and
// slots. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class BossAward;
class BossInfoItem;

class LegionBossItem : public engine::Layer {
public:
    static constexpr int kSlots = 4;

    static LegionBossItem* create(engine::Object* target, engine::SEL_CallFunc selector, BossInfoItem* item1,
                                  BossInfoItem* item2, BossInfoItem* item3, BossInfoItem* item4);
    bool initView(engine::Object* target, engine::SEL_CallFunc selector, BossInfoItem* item1,
                  BossInfoItem* item2, BossInfoItem* item3, BossInfoItem* item4);
    void createWarPackGrid(engine::Object* target, engine::SEL_CallFunc selector, BossInfoItem* item,
                           int index);

    engine::Node* getgridBg(int index) const;
    void setgridBg(int index, engine::Node* background);
    BossAward* getwarGrid(int index) const;
    void setwarGrid(int index, BossAward* slot);
    engine::LabelTTF* getTitle() const { return m_pTitle; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::RefPtr<engine::Node> m_pGridBg[kSlots];
    engine::RefPtr<BossAward> m_pGrid[kSlots];
    engine::Node* m_pPlaces[kSlots] = {};
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFunc m_selector = nullptr;
};
