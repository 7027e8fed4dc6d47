// CorpsBossKilledCell: one row of a finished boss event's ranking ("WorldBossTranscriptCell.ccbi"):
// rank, name (a label, no markup), "LV%d" and hurt. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}

class CorpsBossKilledCell : public engine::Layer {
public:
    static CorpsBossKilledCell* create();
    bool init() override;
    void setInfo(int rank, const std::string& name, int level, long long hurt);

    engine::LabelTTF* getLabel(const char* member) const;

private:
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pHurt = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
};
