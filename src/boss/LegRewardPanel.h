// LegRewardPanel: a legion-war city's result at the war's end (view 511, "LegRewardPanel.ccbi"): the
// legion that holds the city (badge, legion name, leader), the welfare its holding grants ("Welfare"
// of the city, descriptions joined by "，") and up to eight of the player's rewards in two rows of four.
//
// Rules:
// - The rewards go into the flat reward dictionary: slot n under "RewardType" + n, "GoodsId" + n and
//   "GoodsNum" + n as decimal texts, slots past the last reward up to 8 holding "0"; only slots 1 to 8
//   show.
// - Names go into markup escaped. Without "legionInfo.plist" there is no badge and no reward table.
// - Back to the city, or closing the frame, leaves for the city ("CHANGE_SCENE_EX"), once.
// The reward rows are the activities' four-slot rows, made and filled through the hooks the catalog
// gives. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <functional>
#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ZZ_TableView;

class LegRewardPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kSlots = 8;
    static constexpr int kRows = 2;

    // A row of four reward slots: made for a row number, then shown from the flat rewards.
    struct RewardRows {
        std::function<engine::Node*(int row)> make;
        std::function<void(engine::Node* cell, int row, engine::Dictionary* flat)> show;
    };

    static LegRewardPanel* create(engine::Dictionary* data, const RewardRows& rows);
    bool initView(engine::Dictionary* data, const RewardRows& rows);
    // The flat reward dictionary of a "Rewards" dictionary (keys "1" to "n").
    static engine::Dictionary* flatRewards(engine::Dictionary* rewards);

    void initData();
    void updateCell();
    void callFuncBackCity();
    void close() override;

    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}

    engine::LabelTTF* getWelfareLabel() const { return m_pWelfare; }
    engine::LabelTTF* getRewardHeading() const { return m_pRewardHeading; }
    engine::Sprite* getBadge() const { return m_pBadge; }
    ZZ_TableView* getTable() const { return m_pTable; }
    const std::string& getLegionMarkup() const { return m_legionMarkup; }
    const std::string& getLeaderMarkup() const { return m_leaderMarkup; }

private:
    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pTableFrame = nullptr;
    engine::Node* m_pBackHolder = nullptr;
    engine::LabelTTF* m_pRewardHeading = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pLegionLabel = nullptr;
    engine::LabelTTF* m_pLeaderLabel = nullptr;
    engine::LabelTTF* m_pHoldingHeading = nullptr;
    engine::LabelTTF* m_pWelfare = nullptr;
    engine::Node* m_pBadgeSize = nullptr;
    engine::LabelTTF* m_pStatic = nullptr;
    engine::Node* m_pUnused[2] = {};
    std::string m_legionName;
    std::string m_leaderName;
    int m_nLogo = 0;
    int m_nCityId = 0;
    int m_nLegionLevel = 0;
    engine::RefPtr<engine::Dictionary> m_pData;
    engine::RefPtr<engine::Dictionary> m_pFlat;
    bool m_bBackPressed = false;
    RewardRows m_rows;
    std::string m_legionMarkup;
    std::string m_leaderMarkup;
};
