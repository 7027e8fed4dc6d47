// ReplyBody: the body of a game-server reply that succeeded ("flag" 1), or null after showing the
// server's message for any other reply: what every generals and barracks reply handler does first.
#pragma once

namespace engine {
class Dictionary;
class Object;
} // namespace engine

class ReplyBody {
public:
    static engine::Dictionary* orMessage(engine::Object* reply);
};
