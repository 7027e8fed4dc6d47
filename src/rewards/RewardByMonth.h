// RewardByMonth: the monthly reward layer, the second page of the sign-in tabs.
//
// So far the page itself; the monthly card's rewards join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class RewardByMonth : public BaseView {
public:
    static RewardByMonth* create();
};
