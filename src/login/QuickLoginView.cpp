#include "login/QuickLoginView.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr int kLinkPlaceTag = 10;
constexpr int kButtonPlaceTag = 4;
constexpr DEFCOLOR kServerNameColour = 28;
} // namespace

QuickLoginView* QuickLoginView::create() {
    return engine::create<QuickLoginView>(&QuickLoginView::init);
}

Node* QuickLoginView::buildLayout() {
    Node* root = Node::create();
    root->setContentSize(Size(960, 640));
    Node* link = Node::create();
    link->setPosition(Point(600, 250));
    root->addChild(link, 0, kLinkPlaceTag);
    SystemStyle* style = Singleton<SystemStyle>::instance();
    LabelTTF* name =
        LabelTTF::create("", style->getDefaultFont(), static_cast<float>(style->getFontSize16()));
    name->setPosition(Point(480, 250));
    root->addChild(name, 0, kServerNameTag);
    Node* button = Node::create();
    button->setPosition(Point(480, 150));
    root->addChild(button, 0, kButtonPlaceTag);
    return root;
}

bool QuickLoginView::init() {
    if (!Layer::init()) return false;
    Node* layout =
        Singleton<PopUpViewManager>::instance()->openCcbiFile("QuickLoginView.ccbi", "", nullptr, nullptr);
    if (!layout) layout = buildLayout();
    addChild(layout);
    setContentSize(layout->getContentSize());
    setAnchorPoint(Point(0, 0));
    setPosition(Point(0, 0));

    UserDefault* settings = UserDefault::sharedUserDefault();
    const int serverId = settings->getIntegerForKey("server-ID");
    m_serverNameLabel = dynamic_cast<LabelTTF*>(layout->getChildByTag(kServerNameTag));
    if (m_serverNameLabel) {
        SystemStyle* style = Singleton<SystemStyle>::instance();
        style->setDefaultFont(m_serverNameLabel, static_cast<float>(style->getFontSize16()),
                              kServerNameColour, "FZZhunYuan-M02S");
        std::string name;
        if (serverId > 0) name = settings->getStringForKey("server-name");
        if (name.empty())
            name = Singleton<LanguageManager>::instance()->getLanguageByKey("xZXFWQ", nullptr, nullptr);
        m_serverNameLabel->setString(name.c_str());
    }
    return true;
}
