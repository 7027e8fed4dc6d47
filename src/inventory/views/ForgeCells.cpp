/*
 * Looks up a holder's icon by tag and adds a centred one on the first request, so repeated calls
 * return the same icon.
 */
#include "inventory/views/ForgeCells.h"

#include "engine/Node.h"
#include "widgets/XItemIcon.h"

XItemIcon* ForgeCells::icon(engine::Node* holder) {
    if (!holder) return nullptr;
    if (auto* found = dynamic_cast<XItemIcon*>(holder->getChildByTag(kIconTag))) return found;
    XItemIcon* made = XItemIcon::create();
    if (made) {
        const engine::Size size = holder->getContentSize();
        made->setPosition(engine::Point(size.width / 2, size.height / 2));
        holder->addChild(made, 0, kIconTag);
    }
    return made;
}
