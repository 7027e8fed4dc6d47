// GetAwardPrompt: the one shared award prompt of the city (today's target, the rank-fight award, the
// first grow-up award marked "1").
//
// So far only the re-check that the player state asks for, counted so that the prompt, when it is
// built, decides what it shows on each one. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Node.h"

class GetAwardPrompt : public engine::Node, public Singleton<GetAwardPrompt> {
public:
    static GetAwardPrompt* shareGetAwardPrompt();

    void chackCanGet();
    int getCheckCount() const { return m_checkCount; }

private:
    int m_checkCount = 0;
};
