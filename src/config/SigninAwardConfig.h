// SigninAwardConfig: the rewards of one sign-in day, a row of "config/city/tb_cfg_act_signin_reward.plist".
#pragma once

#include "engine/Object.h"

// Holds up to three rewards in parallel arrays: the same index in m_type, m_goods and m_num
// describes one reward, reached through the One, Two and Three accessors. A setter changes a
// single number, so code filling a record has to set type, goods and amount of a slot together.
class SigninAwardConfig : public engine::Object {
public:
    int getAwardId() const { return m_awardId; }
    void setAwardId(int v) { m_awardId = v; }
    int getDay() const { return m_day; }
    void setDay(int v) { m_day = v; }
    int getAwardTypeOne() const { return m_type[0]; }
    void setAwardTypeOne(int v) { m_type[0] = v; }
    int getGoodsIdOne() const { return m_goods[0]; }
    void setGoodsIdOne(int v) { m_goods[0] = v; }
    int getGoodsNumOne() const { return m_num[0]; }
    void setGoodsNumOne(int v) { m_num[0] = v; }
    int getAwardTypeTwo() const { return m_type[1]; }
    void setAwardTypeTwo(int v) { m_type[1] = v; }
    int getGoodsIdTwo() const { return m_goods[1]; }
    void setGoodsIdTwo(int v) { m_goods[1] = v; }
    int getGoodsNumTwo() const { return m_num[1]; }
    void setGoodsNumTwo(int v) { m_num[1] = v; }
    int getAwardTypeThree() const { return m_type[2]; }
    void setAwardTypeThree(int v) { m_type[2] = v; }
    int getGoodsIdThree() const { return m_goods[2]; }
    void setGoodsIdThree(int v) { m_goods[2] = v; }
    int getGoodsNumThree() const { return m_num[2]; }
    void setGoodsNumThree(int v) { m_num[2] = v; }

private:
    int m_awardId = 0;
    int m_day = 0;
    // All three arrays start zeroed, so a reward slot that was never set reads 0 throughout, the
    // same as stored zeros.
    int m_type[3] = {};
    int m_goods[3] = {};
    int m_num[3] = {};
};
