/*
 * Creates an autoreleased general record, which a caller must retain to keep.
 */
#include "generals/GeneralModel.h"

GeneralModel* GeneralModel::create() {
    auto* general = new GeneralModel();
    general->autorelease();
    return general;
}
