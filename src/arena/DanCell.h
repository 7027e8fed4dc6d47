// DanCell: one row of the arena shop's grade list ("DanCell.ccbi"): the grade's name ("Dan" and the
// grade) and a selection highlight. Rows are chosen through the list's table. Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class LabelTTF;
}

class DanCell : public CellView {
public:
    static DanCell* create(int row);
    void setInfo(int row);
    void showSelect(bool on);
    bool isSelectShown() const;
    engine::LabelTTF* getName() const { return m_pName; }

private:
    bool initView(int row);

    engine::Node* m_pSelect = nullptr;
    engine::LabelTTF* m_pName = nullptr;
};
