#include "ui/HTMLLabelTTF.h"

HTMLLabelTTF* HTMLLabelTTF::create() {
    auto* label = new HTMLLabelTTF();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}
