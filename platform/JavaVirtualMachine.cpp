#include "platform/JavaVirtualMachine.h"

#include "engine/Log.h"

#include <dlfcn.h>

#include <cstdarg>
#include <set>

namespace platform {

namespace {
struct Ref {
    enum class Kind { Class, Instance, String, Throwable } kind;
    std::string text; // class path, or the string's UTF-8 text
};

struct MethodDef {
    std::string classPath;
    std::string name;
    std::string signature;
    bool isStatic = false;
    bool removed = false;
    std::vector<char> params; // the primitive letters, 'L' for objects and arrays
    char result = 'V';
    JavaVirtualMachine::Body body;
};

struct ClassDef {
    Ref* ref = nullptr;
    Ref* instance = nullptr;
    std::vector<MethodDef*> methods;
};

// Parses "(I[BLjava/lang/String;)V"; false when it is not a method signature.
bool parseSignature(const std::string& sig, std::vector<char>& params, char& result) {
    if (sig.empty() || sig[0] != '(') return false;
    std::size_t i = 1;
    auto one = [&](char& out) -> bool {
        bool array = false;
        while (i < sig.size() && sig[i] == '[') {
            array = true;
            ++i;
        }
        if (i >= sig.size()) return false;
        char c = sig[i++];
        if (c == 'L') {
            const std::size_t end = sig.find(';', i);
            if (end == std::string::npos) return false;
            i = end + 1;
        }
        if (array || c == 'L')
            out = 'L';
        else if (std::string("ZBCSIJFDV").find(c) != std::string::npos)
            out = c;
        else
            return false;
        return true;
    };
    params.clear();
    while (i < sig.size() && sig[i] != ')') {
        char t = 0;
        if (!one(t) || t == 'V') return false;
        params.push_back(t);
    }
    if (i >= sig.size()) return false;
    ++i;
    if (!one(result)) return false;
    return i == sig.size();
}
} // namespace

struct JavaVirtualMachine::Impl {
    struct EnvHolder {
        JNIEnv_ env;
        Impl* owner;
        bool pendingException = false;
    };
    struct VmHolder {
        JavaVM_ vm;
        Impl* owner;
    };

    JNINativeInterface_ envTable{};
    JNIInvokeInterface_ vmTable{};
    VmHolder vmHolder{};
    mutable std::mutex mutex;
    std::unordered_map<std::thread::id, std::unique_ptr<EnvHolder>> envs;
    std::unordered_map<const void*, std::unique_ptr<Ref>> refs;
    std::map<std::string, ClassDef> classes;
    std::vector<std::unique_ptr<MethodDef>> methods;
    std::set<const void*> methodIds;
    std::vector<HostCall> calls;
    Ref* throwable = nullptr;

    Impl();

    static Impl* of(JNIEnv* env) { return reinterpret_cast<EnvHolder*>(env)->owner; }
    static EnvHolder* holder(JNIEnv* env) { return reinterpret_cast<EnvHolder*>(env); }

    Ref* newRef(Ref::Kind kind, std::string text) {
        auto ref = std::make_unique<Ref>(Ref{kind, std::move(text)});
        Ref* raw = ref.get();
        refs.emplace(raw, std::move(ref));
        return raw;
    }
    // Locked.
    Ref* find(const void* p) const {
        auto it = refs.find(p);
        return it == refs.end() ? nullptr : it->second.get();
    }
    ClassDef& classLocked(const std::string& path) {
        ClassDef& c = classes[path];
        if (!c.ref) c.ref = newRef(Ref::Kind::Class, path);
        return c;
    }

    JNIEnv* attach() {
        std::lock_guard<std::mutex> lock(mutex);
        auto& slot = envs[std::this_thread::get_id()];
        if (!slot) {
            slot = std::make_unique<EnvHolder>();
            slot->env.functions = &envTable;
            slot->owner = this;
        }
        return &slot->env;
    }
    JNIEnv* current() {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = envs.find(std::this_thread::get_id());
        return it == envs.end() ? nullptr : &it->second->env;
    }
    void detach() {
        std::lock_guard<std::mutex> lock(mutex);
        envs.erase(std::this_thread::get_id());
    }

