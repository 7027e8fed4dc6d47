// InviteRewardLeftCell: one tier of the invitation rewards' tier list ("InviteRewardLeftCell.ccbi": 2 the
// selection mark, 3 the caption): the tier's caption, marked (colour 1002) when selected, else colour 28
// with the mark hidden. The list reports touches; the cell handles none.
// The first tier cell built while no other has marked itself first (g_sTemp.m_defaultShown clear: at
// start, and again after any tier cell is destroyed) starts marked (DefaultFirst); the list then sets
// every cell's selection itself. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

// The tier cells' shared record: whether a cell has already shown itself marked by default.
struct sTemp {
    bool m_defaultShown = false;
};
extern sTemp g_sTemp;

class InviteRewardLeftCell : public engine::Node {
public:
    ~InviteRewardLeftCell() override;
    static InviteRewardLeftCell* create(int index);
    bool initView();
    void setInfo(int index, const std::vector<std::string>& captions);
    void setSelected(bool selected);
    // Unless a cell has shown itself marked already: shows mark, gives caption colour 1002 and records
    // flag as shown.
    void DefaultFirst(bool flag, engine::Sprite* mark, engine::LabelTTF* caption);

    bool isSelected() const { return m_selected; }
    engine::LabelTTF* getCaption() const { return m_captionLabel; }
    engine::Sprite* getMark() const { return m_selectedMark; }

private:
    engine::Node* m_layoutRoot = nullptr;
    engine::Sprite* m_selectedMark = nullptr;
    engine::LabelTTF* m_captionLabel = nullptr;
    bool m_selected = false;
};
