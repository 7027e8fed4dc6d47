// PortRegistry: every port of the lower layers, by name, with whether an answer is installed.
//
// A port is how a lower layer asks a higher one without including it: an abstract class owned by the
// lower layer, grouped by who answers it (the login road, the city, the guide, ...), with an
// installXxxPort / xxxPort() / xxxPortInstalled() trio. Its answerer is a named class beside the
// code that answers, and the game installs them all in one place (installGameHooks,
// core/scenes/GameHooks.cpp). Until then xxxPort() hands out the port's documented default
// (XxxPort::Default), so a unit test may run a lower layer alone.
//
// Each port keeps its answer in a PortSlot defined at namespace scope in its own source file; the
// slot enters this list when the program starts, so the list holds every port linked into the
// program without a hand-kept copy. Main thread only.
#pragma once

#include <string>
#include <vector>

class PortRegistry {
public:
    // One port's place in the list.
    class Entry {
    public:
        explicit Entry(const char* name);
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        const char* name() const { return m_name; }
        virtual bool installed() const = 0;
        virtual void uninstall() = 0;

    protected:
        ~Entry() = default;

    private:
        friend class PortRegistry;
        const char* m_name;
        Entry* m_pNext = nullptr;
    };

    // The names of every port linked into the program, sorted.
    static std::vector<std::string> names();
    // The names of those without an installed answer, sorted.
    static std::vector<std::string> missing();
    // Puts every port back to its default (tests of the start-up that installs them).
    static void uninstallAllForTests();
};

// Where a port keeps its answer: the installed one, or the default.
template <class Port> class PortSlot final : public PortRegistry::Entry {
public:
    PortSlot(const char* name, Port& fallback) : Entry(name), m_fallback(fallback) {}

    // Null puts the default back.
    void install(Port* answer) { m_pAnswer = answer; }
    Port& get() const { return m_pAnswer ? *m_pAnswer : m_fallback; }
    bool installed() const override { return m_pAnswer != nullptr; }
    void uninstall() override { m_pAnswer = nullptr; }

private:
    Port& m_fallback;
    Port* m_pAnswer = nullptr;
};

// Defines a port's slot (its default is Port::Default) and its three functions, in the port's own
// source file: VELMO_PORT(CityPort, cityPort) makes installCityPort, cityPort and cityPortInstalled.
#define VELMO_PORT(Port, accessor)                                                                           \
    namespace {                                                                                              \
    Port::Default g_##accessor##Default;                                                                     \
    PortSlot<Port> g_##accessor##Slot(#Port, g_##accessor##Default);                                         \
    }                                                                                                        \
    void install##Port(Port* port) {                                                                         \
        g_##accessor##Slot.install(port);                                                                    \
    }                                                                                                        \
    Port& accessor() {                                                                                       \
        return g_##accessor##Slot.get();                                                                     \
    }                                                                                                        \
    bool accessor##Installed() {                                                                             \
        return g_##accessor##Slot.installed();                                                               \
    }
