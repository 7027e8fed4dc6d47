// DialogContent: one speaker's turn of a battle dialogue: who speaks (0 the player, else a general's head
// id) and the lines, in order.
#pragma once

#include "engine/Object.h"

#include <string>
#include <vector>

class DialogContent : public engine::Object {
public:
    int getPlayerID() const { return m_playerId; }
    void setPlayerID(int id) { m_playerId = id; }
    const std::vector<std::string>& getLines() const { return m_lines; }
    void addLine(std::string line) { m_lines.push_back(std::move(line)); }

private:
    int m_playerId = 0;
    std::vector<std::string> m_lines;
};
