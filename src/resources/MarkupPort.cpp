/*
 * Gives the port its default answer: a log line and null, label untouched.
 */
#include "resources/MarkupPort.h"

#include "core/base/PortRegistry.h"
#include "engine/Log.h"

engine::Sprite* MarkupPort::Default::createHTML(engine::LabelTTF*) {
    engine::log("MarkupPort: no rich-text label maker installed");
    return nullptr;
}

VELMO_PORT(MarkupPort, markupPort)
