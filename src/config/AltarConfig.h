// AltarConfig: what one altar draw awards: count, quality and item id.
#pragma once

#include "engine/Dictionary.h"

// Holds its own copies of the row's numbers, so it stays usable after the table is released.
class AltarConfig : public engine::Object {
public:
    // Leaves the three numbers at 0 for the setters to fill.
    AltarConfig() = default;
    explicit AltarConfig(const engine::Dictionary* row);

    int getAwardNum() const { return m_awardNum; }
    void setAwardNum(int v) { m_awardNum = v; }
    int getAwardQuality() const { return m_awardQuality; }
    void setAwardQuality(int v) { m_awardQuality = v; }
    int getItemId() const { return m_itemId; }
    void setItemId(int v) { m_itemId = v; }

private:
    int m_awardNum = 0;
    int m_awardQuality = 0;
    int m_itemId = 0;
};
