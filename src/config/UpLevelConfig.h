// UpLevelConfig: the shape that the gem and war-book upgrade rows share: a level and, for the qualities 3,
// 4 and 5, what an upgrade needs and what it offers.
#pragma once

#include "engine/Dictionary.h"

class UpLevelConfig : public engine::Object {
public:
    bool init(const engine::Dictionary* row);

    int getLevel() const { return m_Level; }
    int getNeed3() const { return m_Need3; }
    int getNeed4() const { return m_Need4; }
    int getNeed5() const { return m_Need5; }
    int getOffer3() const { return m_Offer3; }
    int getOffer4() const { return m_Offer4; }
    int getOffer5() const { return m_Offer5; }
    // Kind 1 the need of the quality, any other kind its offer; 0 for qualities other than 3 to 5.
    int getByQuality(int quality, int kind) const;

private:
    int m_Level = 0;
    int m_Need3 = 0;
    int m_Need4 = 0;
    int m_Need5 = 0;
    int m_Offer3 = 0;
    int m_Offer4 = 0;
    int m_Offer5 = 0;
};
