// One finger on the screen, the same object from began to ended or cancelled.
// Locations are in screen coordinates (origin bottom-left, y up, design units); view locations have
// their origin top-left.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Touch : public Object {
public:
    int getID() const { return m_id; }
    Point getLocation() const { return m_point; }
    Point getPreviousLocation() const { return m_prevPoint; }
    Point getStartLocation() const { return m_startPoint; }
    Point getDelta() const { return m_point - m_prevPoint; }
    Point getLocationInView() const { return m_viewPoint; }
    Point getPreviousLocationInView() const { return m_prevViewPoint; }
    Point getStartLocationInView() const { return m_startViewPoint; }

    // Sets the view position (origin top-left); screen positions follow from the window height.
    void setTouchInfo(int id, const Point& viewPoint, float windowHeight);

private:
    int m_id = 0;
    bool m_started = false;
    Point m_point, m_prevPoint, m_startPoint;
    Point m_viewPoint, m_prevViewPoint, m_startViewPoint;
};

class Event : public Object {};

} // namespace engine
