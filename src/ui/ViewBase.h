// ViewBase: a panel's return-view record: its own view id, the panel to reopen through the city hub when
// it is left by its return road (an id below 1: none) with two arguments, and an object for the hub.
#pragma once

#include "engine/Object.h"

class ViewBase : public engine::Object {
public:
    virtual engine::Object* getObj() const { return m_pObj.get(); }
    // Keeps the new object before it lets the old one go.
    virtual void setObj(engine::Object* obj);

    int returnViewId = 0;
    int returnArg1 = 0;
    int viewId = 0;
    int returnArg2 = 1;

private:
    engine::RefPtr<engine::Object> m_pObj;
};
