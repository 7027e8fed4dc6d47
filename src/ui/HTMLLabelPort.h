// HTMLLabelPort: the texts' rich-text label (resources/MarkupPort.h), made by HTMLLabelTTF::createUnder.
// Stateless.
#pragma once

#include "resources/MarkupPort.h"

class HTMLLabelPort final : public MarkupPort {
public:
    engine::Sprite* createHTML(engine::LabelTTF* label) override;
};