    jmethodID methodId(JNIEnv* env, jclass cls, const char* name, const char* sig, bool isStatic) {
        std::lock_guard<std::mutex> lock(mutex);
        Ref* r = find(cls);
        if (r && r->kind == Ref::Kind::Class && name && sig) {
            auto it = classes.find(r->text);
            if (it != classes.end())
                for (MethodDef* m : it->second.methods)
                    if (!m->removed && m->isStatic == isStatic && m->name == name && m->signature == sig)
                        return reinterpret_cast<jmethodID>(m);
        }
        holder(env)->pendingException = true; // NoSuchMethodError
        return nullptr;
    }

    // Reads the arguments from va_list or jvalue[] into JavaValues, records the call, runs the body and
    // returns its result; null (with a pending exception) for an unknown or removed method.
    JavaValue invoke(JNIEnv* env, jmethodID id, va_list* va, const jvalue* array) {
        MethodDef* m = nullptr;
        std::vector<JavaValue> args;
        Body body;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!methodIds.count(id)) {
                holder(env)->pendingException = true;
                return JavaValue::null();
            }
            m = reinterpret_cast<MethodDef*>(id);
            HostCall record{m->classPath, m->name, m->signature, {}};
            const jvalue zero{};
            for (std::size_t k = 0; k < m->params.size(); ++k) {
                // A missing argument array reads as zeros rather than as memory.
                const jvalue& a = array ? array[k] : zero;
                JavaValue v;
                switch (m->params[k]) {
                // Variadic arguments arrive promoted (int, double); array ones in their own member.
                case 'Z':
                    v = JavaValue::integer(va ? va_arg(*va, int) : a.z);
                    break;
                case 'B':
                    v = JavaValue::integer(va ? va_arg(*va, int) : a.b);
                    break;
                case 'C':
                    v = JavaValue::integer(va ? va_arg(*va, int) : a.c);
                    break;
                case 'S':
                    v = JavaValue::integer(va ? va_arg(*va, int) : a.s);
                    break;
                case 'I':
                    v = JavaValue::integer(va ? va_arg(*va, int) : a.i);
                    break;
                case 'J':
                    v = JavaValue::integer(va ? va_arg(*va, jlong) : a.j);
                    break;
                case 'F':
                case 'D':
                    v.kind = JavaValue::Kind::Double;
                    v.d = va ? va_arg(*va, double) : (m->params[k] == 'F' ? a.f : a.d);
                    break;
                default: {
                    jobject o = va ? va_arg(*va, jobject) : a.l;
                    Ref* r = find(o);
                    if (!r)
                        v = JavaValue::null();
                    else if (r->kind == Ref::Kind::String)
                        v = JavaValue::text(r->text);
                    else
                        v = JavaValue::object(o);
                }
                }
                record.args.push_back(v.describe());
                args.push_back(std::move(v));
            }
            calls.push_back(std::move(record));
            if (m->removed || !m->body) {
                holder(env)->pendingException = true;
                return JavaValue::null();
            }
            body = m->body;
        }
        JavaValue out = body(args);
        if (m->result == 'L' && out.kind == JavaValue::Kind::String) {
            std::lock_guard<std::mutex> lock(mutex);
            out.obj = reinterpret_cast<jobject>(newRef(Ref::Kind::String, out.s));
        }
        return out;
    }
};

std::string JavaValue::describe() const {
    switch (kind) {
    case Kind::Void:
        return "void";
    case Kind::Int:
    case Kind::Long:
        return std::to_string(i);
    case Kind::Double:
        return std::to_string(d);
    case Kind::String:
        return s;
    case Kind::Object:
        return "<object>";
    case Kind::Null:
        return "null";
    }
    return "";
}

