// The ways a request's reply meets a selection the player moved while it was out: accepted or refused,
// the selection moved while the request was out or after its time-out. Each panel's table of the shape
// runs over them.
#pragma once

namespace generals_test {

struct ReplyCase {
    const char* name;
    bool afterTimeOut;
    bool accepted;
};

inline constexpr ReplyCase kReplyCases[] = {
    {"moved while out", false, true},
    {"moved after the time-out", true, true},
    {"refused", false, false},
    {"refused after the time-out", true, false},
};

} // namespace generals_test
