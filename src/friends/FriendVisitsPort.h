// FriendVisitsPort: the visits' answers to the city map (core/VisitPort.h): the current
// VisitsController's visit data and a TalkButton for the visited general. Stateless.
#pragma once

#include "core/VisitPort.h"

class FriendVisitsPort final : public VisitPort {
public:
    VisitsModel* visitsModel() override;
    engine::Node* makeTalkButton(int generalType) override;
};
