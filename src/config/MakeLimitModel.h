// MakeLimitModel: the production limits of one level for six buildings and the recruitment refresh time.
#pragma once

#include "engine/Dictionary.h"

// Holds the numbers of one level, all 0 until the row constructor or a setter fills them. Setters
// store what they are given, with no range check.
class MakeLimitModel : public engine::Object {
public:
    MakeLimitModel() = default;
    explicit MakeLimitModel(const engine::Dictionary* row);

    // MakeLimitListModel uses this number as the record's key, so it must be set before the record
    // is inserted there.
    int getMakelevelid() const { return m_level; }
    void setMakelevelid(int v) { m_level = v; }
    int getBarracksLimit() const { return m_barracks; }
    void setBarracksLimit(int v) { m_barracks = v; }
    int getMercenaryplaceLimit() const { return m_mercenary; }
    void setMercenaryplaceLimit(int v) { m_mercenary = v; }
    int getGongfang() const { return m_gongfang; }
    void setGongfang(int v) { m_gongfang = v; }
    int getTiejiangpu() const { return m_tiejiangpu; }
    void setTiejiangpu(int v) { m_tiejiangpu = v; }
    int getGeneraltable() const { return m_generaltable; }
    void setGeneraltable(int v) { m_generaltable = v; }
    int getYangwuplace() const { return m_yangwuplace; }
    void setYangwuplace(int v) { m_yangwuplace = v; }
    int getZhaorefreshTime() const { return m_refreshTime; }
    void setZhaorefreshTime(int v) { m_refreshTime = v; }

private:
    int m_level = 0;
    // The six building limits start here, each read from a column of its own.
    int m_barracks = 0;
    int m_mercenary = 0;
    int m_gongfang = 0;
    int m_tiejiangpu = 0;
    int m_generaltable = 0;
    int m_yangwuplace = 0;
    // The one field that is a time and not a limit, read from "zhao_CD".
    int m_refreshTime = 0;
};
