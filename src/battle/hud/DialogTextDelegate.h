// DialogTextDelegate: told when a typewriter text has finished (after its last line and, with a
// negative finish delay, the touch that follows).
#pragma once

class DialogTextDelegate {
public:
    virtual ~DialogTextDelegate() = default;
    virtual void overDialog() = 0;
};
