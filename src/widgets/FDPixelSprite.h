// FDPixelSprite: a picture that takes a touch only where it is drawn. A touch inside its rectangle is
// taken when the pixel under the finger, drawn afresh from the picture file into an off-screen texture
// of the sprite's content size, has an alpha above 4.
//
// Rules:
// - Registered while in the scene at its priority, targeted, not swallowing: handlers after it still
//   see a taken touch.
// - Every touch that begins while enabled stops the sprite's actions and sets its scale to 1, inside
//   its rectangle or not; a disabled sprite takes nothing and keeps its scale.
// - A taken touch calls the click selector on the target with the user object when it ends (the end
//   point is not tested again). The target is held weakly: a destroyed target is not called. The user
//   object is held while the sprite lives.
// - Nothing is cached between touches; a picture that no longer loads takes no touch.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

#include <string>

class FDPixelSprite : public engine::Sprite, public engine::TouchDelegate {
public:
    // Null when the picture does not load.
    static FDPixelSprite* createWithFilePath(std::string path, engine::Object* target,
                                             engine::SEL_CallFuncO selector, engine::Object* userObject,
                                             int priority);
    ~FDPixelSprite() override;

    virtual std::string getName() const { return m_strName; }
    virtual void setName(const char* name) { m_strName = name ? name : ""; }

    bool initFDPixelSprite(std::string path, engine::Object* target, engine::SEL_CallFuncO selector,
                           engine::Object* userObject, int priority);
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    // Says that the sprite may be hidden on purpose and still take taps while its containers are shown.
    void setHiddenHitArea(bool hiddenHitArea) { m_bHiddenHitArea = hiddenHitArea; }
    int getTouchPriority() const { return m_nTouchPriority; }
    engine::Object* getUserObject() const { return m_pUserObject.get(); }

    // The picture's rectangle around its anchor point: origin minus the anchor in points, the content size.
    engine::Rect atlasRect() const;
    bool isContainTouchLocation(engine::Touch* touch) const;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // The alpha of the picture's pixel at a node-space point (origin bottom-left); 0 when it cannot be drawn.
    int alphaAt(const engine::Point& nodePoint) const;

    std::string m_strName;
    engine::CallFuncO m_click;
    engine::RefPtr<engine::Object> m_pUserObject;
    std::string m_strIcon;
    bool m_bEnabled = true;
    bool m_bHiddenHitArea = false;
    int m_nTouchPriority = 0;
};