namespace {
using Impl = JavaVirtualMachine::Impl;

jint JNICALL getVersion(JNIEnv*) {
    return JNI_VERSION_1_6;
}

jclass JNICALL findClass(JNIEnv* env, const char* name) {
    Impl* vm = Impl::of(env);
    std::lock_guard<std::mutex> lock(vm->mutex);
    auto it = name ? vm->classes.find(name) : vm->classes.end();
    if (it == vm->classes.end()) {
        Impl::holder(env)->pendingException = true; // ClassNotFoundException
        return nullptr;
    }
    return reinterpret_cast<jclass>(it->second.ref);
}

jthrowable JNICALL exceptionOccurred(JNIEnv* env) {
    if (!Impl::holder(env)->pendingException) return nullptr;
    return reinterpret_cast<jthrowable>(Impl::of(env)->throwable);
}
void JNICALL exceptionDescribe(JNIEnv* env) {
    if (Impl::holder(env)->pendingException) engine::log("JavaVirtualMachine: a Java exception is pending");
}
void JNICALL exceptionClear(JNIEnv* env) {
    Impl::holder(env)->pendingException = false;
}
jboolean JNICALL exceptionCheck(JNIEnv* env) {
    return Impl::holder(env)->pendingException ? JNI_TRUE : JNI_FALSE;
}

void JNICALL deleteLocalRef(JNIEnv* env, jobject obj) {
    Impl* vm = Impl::of(env);
    std::lock_guard<std::mutex> lock(vm->mutex);
    Ref* r = vm->find(obj);
    if (r && r->kind == Ref::Kind::String) vm->refs.erase(obj);
}
jobject JNICALL newRefSame(JNIEnv* env, jobject obj) {
    Impl* vm = Impl::of(env);
    std::lock_guard<std::mutex> lock(vm->mutex);
    Ref* r = vm->find(obj);
    if (!r) return nullptr;
    if (r->kind == Ref::Kind::String)
        return reinterpret_cast<jobject>(vm->newRef(Ref::Kind::String, r->text));
    return obj;
}
jboolean JNICALL isSameObject(JNIEnv*, jobject a, jobject b) {
    return a == b ? JNI_TRUE : JNI_FALSE;
}

jclass JNICALL getObjectClass(JNIEnv* env, jobject obj) {
    Impl* vm = Impl::of(env);
    std::lock_guard<std::mutex> lock(vm->mutex);
    for (auto& [path, c] : vm->classes)
        if (c.instance && c.instance == vm->find(obj)) return reinterpret_cast<jclass>(c.ref);
    return nullptr;
}

jmethodID JNICALL getMethodID(JNIEnv* env, jclass cls, const char* name, const char* sig) {
    return Impl::of(env)->methodId(env, cls, name, sig, false);
}
jmethodID JNICALL getStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* sig) {
    return Impl::of(env)->methodId(env, cls, name, sig, true);
}

JavaValue callV(JNIEnv* env, jmethodID id, va_list args) {
    va_list copy;
    va_copy(copy, args);
    JavaValue v = Impl::of(env)->invoke(env, id, &copy, nullptr);
    va_end(copy);
    return v;
}
JavaValue callA(JNIEnv* env, jmethodID id, const jvalue* args) {
    return Impl::of(env)->invoke(env, id, nullptr, args);
}
jobject asObject(const JavaValue& v) {
    return v.obj;
}
jboolean asBoolean(const JavaValue& v) {
    return v.kind == JavaValue::Kind::Int && v.i ? JNI_TRUE : JNI_FALSE;
}
jint asInt(const JavaValue& v) {
    return v.kind == JavaValue::Kind::Int ? static_cast<jint>(v.i) : 0;
}

