// GethostByname: turns a host name into the dotted IPv4 text of its first address, for the login code
// and Global.
//
// The result is returned as a string of its own (no shared buffer). The system look-up runs on a worker
// thread and is given up after the look-up timeout (5 s unless set): the answer is then "" and the worker,
// which owns everything it touches, finishes on its own. Every failure gives "". Main thread; the
// settings below are for the main thread too.
#pragma once

#include <functional>
#include <string>

class GethostByname {
public:
    static constexpr double kDefaultTimeoutSeconds = 5.0;
    // name -> dotted address or "". Runs on the worker thread.
    using Resolver = std::function<std::string(const std::string& name)>;

    static std::string hostname2ipaddr(const std::string& name);

    static void setLookUpTimeout(double seconds);
    // Replaces the system look-up (tests); null restores it.
    static void setResolver(Resolver resolver);
    // The system look-up: the first IPv4 address of the name, or "".
    static std::string systemResolve(const std::string& name);
};
