// TaskcfgInfo: one reward entry of a mission: what it pays (index) and how much (value); also one row of
// a task or guide dialogue: its mission id, its title and its text.
#pragma once

#include "engine/Object.h"

#include <string>

class TaskcfgInfo : public engine::Object {
public:
    TaskcfgInfo() = default;
    int gettindex() const { return m_tindex; }
    void settindex(int index) { m_tindex = index; }
    int getmultiple() const { return m_multiple; }
    void setmultiple(int value) { m_multiple = value; }
    int getDlgMid() const { return m_dlgMid; }
    void setDlgMid(int mid) { m_dlgMid = mid; }
    const std::string& getdlgName() const { return m_dlgName; }
    void setdlgName(const std::string& name) { m_dlgName = name; }
    const std::string& getDlgStr() const { return m_dlgStr; }
    void setDlgStr(const std::string& text) { m_dlgStr = text; }

private:
    int m_tindex = 0;
    int m_multiple = 0;
    int m_dlgMid = 0;
    std::string m_dlgName;
    std::string m_dlgStr;
};
