#include "ui/HTMLLabelTTF.h"

#include "engine/Create.h"

HTMLLabelTTF* HTMLLabelTTF::create() {
    return engine::create<HTMLLabelTTF>(&HTMLLabelTTF::init);
}

HTMLLabelTTF* HTMLLabelTTF::createUnder(engine::LabelTTF* label) {
    if (!label) return nullptr;
    label->setString("");
    HTMLLabelTTF* html = create();
    if (!html) return nullptr;
    html->enableStroke(engine::Color3B(0, 34, 48), 2.0f, true);
    html->enableShadow(engine::Size(0, -2), 1.0f, 2.0f, true);
    html->ignoreAnchorPointForPosition(false);
    html->setAnchorPoint(label->getAnchorPoint());
    label->addChild(html);
    return html;
}
