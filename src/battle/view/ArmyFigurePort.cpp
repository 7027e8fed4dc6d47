/*
 * Forwards both figure questions to ArmyView's static methods, so no view is needed.
 */
#include "battle/view/ArmyFigurePort.h"

#include "battle/view/ArmyView.h"

bool ArmyFigurePort::loadGeneralSheet(const std::string& modelId) {
    return ArmyView::loadGeneralResource(modelId);
}

int ArmyFigurePort::mirrorFace(int face) {
    return ArmyView::getGeneralMirrorFace(face);
}
