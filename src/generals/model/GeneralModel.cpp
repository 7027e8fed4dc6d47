#include "generals/model/GeneralModel.h"

#include "engine/Create.h"

GeneralModel* GeneralModel::create() {
    return engine::create<GeneralModel>();
}
