// Scales its node to a scale (uniform, or x and y), from its scale when the action started.
// update() is virtual: a subclass may apply the scale its own way.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float m_fStartScaleX = 1, m_fStartScaleY = 1;
    float m_fEndScaleX = 1, m_fEndScaleY = 1;
    float m_fDeltaX = 0, m_fDeltaY = 0;
};

} // namespace engine
