// The loopback battle server: answers every request with "flag" 1 (the battle login 10008 and the
// PVP login 9901 included); broadcasts 98006 and pushes on demand. A match request (98001) is
// answered, then followed by its battle broadcast 98006 {"ArenaType"}, as a match found.
#pragma once

#include "peers/WirePeer.h"

class BattlePeer : public WirePeer {
public:
    BattlePeer();
    ~BattlePeer() override;

    // test thread. A battle broadcast {"opt_id": 98006, "body": body}.
    bool broadcast(const std::string& body = "{}", int connection = -1);
    bool push(long long type, const std::string& body = "{}", int connection = -1);

protected:
    std::vector<std::string> defaultAnswer(const Message& message) override;
};
