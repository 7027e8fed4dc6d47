// ServerModel: one game server of a server list (the platform's "LoginUI.SelectServer" reply or the
// game server's 13053), and the reading of such a list into rows of two.
//
// Rules:
// - readList takes the members of "ServerList" in reply order (an object's members or an array's
//   elements; the member names mean nothing), adds a filler (server id 0) to an odd count and sorts
//   by server id, highest first; equal ids keep their reply order, so the filler ends last.
// - Missing keys read as empty text or 0; numbers are read from their text (leading digits).
// Main thread; listeners of "SELSER_SERVER_CALLBACK" read an entry only during the dispatch.
#pragma once

#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Object;
} // namespace engine

// 1 normal, 2 under maintenance, 3 closed, 4 congested; any other number is kept as it came.
using enumSERVERSTATE = int;
enum { kServerStateNormal = 1, kServerStateMaintenance = 2, kServerStateClosed = 3, kServerStateCrowded = 4 };

class ServerModel : public engine::Object {
public:
    static ServerModel* create();
    // One entry of a reply: "ServerId", "isCreate", "ServerName", "ServerState", "ServerSign".
    static ServerModel* createFromEntry(engine::Dictionary* entry);

    void setState(enumSERVERSTATE state) { m_state = state; }
    enumSERVERSTATE getState() const { return m_state; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setIsIn(bool in) { m_isIn = in; }
    bool getIsIn() const { return m_isIn; }
    void setServerID(int id) { m_serverId = id; }
    int getServerID() const { return m_serverId; }
    void setSign(int sign) { m_sign = sign; }
    int getSign() const { return m_sign; }

    using List = std::vector<engine::RefPtr<ServerModel>>;
    // The entries of a "ServerList" value (see the rules above); null or another kind gives none.
    static void readList(engine::Object* serverList, List& out);
    // The refusal tip of a state (2, 3, 4), or null for a selectable one.
    static const char* refusalTipKey(enumSERVERSTATE state);

    // The chosen server lives in the stored settings "server-ID" and "server-name".
    static constexpr int kLabelChars = 15;
    // Writes both and flushes the settings file.
    static void storeChosen(int serverId, const std::string& name);
    // The stored name, or "" while no server (id 0) is stored.
    static std::string storedName();
    // What a server label shows: the name clipped to limit characters, or the text of "xZXFWQ" without
    // a name.
    static std::string labelText(const std::string& name, int limit = kLabelChars);

private:
    enumSERVERSTATE m_state = 0;
    std::string m_name;
    bool m_isIn = false;
    int m_serverId = 0;
    int m_sign = 0;
};
