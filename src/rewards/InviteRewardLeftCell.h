// InviteRewardLeftCell: one tier of the invitation rewards' tier list ("InviteRewardLeftCell.ccbi": 2 the
// selection mark, 3 the caption): the tier's caption, marked (colour 1002) when selected, else colour 28
// with the mark hidden. The list reports touches; the cell handles none. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class InviteRewardLeftCell : public engine::Node {
public:
    static InviteRewardLeftCell* create(int index);
    bool initView();
    void setInfo(int index, const std::vector<std::string>& captions);
    void setSelected(bool selected);

    bool isSelected() const { return m_selected; }
    engine::LabelTTF* getCaption() const { return m_captionLabel; }
    engine::Sprite* getMark() const { return m_selectedMark; }

private:
    engine::Node* m_layoutRoot = nullptr;
    engine::Sprite* m_selectedMark = nullptr;
    engine::LabelTTF* m_captionLabel = nullptr;
    bool m_selected = false;
};
