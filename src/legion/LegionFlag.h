// LegionFlag: one selectable legion badge ("LegionFlag.ccbi"): the picture "badge<id>.png", a normal and
// a selected frame and, while selected, the shared selection effect. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class LegionFlag : public engine::Layer {
public:
    static LegionFlag* create(int id);
    bool initialization(int id);
    ~LegionFlag() override;

    void setIcon();
    void setSelect(bool on);
    int getFlagId() const { return m_id; }
    bool isSelected() const { return m_pSelected && m_pSelected->isVisible(); }
    engine::Node* getEffect() const { return m_pEffect.get(); }

private:
    int m_id = 0;
    engine::Node* m_pNormal = nullptr;
    engine::Node* m_pSelected = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::Node* m_pBadgeBox = nullptr;
    engine::RefPtr<engine::Node> m_pEffect;
};
