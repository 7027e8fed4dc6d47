#include "friends/TalkButton.h"

#include "engine/Create.h"

TalkButton* TalkButton::create() {
    return engine::create<TalkButton>(&TalkButton::init);
}
