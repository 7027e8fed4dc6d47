// JavaVirtualMachine: a Java VM of our own behind jni.h's JavaVM and JNIEnv function tables, holding
// the host's Java classes as tables of C++ bodies.
//
// - Classes are defined by slash path; methods by name, JNI signature, static or instance, and a body
//   that takes the arguments as JavaValues. FindClass, Get(Static)MethodID and the Call... forms (plain,
//   V and A) reach the body; a missing class or method answers null with a pending
//   ClassNotFound/NoSuchMethod exception, as Java does. Every call is recorded (class, method,
//   signature, arguments as text) for tests; the record is never logged, as arguments may be secrets.
// - Strings are UTF-8 local references, freed by DeleteLocalRef (what is left is freed with the VM);
//   classes and the one instance a class may have (its activity) live as long as the VM. A reference
//   the VM did not hand out reads as null, never as memory.
// - Natives are bound by their exported symbol (dlsym of "Java_" + mangled class and method), so the
//   executable must export them.
// - Slots of the tables that no caller needs are null: the core uses only the ones filled here.
// Any thread: calls are serialised by one mutex, bodies run outside it.
#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {

struct JavaValue {
    enum class Kind { Void, Int, Long, Double, String, Object, Null };
    Kind kind = Kind::Void;
    std::int64_t i = 0;
    double d = 0;
    std::string s;
    jobject obj = nullptr;

    static JavaValue none() { return {}; }
    static JavaValue integer(std::int64_t v) { return {Kind::Int, v, 0, {}, nullptr}; }
    static JavaValue boolean(bool v) { return integer(v ? 1 : 0); }
    static JavaValue text(std::string v) { return {Kind::String, 0, 0, std::move(v), nullptr}; }
    static JavaValue object(jobject o) { return {o ? Kind::Object : Kind::Null, 0, 0, {}, o}; }
    static JavaValue null() { return {Kind::Null, 0, 0, {}, nullptr}; }
    bool isNull() const { return kind == Kind::Null; }
    // The argument as the call record writes it.
    std::string describe() const;
};

struct HostCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<std::string> args;
};

class JavaVirtualMachine {
public:
    using Body = std::function<JavaValue(const std::vector<JavaValue>& args)>;

    JavaVirtualMachine();
    ~JavaVirtualMachine();
    JavaVirtualMachine(const JavaVirtualMachine&) = delete;
    JavaVirtualMachine& operator=(const JavaVirtualMachine&) = delete;

    JavaVM* vm();
    // The calling thread's environment, attaching it; DetachCurrentThread through the table.
    JNIEnv* attach();
    void detach();

    void defineClass(const std::string& path);
    // Defines the class as needed; replaces a method of the same name and signature.
    void defineMethod(const std::string& path, const std::string& name, const std::string& signature,
                      bool isStatic, Body body);
    // The host lacks it from now on (ids handed out earlier stay valid and answer as missing).
    void removeMethod(const std::string& path, const std::string& name);
    // The class's one instance (made on first use), for activities.
    jobject instanceOf(const std::string& path);
    jclass classRef(const std::string& path);

    std::vector<HostCall> calls() const;
    std::vector<HostCall> callsTo(const std::string& method) const;
    void clearCalls();
    // Local string references not yet deleted.
    std::size_t liveStrings() const;

    // A local string reference (for natives' arguments), and its text (null and unknown give "").
    jstring newString(const std::string& text);
    std::string stringText(jobject ref) const;
    void deleteRef(jobject ref);

    // "Java_com_a_B_m" for ("com/a/B", "m"), '_' written as "_1".
    static std::string mangle(const std::string& path, const std::string& method);
    // The exported native, or null (logged).
    static void* findNative(const std::string& path, const std::string& method);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
