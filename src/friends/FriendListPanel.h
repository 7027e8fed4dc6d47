// FriendListPanel: the friend list, shown on Global's friend panel layer.
//
// So far what the city map asks of it: closeFriendPanel, which takes every child off the friend panel
// layer (nothing without one). The list itself joins this same class. Main thread only.
#pragma once

class FriendListPanel {
public:
    static void closeFriendPanel();
};
