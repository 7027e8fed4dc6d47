/*
 * Hands hosts the exchange store and the review prompt as plain BaseView pointers.
 */
#include "shop/ShopPages.h"

#include "shop/HonorStoreController.h"
#include "shop/WellRecieved.h"

ExchangeStorePage makeExchangeStorePage(int kind, bool fullScreen) {
    auto* store = new HonorStoreController(static_cast<eHonorStoreType>(kind), fullScreen);
    // Both selectors belong to HonorStoreController, so they must be called on this view.
    return {store, callfuncO_selector(HonorStoreController::refreshCoinValue),
            callfuncO_selector(HonorStoreController::callServer)};
}

BaseView* makeWellRecievedPrompt(int award) {
    return WellRecieved::create(award);
}
