/*
 * Gives each entering popup layer an entry in one static priority list and removes it on exit,
 * while touches are claimed at a fixed priority.
 */
#include "ui/XPopLayer.h"

#include "engine/Create.h"
#include "ui/DialogTouch.h"

#include <algorithm>
#include <functional>

std::vector<int> XPopLayer::s_touchPriorityes;

XPopLayer* XPopLayer::create() {
    return engine::create<XPopLayer>(&XPopLayer::init);
}

bool XPopLayer::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    return true;
}

void XPopLayer::onEnter() {
    // Fresh layers entering in turn take -2, then -12, then -12 again, because the front entry
    // stays -2. Equal entries are therefore normal, and onExit() erases just one.
    m_parentPriority = s_touchPriorityes.empty() ? m_parentPriority - 2 : s_touchPriorityes.front() - 10;
    s_touchPriorityes.insert(s_touchPriorityes.begin(), m_parentPriority);
    std::sort(s_touchPriorityes.begin(), s_touchPriorityes.end(), std::greater<int>());
    Layer::onEnter();
    // After the children, so it is served ahead of those at its own priority.
    setTouchEnabled(true);
}

void XPopLayer::onExit() {
    auto it = std::find(s_touchPriorityes.begin(), s_touchPriorityes.end(), m_parentPriority);
    if (it != s_touchPriorityes.end()) s_touchPriorityes.erase(it);
    setTouchEnabled(false);
    Layer::onExit();
}

bool XPopLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touchInBox(this, touch);
}
