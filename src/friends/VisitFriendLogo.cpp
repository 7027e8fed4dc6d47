/*
 * Shows one friend in a small layer and keeps it current through an event. initView binds and
 * styles the layout's nodes and then starts listening; setInfo fills them from a friend record and
 * remembers the user id. When the event arrives, updataFriendInfo looks the record up by index and
 * calls setInfo again if the id matches.
 */
#include "friends/VisitFriendLogo.h"

#include "config/FriendConfigList.h"
#include "core/base/GameEventListener.h"
#include "core/model/FriendModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "friends/VisitsController.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

namespace {
constexpr int kTabletPlatform = 5;
constexpr DEFCOLOR kNameColour = 2;
} // namespace

VisitFriendLogo* VisitFriendLogo::create(int a, bool b) {
    return engine::create<VisitFriendLogo>([&](VisitFriendLogo* logo) { return logo->initView(a, b); });
}

VisitFriendLogo::~VisitFriendLogo() {
    // Undoes the registration made in initView, so the event cannot reach a destroyed object.
    GameEventListener::shareGameEventListener()->removeEventListener(this, "UPDATA_FRIEND_INFO");
    removeAllChildrenWithCleanup(true);
}

bool VisitFriendLogo::initView(int, bool) {
    if (!Layer::init()) return false;
    Sprite* logo = nullptr;
    Sprite* favor = nullptr;
    LabelTTF* name = nullptr;
    Node* root =
        buildLayout(this, {"VisitFriendLogo",
                           "visitFriendLogo.ccbi",
                           {node(logo, "0"), node(favor, "1"), node(name, "2"), node(m_pVisited, "4")},
                           PanelLayout::Load::Plain,
                           PanelLayout::Attach::None});
    // A failed layout leaves before the listener is registered.
    if (!root) return false;
    setlogoSprie(logo);
    setfavor(favor);
    setnameText(name);
    if (name) {
        SystemStyle* style = ::style();
        const bool tablet = Application::getTargetPlatform() == kTabletPlatform;
        style->setDefaultFont(name, static_cast<float>(tablet ? style->getFontSize21() : 27), kNameColour,
                              SystemStyle::kDefFontName);
        name->enableStroke(Color3B(0, 38, 53), tablet ? 3.0f : 4.0f);
        name->enableShadow(Size(0, -2), 255, 3);
    }
    // The layer takes over the layout's size, so code that measures this logo gets the size of
    // what it draws.
    setContentSize(root->getContentSize());
    addChild(root);
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(VisitFriendLogo::updataFriendInfo), "UPDATA_FRIEND_INFO", nullptr);
    return true;
}

void VisitFriendLogo::setInfo(FriendModel* record) {
    if (!record) return;
    m_userId = record->getUserId();
    const std::string head = "logo/player/playerLogo_" + std::to_string(record->getUserIcon()) + ".jpg";
    if (m_pLogo) m_pLogo->initWithFile(ResourcePath::getResourcePath(head.c_str()));
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // The sheet has to be in the cache before the grade's frame is looked up by name; grade 3
    // looks for smallFavorability_3.png.
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("visits.plist"));
    const std::string grade =
        "smallFavorability_" +
        std::to_string(Singleton<FriendConfigList>::instance()->getFriendGrade(record->getFavor())) + ".png";
    // A grade without a frame keeps the picture already shown.
    if (SpriteFrame* frame = cache->spriteFrameByName(grade); frame && m_pFavor)
        m_pFavor->setDisplayFrame(frame);
    if (m_pName) m_pName->setString(record->getNickName().c_str());
    if (m_pVisited) m_pVisited->setVisible(record->getVisited());
}

void VisitFriendLogo::updataFriendInfo(Object* index) {
    auto* n = dynamic_cast<Integer*>(index);
    // An event without an Integer is dropped, and so is one that arrives when no visit controller
    // exists, before instance() is reached.
    if (!n || !Singleton<VisitsController>::hasInstance()) return;
    FriendModel* record =
        Singleton<VisitsController>::instance()->getVisitsModel()->getFriendInfo(n->getValue());
    // The event carries a list position, not an identity, so the record found there is compared by
    // user id before this logo is redrawn.
    if (record && record->getUserId() == m_userId) setInfo(record);
}
