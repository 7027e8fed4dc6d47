/*
 * Forwards the map's two requests to the friends code, looking the controller up on each call and
 * keeping no pointer.
 */
#include "friends/FriendVisitsPort.h"

#include "friends/TalkButton.h"
#include "friends/VisitsController.h"

VisitsModel* FriendVisitsPort::visitsModel() {
    return Singleton<VisitsController>::instance()->getVisitsModel();
}

engine::Node* FriendVisitsPort::makeTalkButton(int generalType) {
    TalkButton* talk = TalkButton::create();
    if (talk) talk->setTalkGeneralId(static_cast<unsigned int>(generalType));
    return talk;
}
