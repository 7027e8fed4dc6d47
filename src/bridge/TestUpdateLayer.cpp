/*
 * Builds a trial screen that starts a version update as soon as it is initialised. init places the
 * picture, bar and label, then gives the update manager its package addresses and the bar before
 * asking it to check. The host is one static text shared by all layers and read once in init, so
 * setUpdateHost affects only layers created afterwards.
 */
#include "bridge/TestUpdateLayer.h"

#include "bridge/xloadingBar.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

namespace {
std::string& updateHostText() {
    static std::string host = TestUpdateLayer::kDefaultUpdateHost;
    return host;
}
} // namespace

// Keeps the host ending in "/", since init appends the package path directly. An empty text stays
// empty, and testing for it first keeps back() off an empty string.
void TestUpdateLayer::setUpdateHost(const std::string& host) {
    updateHostText() = host.empty() || host.back() == '/' ? host : host + "/";
}

std::string TestUpdateLayer::getUpdateHost() {
    return updateHostText();
}

TestUpdateLayer* TestUpdateLayer::create() {
    return engine::create<TestUpdateLayer>(&TestUpdateLayer::init);
}

engine::Scene* TestUpdateLayer::CreateScene() {
    engine::Scene* scene = engine::Scene::create();
    if (TestUpdateLayer* layer = TestUpdateLayer::create()) scene->addChild(layer);
    return scene;
}

bool TestUpdateLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::Director* director = engine::Director::sharedDirector();
    const engine::Size visible = director->getVisibleSize();
    const engine::Point origin = director->getVisibleOrigin();
    if (engine::Sprite* picture = engine::Sprite::create("HelloWorld.png")) {
        picture->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
        addChild(picture);
    }
    m_pLoadingBar = xloadingBar::create(ResourcePath::getResourcePath("loading/ui_loading.png"));
    if (m_pLoadingBar) {
        m_pLoadingBar->setAnchorPoint(engine::Point(0, 0));
        m_pLoadingBar->setPosition(0, 30);
        m_pLoadingBar->setPreferredSize(engine::Size(0, 30));
        addChild(m_pLoadingBar);
    }
    engine::LabelTTF* label = engine::LabelTTF::create("", "Arial", 16);
    if (label) {
        SystemStyle* style = ::style();
        style->setDefaultFont(label, static_cast<float>(style->getFontSize16()), 44,
                              SystemStyle::kDefFontName);
        label->setString("在线更新中，请稍后...");
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(0, 0);
        addChild(label, 1);
    }

    // adopt takes over the reference that new created, so the layer's pointer is the only owner at
    // this point.
    m_pUpdateMgr = engine::RefPtr<UpdateOnlineMgr>::adopt(new UpdateOnlineMgr());
    m_pUpdateMgr->init();
    const std::string host = getUpdateHost();
    AssetsDownloader::UrlMap packages;
    for (const char* version : {"1.2", "1.3", "1.4", "1.5"})
        packages[version] = host + "qd/tev/" + version + ".zip";
    m_pUpdateMgr->setUpdateUrlMap(packages);
    m_pUpdateMgr->setProcessBar(m_pLoadingBar);
    // The map and the bar must be set by now; a refused check starts no update, but the layer is
    // still created.
    if (m_pUpdateMgr->checkUpdate()) m_pUpdateMgr->updateVerPkg("10");
    return true;
}
