/*
 * Shows the quick login screen: the stored server's name, a link that opens the server list and a
 * button that starts the channel SDK login. init registers for the server list's select event,
 * takes three placeholder nodes from the layout or from a plain fallback, and places the widgets
 * by them. A chosen server comes back through that event to selServerCallBack, which stores the
 * choice and changes the name shown; the destructor ends the registration.
 */
#include "login/QuickLoginView.h"

#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "login/QuickSdkController.h"
#include "login/ServerView.h"
#include "login/model/ServerModel.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/xLineLabel.h"

using namespace engine;

namespace {
// These tags serve both the lookup in the layout file and the fallback's nodes, so a changed value
// must match the layout file as well.
constexpr int kLinkPlaceTag = 10;
constexpr int kButtonPlaceTag = 4;
constexpr DEFCOLOR kServerNameColour = 28;
constexpr DEFCOLOR kLinkColour = 41;
constexpr int kLoginButtonPriority = -25;
constexpr float kLoginButtonScale = 1.1f;
} // namespace

QuickLoginView* QuickLoginView::create() {
    return engine::create<QuickLoginView>(&QuickLoginView::init);
}

// The removal names the same object and event as the registration in init; without it a later
// server choice could call a view that is gone.
QuickLoginView::~QuickLoginView() {
    engine::log("------------------------------1231312313123");
    GameEventListener::shareGameEventListener()->removeEventListener(this, ServerView::kSelectEvent);
}

// Puts bare nodes at fixed points of a 960 by 640 area, so the link and the button still get a
// place when the layout can't be built.
Node* QuickLoginView::fallbackLayout() {
    Node* root = Node::create();
    root->setContentSize(Size(960, 640));
    Node* link = Node::create();
    link->setPosition(Point(600, 250));
    root->addChild(link, 0, kLinkPlaceTag);
    SystemStyle* style = ::style();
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
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(QuickLoginView::selServerCallBack), ServerView::kSelectEvent, nullptr);
    Node* linkPlace = nullptr;
    Node* buttonPlace = nullptr;
    if (!buildLayout(this, {"QuickLoginView",
                            "QuickLoginView.ccbi",
                            {
                                node(linkPlace, std::to_string(kLinkPlaceTag)),
                                node(m_serverNameLabel, std::to_string(kServerNameTag)),
                                node(buttonPlace, std::to_string(kButtonPlaceTag)),
                            }})) {
        Node* layout = fallbackLayout();
        addChild(layout);
        setContentSize(layout->getContentSize());
        setAnchorPoint(Point(0, 0));
        setPosition(Point(0, 0));
        // The pointers are set again from the fallback, because a failed build may have left them
        // null. The name needs a cast, as the lookup by tag gives a plain node.
        linkPlace = layout->getChildByTag(kLinkPlaceTag);
        m_serverNameLabel = dynamic_cast<LabelTTF*>(layout->getChildByTag(kServerNameTag));
        buttonPlace = layout->getChildByTag(kButtonPlaceTag);
    }

    SystemStyle* style = ::style();
    LanguageManager* texts = ::texts();
    m_serverLink = xLineLabel::create();
    if (m_serverLink) {
        // The link is a child of the view and not of the layout root, so the copied position fits
        // only while that root lies at the view's origin.
        if (linkPlace) m_serverLink->setPosition(linkPlace->getPosition());
        addChild(m_serverLink);
        m_serverLink->setStrColor(style->getColorValue(kLinkColour));
        m_serverLink->setStr(texts->getLanguageByKey("xDJGH", nullptr, nullptr), false);
        m_serverLink->setClickFun(this, callfunc_selector(QuickLoginView::selSrver));
    }

    if (m_serverNameLabel) {
        style->setDefaultFont(m_serverNameLabel, static_cast<float>(style->getFontSize16()),
                              kServerNameColour, style->getDefFontName().c_str());
        m_serverNameLabel->setString(ServerModel::labelText(ServerModel::storedName()).c_str());
    }

    const std::string picture = ResourcePath::getResourcePath("loading/loadBefore_denglu.png");
    m_loginButton =
        XCustomButton::createWithFilePath(this, callfuncO_selector(QuickLoginView::clickAccountHandler),
                                          picture, picture, "", kLoginButtonPriority);
    if (m_loginButton) {
        m_loginButton->setScale(kLoginButtonScale);
        addChild(m_loginButton);
        if (buttonPlace) m_loginButton->setPosition(buttonPlace->getPosition());
    }
    return true;
}

void QuickLoginView::clickAccountHandler(Object*) {
    Singleton<QuickSdkController>::instance()->login();
}

void QuickLoginView::selSrver() {
    ServerView::showOnPopupLayer();
}

// An event object of another type is ignored, leaving the stored choice and the label as they
// were. The choice is stored even when the name label is missing.
void QuickLoginView::selServerCallBack(Object* server) {
    auto* model = dynamic_cast<ServerModel*>(server);
    if (!model) return;
    ServerModel::storeChosen(model->getServerID(), model->getName());
    if (m_serverNameLabel) m_serverNameLabel->setString(model->getName().c_str());
}
