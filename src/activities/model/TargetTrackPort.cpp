/*
 * Defines the port's plumbing through VELMO_PORT, with targetTrackPort as its accessor.
 */
#include "activities/model/TargetTrackPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(TargetTrackPort, targetTrackPort)
