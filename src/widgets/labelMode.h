// labelMode: one line of a multi-line label: its segments (labelNodeMode) in reading order.
#pragma once

#include "engine/Array.h"
#include "engine/Object.h"

#include <string>

class labelNodeMode;

class labelMode : public engine::Object {
public:
    static labelMode* create();
    bool init();

    void addLabel(const std::string& text, const std::string& code);
    unsigned int count() const { return m_pLabels->count(); }
    labelNodeMode* segmentAt(unsigned int i) const;

private:
    engine::RefPtr<engine::Array> m_pLabels;
};
