// SpinnerPort: the shared loading spinner that a slow reply of the game-server connection brings up.
// Answered by LoadingSpinnerPort (ui/), installed by installGameHooks. The default (no spinner):
// never shown, and showing or closing it does nothing. Main thread only.
#pragma once

class SpinnerPort {
public:
    class Default;

    virtual bool isShown() = 0;
    virtual void show() = 0;
    virtual void close() = 0;

protected:
    ~SpinnerPort() = default;
};

class SpinnerPort::Default : public SpinnerPort {
public:
    bool isShown() override { return false; }
    void show() override {}
    void close() override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installSpinnerPort(SpinnerPort* port);
SpinnerPort& spinnerPort();
bool spinnerPortInstalled();
