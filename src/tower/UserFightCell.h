// UserFightCell: one opponent of the siege ("UserfightCell.ccbi"): portrait scaled to its frame, level,
// nickname, power, the marker of an opponent that cannot be raided ("Fighting" other than 1) and the
// selection frame. The nickname comes from another player and is shown as plain text.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class SnatchInfo;

class UserFightCell : public engine::Layer {
public:
    static UserFightCell* create(int index);
    bool initView(int index);
    void setInfo(SnatchInfo* info);
    void SelectedEffect();
    void removeEffects();

    bool isSelected() const;
    bool isMarked() const;
    engine::LabelTTF* getName() const { return m_pName; }
    engine::Sprite* getPortrait() const { return m_pPortrait; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    engine::LabelBMFont* getPower() const { return m_pPower; }

private:
    engine::Node* m_pSelected = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pMarker = nullptr;
    engine::LabelBMFont* m_pPower = nullptr;
    int m_index = 0;
};
