/*
 * Passes the contribution figure to and from the LegionController singleton on each call, keeping
 * no copy itself.
 */
#include "legion/LegionContributionPort.h"

#include "legion/LegionController.h"

int LegionContributionPort::getCurContribution() {
    return Singleton<LegionController>::instance()->getCurContribution();
}

void LegionContributionPort::setCurContribution(int value) {
    Singleton<LegionController>::instance()->setCurContribution(value);
}
