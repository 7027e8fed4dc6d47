/*
 * Turns a tree of engine containers into indented text and logs it when a process-wide switch is
 * on. The log entry points test the switch first, then go through describe, which starts a printer
 * with a head text and lets it append to one string. printObject picks the dictionary or array
 * printer by runtime type, and these call it again for nested containers, sharing the depth
 * counter that sets the indentation. The switch is settled on first use, from an explicit setting
 * or else the environment, and holds until it is reset.
 */
#include "net/base/CJsonPrintObject.h"

#include "core/base/SingletonRegistry.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/JsonNull.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Empty means undecided, which is different from false: only an empty value makes isDebugDump read
// the environment.
std::optional<bool> s_debugDump;

bool envSwitch() {
    const char* v = std::getenv("VELMO_DEBUG_DUMP");
    if (!v) return false;
    std::string s(v);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s == "1" || s == "true" || s == "on" || s == "yes";
}

// Lower-case: keys are compared without regard to case.
const char* const kSecretKeys[] = {
    "userpwd", "pwd",     "token", "quicktoken", "servertoken", "psign",    "sign",      "pykey",
    "code",    "lockkey", "vk",    "paymentkey", "ordersnum",   "quickuid", "accountid", "rckey"};

// 400 bytes hold the longest "%f" text of a double: a sign, 309 integer digits, the point and 6
// decimals make 317. The min keeps the length inside the buffer, because snprintf returns the
// untruncated length.
std::string number(const char* fmt, double v) {
    char buf[400];
    int n = std::snprintf(buf, sizeof buf, fmt, v);
    return n < 0 ? std::string()
                 : std::string(buf, static_cast<std::size_t>(std::min<int>(n, sizeof buf - 1)));
}

} // namespace

void CJsonPrintObject::setDebugDump(bool on) {
    s_debugDump = on;
    SingletonRegistry::add(&CJsonPrintObject::resetForTests);
}

bool CJsonPrintObject::isDebugDump() {
    if (!s_debugDump) {
        s_debugDump = envSwitch();
        // The environment is read once; the per-test reset forgets it, so a test may change it.
        SingletonRegistry::add(&CJsonPrintObject::resetForTests);
    }
    return *s_debugDump;
}

void CJsonPrintObject::resetForTests() {
    SingletonRegistry::remove(&CJsonPrintObject::resetForTests);
    s_debugDump.reset();
}

// The whole name must match: "Token" is found as "token", but "mytoken" is not.
bool CJsonPrintObject::isSecretKey(const std::string& key) {
    std::string k(key);
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(kSecretKeys), std::end(kSecretKeys), k) != std::end(kSecretKeys);
}

std::string CJsonPrintObject::describe(engine::Object* object, const char* head) {
    CJsonPrintObject printer(head);
    printer.printObject(object);
    return printer.m_sText;
}

void CJsonPrintObject::Print(engine::Object* object) {
    if (!isDebugDump()) return;
    engine::log("%s", describe(object).c_str());
}

void CJsonPrintObject::dumpMessage(const char* tag, engine::Object* object) {
    if (!isDebugDump()) return;
    std::string head = tag ? tag : "";
    head += ' ';
    engine::log("%s", describe(object, head.c_str()).c_str());
}

std::string CJsonPrintObject::getTab() const {
    // Depth starts at -1 and each container raises it before writing, so the outermost gets no
    // indentation and one nested directly in it gets 4 spaces.
    return std::string(static_cast<std::size_t>(std::max(0, m_nDepth)) * 4, ' ');
}

// A top-level object that is neither null nor a container adds nothing, so the text is then the
// head alone.
void CJsonPrintObject::printObject(engine::Object* object) {
    if (!object) {
        m_sText += "null";
    } else if (auto* d = dynamic_cast<engine::Dictionary*>(object)) {
        PrintDictionary(d);
    } else if (auto* a = dynamic_cast<engine::Array*>(object)) {
        PrintArray(a);
    }
}

std::string CJsonPrintObject::leafText(engine::Object* value) {
    if (auto* s = dynamic_cast<engine::String*>(value)) return s->getString();
    if (auto* i = dynamic_cast<engine::Integer*>(value)) return std::to_string(i->getValue());
    if (auto* f = dynamic_cast<engine::Float*>(value)) return number("%f", f->getValue());
    if (dynamic_cast<JsonNull*>(value)) return "null";
    // Other boxes by their decimal text; unknown objects show as empty.
    return engine::boxedValueText(value);
}

bool CJsonPrintObject::isContainer(engine::Object* value) {
    return dynamic_cast<engine::Dictionary*>(value) || dynamic_cast<engine::Array*>(value);
}

void CJsonPrintObject::PrintDictionary(engine::Dictionary* dictionary) {
    ++m_nDepth;
    m_sText += getTab() + "   {\n";
    for (engine::DictElement* e : *dictionary) {
        m_sText += getTab() + "   " + e->getStrKey();
        engine::Object* value = e->getObject();
        // Tested before the container case, so a dictionary or array under a secret key is never
        // descended into.
        if (isSecretKey(e->getStrKey())) {
            m_sText += " = ***;\n";
        } else if (isContainer(value)) {
            m_sText += " =\n";
            printObject(value);
        } else {
            m_sText += " = " + leafText(value) + ";\n";
        }
    }
    m_sText += getTab() + "}\n";
    // Back to the parent's depth, so that its remaining entries and closing brace line up.
    --m_nDepth;
}

void CJsonPrintObject::PrintArray(engine::Array* array) {
    ++m_nDepth;
    m_sText += getTab() + "   (\n";
    // Elements carry no key to test; secret keys are matched again inside any dictionary among
    // them.
    for (engine::Object* o : *array) {
        if (isContainer(o))
            printObject(o);
        else
            m_sText += getTab() + "   " + leafText(o) + ";\n";
    }
    m_sText += getTab() + ")\n";
    --m_nDepth;
}
