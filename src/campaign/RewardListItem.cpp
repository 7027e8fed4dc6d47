#include "campaign/RewardListItem.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

RewardListItem* RewardListItem::create() {
    return engine::create<RewardListItem>(&RewardListItem::init);
}

bool RewardListItem::init() {
    return engine::Layer::init();
}

void RewardListItem::setData(engine::Dictionary* result, bool inList) {
    m_pResult = result;
    removeAllChildrenWithCleanup(true);
    m_won = result && result->valueForKey("Result")->intValue() != 0;
    m_rewards = 0;
    if (result)
        for (const char* key : {"bReward", "Reward"})
            if (auto* list = dynamic_cast<engine::Array*>(result->objectForKey(key)))
                m_rewards += static_cast<int>(list->count());
    engine::LabelTTF* title = nullptr;
    engine::Node* root =
        buildLayout(this, {.panel = "RewardListItem",
                           .file = inList ? "BattleSaodangRewardItem.ccbi" : "BattleResultRewardItem.ccbi",
                           .rows = {node(title, "1")},
                           .attach = PanelLayout::Attach::Add});
    if (!root) return;
    setContentSize(root->getContentSize());
    if (title)
        title->setString(m_won ? panelText("saodangRound", {std::to_string(m_round)}).c_str()
                               : panelText("saodangLost").c_str());
}
