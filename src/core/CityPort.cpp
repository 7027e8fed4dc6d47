/*
 * One macro line supplies the city port's functions declared in the header.
 */
#include "core/CityPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(CityPort, cityPort)
