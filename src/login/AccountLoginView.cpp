#include "login/AccountLoginView.h"

#include "engine/Create.h"

AccountLoginView* AccountLoginView::create() {
    return engine::create<AccountLoginView>();
}
