// ShopPages: the shop's pieces other features host without including a shop panel's header: the exchange
// store as a tab page (honour 5 or diamonds 7, full screen or windowed; its reload and balance-request
// selectors for the host's tab callbacks) and the good-review prompt the city shows. Each comes with one
// reference the caller holds (the page) or auto-released (the prompt); null when it cannot be built.
// Main thread only.
#pragma once

#include "engine/Callback.h"

class BaseView;

struct ExchangeStorePage {
    BaseView* view = nullptr;                   // one reference, the caller's
    engine::SEL_CallFuncO refresh = nullptr;    // shows the balance the player holds
    engine::SEL_CallFuncO askBalance = nullptr; // asks the server for it (15113)
};
ExchangeStorePage makeExchangeStorePage(int kind, bool fullScreen);
// The good-review prompt for that award, auto-released.
BaseView* makeWellRecievedPrompt(int award);
