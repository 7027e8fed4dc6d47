/*
 * Turns battle records into views on the layer, by the same steps for each kind: make the view,
 * give back null if it or the record is missing, let it fill itself from the record, place it at
 * the record's own point, add it. Only armies look at the unseen switch of BattleFrames, so that
 * switch must be set before they are inserted.
 */
#include "battle/view/BattleLayerEx.h"

#include "battle/model/BossInfo.h"
#include "battle/model/MemberInfo.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/DefenseModel.h"
#include "battle/view/ArmyView.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/DefenseView.h"
#include "engine/Create.h"

BattleLayerEx* BattleLayerEx::create() {
    return engine::create<BattleLayerEx>(&BattleLayerEx::init);
}

ArmyView* BattleLayerEx::insertArmy(ArmyModel* model) {
    // Unseen, an army needs no figure, formation or bars: only what the rules call on.
    ArmyView* view = BattleFrames::unseen() ? ArmyView::createBare() : ArmyView::create();
    if (!view || !model) return nullptr;
    view->initWithArmyModel(model);
    // Scale and position come after the view's own set-up, so they override whatever it chose
    // there.
    view->setScale(kArmyScale);
    view->setPosition(model->getInitWorldPoint());
    addChild(view);
    return view;
}

ArmyView* BattleLayerEx::insertMember(MemberInfo* member) {
    ArmyView* view = ArmyView::create();
    if (!view || !member) return nullptr;
    view->initWithMemberInfo(member);
    view->setPosition(member->getMapPoint());
    addChild(view);
    return view;
}

ArmyView* BattleLayerEx::insertBoss(BossInfo* boss) {
    ArmyView* view = ArmyView::create();
    if (!view || !boss) return nullptr;
    view->initWithBossInfo(boss);
    view->setPosition(boss->getMapPoint());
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
