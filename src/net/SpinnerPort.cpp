/*
 * Names the spinner port and its accessor to the registry macro.
 */
#include "net/SpinnerPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(SpinnerPort, spinnerPort)
