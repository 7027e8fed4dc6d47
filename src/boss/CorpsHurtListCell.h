// CorpsHurtListCell: one row of the boss room's hurt ranking ("corps_hurt_list_cell.ccbi"): rank, name
// (shown as given: a label, no markup) and hurt. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}

class CorpsHurtListCell : public engine::Layer {
public:
    static CorpsHurtListCell* create();
    bool init() override;
    void setInfo(int rank, const std::string& name, long long hurt);

    engine::LabelTTF* getRankLabel() const { return m_pRank; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getHurtLabel() const { return m_pHurt; }

private:
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pHurt = nullptr;
};
