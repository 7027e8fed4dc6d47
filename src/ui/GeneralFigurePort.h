// GeneralFigurePort: what the panels below the battle ask of its army pictures to draw a general's
// figure: the figure sheet of a model id, and which face's pictures a face shows (the mirrored faces
// show another face's, flipped).
//
// Answered by ArmyFigurePort (battle/view/), installed by installGameHooks. The default (no battle
// pictures): no sheet loads and every face shows its own pictures. Main thread only.
#pragma once

#include <string>

class GeneralFigurePort {
public:
    class Default;

    // Adds the figure sheet of the model id; false when it is not loaded (an id that is not a plain
    // name loads nothing).
    virtual bool loadGeneralSheet(const std::string& modelId) = 0;
    // The face whose pictures face shows.
    virtual int mirrorFace(int face) = 0;

protected:
    ~GeneralFigurePort() = default;
};

class GeneralFigurePort::Default : public GeneralFigurePort {
public:
    bool loadGeneralSheet(const std::string&) override { return false; }
    int mirrorFace(int face) override { return face; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installGeneralFigurePort(GeneralFigurePort* port);
GeneralFigurePort& generalFigurePort();
bool generalFigurePortInstalled();
