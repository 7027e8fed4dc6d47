// TreasureReplies: what the gem panels read of the game server's gem replies, in one place so that the
// panels and the fuzz target read them alike. Every reader takes the whole reply ("flag", "body") and
// reads it only when NetReply calls it a success.
//
// Rules:
// - Gems are read in the gem form of NewTreasureModel; entries that are not dictionaries are skipped.
//   A grade outside 0..10 or a star count outside 0..9 is brought to the nearest end (logged once per
//   reply), so no grade outside the table reaches a cost look-up or a grade list.
// - 16012: the cost tables "RefinedCost" and "SaleCost" are stored (GoodsConfig) when they are
//   dictionaries; the slot entries of "GemInfo" in order.
// - 16013: "newGem" (a merge or a refining), or "AffectNum" (one-key synthesis; -1 when missing).
// - 16015: "GemBag" in order. 16017: the gem dictionaries of "GemList" in its order.
// Main thread only.
#pragma once

namespace engine {
class Array;
class Dictionary;
class Object;
} // namespace engine
class NewTreasureModel;

class TreasureReplies {
public:
    static constexpr int kSlotsType = 16012;
    static constexpr int kMergeType = 16013;
    static constexpr int kWearType = 16014;
    static constexpr int kBagType = 16015;
    static constexpr int kSellType = 16016;
    static constexpr int kAutoSelectType = 16017;

    // A new auto-released record of a gem dictionary, its grade and stars kept in range; null for
    // anything but a dictionary.
    static NewTreasureModel* gemFrom(engine::Object* gem);
    // Slot entries of a 16012 reply (auto-released array; empty on failure); stores the cost tables.
    static engine::Array* readSlots(engine::Object* reply);
    // The merged or refined gem of a 16013 reply, or null.
    static NewTreasureModel* readNewGem(engine::Object* reply);
    // "AffectNum" of a one-key 16013 reply; -1 without one or on failure.
    static int readAffectNum(engine::Object* reply);
    // The bag's gems (16015) and the refining candidates (16017); empty arrays on failure.
    static engine::Array* readGemBag(engine::Object* reply);
    static engine::Array* readGemList(engine::Object* reply);
    // Keeps a record's grade and stars in range; true when it changed them.
    static bool keepInRange(NewTreasureModel* gem);
};
