// PVCPreviewUI: the plunder preview: the plunder top bar (both players and what the fight is worth)
// over the three-slot bottom bar's plunder variant (search, start, back to the city). No screen opens
// it today; it is kept whole for the plunder scene. Main thread only.
#pragma once

#include "engine/Layer.h"

class BattleUIBottomNormal;
class BattleUIUpsidePvc;
class TargetUserInfo;

class PVCPreviewUI : public engine::Layer {
public:
    static PVCPreviewUI* create();
    bool init() override;

    void initWithTarget(TargetUserInfo* target, bool showSearch);

    BattleUIUpsidePvc* getUpsideUI() const { return m_pUpside; }
    BattleUIBottomNormal* getBottomUI() const { return m_pBottom; }

private:
    BattleUIUpsidePvc* m_pUpside = nullptr;
    BattleUIBottomNormal* m_pBottom = nullptr;
};
