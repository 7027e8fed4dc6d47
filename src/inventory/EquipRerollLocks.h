// EquipRerollLocks: the locks of a property re-roll (16011) as both re-roll pages keep them: which of
// the shown piece's three properties are kept, the "Keep" text, and the one gold price of the locks.
//
// Rules:
// - A property can be locked only when the piece has it, and never all the properties it has: with
//   three at most two, with two at most one, with one none.
// - The price is Global::getGoldDiscount of the goods table's "SuitChangeCost" "Coin" "<n>" "CostNum"
//   for n locks (0 for none); it is shown, checked and, once a re-roll is accepted, charged.
// - Every re-roll needs "Item" "GoodsNum" of goods 1719.
// Main thread only.
#pragma once

#include <string>

class EquipModel;

class EquipRerollLocks {
public:
    static constexpr int kItem = 1719;

    // The piece's properties (none for null); the locks are cleared.
    void show(const EquipModel* piece);
    void clear();
    // The locks of other on the properties this piece still has.
    void restoreLocks(const EquipRerollLocks& other);
    // False (nothing changes) when that property cannot be locked now.
    bool toggle(int property);
    bool isLocked(int property) const;
    bool canLock(int property) const;
    bool hasProperty(int property) const;
    int getPropertyCount() const;
    int getLockCount() const;
    // "1" for a kept property, "0" for one re-rolled: three characters.
    std::string keepText() const;
    int price() const { return priceFor(getLockCount()); }
    static int priceFor(int locks);
    static int itemsNeeded();

private:
    int m_props[3] = {0, 0, 0};
    bool m_locked[3] = {false, false, false};
};
