/*
 * Answers questions from the layers below by asking the singleton of the feature concerned at the
 * moment of the call. Nothing is cached here, so a contribution or price that changes in its
 * feature is seen by the next question. Arguments and results pass through as they are; only the
 * product price needs a decision of its own, for an index without a product.
 */
#include "core/scenes/GameFeatureHooks.h"

#include "bridge/ProductManager.h"
#include "bridge/ProductModel.h"
#include "buildings/InteriorBonusController.h"
#include "engine/Dictionary.h" // NewIndexController holds one
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "legion/LegionController.h"
#include "login/QuickSdkController.h"

int GameFeatureHooks::getFrighGuideProcessID(int fightKind) {
    return Singleton<NewIndexController>::instance()->getFrighGuideProcessID(fightKind);
}

void GameFeatureHooks::informServerTaskFinish(int eid, int buildingType, int techCategory, int techType) {
    Singleton<TaskIndexController>::instance()->informServerTaskFinish(eid, buildingType, techCategory,
                                                                       techType);
}

int GameFeatureHooks::getCurContribution() {
    return Singleton<LegionController>::instance()->getCurContribution();
}

void GameFeatureHooks::setCurContribution(int value) {
    Singleton<LegionController>::instance()->setCurContribution(value);
}

double GameFeatureHooks::soldierLimitWithBonus(double limit) {
    return Singleton<InteriorBonusController>::instance()->getBonusValue(kInteriorSoldierLimit, limit);
}

// An empty optional means that no product model stands at this index, which a caller can tell
// apart from a product whose price is 0.
std::optional<float> GameFeatureHooks::getProductPrice(int index) {
    ProductModel* product = Singleton<ProductManager>::instance()->getProductModelByIndex(index);
    if (!product) return std::nullopt;
    return product->getPrice();
}

void GameFeatureHooks::updateRoleInfo(bool newRole) {
    Singleton<QuickSdkController>::instance()->updateRoleInfo(newRole);
}
