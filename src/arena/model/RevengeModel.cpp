#include "arena/model/RevengeModel.h"

#include "engine/Dictionary.h"
#include "engine/String.h"

namespace {
const engine::String* textOf(engine::Dictionary* row, const char* key) {
    return row ? dynamic_cast<const engine::String*>(row->objectForKey(key)) : nullptr;
}
int intOf(engine::Dictionary* row, const char* key) {
    const engine::String* text = textOf(row, key);
    return text ? text->intValue() : 0;
}
std::string stringOf(engine::Dictionary* row, const char* key) {
    const engine::String* text = textOf(row, key);
    return text ? text->getString() : std::string();
}
} // namespace

RevengeModel::RevengeModel(engine::Dictionary* row)
    : m_nickName(stringOf(row, "NickName")), m_memberType(intOf(row, "MemberType")),
      m_createTime(intOf(row, "CreateTime")), m_logType1(intOf(row, "LogType1")),
      m_logType2(intOf(row, "LogType2")), m_param1(stringOf(row, "Param1")),
      m_param2(stringOf(row, "Param2")) {}
