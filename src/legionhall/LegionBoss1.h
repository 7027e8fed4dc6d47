// LegionBoss1: the legion boss selection (view 216). So far: it asks for the legion information (15062)
// and keeps its bosses ("Bosses", LegionBossModel) for the selection to show. Main thread only.
#pragma once

#include "legion/model/LegionBossModel.h"
#include "ui/BaseView.h"

#include <vector>

class LegionBoss1 : public BaseView {
public:
    static constexpr int kInfoType = 15062;

    static LegionBoss1* create();
    bool init() override;
    void onInfoBack(engine::Object* reply);
    const std::vector<engine::RefPtr<LegionBossModel>>& getBosses() const { return m_bosses; }

private:
    std::vector<engine::RefPtr<LegionBossModel>> m_bosses;
};
