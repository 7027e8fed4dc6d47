// LoadingSpinnerPort: the loading spinner as the game-server connection sees it (net/SpinnerPort.h),
// on the current LoadingView instance. Stateless.
#pragma once

#include "net/SpinnerPort.h"

class LoadingSpinnerPort final : public SpinnerPort {
public:
    bool isShown() override;
    void show() override;
    void close() override;
};
