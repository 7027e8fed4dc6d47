// ArmyFigurePort: the battle's answers about a general's figure (ui/GeneralFigurePort.h), as the army
// view draws it. Stateless.
#pragma once

#include "ui/GeneralFigurePort.h"

class ArmyFigurePort final : public GeneralFigurePort {
public:
    bool loadGeneralSheet(const std::string& modelId) override;
    int mirrorFace(int face) override;
};
