/*
 * Assembles a dialog from a frame picture, a content node, a title and a close menu, and takes it
 * down again. Both public builders run the same build and differ only in whether the dialog hangs
 * in a new DialogLayer or directly in the running scene. A weak pointer shared by the dialogs
 * remembers the latest layer, and closeCallBack compares it with the dialog's parent to decide
 * whether the layer goes too. Entering and leaving the scene adds and removes the touch
 * registration.
 */
#include "ui/DlgImple.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerLoader.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Scene.h"
#include "ui/DialogLayer.h"
#include "ui/DialogTouch.h"
#include "ui/XUILoader.h"
#include "ui/base/ResourcePath.h"

namespace {
// Does not keep the layer alive: the scene owns it, and this reads null once the layer is gone.
engine::WeakPtr<DialogLayer> s_dialogLayer;
} // namespace

DialogLayer* DlgImple::getSharedDialogLayer() {
    return s_dialogLayer.get();
}

DlgImple* DlgImple::DlgImpleWithinit(engine::Node* content, const std::string& title) {
    return build(content, title, true);
}

DlgImple* DlgImple::DlgImpleWithinit1(engine::Node* content, const std::string& title) {
    return build(content, title, false);
}

DlgImple* DlgImple::build(engine::Node* content, const std::string& title, bool withLayer) {
    engine::Director* director = engine::Director::sharedDirector();
    engine::Scene* scene = director->getRunningScene();
    if (!content || !scene) {
        engine::log("DlgImple: no %s to show the dialog", content ? "running scene" : "content");
        return nullptr;
    }
    // Holds the only reference until a parent takes the dialog, so the early return below frees
    // it. Once added, the parent keeps it alive, and the caller gets a pointer it does not own.
    engine::RefPtr<DlgImple> dialog = engine::RefPtr<DlgImple>::adopt(new DlgImple());
    if (!dialog->initWithFile(ResourcePath::getResourcePath("build/cityDialog/citydialog.png"),
                              engine::Rect()))
        return nullptr;

    const engine::Size window = director->getWinSize();
    dialog->setPosition(engine::Point(window.width / 2, window.height / 2));
    if (withLayer) {
        DialogLayer* layer = DialogLayer::create();
        s_dialogLayer = layer;
        layer->setContentSize(dialog->getContentSize());
        scene->addChild(layer, kLayerZ);
        layer->addChild(dialog.get(), kDialogZ);
    } else {
        scene->addChild(dialog.get(), kDialogZ);
    }

    const engine::Size inner = content->getContentSize();
    // The extra twelfth is room for the title bar, as the content sits at the bottom left: content
    // 400 x 550 gives a dialog 400 x 600, with 50 free at the top.
    dialog->setContentSize(engine::Size(inner.width, inner.height * 12 / 11));
    // Read after the resize, because the title and close button are placed from it: an unscaled
    // 400 x 600 box puts them at (200, 585) and (380, 580).
    const engine::Size box = dialog->boundingBox().size;
    dialog->m_pTitle = engine::LabelTTF::create("nihao", "Arial", 24);
    dialog->m_pTitle->setPosition(engine::Point(box.width / 2, box.height - 15));
    dialog->addChild(dialog->m_pTitle);
    content->setAnchorPoint(engine::Point(0, 0));
    dialog->addChild(content);

    engine::MenuItemImage* close = engine::MenuItemImage::create(
        "CloseNormal.png", "CloseSelected.png", dialog.get(), menu_selector(DlgImple::closeCallBack));
    dialog->m_pMenu = engine::Menu::create();
    dialog->m_pMenu->setPosition(engine::Point(0, 0));
    // Without its pictures the dialog still opens, with an empty close menu.
    if (close) {
        close->setPosition(engine::Point(box.width - 20, box.height - 20));
        engine::log("%f", static_cast<double>(close->getPosition().x));
        dialog->m_pMenu->addChild(close);
    } else {
        engine::log("DlgImple: the close button's pictures are missing");
    }
    dialog->addChild(dialog->m_pMenu);
    dialog->m_pTitle->setString(title.c_str());
    return dialog.get();
}

void DlgImple::closeCallBack(engine::Object*) {
    engine::RefPtr<DlgImple> hold(this);
    DialogLayer* layer = s_dialogLayer.get();
    // Must be worked out before the removal below, which clears the parent.
    const bool inLayer = layer && getParent() == layer;
    removeFromParentAndCleanup(true);
    if (inLayer) {
        layer->removeFromParentAndCleanup(true);
        s_dialogLayer = nullptr;
    }
}

engine::Node* DlgImple::OpenCCBi(float, float, const std::string& className, const std::string& file,
                                 engine::NodeLoader* loader) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
    // Registered before the file is read, since the reader looks up loaders by class name as it
    // goes.
    library->registerNodeLoader(className, loader ? loader : engine::LayerLoader::create());
    return XUILoader::ReadCCBFile(ResourcePath::getResourcePath(file.c_str()),
                                  engine::Director::sharedDirector()->getRunningScene(), nullptr);
}

void DlgImple::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kRegistrationPriority, true);
}

void DlgImple::onEnter() {
    XScale9Sprite::onEnter();
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void DlgImple::onExit() {
    // Undoes the registration made in onEnter; without it the dispatcher would go on offering
    // touches to a dialog that has left the scene.
    engine::TouchDispatcher::sharedDispatcher()->removeDelegate(this);
    XScale9Sprite::onExit();
}

bool DlgImple::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touchInBox(this, touch);
}
