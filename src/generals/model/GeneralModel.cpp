#include "generals/model/GeneralModel.h"

GeneralModel* GeneralModel::create() {
    auto* general = new GeneralModel();
    general->autorelease();
    return general;
}
