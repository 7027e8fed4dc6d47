/*
 * Builds a label in two steps: createNode makes a bare one, and onHandleProperties gives it text
 * and font before the common node keys are applied.
 */
#include "engine/LabelBMFontLoader.h"
#include "engine/Create.h"

#include "engine/LabelBMFont.h"
#include "engine/LayoutProperties.h"

namespace engine {

LabelBMFontLoader* LabelBMFontLoader::create() {
    return engine::create<LabelBMFontLoader>();
}

Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) {
    auto* label = engine::create<LabelBMFont>();
    label->init();
    return label;
}

void LabelBMFontLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader*) {
    auto* label = dynamic_cast<LabelBMFont*>(node);
    if (label) {
        std::string text;
        std::string fnt;
        p.readString(LayoutKey::Text, text);
        if (!p.readString(LayoutKey::FntFile, fnt) || !label->initWithString(text, fnt)) {
            p.warn(LayoutKey::FntFile, "names no readable font description (\"" + fnt.substr(0, 64) + "\")");
            // The failed initWithString did not store the text, so it is set here; without a
            // configuration the setter measures nothing and the size stays as it was.
            label->setString(text.c_str());
        }
    }
    // Runs last because initWithString sets the anchor point and content size, and would replace
    // anything the keys had set there.
    handleProperties(node, label, p);
}

} // namespace engine
