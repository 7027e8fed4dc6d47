// FriendGradeConfig: a friendship grade and the favour points it needs.
#pragma once

#include "engine/Object.h"

class FriendGradeConfig : public engine::Object {
public:
    int getFriendGrade() const { return m_FriendGrade; }
    void setFriendGrade(int v) { m_FriendGrade = v; }
    int getFavor() const { return m_Favor; }
    void setFavor(int v) { m_Favor = v; }

private:
    int m_FriendGrade = 0;
    int m_Favor = 0;
};
