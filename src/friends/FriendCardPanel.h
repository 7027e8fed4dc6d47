// FriendCardPanel: another player's card (view 175).
//
// So far the card of a user id (recorded as the friend controller's last opened user) at its point,
// and its return to the lucky-records list it was opened from (backtoLuckNotice: the card closes and the
// stored list comes back, or every panel closes when the stored pair is bad). The card's content and
// its request join this same class. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

class FriendCardPanel : public BaseView {
public:
    static FriendCardPanel* create(int userId, const engine::Point& point);
    bool initCard(int userId, const engine::Point& point);

    void backtoLuckNotice();
    int getUserId() const { return m_userId; }
    const engine::Point& getPoint() const { return m_point; }

private:
    int m_userId = 0;
    engine::Point m_point;
};
