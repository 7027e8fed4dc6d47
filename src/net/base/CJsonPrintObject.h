// CJsonPrintObject: the one logger of whole containers (replies, requests, parsed JSON).
//
// - Nothing is logged unless the debug dump is on: setDebugDump(true), or VELMO_DEBUG_DUMP set to
//   1/true/on/yes in the environment; off by default.
// - The values of secret keys are written as "***" at any depth, whatever the value (a text, a
//   number or a whole container): UserPwd, Pwd, Token, QuickToken, ServerToken, PSign, Sign, pyKey,
//   Code, LockKey, VK, PaymentKey, OrdersNum, QuickUid, AccountId, RCKey, compared without regard to
//   case ("token" too).
// - The tree: "JSON_LOG:" then each dictionary as "   {" ... "}" and each array as "   (" ... ")",
//   four spaces of indentation per level, entries as "key = value;" (a container value on the lines
//   after "key =") and array elements as "value;".
// Main thread (the switch is a plain flag).
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class CJsonPrintObject {
public:
    // Logs the tree of object ("JSON_LOG:" ...), when the debug dump is on.
    static void Print(engine::Object* object);
    // Logs "<tag> " and the tree of object, when the debug dump is on; for the sockets' message lines.
    static void dumpMessage(const char* tag, engine::Object* object);

    static void setDebugDump(bool on);
    static bool isDebugDump();
    // Forgets the switch, so that the next isDebugDump reads the environment again. Set or read, the
    // switch is in the singleton registry's per-test reset.
    static void resetForTests();

    static bool isSecretKey(const std::string& key);

    // The redacted tree text that Print logs, built whatever the switch says.
    static std::string describe(engine::Object* object, const char* head = "JSON_LOG:");

private:
    explicit CJsonPrintObject(const char* head) : m_sText(head ? head : "") {}

    void printObject(engine::Object* object);
    void PrintDictionary(engine::Dictionary* dictionary);
    void PrintArray(engine::Array* array);
    static std::string leafText(engine::Object* value);
    static bool isContainer(engine::Object* value);
    std::string getTab() const;

    int m_nDepth = -1;
    std::string m_sText;
};