#define VELMO_JNI_CALLS(Name, Type, convert)                                                                 \
    Type JNICALL call##Name##MethodV(JNIEnv* env, jobject, jmethodID id, va_list args) {                     \
        return convert(callV(env, id, args));                                                                \
    }                                                                                                        \
    Type JNICALL call##Name##MethodA(JNIEnv* env, jobject, jmethodID id, const jvalue* args) {               \
        return convert(callA(env, id, args));                                                                \
    }                                                                                                        \
    Type JNICALL call##Name##Method(JNIEnv* env, jobject obj, jmethodID id, ...) {                           \
        va_list args;                                                                                        \
        va_start(args, id);                                                                                  \
        Type out = call##Name##MethodV(env, obj, id, args);                                                  \
        va_end(args);                                                                                        \
        return out;                                                                                          \
    }                                                                                                        \
    Type JNICALL callStatic##Name##MethodV(JNIEnv* env, jclass, jmethodID id, va_list args) {                \
        return convert(callV(env, id, args));                                                                \
    }                                                                                                        \
    Type JNICALL callStatic##Name##MethodA(JNIEnv* env, jclass, jmethodID id, const jvalue* args) {          \
        return convert(callA(env, id, args));                                                                \
    }                                                                                                        \
    Type JNICALL callStatic##Name##Method(JNIEnv* env, jclass cls, jmethodID id, ...) {                      \
        va_list args;                                                                                        \
        va_start(args, id);                                                                                  \
        Type out = callStatic##Name##MethodV(env, cls, id, args);                                            \
        va_end(args);                                                                                        \
        return out;                                                                                          \
    }

VELMO_JNI_CALLS(Object, jobject, asObject)
VELMO_JNI_CALLS(Boolean, jboolean, asBoolean)
VELMO_JNI_CALLS(Int, jint, asInt)
#undef VELMO_JNI_CALLS

void JNICALL callVoidMethodV(JNIEnv* env, jobject, jmethodID id, va_list args) {
    callV(env, id, args);
}
void JNICALL callVoidMethodA(JNIEnv* env, jobject, jmethodID id, const jvalue* args) {
    callA(env, id, args);
}
void JNICALL callVoidMethod(JNIEnv* env, jobject obj, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    callVoidMethodV(env, obj, id, args);
    va_end(args);
}
void JNICALL callStaticVoidMethodV(JNIEnv* env, jclass, jmethodID id, va_list args) {
    callV(env, id, args);
}
void JNICALL callStaticVoidMethodA(JNIEnv* env, jclass, jmethodID id, const jvalue* args) {
    callA(env, id, args);
}
void JNICALL callStaticVoidMethod(JNIEnv* env, jclass cls, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    callStaticVoidMethodV(env, cls, id, args);
    va_end(args);
}

jstring JNICALL newStringUTF(JNIEnv* env, const char* utf) {
    if (!utf) return nullptr;
    Impl* vm = Impl::of(env);
    std::lock_guard<std::mutex> lock(vm->mutex);
    return reinterpret_cast<jstring>(vm->newRef(Ref::Kind::String, utf));
}
const char* JNICALL getStringUTFChars(JNIEnv* env, jstring str, jboolean* isCopy) {
    if (isCopy) *isCopy = JNI_FALSE;
    Impl* vm = Impl::of(env);
    std::lock_guard<std::mutex> lock(vm->mutex);
    Ref* r = vm->find(str);
    return r && r->kind == Ref::Kind::String ? r->text.c_str() : nullptr;
}
void JNICALL releaseStringUTFChars(JNIEnv*, jstring, const char*) {}
jsize JNICALL getStringUTFLength(JNIEnv* env, jstring str) {
    Impl* vm = Impl::of(env);
    std::lock_guard<std::mutex> lock(vm->mutex);
    Ref* r = vm->find(str);
    return r && r->kind == Ref::Kind::String ? static_cast<jsize>(r->text.size()) : 0;
}

