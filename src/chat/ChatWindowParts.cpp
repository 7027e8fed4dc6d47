/*
 * Builds the entry and buttons of a chat window from placeholder nodes in its layout, and holds
 * the small rules for emoticon text and touches. The builders take a position or size from the
 * placeholder and add the new node to the root or place given; a missing placeholder means nothing
 * is added. The text helpers read the entry's current content before they change it. Nothing is
 * stored between calls, so the order of calls is up to the window.
 */
#include "chat/ChatWindowParts.h"

#include "core/Global.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XCustomButton.h"

#include <cstring>

using namespace engine;

namespace ChatWindowParts {

namespace {
Rect boxOf(Node* node) {
    return node ? node->boundingBox() : Rect();
}

// The button copies the place's position as it stands, so root must use the same coordinates as
// the place's parent.
void addAt(Node* root, Node* place, XCustomButton* button) {
    if (!button || !place) return;
    button->setPosition(place->getPosition());
    root->addChild(button);
}
} // namespace

std::string emoticonCode(int number) {
    // Numbers below 10 are padded, 7 to "&07" and 12 to "&12", so codes up to 99 are three bytes
    // long, the length appendEmoticon counts on.
    return (number > 9 ? "&" : "&0") + std::to_string(number);
}

bool appendEmoticon(xTextField* entry, int number, int maxBytes) {
    if (!entry) return false;
    const char* text = entry->getContentText();
    // With a limit of 60, a text of 57 bytes still takes a code and ends at exactly 60; one of 58
    // is refused unchanged.
    if ((text ? std::strlen(text) : 0) + 3 >= static_cast<std::size_t>(maxBytes) + 1) return false;
    entry->appendContentText(emoticonCode(number).c_str());
    return true;
}

void giveBack(xTextField* entry, const std::string& text) {
    const char* shown = entry ? entry->getContentText() : nullptr;
    if (entry && (!shown || !*shown)) entry->setContentText(text.c_str());
}

xTextField* addEntry(Node* root, Node* frame, int maxBytes, bool password) {
    if (!frame) return nullptr;
    xTextField* entry = xTextField::create("", frame->getContentSize(), kTextAlignmentLeft, "arial",
                                           static_cast<float>(style()->getFontSize18()), password);
    if (!entry) return nullptr;
    entry->setMaxChar(maxBytes);
    entry->setPosition(frame->getPosition());
    entry->setMoveText(true);
    root->addChild(entry);
    return entry;
}

void addButtons(Node* root, Object* target, SEL_CallFunc send, Node* sendPlace, SEL_CallFunc express,
                Node* expressPlace) {
    addAt(root, sendPlace,
          XCustomButton::create(target, send, "SendOut_Btn.png", "SendOut_Btn.png", "SendOut_Btn.png",
                                "FriendsNew.plist", -25));
    addAt(root, expressPlace,
          XCustomButton::create(target, express, "Expression_Btn.png", "Expression_Btn.png", "",
                                "FriendsNew.plist", -500));
}

XCustomButton* addCloseButton(Node* place, Object* target, SEL_CallFunc close) {
    XCustomButton* button = XCustomButton::create(target, close, "FriendsClose.png", "FriendsCloseDown.png",
                                                  "FriendsClose.png", "FriendsNew.plist", -25);
    // No position is set, so the button sits at the place's own origin.
    if (!button || !place) return nullptr;
    place->addChild(button);
    return button;
}

void takeTouches(Layer* window) {
    window->setTouchMode(kTouchesOneByOne);
    // The priority is handed over as a function that asks for the panel priority when called. Mode
    // and priority are set before touches are switched on.
    window->setTouchPriorityFrom(
        [] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + 1; });
    window->setTouchEnabled(true);
}

// The point must be in the coordinates of the nodes' parents, as boundingBox is used unconverted.
// An entry from 10 to 50 over a panel 200 high is tested at 210 to 250.
bool missesEmoticons(Node* panel, Node* entry, const Point& at) {
    Rect box = boxOf(panel);
    box.origin.y = 0;
    Rect lifted = boxOf(entry);
    lifted.origin.y += box.size.height;
    return !box.containsPoint(at) && !lifted.containsPoint(at);
}

} // namespace ChatWindowParts
