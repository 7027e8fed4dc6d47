/*
 * Forwards each request to HTMLLabelTTF; a null label gives null back.
 */
#include "ui/HTMLLabelPort.h"

#include "ui/HTMLLabelTTF.h"

engine::Sprite* HTMLLabelPort::createHTML(engine::LabelTTF* label) {
    return HTMLLabelTTF::createUnder(label);
}
