// TopAlignedList: the vertical list of a panel over its layout's list area (the recruitment, star, record,
// task, mail and legion lists): rowsInView rows fill the area; with fewer rows the list shrinks from the
// bottom, so the rows hang from the top, and it scrolls only with more. Main thread only.
#pragma once

class BaseView;
class ZZ_TableView;
class ZZ_TableViewDelegate;
namespace engine {
class Node;
}

class TopAlignedList {
public:
    // Placed by the panel's frame offset, added to parent (the panel when null) and loaded; null without
    // an area. A cell tag other than 0 goes on every cell (a panel with two lists tells them apart by it).
    static ZZ_TableView* create(BaseView* panel, engine::Node* area, int rows, int rowsInView,
                                ZZ_TableViewDelegate* delegate, engine::Node* parent = nullptr,
                                int cellTag = 0);
    // A panel's list made again: the one list holds (when there is one) taken off its parent and
    // forgotten first, so that nothing reaches it while the new one loads; then list holds the list
    // create makes (null when it makes none).
    static void replace(ZZ_TableView*& list, BaseView* panel, engine::Node* area, int rows, int rowsInView,
                        ZZ_TableViewDelegate* delegate, engine::Node* parent = nullptr, int cellTag = 0);
};
