// The hub's road to the general equipment panel.
#include "buildings/BuildLayerController.h"

#include "inventory/ChangeEquip.h"

void BuildLayerController::toGetOwnUserGeneralOrbagMess(engine::Object* reply) {
    ChangeEquip::openFromBagReply(reply, m_buildingId);
}
