// LegionPort: what Global's reward rules ask of the legion above them: the spendable contribution.
// Answered by LegionContributionPort (legion/), installed by installGameHooks. The default (no legion):
// a contribution of 0 that takes no change. Main thread only.
#pragma once

class LegionPort {
public:
    class Default;

    virtual int getCurContribution() = 0;
    virtual void setCurContribution(int value) = 0;

protected:
    ~LegionPort() = default;
};

class LegionPort::Default : public LegionPort {
public:
    int getCurContribution() override { return 0; }
    void setCurContribution(int) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installLegionPort(LegionPort* port);
LegionPort& legionPort();
bool legionPortInstalled();
