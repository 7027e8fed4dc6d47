// TalkButton: the talk button over a visited city's general.
//
// So far the node the visited city's map places, with the general it talks for; the talk itself joins
// this same class. Main thread only.
#pragma once

#include "engine/Node.h"

class TalkButton : public engine::Node {
public:
    static TalkButton* create();
    void setTalkGeneralId(unsigned int id) { m_generalId = id; }
    unsigned int getTalkGeneralId() const { return m_generalId; }

private:
    unsigned int m_generalId = 0;
};
