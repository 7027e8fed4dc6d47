// FriendListPanel: the friend list on the city's friend panel layer.
//
// So far the least the main interface needs: closing the open list, which is whatever stands on
// Global's friend panel layer, with or without showing the lord's bottom menu again. The list itself
// joins this same class. Main thread only.
#pragma once

class FriendListPanel {
public:
    static void closeFriendPanel();
    static void closeFriendPanelNoShowBottom();
};
