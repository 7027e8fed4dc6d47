// ActivityRewardInfo_New: the contents of the chosen timed gift: a description ("getFollwingReward", or
// the gift's own "Desc" for a gift whose contents the server sent) above a grid of two rows of four
// slots (ActivityRewardInfoCell_New) over the reward area (the owner layout's child tagged 2). The
// contents row is the reward table of the gift's "ActivityId" under its "RewardId"; a gift whose table
// or row is missing shows an empty grid (logged). Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

namespace engine {
class Array;
class LabelTTF;
} // namespace engine
class ZZ_TableView;

// The reward tables of the timed gifts by activity id: contents rows by decimal "RewardId".
using ActivityRewardTables = std::map<int, engine::RefPtr<engine::Dictionary>>;

class ActivityRewardInfo_New : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kTableTag = 100;
    static constexpr int kRows = 2;

    static ActivityRewardInfo_New* create(engine::Node* root, const ActivityRewardTables& tables,
                                          engine::LabelTTF* description);
    bool initWith(engine::Node* root, const ActivityRewardTables& tables, engine::LabelTTF* description);
    void callFuncUpdateData(int index, engine::Array* gifts);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    // The contents row of a gift; null (logged) when its table or row is missing.
    static engine::Dictionary* contentsOf(engine::Dictionary* gift, const ActivityRewardTables& tables);
    engine::Dictionary* getShown() const { return m_pShown.get(); }

private:
    engine::Node* m_pRewardArea = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pDescription = nullptr;
    engine::RefPtr<engine::Dictionary> m_pShown;
    ActivityRewardTables m_tables;
    int m_fontSize = 16;
};
