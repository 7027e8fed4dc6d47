/*
 * Passes a lower layer's toast request on to CustomTip unchanged.
 */
#include "core/views/CustomTipPort.h"

#include "core/views/CustomTip.h"

void CustomTipPort::showCentreTip(const std::string& text, float fadeSeconds) {
    CustomTip::showCentreTip(text, fadeSeconds);
}
