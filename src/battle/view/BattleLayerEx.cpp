#include "battle/view/BattleLayerEx.h"

#include "battle/rules/ArmyModel.h"
#include "battle/rules/DefenseModel.h"
#include "battle/view/ArmyView.h"
#include "battle/view/DefenseView.h"
#include "engine/Create.h"

BattleLayerEx* BattleLayerEx::create() {
    return engine::create<BattleLayerEx>(&BattleLayerEx::init);
}

ArmyView* BattleLayerEx::insertArmy(ArmyModel* model) {
    ArmyView* view = ArmyView::create();
    if (!view || !model) return nullptr;
    view->initWithArmyModel(model);
    view->setScale(kArmyScale);
    view->setPosition(model->getInitWorldPoint());
    addChild(view);
    return view;
}

DefenseView* BattleLayerEx::insertDefense(DefenseModel* model) {
    DefenseView* view = DefenseView::create();
    if (!view || !model) return nullptr;
    view->initWithDefenseModel(model);
    view->setPosition(model->getInitPxPos());
    addChild(view);
    return view;
}
