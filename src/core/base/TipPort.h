// TipPort: the short toast at the centre of the screen that the lower layers show (a failed reply, a
// text that cannot be formatted) without knowing the tip widget.
// Answered by CustomTipPort (core/views/), installed by installGameHooks. The default (no tips):
// nothing is shown. Main thread only.
#pragma once

#include <string>

class TipPort {
public:
    class Default;

    virtual void showCentreTip(const std::string& text, float fadeSeconds) = 0;

protected:
    ~TipPort() = default;
};

class TipPort::Default : public TipPort {
public:
    void showCentreTip(const std::string&, float) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installTipPort(TipPort* port);
TipPort& tipPort();
bool tipPortInstalled();
