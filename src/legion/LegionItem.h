// LegionItem: one row of the join list ("LegionItem.ccbi"): badge, level, name, members and the applied
// mark; the selected background while chosen. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
struct tagLEGIONINFO;

class LegionItem : public engine::Layer {
public:
    static LegionItem* create();
    bool init() override;

    void setData(const tagLEGIONINFO* row);
    void setSelect(bool selected);
    void setIcon();
    void setLevel();
    void setApply();
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    bool isSelected() const { return m_pSelected && m_pSelected->isVisible(); }
    engine::LabelTTF* getMemberLabel() const { return m_pMembers; }

private:
    engine::Node* m_pNormal = nullptr;
    engine::Node* m_pSelected = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Node* m_pApplied = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pMembers = nullptr;
    const tagLEGIONINFO* m_pRow = nullptr; // the join page's
    engine::Node* m_pBadgeBox = nullptr;
    int m_index = 0;
};
