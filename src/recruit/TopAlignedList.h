// TopAlignedList: the vertical list of the recruitment, star and record panels over a layout's list
// area: rowsInView rows fill the area; with fewer rows the list shrinks from the bottom, so the rows hang
// from the top, and it scrolls only with more. Main thread only.
#pragma once

class BaseView;
class ZZ_TableView;
class ZZ_TableViewDelegate;
namespace engine {
class Node;
}

class TopAlignedList {
public:
    // Added to the panel and loaded; null without an area.
    static ZZ_TableView* create(BaseView* panel, engine::Node* area, int rows, int rowsInView,
                                ZZ_TableViewDelegate* delegate);
};
