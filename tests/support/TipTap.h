// A finger on a prompt's buttons (ui/Tip), at screen points through the dispatcher as the host delivers
// touches.
#pragma once

#include "support/Touches.h"
#include "ui/Tip.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

namespace testsupport {

// A tap on the middle of the prompt's OK.
inline void tapSure(const Tip* tip) {
    ASSERT_NE(tip, nullptr);
    const XCustomButton* sure = tip->getSureButton();
    ASSERT_NE(sure, nullptr);
    const engine::Size size = sure->getContentSize();
    tap(1, sure->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
}

} // namespace testsupport
