// RevengeModel: one record row of a reply (a rival's or a legion log entry): "NickName", "MemberType",
// "CreateTime", "LogType1", "LogType2", "Param1", "Param2"; a missing key gives 0 or the empty text.
// Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class RevengeModel : public engine::Object {
public:
    explicit RevengeModel(engine::Dictionary* row);

    const std::string& getNickName() const { return m_nickName; }
    int getMemberType() const { return m_memberType; }
    int getCreateTime() const { return m_createTime; }
    int getLogType1() const { return m_logType1; }
    int getLogType2() const { return m_logType2; }
    const std::string& getParam1() const { return m_param1; }
    const std::string& getParam2() const { return m_param2; }

private:
    std::string m_nickName;
    int m_memberType = 0;
    int m_createTime = 0;
    int m_logType1 = 0;
    int m_logType2 = 0;
    std::string m_param1;
    std::string m_param2;
};
