/*
 * Builds a group of radio buttons out of a list of texts and keeps one index as the choice. A
 * button's tag is its place in the list plus one, and lookup, hit testing and selecting go by that
 * tag. When a touch ends, checkTouchRadio turns its point into a tag and selecteRadioButton
 * updates the buttons and stores the index.
 */
#include "widgets/RadioButtonGroup.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "ui/PanelTouch.h"

RadioButtonGroup* RadioButtonGroup::create(engine::Array* texts, int perLine, const engine::Size& size,
                                           int selectedIndex, RadioButtonDirection direction) {
    return engine::create<RadioButtonGroup>([&](RadioButtonGroup* g) {
        return g->initRadioButtonGroup(texts, perLine, size, selectedIndex, direction);
    });
}

bool RadioButtonGroup::initRadioButtonGroup(engine::Array* texts, int perLine, const engine::Size& size,
                                            int selectedIndex, RadioButtonDirection direction) {
    if (!BaseButton::init()) return false;
    PanelTouch::follow(this);
    m_selectedIndex = selectedIndex;
    // Keeps the divisions below off zero.
    if (perLine < 1) perLine = 1;
    const bool horizontal = direction == kRadioHorizontal;
    const engine::Point step =
        horizontal ? engine::Point(size.width / perLine, 0) : engine::Point(0, size.height / perLine);
    int i = 0;
    if (texts) {
        for (engine::Object* item : *texts) {
            auto* text = dynamic_cast<engine::String*>(item);
            XRadioButton* button = XRadioButton::creat(
                text ? text->getCString() : "", i + 1 == selectedIndex ? kRadioSelected : kRadioUnselected);
            if (!button) {
                // A button that could not be made still uses up its index, so the later tags keep
                // matching their texts; the loops over tags skip the gap.
                ++i;
                continue;
            }
            // Past perLine the list starts a new row (column) from the group's start.
            const int line = i / perLine;
            const int at = i % perLine;
            engine::Point place(step.x * at, step.y * at);
            const engine::Size own = button->getContentSize();
            if (horizontal)
                place.y -= line * (own.height + 5);
            else
                place.x += line * (own.width + 5);
            button->setPosition(place);
            addChild(button, 0, i + 1);
            ++i;
        }
    }
    m_count = i;
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

XRadioButton* RadioButtonGroup::getRadioButton(int tag) const {
    return dynamic_cast<XRadioButton*>(getChildByTag(tag));
}

// An index without a button unselects them all and is stored all the same.
void RadioButtonGroup::selecteRadioButton(int index) {
    for (int tag = 1; tag <= m_count; ++tag)
        if (XRadioButton* b = getRadioButton(tag))
            b->updataState(tag == index ? kRadioSelected : kRadioUnselected);
    m_selectedIndex = index;
}

int RadioButtonGroup::checkTouchRadio(engine::Touch* touch) {
    const engine::Point p = convertTouchToNodeSpace(touch);
    for (int tag = 1; tag <= m_count; ++tag) {
        XRadioButton* b = getRadioButton(tag);
        if (b && b->boundingBox().containsPoint(p)) return tag;
    }
    // Between buttons the present index comes back, so ccTouchEnded selects the same button again
    // and the choice stays.
    return m_selectedIndex;
}

bool RadioButtonGroup::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    noteLastTouch(touch);
    m_bPressed = false;
    // The whole group's box decides the claim; which button was hit is worked out only when the
    // touch ends.
    return takesTouches() && parentContains(boundingBox(), touch);
}

void RadioButtonGroup::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isLastTouch(touch) || !getParent() || !parentContains(boundingBox(), touch)) return;
    selecteRadioButton(checkTouchRadio(touch));
}

void RadioButtonGroup::ccTouchCancelled(engine::Touch*, engine::Event*) {
    m_bPressed = false;
}
