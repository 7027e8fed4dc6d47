// CityModalPanel: the small modal panels of the city (buying action points, buying soldiers), shown
// outside the panel manager's frames, over the city's popup layer.
//
// Rules:
// - show() lays the box by its view id: tagged 79799 on Global's popup layer, centred in the window;
//   without a popup layer it is not shown. Tag 79799 is for look-ups only: the panel closes by removing
//   itself.
// - The panels are built on the panel toolkit (BaseView): modal touches at the grade-1 menu priority,
//   their buttons ahead of them, one request at a time.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <initializer_list>
#include <string>

class CityModalPanel : public BaseView {
public:
    static constexpr int kModalTag = 79799;

    // Shows the modal box of viewId as described above; false when there is no such box or no popup
    // layer.
    static bool show(int viewId);

protected:
    // Whether the player's gold covers price; when not, the shared gold-shortage prompt shows.
    static bool goldCovers(int price);
    // The texts as an auto-released array of engine strings (placeholder values).
    static engine::Array* textValues(std::initializer_list<std::string> items);
};
