// LegionFlag: one selectable legion badge ("LegionFlag.ccbi"): the picture "badge<id>.png", a normal and
// a selected frame and, while selected, the shared selection effect. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <vector>

namespace engine {
class Sprite;
}
class XListView;

class LegionFlag : public engine::Layer {
public:
    static LegionFlag* create(int id);
    // Badges 1 to count made and added as pages of list, each kept in flags (a badge that cannot be made
    // is left out); nothing without a list.
    static void addBadges(XListView* list, int count, std::vector<engine::RefPtr<LegionFlag>>& flags);
    // Of flags, only the one at index (from 0) selected; none for an index outside them.
    static void selectOnly(const std::vector<engine::RefPtr<LegionFlag>>& flags, int index);
    bool initialization(int id);
    ~LegionFlag() override;

    void setIcon();
    void setSelect(bool on);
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
