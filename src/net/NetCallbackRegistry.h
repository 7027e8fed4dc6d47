// The reply callbacks of one server connection, by request key.
//
// Each key holds a selector and a target (weakly: a reply never reaches a destroyed object) and,
// when one was given, a reference on the request's custom data. A key is added before its frame is
// sent and removed when its reply has been handled, or by remove/clear.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <map>
#include <string>

class NetCallbackRegistry {
public:
    NetCallbackRegistry();

    void addCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* extra,
                     const std::string& key);
    engine::SEL_CallFuncO getCallBack(const std::string& key) const;
    engine::Object* getCallBackTarget(const std::string& key) const;
    engine::Object* getCallBackData(const std::string& key) const;
    bool hasKey(const std::string& key) const { return m_callbacks.count(key) != 0; }

    // Forgets selector, target and custom data of key.
    void removeCallBack(const std::string& key);
    void removeCallBackData(const std::string& key);
    void clear();
    std::size_t size() const { return m_callbacks.size(); }
    // The keys whose reply a target waits for (one sent without a target is never waited on).
    std::size_t awaitedCount() const;

    // Stores the custom data of key in message as "XcustomData", calls the callback when target and
    // selector are set and the target lives, then forgets the key. Returns whether it called.
    bool answer(const std::string& key, engine::Dictionary* message);

private:
    std::map<std::string, engine::CallFuncO> m_callbacks;
    engine::RefPtr<engine::Dictionary> m_customData;
};
