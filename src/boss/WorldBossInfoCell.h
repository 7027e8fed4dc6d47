// WorldBossInfoCell: one of the world boss page's three reward rows ("WorldBossInfoCell.ccbi"): its
// title (tag 0) and a horizontal strip of award slots, four to the width of tag 1, each picture the
// square of tag 2's height. Fewer than four rewards are padded with empty slots ("0" under every key);
// five or more scroll. Null without a reward list or the layout. Main thread only.
#pragma once

#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
} // namespace engine
class ZZ_TableView;

class WorldBossInfoCell : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kAwardTag = 999;

    static WorldBossInfoCell* create(const std::string& title, engine::Array* rewards,
                                     const engine::Point& position);
    bool initCell(const std::string& title, engine::Array* rewards, const engine::Point& position);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}

    engine::Array* getRewards() const { return m_pRewards.get(); }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::LabelTTF* getTitle() const { return m_pTitle; }

private:
    engine::RefPtr<engine::Array> m_pRewards;
    engine::Size m_awardSize;
    engine::Rect m_pictureRect;
    ZZ_TableView* m_pTable = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
};
