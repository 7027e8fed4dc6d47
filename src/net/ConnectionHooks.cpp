/*
 * Keeps the installed login, spinner and chat hooks in file-level variables and forwards each
 * static call to the matching one. Every hook is tested before it is called, so a call with no
 * hook set does nothing, or returns an empty string, 0, null or false. Callers therefore need no
 * check of their own, but cannot tell such a default from a hook's real answer.
 */
#include "net/ConnectionHooks.h"

namespace {
ConnectionHooks::Login g_login;
ConnectionHooks::Spinner g_spinner;
ConnectionHooks::ChatFn g_chat = nullptr;
} // namespace

// Replaces the whole set: a hook left unset in login also removes the one installed before.
void ConnectionHooks::installLogin(const Login& login) {
    g_login = login;
}

void ConnectionHooks::installSpinner(const Spinner& spinner) {
    g_spinner = spinner;
}

void ConnectionHooks::installChat(ChatFn deliver) {
    g_chat = deliver;
}

std::string ConnectionHooks::serverIP() {
    return g_login.serverIP ? g_login.serverIP() : std::string();
}

unsigned short ConnectionHooks::battlePort() {
    return g_login.battlePort ? g_login.battlePort() : 0;
}

std::string ConnectionHooks::serverPvpIP() {
    return g_login.serverPvpIP ? g_login.serverPvpIP() : std::string();
}

unsigned short ConnectionHooks::serverPvpPort() {
    return g_login.serverPvpPort ? g_login.serverPvpPort() : 0;
}

std::string ConnectionHooks::token() {
    return g_login.token ? g_login.token() : std::string();
}

engine::Node* ConnectionHooks::loginScene() {
    return g_login.loginScene ? g_login.loginScene() : nullptr;
}

bool ConnectionHooks::reConnectPending() {
    return g_login.reConnectPending && g_login.reConnectPending();
}

void ConnectionHooks::clearReConnect() {
    if (g_login.clearReConnect) g_login.clearReConnect();
}

int ConnectionHooks::restartGameFlag() {
    return g_login.restartGameFlag ? g_login.restartGameFlag() : 0;
}

void ConnectionHooks::reportConnectionError(int state, engine::Node* node) {
    if (g_login.connectionError) g_login.connectionError(state, node);
}

bool ConnectionHooks::isSpinnerShown() {
    return g_spinner.isShown && g_spinner.isShown();
}

void ConnectionHooks::showSpinner() {
    if (g_spinner.show) g_spinner.show();
}

void ConnectionHooks::closeSpinner() {
    if (g_spinner.close) g_spinner.close();
}

// Without a chat hook the message is dropped; installing null brings that state back.
void ConnectionHooks::deliverChat(engine::Dictionary* message) {
    if (g_chat) g_chat(message);
}
