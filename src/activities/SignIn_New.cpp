#include "activities/SignIn_New.h"

#include "engine/Create.h"

SignIn_New* SignIn_New::create() {
    return engine::create<SignIn_New>(&SignIn_New::init);
}
