// CustomTipPort: the lower layers' toast (core/base/TipPort.h) shown as CustomTip's centre toast with
// the default size. Stateless.
#pragma once

#include "core/base/TipPort.h"

class CustomTipPort final : public TipPort {
public:
    void showCentreTip(const std::string& text, float fadeSeconds) override;
};
