/*
 * Keeps the default port's one non-inline answer, where a null node yields a default-constructed
 * point.
 */
#include "core/GuidePort.h"

#include "core/base/PortRegistry.h"
#include "engine/Node.h"

engine::Point GuidePort::Default::getObjPoint(engine::Node* node, engine::Node*) {
    return node ? node->getPosition() : engine::Point();
}

VELMO_PORT(GuidePort, guidePort)
