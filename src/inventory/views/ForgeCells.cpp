#include "inventory/views/ForgeCells.h"

#include "engine/Node.h"
#include "ui/PanelLayout.h"
#include "widgets/XItemIcon.h"

engine::Node* ForgeCells::root(engine::Node* cell, const char* panel, const char* file) {
    if (!cell) return nullptr;
    if (engine::Node* found = cell->getChildByTag(kRootTag)) return found;
    engine::Node* made =
        buildLayout(cell, {panel, file, {}, PanelLayout::Load::Plain, PanelLayout::Attach::None});
    if (made) cell->addChild(made, 0, kRootTag);
    return made;
}

XItemIcon* ForgeCells::existingIcon(engine::Node* holder) {
    return holder ? dynamic_cast<XItemIcon*>(holder->getChildByTag(kIconTag)) : nullptr;
}

XItemIcon* ForgeCells::icon(engine::Node* holder) {
    if (!holder) return nullptr;
    if (XItemIcon* found = existingIcon(holder)) return found;
    XItemIcon* made = XItemIcon::create();
    if (made) {
        const engine::Size size = holder->getContentSize();
        made->setPosition(engine::Point(size.width / 2, size.height / 2));
        holder->addChild(made, 0, kIconTag);
    }
    return made;
}
