// A node that notes, each time it draws, its name and the scissor rectangle in force ("name {x,y,w,h}",
// or "name unclipped"), for tests of what clips what.
#pragma once

#include "engine/Node.h"
#include "engine/Scissor.h"

#include <cstdio>
#include <string>
#include <vector>

struct ScissorProbe : engine::Node {
    static ScissorProbe* create(const std::string& name, std::vector<std::string>& log) {
        auto* p = new ScissorProbe();
        p->init();
        p->m_name = name;
        p->m_log = &log;
        p->autorelease();
        return p;
    }
    void draw() override {
        if (!engine::Scissor::isEnabled()) {
            m_log->push_back(m_name + " unclipped");
            return;
        }
        const engine::Rect r = engine::Scissor::getRect();
        char text[128];
        std::snprintf(text, sizeof text, "%s {%g,%g,%g,%g}", m_name.c_str(), static_cast<double>(r.origin.x),
                      static_cast<double>(r.origin.y), static_cast<double>(r.size.width),
                      static_cast<double>(r.size.height));
        m_log->push_back(text);
    }
    std::string m_name;
    std::vector<std::string>* m_log = nullptr;
};
