/*
 * Hands GeneralFigurePort and its accessor's name to the shared VELMO_PORT macro.
 */
#include "ui/GeneralFigurePort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(GeneralFigurePort, generalFigurePort)
