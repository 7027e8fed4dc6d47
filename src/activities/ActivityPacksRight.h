// ActivityPacksRight: the reward chests of the day's activeness: the rows of
// "tb_cfg_act_active_reward.plist" in ascending numeric order of their keys ("10" after "2"), each a
// threshold "Score" and two rewards ("RewardType1/2", "GoodsId1/2", "GoodsNum1/2"), marked reached once
// today's score is at least the threshold. Three rows in view; it scrolls past three. Built once; it
// sends nothing. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ZZ_TableView;

class ActivityPacksRight : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRowsInView = 3;
    static constexpr int kCellTag = 2;

    struct Chest {
        int awardId = 0;
        int awardType[3] = {};
        int goodsId[3] = {};
        int goodsNum[3] = {};
        int score = 0;
    };

    static ActivityPacksRight* create(engine::Node* container, engine::Node* root, engine::Dictionary* body);
    bool initWith(engine::Node* container, engine::Node* root, engine::Dictionary* body);
    void getInfo(engine::Dictionary* body);
    void UpdateTable();
    void initView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    const std::vector<Chest>& getChests() const { return m_chests; }
    int getScore() const { return m_score; }
    ZZ_TableView* getTable() const { return m_pTable; }

private:
    ZZ_TableView* m_pTable = nullptr;
    std::vector<Chest> m_chests;
    int m_score = 0;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pContainer = nullptr;
};
