/*
 * One macro line supplies the port functions declared in the header.
 */
#include "core/ActivityPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(ActivityPort, activityPort)
