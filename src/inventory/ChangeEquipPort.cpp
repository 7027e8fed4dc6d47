/*
 * Gives the hub the selector for ChangeEquip::returnTiejiangpu, the smithy's road back.
 */
#include "inventory/ChangeEquipPort.h"

#include "inventory/ChangeEquip.h"

engine::SEL_CallFunc ChangeEquipPort::smithyReturn() {
    return callfunc_selector(ChangeEquip::returnTiejiangpu);
}
