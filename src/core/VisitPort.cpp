/*
 * Enters the visit port in the registry under the name "VisitPort".
 */
#include "core/VisitPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(VisitPort, visitPort)
