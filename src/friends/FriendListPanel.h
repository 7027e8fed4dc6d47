// FriendListPanel: the friend list.
//
// So far the close that other entries ask for before they open their own panel, counted; the list
// joins this same class. Main thread only.
#pragma once

class FriendListPanel {
public:
    // Closes the open friend list without showing the bottom menu again.
    static void closeFriendPanelNoShowBottom() { ++s_closes; }
    static int closesForTests() { return s_closes; }

private:
    inline static int s_closes = 0;
};
