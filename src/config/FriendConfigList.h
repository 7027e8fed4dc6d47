// FriendConfigList: friendship grades by favour points, "config/city/tb_cfg_friend_grade.plist" (rows by
// grade with "Favor"), read at construction.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class FriendGradeConfig;

class FriendConfigList : public Singleton<FriendConfigList> {
public:
    FriendConfigList();
    ~FriendConfigList();

    // The highest grade whose favour is not above favor; 0 below every grade.
    int getFriendGrade(int favor);
    // The favour of a grade (above the max grade: of the max grade); 0 below 1 or for a missing grade.
    int getFavorByGrade(int grade);
    int getMaxGrade() const { return m_maxGrade; }

private:
    FriendGradeConfig* grade(int n) const;

    engine::RefPtr<engine::Dictionary> m_pGrades;
    engine::RefPtr<engine::Dictionary> m_pFile;
    int m_maxGrade = 0;
};