Impl* ofVm(JavaVM* vm) {
    return reinterpret_cast<Impl::VmHolder*>(vm)->owner;
}
jint JNICALL destroyJavaVM(JavaVM*) {
    return JNI_ERR;
} // the VM goes with its owner
jint JNICALL attachCurrentThread(JavaVM* vm, void** penv, void*) {
    if (!penv) return JNI_ERR;
    *penv = ofVm(vm)->attach();
    return JNI_OK;
}
jint JNICALL detachCurrentThread(JavaVM* vm) {
    ofVm(vm)->detach();
    return JNI_OK;
}
jint JNICALL getEnv(JavaVM* vm, void** penv, jint version) {
    if (!penv) return JNI_ERR;
    *penv = nullptr;
    if (version < JNI_VERSION_1_1) return JNI_EVERSION;
    JNIEnv* env = ofVm(vm)->current();
    if (!env) return JNI_EDETACHED;
    *penv = env;
    return JNI_OK;
}
} // namespace

JavaVirtualMachine::Impl::Impl() {
    envTable.GetVersion = getVersion;
    envTable.FindClass = findClass;
    envTable.ExceptionOccurred = exceptionOccurred;
    envTable.ExceptionDescribe = exceptionDescribe;
    envTable.ExceptionClear = exceptionClear;
    envTable.ExceptionCheck = exceptionCheck;
    envTable.DeleteLocalRef = deleteLocalRef;
    envTable.DeleteGlobalRef = deleteLocalRef;
    envTable.NewLocalRef = newRefSame;
    envTable.NewGlobalRef = newRefSame;
    envTable.IsSameObject = isSameObject;
    envTable.GetObjectClass = getObjectClass;
    envTable.GetMethodID = getMethodID;
    envTable.GetStaticMethodID = getStaticMethodID;
    envTable.CallObjectMethod = callObjectMethod;
    envTable.CallObjectMethodV = callObjectMethodV;
    envTable.CallObjectMethodA = callObjectMethodA;
    envTable.CallBooleanMethod = callBooleanMethod;
    envTable.CallBooleanMethodV = callBooleanMethodV;
    envTable.CallBooleanMethodA = callBooleanMethodA;
    envTable.CallIntMethod = callIntMethod;
    envTable.CallIntMethodV = callIntMethodV;
    envTable.CallIntMethodA = callIntMethodA;
    envTable.CallVoidMethod = callVoidMethod;
    envTable.CallVoidMethodV = callVoidMethodV;
    envTable.CallVoidMethodA = callVoidMethodA;
    envTable.CallStaticObjectMethod = callStaticObjectMethod;
    envTable.CallStaticObjectMethodV = callStaticObjectMethodV;
    envTable.CallStaticObjectMethodA = callStaticObjectMethodA;
    envTable.CallStaticBooleanMethod = callStaticBooleanMethod;
    envTable.CallStaticBooleanMethodV = callStaticBooleanMethodV;
    envTable.CallStaticBooleanMethodA = callStaticBooleanMethodA;
    envTable.CallStaticIntMethod = callStaticIntMethod;
    envTable.CallStaticIntMethodV = callStaticIntMethodV;
    envTable.CallStaticIntMethodA = callStaticIntMethodA;
    envTable.CallStaticVoidMethod = callStaticVoidMethod;
    envTable.CallStaticVoidMethodV = callStaticVoidMethodV;
    envTable.CallStaticVoidMethodA = callStaticVoidMethodA;
    envTable.NewStringUTF = newStringUTF;
    envTable.GetStringUTFChars = getStringUTFChars;
    envTable.ReleaseStringUTFChars = releaseStringUTFChars;
    envTable.GetStringUTFLength = getStringUTFLength;
    vmTable.DestroyJavaVM = destroyJavaVM;
    vmTable.AttachCurrentThread = attachCurrentThread;
    vmTable.DetachCurrentThread = detachCurrentThread;
    vmTable.GetEnv = getEnv;
    vmTable.AttachCurrentThreadAsDaemon = attachCurrentThread;
    vmHolder.vm.functions = &vmTable;
    vmHolder.owner = this;
    throwable = newRef(Ref::Kind::Throwable, "java/lang/Throwable");
}

