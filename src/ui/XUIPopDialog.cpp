/*
 * Opens a layout file as a centred popup on the running scene. PopDialog() drives the whole path:
 * openCCBI() registers the loaders and reads the layout, then the popup is created, sized and
 * added to the scene with the layout as its child. The scene must already be running.
 */
#include "ui/XUIPopDialog.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Scene.h"
#include "ui/LayoutRootGuard.h"
#include "ui/XPopLayerLoader.h"

XUIPopDialog* XUIPopDialog::create() {
    return engine::create<XUIPopDialog>([](XUIPopDialog* d) { return d->init(); });
}

XUIPopDialog::~XUIPopDialog() {
    m_pChildLayer = nullptr;
}

void XUIPopDialog::setChildLayer(engine::Node* layer) {
    if (layer == m_pChildLayer.get()) return;
    m_pChildLayer = layer;
}

engine::Node* XUIPopDialog::openCCBI(const std::string& rootName, const std::string& file,
                                     const std::string& className, engine::NodeLoader* loader,
                                     const engine::Size& size) {
    // Both are needed for registration; without either one the file is read with the loaders
    // already in the library. Registration has to come before the read, which looks up loaders by
    // class name.
    if (!className.empty() && loader) {
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        library->registerNodeLoader(className, loader);
        library->registerNodeLoader("XPopLayer", XPopLayerLoader::loader());
    }
    engine::LayoutReader* reader = engine::LayoutReader::create();
    LayoutRootGuard guard(reader, rootName);
    return reader->readNodeGraphFromFile(file, loader, size);
}

XUIPopDialog* XUIPopDialog::PopDialog(const std::string& rootName, const std::string& file,
                                      const std::string& className, engine::NodeLoader* loader) {
    engine::Director* director = engine::Director::sharedDirector();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return nullptr;
    // Read before the popup is created, so a bad file leaves nothing behind in the scene.
    engine::Node* layout = openCCBI(rootName, file, className, loader, engine::Size(kWidth, kHeight));
    if (!layout) {
        engine::log("XUIPopDialog: layout %s cannot be read", file.c_str());
        return nullptr;
    }
    XUIPopDialog* popup = create();
    if (!popup) return nullptr;
    const engine::Size window = director->getWinSize();
    // Makes the position refer to the anchor point, so that the middle of the popup, not its
    // corner, lands on the window's centre.
    popup->ignoreAnchorPointForPosition(false);
    popup->setAnchorPoint(engine::Point(0.5f, 0.5f));
    popup->setPosition(engine::Point(window.width / 2, window.height / 2));
    popup->setContentSize(engine::Size(kWidth, kHeight));
    layout->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // This position is in the popup's own space: (463, 290) is the middle of 926 x 580.
    layout->setPosition(engine::Point(kWidth / 2, kHeight / 2));
    popup->addChild(layout);
    scene->addChild(popup, kZOrder);
    // A second, counted reference besides the one from addChild(), so getChildLayer() stays valid
    // even if the layout is detached.
    popup->setChildLayer(layout);
    return popup;
}
