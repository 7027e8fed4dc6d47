/*
 * Keeps two tables under the same request keys: callbacks in a map, and optional custom data in an
 * engine dictionary that is null for no key's sake but simply lacks it. addCallBack writes both,
 * and answer empties both for its key before it calls, so the two stay in step.
 */
#include "net/NetCallbackRegistry.h"

NetCallbackRegistry::NetCallbackRegistry()
    : m_customData(engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary())) {}

void NetCallbackRegistry::addCallBack(engine::Object* target, engine::SEL_CallFuncO selector,
                                      engine::Object* extra, const std::string& key) {
    // Adding a key again replaces its callback; without extra, the older custom data must go too,
    // or the new reply would carry it.
    m_callbacks[key] = engine::CallFuncO(target, selector);
    if (extra)
        m_customData->setObject(extra, key);
    else
        m_customData->removeObjectForKey(key);
}

engine::SEL_CallFuncO NetCallbackRegistry::getCallBack(const std::string& key) const {
    auto it = m_callbacks.find(key);
    return it == m_callbacks.end() ? nullptr : it->second.selector();
}

engine::Object* NetCallbackRegistry::getCallBackTarget(const std::string& key) const {
    auto it = m_callbacks.find(key);
    return it == m_callbacks.end() ? nullptr : it->second.target();
}

engine::Object* NetCallbackRegistry::getCallBackData(const std::string& key) const {
    return m_customData->objectForKey(key);
}

std::size_t NetCallbackRegistry::awaitedCount() const {
    std::size_t n = 0;
    // An entry counts only with both target and selector, so a request sent without a target adds
    // nothing.
    for (const auto& [key, callback] : m_callbacks)
        n += callback.target() && callback.selector() ? 1 : 0;
    return n;
}

void NetCallbackRegistry::removeCallBack(const std::string& key) {
    m_callbacks.erase(key);
    m_customData->removeObjectForKey(key);
}

void NetCallbackRegistry::removeCallBackData(const std::string& key) {
    m_customData->removeObjectForKey(key);
}

void NetCallbackRegistry::clear() {
    m_callbacks.clear();
    m_customData->removeAllObjects();
}

bool NetCallbackRegistry::answer(const std::string& key, engine::Dictionary* message) {
    auto it = m_callbacks.find(key);
    if (it == m_callbacks.end()) return false;
    // The callback may remove keys, send or stop the connection: work on copies.
    const engine::CallFuncO callback = it->second;
    // This reference keeps the custom data alive after the dictionary drops it below.
    engine::RefPtr<engine::Object> data(m_customData->objectForKey(key));
    // Forgetting the key before the call lets the callback add the same key again without losing
    // the new entry.
    m_callbacks.erase(it);
    m_customData->removeObjectForKey(key);
    if (data) message->setObject(data.get(), "XcustomData");
    return callback.invoke(static_cast<engine::Object*>(message));
}