JavaVirtualMachine::JavaVirtualMachine() : m_impl(std::make_unique<Impl>()) {}
JavaVirtualMachine::~JavaVirtualMachine() = default;

JavaVM* JavaVirtualMachine::vm() {
    return &m_impl->vmHolder.vm;
}
JNIEnv* JavaVirtualMachine::attach() {
    return m_impl->attach();
}
void JavaVirtualMachine::detach() {
    m_impl->detach();
}

void JavaVirtualMachine::defineClass(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->classLocked(path);
}

void JavaVirtualMachine::defineMethod(const std::string& path, const std::string& name,
                                      const std::string& signature, bool isStatic, Body body) {
    auto m = std::make_unique<MethodDef>();
    m->classPath = path;
    m->name = name;
    m->signature = signature;
    m->isStatic = isStatic;
    m->body = std::move(body);
    if (!parseSignature(signature, m->params, m->result)) {
        engine::log("JavaVirtualMachine: bad signature %s for %s.%s", signature.c_str(), path.c_str(),
                    name.c_str());
        return;
    }
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    ClassDef& c = m_impl->classLocked(path);
    for (MethodDef* old : c.methods)
        if (old->name == name && old->signature == signature) old->removed = true;
    c.methods.push_back(m.get());
    m_impl->methodIds.insert(m.get());
    m_impl->methods.push_back(std::move(m));
}

void JavaVirtualMachine::removeMethod(const std::string& path, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->classes.find(path);
    if (it == m_impl->classes.end()) return;
    for (MethodDef* m : it->second.methods)
        if (m->name == name) m->removed = true;
}

jobject JavaVirtualMachine::instanceOf(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    ClassDef& c = m_impl->classLocked(path);
    if (!c.instance) c.instance = m_impl->newRef(Ref::Kind::Instance, path);
    return reinterpret_cast<jobject>(c.instance);
}

jclass JavaVirtualMachine::classRef(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return reinterpret_cast<jclass>(m_impl->classLocked(path).ref);
}

std::vector<HostCall> JavaVirtualMachine::calls() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->calls;
}

std::vector<HostCall> JavaVirtualMachine::callsTo(const std::string& method) const {
    std::vector<HostCall> out;
    for (HostCall& c : calls())
        if (c.method == method) out.push_back(std::move(c));
    return out;
}

void JavaVirtualMachine::clearCalls() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->calls.clear();
}

std::size_t JavaVirtualMachine::liveStrings() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    std::size_t n = 0;
    for (const auto& [p, r] : m_impl->refs)
        if (r->kind == Ref::Kind::String) ++n;
    return n;
}

jstring JavaVirtualMachine::newString(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return reinterpret_cast<jstring>(m_impl->newRef(Ref::Kind::String, text));
}

std::string JavaVirtualMachine::stringText(jobject ref) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    Ref* r = m_impl->find(ref);
    return r && r->kind == Ref::Kind::String ? r->text : "";
}

void JavaVirtualMachine::deleteRef(jobject ref) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    Ref* r = m_impl->find(ref);
    if (r && r->kind == Ref::Kind::String) m_impl->refs.erase(ref);
}

std::string JavaVirtualMachine::mangle(const std::string& path, const std::string& method) {
    std::string out = "Java_";
    auto put = [&out](const std::string& s) {
        for (char c : s) {
            if (c == '/' || c == '.')
                out += '_';
            else if (c == '_')
                out += "_1";
            else
                out += c;
        }
    };
    put(path);
    out += '_';
    put(method);
    return out;
}

void* JavaVirtualMachine::findNative(const std::string& path, const std::string& method) {
    const std::string symbol = mangle(path, method);
    void* fn = dlsym(RTLD_DEFAULT, symbol.c_str());
    if (!fn) engine::log("JavaVirtualMachine: native %s is not exported", symbol.c_str());
    return fn;
}

} // namespace platform
