// SigninFeeConfig: the fee of one make-up sign-in (numbered from 1).
#pragma once

#include "engine/Object.h"

class SigninFeeConfig : public engine::Object {
public:
    int getRefillTimes() const { return m_refillTimes; }
    void setRefillTimes(int v) { m_refillTimes = v; }
    int getFee() const { return m_fee; }
    void setFee(int v) { m_fee = v; }

private:
    int m_refillTimes = 0;
    int m_fee = 0;
};
