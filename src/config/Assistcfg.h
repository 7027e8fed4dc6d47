// Assistcfg: what opening an assist-general column needs (player level, gold, an item).
#pragma once

#include "engine/Dictionary.h"

// Holds plain numbers only; comparing them with the player's level, gold and items is left to the
// caller.
class Assistcfg : public engine::Object {
public:
    static Assistcfg* create(const engine::Dictionary* row);
    // Called through create; calling it again overwrites all five fields.
    bool initCfg(const engine::Dictionary* row);

    int getId() const { return m_id; }
    int getNeedGold() const { return m_needGold; }
    int getNeedItemId() const { return m_needItemId; }
    int getNeedItemNum() const { return m_needItemNum; }
    int getNeedUserLevel() const { return m_needUserLevel; }

private:
    int m_id = 0;
    int m_needGold = 0;
    int m_needItemId = 0;
    int m_needItemNum = 0;
    int m_needUserLevel = 0;
};
