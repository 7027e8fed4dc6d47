// RewardModel: one reward card of a battle result ("WillGet", "GoodsNum", "RewardType", "GoodsId", and the
// equipment ids of a won equipment card).
#pragma once

#include "engine/Array.h"

class RewardModel : public engine::Object {
public:
    static RewardModel* create();

    virtual engine::Array* getEquipIds() const { return m_pEquipIds.get(); }
    virtual void setEquipIds(engine::Array* a) { m_pEquipIds = a; }
    virtual int getWillGet() const { return m_willGet; }
    virtual void setWillGet(int v) { m_willGet = v; }
    virtual int getGoodesNum() const { return m_goodesNum; }
    virtual void setGoodesNum(int v) { m_goodesNum = v; }
    virtual int getGoodesType() const { return m_goodesType; }
    virtual void setGoodesType(int v) { m_goodesType = v; }
    virtual int getGoodesId() const { return m_goodesId; }
    virtual void setGoodesId(int v) { m_goodesId = v; }
    virtual bool getHasOpen() const { return m_hasOpen; }
    virtual void setHasOpen(bool v) { m_hasOpen = v; }

private:
    engine::RefPtr<engine::Array> m_pEquipIds;
    int m_willGet = 0;
    int m_goodesNum = 0;
    int m_goodesType = 0;
    int m_goodesId = 0;
    bool m_hasOpen = false;
};
