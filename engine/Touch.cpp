#include "engine/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Point& viewPoint, float windowHeight) {
    m_id = id;
    m_prevViewPoint = m_viewPoint;
    m_prevPoint = m_point;
    m_viewPoint = viewPoint;
    m_point = Point(viewPoint.x, windowHeight - viewPoint.y);
    if (!m_started) {
        // The first position is also the previous and the start one, so the first delta is zero.
        m_started = true;
        m_startViewPoint = m_prevViewPoint = m_viewPoint;
        m_startPoint = m_prevPoint = m_point;
    }
}

} // namespace engine
