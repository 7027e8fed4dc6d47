// EquipReplyReader: what an accepted equipment reply changes in the equipment records and the bag, read
// once here for the panels that send the requests (and the fuzz target). Callers pass the reply's
// "body" only after NetReply has accepted it; nothing here reads "flag".
//
// - Forge (16010): the ids of "DelEquips" leave the records and the bag, and the last "SuitPro" entry
//   becomes a record of the forged type (its level and non-zero properties) and a bag entry. A body
//   without a non-empty "DelEquips" or "SuitPro" stores no forged piece and answers Refetch: the caller
//   asks for the bag again instead of losing a piece. The pieces "DelEquips" names leave in any case,
//   since the bag asked again only adds entries.
// - Decompose (16009): the equipment ids "DelEquips" names (the sent equipment ids when it names none)
//   leave the records and the bag; the sent treasures leave the bag.
// - Re-roll (16011): each "ChangePro" "Property<k>" above 0 replaces property k of the piece.
// - Inheritance (16006): "FromInfo" and "ToInfo" replace level and the four bonuses of the two pieces.
// - Bag pieces (13061 "GS"): kind-1 entries whose id has no record get one by id and type.
// - A general after a put-on or take-off (15015, 15016 "GeneralInfo"): his new record takes his place in
//   the list a panel shows, at his own index, and in the roster. The roster re-read would put him behind
//   the generals of his tie, so that the panel's index would name his neighbour.
// Every id read is an id above 0; anything else is passed over. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <vector>

class EquipReplyReader {
public:
    enum class Forge { Forged, Refetch };
    struct Sent {
        int kind = 0; // 1 equipment, 10 treasure
        int id = 0;
    };

    static Forge readForge(const engine::Dictionary* body, int forgedType, int* forgedId = nullptr);
    // The equipment ids removed.
    static std::vector<int> readDecompose(const engine::Dictionary* body, const std::vector<Sent>& sent);
    static bool readReroll(const engine::Dictionary* body, int equipId);
    static bool readInheritance(const engine::Dictionary* body, int fromId, int toId);
    static int readBagPieces(const engine::Dictionary* body);
    // His index in shown, or -1 when the body names no general that shown lists (nothing changes).
    static int readGeneralInfo(const engine::Dictionary* body, engine::Array* shown);

    // The integers of an array (numbers or numeric texts), only those above 0, in order.
    static std::vector<int> idsOf(const engine::Object* array);
};
