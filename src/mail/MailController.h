// MailController: the mail box's controller.
//
// So far only what the city's rebuild of the controllers calls (initialization, which will register the
// mail box's bus events); the mail box joins this same class. Reached as
// Singleton<MailController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class MailController : public Singleton<MailController>, public engine::Object {
public:
    void initialization() { m_bInitialized = true; }
    bool isInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};
