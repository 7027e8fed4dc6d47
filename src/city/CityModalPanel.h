// CityModalPanel: the small modal panels of the city (buying action points, buying soldiers).
//
// Rules:
// - show() tags the panel 79799, adds it to Global's popup layer and centres it in the window; without
//   a popup layer it is not shown. Tag 79799 is for look-ups only: the panel closes by removing itself.
// - Touches: registered at the grade-1 menu priority, swallowing, claiming every touch that begins;
//   moves and ends do nothing. The panel's own buttons sit ahead of it.
// - One request at a time (sendOnce): the button goes off when the request leaves and comes back on the
//   reply (endRequest, which the reply handler calls first) or after kRequestTimeout seconds without
//   one; a press while a request is under way sends nothing. A request that could not leave ends at
//   once. A late reply after the time-out is still applied by its handler: it is one real purchase.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <initializer_list>
#include <string>

class XCustomButton;

class CityModalPanel : public BaseView {
public:
    static constexpr int kModalTag = 79799;
    static constexpr float kRequestTimeout = 30.0f;

    // Shows panel as described above; false when there is no panel or no popup layer.
    static bool show(CityModalPanel* panel);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override {}

    bool isRequestPending() const { return m_bPending; }

protected:
    // Sends type with params through send() with handler on this panel; button (may be null) goes off
    // until the request ends. False when one is already under way or nothing went out.
    bool sendOnce(int type, engine::SEL_CallFuncO handler, engine::Dictionary* params, XCustomButton* button);
    // Ends the request under way (if any): the button comes back on.
    void endRequest();
    // Removes the panel from its parent with clean-up.
    void closeSelf();
    // Touches on; the layout's root (read without owner) added at (0, 0), the panel taking its size. Null
    // (logged) when the layout cannot be read.
    engine::Node* loadLayout(const char* file);
    // Whether the player's gold covers price; when not, the shared gold-shortage prompt shows.
    static bool goldCovers(int price);
    // The reply as a dictionary when its "flag" is 1, else null.
    static engine::Dictionary* accepted(engine::Object* reply);
    // The texts as an auto-released array of engine strings (placeholder values).
    static engine::Array* textValues(std::initializer_list<std::string> items);
    // The button at the place node's position, added to the panel; null (logged) without the place.
    XCustomButton* addButton(engine::Node* place, engine::SEL_CallFunc handler, const char* normal,
                             const char* selected);

private:
    void onRequestTimeout(float dt);

    bool m_bPending = false;
    engine::WeakPtr<XCustomButton> m_pPendingButton;
};
