#include "engine/LabelBMFontLoader.h"

#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LayoutProperties.h"

namespace engine {

LabelBMFontLoader* LabelBMFontLoader::create() {
    return engine::create<LabelBMFontLoader>();
}

Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) {
    return engine::create<LabelBMFont>();
}

void LabelBMFontLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader* reader) {
    if (auto* label = dynamic_cast<LabelBMFont*>(node)) {
        std::string text;
        std::string fntFile;
        p.readString("text", text);
        if (!p.readString("fntFile", fntFile) || fntFile.empty())
            p.warn("fntFile", "is missing");
        else if (!label->initWithString(text, fntFile))
            p.warn("fntFile", "does not read (\"" + fntFile.substr(0, 64) + "\")");
        label->setString(text.c_str());
    }
    NodeLoader::onHandleProperties(node, p, reader);
}

} // namespace engine
