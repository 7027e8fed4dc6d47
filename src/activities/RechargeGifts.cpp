#include "activities/RechargeGifts.h"

#include "engine/Create.h"

RechargeGifts* RechargeGifts::create() {
    return engine::create<RechargeGifts>(&RechargeGifts::init);
}

bool RechargeGifts::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
