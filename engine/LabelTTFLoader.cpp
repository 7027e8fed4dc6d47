#include "engine/LabelTTFLoader.h"
#include "engine/Create.h"

#include "engine/ExactCast.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutProperties.h"

#include <string>
#include <strings.h>

namespace engine {

namespace {
// An alignment as 0, 1, 2 or by name; false (warned) for anything else.
bool readAlignment(const LayoutProperties& p, LayoutKey key, const char* const names[3], int& out) {
    std::string text;
    if (!p.readString(key, text)) return false;
    for (int i = 0; i < 3; ++i) {
        if (text == std::to_string(i) || strcasecmp(text.c_str(), names[i]) == 0) {
            out = i;
            return true;
        }
    }
    p.warn(key, "is not 0, 1, 2, " + std::string(names[0]) + ", " + names[1] + " or " + names[2] + " (\"" +
                    text.substr(0, 64) + "\")");
    return false;
}

// A text as a label built from a const char* would hold it; names are short, so looked at in place
// rather than through a call.
inline void cutAtZero(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0') {
            text.resize(i);
            return;
        }
    }
}
} // namespace

LabelTTFLoader* LabelTTFLoader::create() {
    return engine::create<LabelTTFLoader>();
}

Node* LabelTTFLoader::createNode(Node*, LayoutReader*) {
    return LabelTTF::create();
}

void LabelTTFLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader*) {
    auto* label = exactOrDynamicCast<LabelTTF>(node);
    if (label) {
        // The entry's text and font are read straight into the label (a read that fails leaves its
        // target alone); where the entry gives none, the label's own stand, as the label takes them: up
        // to a zero byte.
        if (!p.readString(LayoutKey::Text, label->m_string)) cutAtZero(label->m_string);
        if (!p.readString(LayoutKey::Font, label->m_fontName)) cutAtZero(label->m_fontName);
        float size = 0;
        if (p.readFloat(LayoutKey::FontSize, size)) {
            if (size > 0)
                label->m_fFontSize = size;
            else
                p.warn(LayoutKey::FontSize, "is not above 0 (" + std::to_string(size) + ")");
        }
        Size box;
        if (p.readSize(LayoutKey::Dimensions, box, true)) {
            if (box.width >= 0 && box.height >= 0)
                label->m_tDimensions = box;
            else
                p.warn(LayoutKey::Dimensions, "has a negative side");
        }
        static const char* const kHorizontal[3] = {"left", "center", "right"};
        static const char* const kVertical[3] = {"top", "center", "bottom"};
        // Most labels set neither: asked here, a missing one costs no call.
        int h = label->m_hAlignment;
        int v = label->m_vAlignment;
        if (p.has(LayoutKey::HAlign) && readAlignment(p, LayoutKey::HAlign, kHorizontal, h))
            label->m_hAlignment = static_cast<TextHAlignment>(h);
        if (p.has(LayoutKey::VAlign) && readAlignment(p, LayoutKey::VAlign, kVertical, v))
            label->m_vAlignment = static_cast<TextVAlignment>(v);
        // One build for all of them, as the label measures itself on every change.
        label->updateTexture();
    }
    handleProperties(node, label, p);
}

} // namespace engine
