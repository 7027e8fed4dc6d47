// LegionContributionPort: the legion's spendable contribution for Global's reward rules
// (core/LegionPort.h), on the current LegionController. Stateless.
#pragma once

#include "core/LegionPort.h"

class LegionContributionPort final : public LegionPort {
public:
    int getCurContribution() override;
    void setCurContribution(int value) override;
};
