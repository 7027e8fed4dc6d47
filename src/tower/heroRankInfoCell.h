// heroRankInfoCell: one band of the hero tower's rank rewards ("heroRankInfoCell.ccbi" by tag): its
// text ("rank" with the band's ranks) on an unselected or a selected background. Main thread only.
#pragma once

#include "ui/CellView.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}

class heroRankInfoCell : public CellView {
public:
    static heroRankInfoCell* create();
    bool initView();
    void setInfo(int index, const std::vector<std::string>& texts);
    // Selected: the unselected background hidden, the text in colour 45 (26 otherwise).
    void setSelected(bool flag);

    bool isSelected() const { return m_bSelected; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Node* getUnselected() const { return m_pUnselected; }

private:
    engine::Node* m_pUnselected = nullptr;
    engine::Node* m_pSelected = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    bool m_bSelected = false;
};
