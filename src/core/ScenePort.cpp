/*
 * Expands VELMO_PORT for ScenePort, with scenePort as the accessor's name.
 */
#include "core/ScenePort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(ScenePort, scenePort)
