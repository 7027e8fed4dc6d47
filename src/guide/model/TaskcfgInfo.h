// TaskcfgInfo: one reward entry of a mission: what it pays (index) and how much (value).
#pragma once

#include "engine/Object.h"

class TaskcfgInfo : public engine::Object {
public:
    TaskcfgInfo() = default;
    int gettindex() const { return m_tindex; }
    void settindex(int index) { m_tindex = index; }
    int getmultiple() const { return m_multiple; }
    void setmultiple(int value) { m_multiple = value; }

private:
    int m_tindex = 0;
    int m_multiple = 0;
};
