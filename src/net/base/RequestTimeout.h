// RequestTimeout: how long a game-server request may go unanswered before whatever waits on it gives up:
// the request helper's button, shield and spinner, and the connection's own slow-reply spinner. 30 s
// unless VELMO_REQUEST_TIMEOUT (seconds, under an hour) says otherwise; set() overrides it, 0 restores it.
// Main thread only.
#pragma once

class RequestTimeout {
public:
    static float seconds();
    static void set(float seconds);
    static constexpr float kDefaultSeconds = 30.0f;
};
