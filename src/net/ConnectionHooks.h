// ConnectionHooks: what the two server connections ask of the game above them, without knowing it.
//
// - Login: the login controller's addresses, ports and token, its reconnect and restart flags, the
//   current login scene, and where a connection error is reported.
// - Spinner: the shared loading spinner a slow reply brings up.
// - Chat: where a chat message that answers no request goes.
//
// Start-up installs the answers (installGameHooks). Each is a plain function that holds no state, so it
// outlives every engine reset. Whatever is not installed gets the empty answer: no address, port 0, no
// token, flags off, no login scene; an error, the spinner and a chat message go nowhere.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Node;
} // namespace engine

class ConnectionHooks {
public:
    struct Login {
        std::string (*serverIP)() = nullptr; // the battle server shares the game server's host
        unsigned short (*battlePort)() = nullptr;
        std::string (*serverPvpIP)() = nullptr;
        unsigned short (*serverPvpPort)() = nullptr;
        std::string (*token)() = nullptr; // a secret: never logged
        engine::Node* (*loginScene)() = nullptr;
        bool (*reConnectPending)() = nullptr;
        void (*clearReConnect)() = nullptr;
        int (*restartGameFlag)() = nullptr;
        void (*connectionError)(int state, engine::Node* node) = nullptr;
    };
    struct Spinner {
        bool (*isShown)() = nullptr;
        void (*show)() = nullptr;
        void (*close)() = nullptr;
    };
    using ChatFn = void (*)(engine::Dictionary* message);

    // Each replaces what was installed before; an empty value puts the empty answers back.
    static void installLogin(const Login& login);
    static void installSpinner(const Spinner& spinner);
    static void installChat(ChatFn deliver);

    static std::string serverIP();
    static unsigned short battlePort();
    static std::string serverPvpIP();
    static unsigned short serverPvpPort();
    static std::string token();
    static engine::Node* loginScene();
    static bool reConnectPending();
    static void clearReConnect();
    static int restartGameFlag();
    static void reportConnectionError(int state, engine::Node* node);

    static bool isSpinnerShown();
    static void showSpinner();
    static void closeSpinner();

    static void deliverChat(engine::Dictionary* message);
};
