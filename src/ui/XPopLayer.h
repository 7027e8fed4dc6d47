// XPopLayer: a popup layer of the dialog kit that keeps a shared list of touch priorities.
//
// Entering the scene it takes a parent priority: its own minus 2 when the list is empty, else the list's
// first (highest) entry minus 10; puts it in the list (kept in descending order) and claims, swallowing
// at -128, the touches that begin inside its box. Leaving, it takes the first equal entry out again.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>
#include <vector>

class XPopLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    static XPopLayer* create();
    bool init() override;

    virtual int getParentPriority() const { return m_parentPriority; }
    virtual void setParentPriority(int priority) { m_parentPriority = priority; }
    virtual std::string getClassName() const { return m_className; }
    virtual void setClassName(const std::string& name) { m_className = name; }

    static std::vector<int> s_touchPriorityes;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    std::string m_className;
    int m_parentPriority = 0;
};
