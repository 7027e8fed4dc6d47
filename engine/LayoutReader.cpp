#include "engine/LayoutReader.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/PropertyList.h"
#include "engine/RGBAProtocol.h"
#include "engine/Sprite.h"
#include "engine/String.h"

#include <algorithm>

namespace engine {

namespace {

const String* text(Dictionary* d, const char* key) {
    return dynamic_cast<const String*>(d->objectForKey(key));
}

void applyProperties(Node* node, Dictionary* d) {
    // The picture first: re-initialising a sprite resets its anchor and size to the frame's.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (const String* s = text(d, "frame")) {
            if (!sprite->initWithSpriteFrameName(s->getCString()))
                log("LayoutReader: no sprite frame %s", s->getCString());
        } else if (const String* f = text(d, "file")) {
            if (!sprite->initWithFile(f->getCString())) log("LayoutReader: no picture %s", f->getCString());
        }
    }
    if (const String* s = text(d, "tag")) node->setTag(s->intValue());
    if (const String* s = text(d, "size")) node->setContentSize(sizeFromString(s->getCString()));
    if (const String* s = text(d, "anchor")) node->setAnchorPoint(pointFromString(s->getCString()));
    if (const String* s = text(d, "ignoreAnchor")) node->ignoreAnchorPointForPosition(s->boolValue());
    if (const String* s = text(d, "position")) node->setPosition(pointFromString(s->getCString()));
    if (const String* s = text(d, "scale")) node->setScale(s->floatValue());
    if (const String* s = text(d, "scaleX")) node->setScaleX(s->floatValue());
    if (const String* s = text(d, "scaleY")) node->setScaleY(s->floatValue());
    if (const String* s = text(d, "rotation")) node->setRotation(s->floatValue());
    if (const String* s = text(d, "visible")) node->setVisible(s->boolValue());
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) {
        if (const String* s = text(d, "opacity"))
            rgba->setOpacity(static_cast<uint8_t>(std::clamp(s->intValue(), 0, 255)));
    }
    if (const String* s = text(d, "z")) node->setZOrder(s->intValue());
}

Node* build(Dictionary* d) {
    const String* cls = text(d, "class");
    std::string className = cls ? cls->getCString() : "Node";
    Node* node = NodeLoaderLibrary::sharedNodeLoaderLibrary()->createNode(className);
    if (!node) return nullptr;
    applyProperties(node, d);
    if (auto* children = dynamic_cast<Array*>(d->objectForKey("children"))) {
        for (Object* o : *children) {
            auto* childDoc = dynamic_cast<Dictionary*>(o);
            if (!childDoc) continue;
            if (Node* child = build(childDoc)) node->addChild(child, child->getZOrder(), child->getTag());
        }
    }
    return node;
}

} // namespace

Node* LayoutReader::readNodeGraphFromFile(const std::string& file) {
    FileUtils* files = FileUtils::sharedFileUtils();
    std::string path = files->fullPathForFilename(file);
    if (!files->isFileExist(path)) {
        log("LayoutReader: no layout file %s", file.c_str());
        return nullptr;
    }
    Dictionary* document = PropertyList::dictionaryFromFile(path);
    if (document->count() == 0) {
        log("LayoutReader: layout file %s is empty or unreadable", file.c_str());
        return nullptr;
    }
    return readNodeGraph(document);
}

Node* LayoutReader::readNodeGraph(Dictionary* document) {
    if (!document) return nullptr;
    return build(document);
}

} // namespace engine
