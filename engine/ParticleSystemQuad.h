// A particle system as state: the description file it was made from (a property list) or the particle
// count it was made for, its emitter settings, whether it emits, and its place in the tree. Headless: no
// particles are simulated or drawn; every setting reads back exactly as it was set.
//
// Made active. A system made for a count has the defaults below until they are set; a count below 1
// fails. resetSystem starts emitting afresh; stopSystem stops emitting (particles already out would
// finish their lives). A file that is missing or holds no dictionary fails: create gives null (logged).
//
// Time: the system's own per-frame update, which runs while it is in a running scene, counts how long it
// has emitted. A duration of 0 or more (finite) stops emitting once that much has passed since it was
// made or reset; a negative one (kDurationInfinity) never does.
// Auto-remove (off until set): once the system has stopped emitting and the longest particle life since
// (life + life variance) has passed, it removes itself from its parent with clean-up, as a finished
// effect does.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <string>

namespace engine {

class Texture2D;

class ParticleSystemQuad : public Node {
public:
    // Duration that never ends.
    static constexpr float kDurationInfinity = -1;

    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(unsigned int count);
    ParticleSystemQuad();
    ~ParticleSystemQuad() override;
    bool initWithFile(const std::string& plistFile);
    bool initWithTotalParticles(unsigned int count);

    unsigned int getTotalParticles() const { return m_uTotalParticles; }
    Texture2D* getTexture() const;
    void setTexture(Texture2D* texture);
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }
    const Point& getGravity() const { return m_gravity; }
    void setGravity(const Point& gravity) { m_gravity = gravity; }
    float getRadialAccel() const { return m_fRadialAccel; }
    void setRadialAccel(float value) { m_fRadialAccel = value; }
    float getRadialAccelVar() const { return m_fRadialAccelVar; }
    void setRadialAccelVar(float value) { m_fRadialAccelVar = value; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float value) { m_fSpeed = value; }
    float getSpeedVar() const { return m_fSpeedVar; }
    void setSpeedVar(float value) { m_fSpeedVar = value; }
    float getAngle() const { return m_fAngle; }
    void setAngle(float value) { m_fAngle = value; }
    float getAngleVar() const { return m_fAngleVar; }
    void setAngleVar(float value) { m_fAngleVar = value; }
    float getLife() const { return m_fLife; }
    void setLife(float value) { m_fLife = value; }
    float getLifeVar() const { return m_fLifeVar; }
    void setLifeVar(float value) { m_fLifeVar = value; }
    float getEmissionRate() const { return m_fEmissionRate; }
    void setEmissionRate(float value) { m_fEmissionRate = value; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColor(const Color4F& color) { m_startColor = color; }
    const Color4F& getStartColorVar() const { return m_startColorVar; }
    void setStartColorVar(const Color4F& color) { m_startColorVar = color; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setEndColor(const Color4F& color) { m_endColor = color; }
    const Color4F& getEndColorVar() const { return m_endColorVar; }
    void setEndColorVar(const Color4F& color) { m_endColorVar = color; }
    float getStartSize() const { return m_fStartSize; }
    void setStartSize(float value) { m_fStartSize = value; }
    float getStartSizeVar() const { return m_fStartSizeVar; }
    void setStartSizeVar(float value) { m_fStartSizeVar = value; }
    float getEndSize() const { return m_fEndSize; }
    void setEndSize(float value) { m_fEndSize = value; }
    float getStartSpin() const { return m_fStartSpin; }
    void setStartSpin(float degrees) { m_fStartSpin = degrees; }
    float getStartSpinVar() const { return m_fStartSpinVar; }
    void setStartSpinVar(float degrees) { m_fStartSpinVar = degrees; }
    bool isBlendAdditive() const { return m_bBlendAdditive; }
    void setBlendAdditive(bool additive) { m_bBlendAdditive = additive; }
    bool isAutoRemoveOnFinish() const { return m_bAutoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool remove) { m_bAutoRemoveOnFinish = remove; }

    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_bActive; }
    // Times resetSystem ran.
    unsigned int getResetCount() const { return m_uResets; }
    const std::string& getPlistFile() const { return m_plistFile; }
    Dictionary* getDescription() const { return m_pDescription.get(); }
    // Seconds emitted since made or reset, as the update counts them.
    float getElapsed() const { return m_fElapsed; }

    void update(float dt) override;

private:
    bool start();

    unsigned int m_uTotalParticles = 0;
    RefPtr<Object> m_pTexture; // a Texture2D
    float m_fDuration = kDurationInfinity;
    Point m_gravity;
    float m_fRadialAccel = 0;
    float m_fRadialAccelVar = 0;
    float m_fSpeed = 0;
    float m_fSpeedVar = 0;
    float m_fAngle = 0;
    float m_fAngleVar = 0;
    float m_fLife = 0;
    float m_fLifeVar = 0;
    float m_fEmissionRate = 0;
    Color4F m_startColor{1, 1, 1, 1};
    Color4F m_startColorVar{0, 0, 0, 0};
    Color4F m_endColor{1, 1, 1, 1};
    Color4F m_endColorVar{0, 0, 0, 0};
    float m_fStartSize = 0;
    float m_fStartSizeVar = 0;
    float m_fEndSize = 0;
    float m_fStartSpin = 0;
    float m_fStartSpinVar = 0;
    bool m_bBlendAdditive = false;
    bool m_bAutoRemoveOnFinish = false;
    std::string m_plistFile;
    RefPtr<Dictionary> m_pDescription;
    bool m_bActive = false;
    unsigned int m_uResets = 0;
    float m_fElapsed = 0;
    float m_fStoppedFor = 0; // seconds since emission stopped
};

} // namespace engine
