// The game peer's equipment: owned pieces, the generals wearing them, worn treasures, the blacksmith's
// sold goods and the player's gold and copper, kept as state beside the bag (BagPeerState), so every
// equipment request is answered from what the ones before it changed. Refusals (flag 2, a message)
// change nothing.
//
// - 13061 with "GetGenerals" 1: the bag's body and "Generals"; 15013 "Generals"; 16000 "Generals" and
//   "GoodsNum" {"1719"}. These three only once generals were set (else the other answers stand).
// - 15015 {"GeneralId", "EquipId"}: an unworn bag piece goes on its part (the piece there back to the
//   bag), or a bag treasure (kind 10) on the general (the one worn back); "GeneralInfo" the general.
// - 15016 {"GeneralId", "EquipId"}: the piece or treasure the general wears back to the bag.
// - 16001 "GoodsNum" of every prop held; 13065 {"GoodsId"} its "GoodsNum".
// - 16010 {"ST"}: the recipe of the type: unworn pieces of material 1's type and the props 2 and 3 are
//   used up; "DelEquips" and "SuitPro" the new piece (Property1 = its type % 12 + 1).
// - 16009 {"OFS"}: every named unworn piece or bag treasure goes (any other id refuses the whole
//   request); "GS" the materials (one 1716 a piece, one 1717 a treasure, added to the bag) and
//   "DelEquips" the piece ids.
// - 16005: "Equip" (the sold pieces), "WarBook", "Treasure" (empty) and "Sale"; 16002 {"EquipType"}
//   buys a level-1 catalogue piece for its copper price ("EquipId"); 16003 {"SID"} buys a sale back.
// - 16011 {"SID", "Keep"}: needs the re-roll items (1719) and, for one or two locks, their gold; the
//   unlocked properties held move on (p % 12 + 1); "ChangePro".
// - 16006 {"AfterLevel", "FromCost", "From", "To"}: both recomputed (level costs 100 x level x quality,
//   ten levels) and refused on a mismatch; the pass-on piece goes to level 0, the receiving one to the
//   level after; "FromInfo", "ToInfo" and "Cost" (the fee, taken from the gold).
// - 16008 {"EquipId", "Op" 1 or 2}: one level, or the one-key count (10) of levels, within the type's
//   strengthen limit; each level costs 50 x level x quality copper and, from quality 2, one 1716; force
//   grows by the quality a level; "Cost" {"Item", "Coin"} and "SuitPro" (setSuitPro, once, else {}).
// - 16012 {"EId"}: a piece at its limit becomes its evolved type (type + 100) at level 0 for one 1716
//   per quality and 1000 copper per quality; "EquipType", "SuitPro", "GoodsNum" and "Coin". Without
//   "EId" the request is not the smithy's (other answers stand).
// Thread-safe: the peer thread answers, the test thread reads and sets.
#pragma once

#include "peers/BagPeerState.h"
#include "peers/WirePeer.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class EquipPeerState {
public:
    struct Piece {
        int id = 0;
        int type = 0;
        int level = 0;
        int general = 0;
        int props[3] = {0, 0, 0};
        int force = 0, wit = 0, leader = 0, speed = 0;
        int price = 0;
    };
    struct General {
        int id = 0;
        int type = 0;
        int level = 1;
        int advance = 0;
        int slots[6] = {0, 0, 0, 0, 0, 0};
        int treasure = 0;
        int treasureType = 0;
    };
    struct Sale {
        int saleId = 0;
        int kind = 0;
        int goodsId = 0;
        int num = 1;
        int equipType = 0;
    };
    struct Recipe {
        int material1 = 0, num1 = 0;
        int goods2 = 0, num2 = 0;
        int goods3 = 0, num3 = 0;
    };
    static constexpr int kRerollItem = 1719;
    static constexpr int kLevels = 10;

    explicit EquipPeerState(BagPeerState& bag);

    // peer thread.
    std::optional<std::vector<std::string>> answer(const WirePeer::Message& message,
                                                   const std::string& extra);

    // test thread.
    void setPieces(std::vector<Piece> pieces);
    std::vector<Piece> pieces() const;
    std::optional<Piece> piece(int id) const;
    void setGenerals(std::vector<General> generals);
    std::vector<General> generals() const;
    std::optional<General> general(int id) const;
    void setSales(std::vector<Sale> sales, std::vector<Piece> soldPieces);
    std::vector<Sale> sales() const;
    void setRecipe(int type, Recipe recipe);
    void setPurse(int gold, int copper);
    int gold() const;
    int copper() const;
    // Gold for one and two locks, re-roll items a re-roll; the inheritance fee.
    void setRerollCosts(int oneLock, int twoLocks, int items);
    void setDivertCost(int fee);
    // The "SuitPro" of the next accepted strengthen or evolution (a JSON object).
    void setSuitPro(std::string json);
    // The strengthen limit of the sample types (0 for another type).
    static int limitOf(int type);

    // The part and quality of the sample equipment types (0 for another type).
    static int partOf(int type);
    static int qualityOf(int type);

private:
    using Reply = std::vector<std::string>;
    std::string generalJson(const General& g) const;                  // m_mutex held
    std::string generalsJson() const;                                 // m_mutex held
    Piece* findPiece(int id);                                         // m_mutex held
    General* findGeneral(int id);                                     // m_mutex held
    std::string wear(const WirePeer::Message& m, bool on, int* flag); // m_mutex held
    std::string forge(const WirePeer::Message& m, int* flag);         // m_mutex held
    std::string decompose(const WirePeer::Message& m, int* flag);     // m_mutex held
    std::string buy(const WirePeer::Message& m, int* flag);           // m_mutex held
    std::string reroll(const WirePeer::Message& m, int* flag);        // m_mutex held
    std::string inherit(const WirePeer::Message& m, int* flag);       // m_mutex held
    std::string strengthen(const WirePeer::Message& m, int* flag);    // m_mutex held
    std::string evolve(const WirePeer::Message& m, int* flag);        // m_mutex held

    BagPeerState& m_bag;
    mutable std::mutex m_mutex;
    std::vector<Piece> m_pieces;
    std::vector<General> m_generals;
    std::vector<Sale> m_sales;
    std::vector<Piece> m_soldPieces;
    std::map<int, Recipe> m_recipes;
    int m_gold = 10000;
    int m_copper = 100000;
    int m_lockCost[3] = {0, 20, 50};
    int m_rerollItems = 1;
    int m_divertCost = 100;
    int m_nextId = 90001;
    std::string m_suitPro = "{}";
};
