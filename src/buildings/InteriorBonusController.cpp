#include "buildings/InteriorBonusController.h"

double InteriorBonusController::getBonusValue(enumINTERIORTYPE, double value) const {
    return value;
}
