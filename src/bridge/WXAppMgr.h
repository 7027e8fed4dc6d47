// WXAppMgr: asks the host's start activity for a WeChat share (three texts and the WeChat site's
// address, a setting). init() must run first. Main thread.
#pragma once

#include "engine/Create.h"
#include "engine/Object.h"

#include <string>

class WXAppMgr : public engine::Object {
public:
    static WXAppMgr* create() { return engine::create<WXAppMgr>(&WXAppMgr::init); }
    virtual bool init();
    // False when the activity or WXcallBackJava is missing.
    bool callWXAppMsg(const std::string& a, const std::string& b, const std::string& c);
    const std::string& getJNIPakageName() const { return m_pszJNIPakageName; }

private:
    std::string m_pszJNIPakageName;
};
