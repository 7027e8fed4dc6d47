// MedalCell: one row of a medal list ("PlayerInfoCell.ccbi"): the medal's picture ("PlayerMedal_<id>.png"
// of "playerPanel.plist") scaled to its frame's width, and the medal's name. Its owner keeps three lists
// in step (the entries, the names and the ids) and fills the row by index; an index outside a list
// leaves that part as it was. Main thread only.
#pragma once

#include "widgets/BaseButton.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine

class MedalCell : public BaseButton {
public:
    static MedalCell* create();
    bool initView();

    void setInfo(int index, engine::Array* entries, const std::vector<std::string>& names);
    void setIcon(int index, const std::vector<int>& ids);
    engine::Object* getIconByArr() const { return m_pEntry.get(); }

    engine::Sprite* getIcon() const { return m_pIcon; }
    float getIconScale() const { return m_iconScale; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::Node* getIconFrame() const { return m_pFrame; }

private:
    engine::Sprite* m_pIcon = nullptr;
    float m_iconScale = 1.0f;
    engine::Node* m_pSecond = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::RefPtr<engine::Object> m_pEntry;
};
