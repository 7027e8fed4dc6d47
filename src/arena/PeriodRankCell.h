// PeriodRankCell: one rank range of the weekly rewards' rank list ("PeriodRankCell.ccbi"): the range
// ("ArenaRank1" with the first and last rank) and a selection highlight. Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class LabelTTF;
}
class ArenaShopModel;

class PeriodRankCell : public CellView {
public:
    static PeriodRankCell* create(int row);
    void setInfo(int row, const ArenaShopModel* record);
    void showSelect(bool on);
    bool isSelectShown() const;

private:
    bool initView(int row);

    engine::Node* m_pSelect = nullptr;
    engine::LabelTTF* m_pRange = nullptr;
};
