// The ends a test of a request that carries its record walks through: the answer accepted or refused,
// with the player's selection moved while the request is out or after its time-out.
#pragma once

#include "core/views/CustomTip.h"
#include "support/NetTest.h"

#include <string>

namespace testsupport {

struct ReplyTiming {
    const char* name;
    bool afterTimeOut; // the selection moves once the request has timed out, else while it is out
    bool refused;
};

inline constexpr ReplyTiming kReplyTimings[] = {{"answered while out", false, false},
                                                {"answered after its time-out", true, false},
                                                {"refused while out", false, true},
                                                {"refused after its time-out", true, true}};

// Whether a toast with the text is on the running scene.
inline bool toastShowing(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

} // namespace testsupport
