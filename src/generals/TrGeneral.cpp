#include "generals/TrGeneral.h"

#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "generals/model/GeneralModel.h"

namespace {
constexpr const char* kTrainingUpdate = "TRAINING_UPDATE";
}

TrGeneral* TrGeneral::create(int index, int generalType, int layoutKind) {
    return engine::create<TrGeneral>(
        [&](TrGeneral* cell) { return cell->initCell(index, generalType, layoutKind); });
}

TrGeneral::~TrGeneral() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, kTrainingUpdate);
}

bool TrGeneral::initCell(int index, int generalType, int layoutKind) {
    if (!engine::Layer::init()) return false;
    m_index = index;
    m_generalType = generalType;
    m_layoutKind = layoutKind;
    setContentSize(engine::Size(110, 130));
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(TrGeneral::onTrainingUpdate), kTrainingUpdate, nullptr);
    return true;
}

void TrGeneral::setGeneralModel(GeneralModel* model) {
    m_pModel = model;
    if (model) m_generalType = model->getGeneralType();
}

void TrGeneral::hideInfo() {
    m_pModel = nullptr;
}
