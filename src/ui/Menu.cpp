/*
 * Builds a pop-up list of buttons from two fixed tables and routes each click to a registered
 * action. A caller registers actions by item number with setCBFun and calls show, which rebuilds
 * the buttons, stacks the row of the chosen type in a fresh panel and has the menu laid into the
 * popup layer. The item number ties the parts together: it is the table position plus one, the
 * button's tag and the key of the action. A click takes the menu down before its action runs,
 * while a touch outside the panel closes it and drops the actions.
 */
#include "ui/Menu.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "ui/base/SystemStyle.h"
#include "ui/callBackObj.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/xMenuButton.h"

const std::array<Menu::Item, Menu::kItemCount>& Menu::items() {
    // The position gives the item number, starting at 1, and the rows of types() refer to it.
    // Inserting an item in the middle would shift the meaning of those rows and of the numbers
    // passed to setCBFun.
    static const std::array<Item, kItemCount> table = {{
        {"menuItemLookCard", "menuIcon_Look.png"},
        {"menuitemSendEmail", "menuIcon_mail.png"},
        {"menuitemPrivatechat", "menuIcon_Chat.png"},
        {"menuitemAppointLeader", "menuIcon_appointLeader.png"},
        {"menuitemDissolutionLegion", "menuIcon_dissolutionlegion.png"},
        {"menuitemQuitLegion", "menuIcon_quitLegion.png"},
        {"menuitemAgreeJoin", "menuIcon_agreeJoin.png"},
        {"menuitemrefused", "menuIcon_refused.png"},
        {"menuitemdeleteFriend", "menuIcon_DelFriend.png"},
        {"menuitemVisitFriends", "menuIcon_visitFriend.png"},
        {"menuitemAddFriend", "menuIcon_AddFriend.png"},
        {"menuitemAppointdeputyLeader", "menuIcon_appointVice.png"},
        {"menuitemShowGather", "menuIcon_jubao.png"},
    }};
    return table;
}

const std::array<std::array<int, Menu::kRowLength>, Menu::kTypeCount>& Menu::types() {
    // Slots a row leaves unfilled are zero, which show() takes as the end of the row.
    static const std::array<std::array<int, kRowLength>, kTypeCount> table = {{
        {5, 12, 4, 3, 2, 1},
        {3, 2, 1},
        {6},
        {7},
        {8, 7},
        {9, 13, 1, 3},
        {1, 3, 11},
        {5, 4, 3, 2, 1},
        {5, 3, 2, 1},
    }};
    return table;
}

Menu::Menu() : m_pCallBacks(engine::Dictionary::create()) {
    init();
}

Menu::~Menu() = default;

bool Menu::init() {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, kPriorityOffset);
    setTouchEnabled(true);
    return true;
}

engine::Size Menu::itemSize() {
    if (style()->getTagPlatform() == 1) return engine::Size(140, 44);
    return engine::Size(162, 50);
}

xMenuButton* Menu::getButton(int item) const {
    if (item < 1 || item > static_cast<int>(m_buttons.size())) return nullptr;
    return m_buttons[item - 1].get();
}

void Menu::setCBFun(int item, engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data) {
    // show() starts with closeMenu, which empties this dictionary if the menu is on screen.
    // Actions registered while it is up are therefore lost at the next show() unless closeMenu is
    // called before registering.
    m_pCallBacks->setObject(callBackObj::create(target, selector, data), item);
}

void Menu::loadRes() {
    m_bLoaded = true;
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
    const engine::Size size = itemSize();
    m_buttons.clear();
    LanguageManager* texts = ::texts();
    for (int n = 1; n <= kItemCount; ++n) {
        const Item& item = items()[n - 1];
        xMenuButton* entry =
            xMenuButton::create(texts->getCCStringByKeyChar(item.textKey, nullptr, nullptr), this,
                                callfuncO_selector(Menu::clickbtnHadler), 1, static_cast<int>(size.width),
                                static_cast<int>(size.height), item.icon);
        // The tag is the key under which clickbtnHadler looks up the action.
        entry->setTag(n);
        m_buttons.emplace_back(entry);
    }
    setContentSize(engine::Director::sharedDirector()->getWinSize());
}

namespace {

bool listed(engine::Array* list, int n) {
    // No list means that no entry is disabled; elements that are not Integers are passed over.
    if (!list) return false;
    for (unsigned int i = 0; i < list->count(); ++i)
        if (auto* value = dynamic_cast<engine::Integer*>(list->objectAtIndex(i));
            value && value->getValue() == n)
            return true;
    return false;
}

} // namespace

void Menu::show(int type, const engine::Point& position, engine::Array* disabled, int style) {
    // Comes before the type check, so an unknown type still closes a menu that is up.
    closeMenu();
    // Types outside the table show nothing (and read nothing outside it).
    if (type < 0 || type >= kTypeCount) {
        engine::log("Menu: no menu type %d", type);
        return;
    }
    loadRes();
    // The panel of an earlier showing is replaced, not left behind empty.
    if (m_pBackground) {
        m_pBackground->removeAllChildrenWithCleanup(true);
        m_pBackground->removeFromParentAndCleanup(true);
        // This is a plain pointer to a node the tree owned, so it must not outlive the removal.
        m_pBackground = nullptr;
    }
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    m_pBackground = XScale9Sprite::create();
    addChild(m_pBackground);
    const char* frame = style == kChatStyle ? "menubg2.png" : "listButtonPanel.png";
    if (!m_pBackground->initWithSpriteFrameName(frame, engine::Rect()))
        engine::log("Menu: panel frame %s is missing", frame);
    m_pBackground->setAnchorPoint(engine::Point(0, 1));

    // The fixed gaps below are divided by the scale factor, while the sizes from itemSize() are
    // used as they are.
    const float c = engine::Director::sharedDirector()->getContentScaleFactor();
    engine::Point p = style == kChatStyle ? engine::Point(27 / c, 16 / c) : engine::Point(10 / c, 16 / c);
    int count = 0;
    for (int n : types()[type]) {
        if (n == 0) break;
        xMenuButton* entry = getButton(n);
        if (!entry) continue;
        if (entry->getParent()) entry->removeFromParentAndCleanup(true);
        m_pBackground->addChild(entry);
        entry->setPosition(p);
        entry->setEnabled(true);
        // Entries stack upwards: outside the chat style, with c = 1 and entries 50 high, y runs
        // 16, 73, 130.
        p.y += entry->getContentSize().height + 7 / c;
        ++count;
        if (listed(disabled, n)) entry->setEnabled(false);
    }

    const engine::Size item = itemSize();
    const float width = item.width + (style == kChatStyle ? 40 : 20) / c;
    // Three entries of 50 at c = 1 give 150 + 32 + 14 = 196: the margins of 16 below and above,
    // and two gaps of 7.
    const float height = item.height * count + (32 + (count - 1) * 7) / c;
    m_pBackground->setPreferredSize(engine::Size(width, height));

    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    engine::Point at = position;
    if (style != kChatStyle) {
        // The panel flips to the other side of the position. At y = 100 a panel 196 high would
        // reach below the window, so its top moves to 296 and its bottom rests at 100.
        if (at.x + width >= window.width) at.x -= width;
        if (at.y - height <= 0) at.y += height;
    } else {
        // The chat style centres the panel on the position's height, then lowers it if its top
        // would pass the window's.
        at.y += height / 2;
        if (at.y > window.height) at.y = window.height;
    }
    m_pBackground->setPosition(at);

    if (!global()->getPopupLayer()) {
        engine::log("Menu: no popup layer to show the menu in");
        return;
    }
    panels()->lay(ViewIds::kMenu);
}

void Menu::clickbtnHadler(engine::Object* sender) {
    auto* entry = dynamic_cast<engine::Node*>(sender);
    if (!entry) return;
    // Held separately, because the action may register or drop actions and so release its own
    // record while it runs.
    engine::RefPtr<callBackObj> record(
        dynamic_cast<callBackObj*>(m_pCallBacks->objectForKey(entry->getTag())));
    // The removal may drop the last other reference to the menu.
    engine::RefPtr<Menu> hold(this);
    if (getParent()) removeFromParentAndCleanup(true);
    if (record) record->executeCallBack();
}

void Menu::closeMenu() {
    // A menu already taken down by a click also returns here, so its actions stay registered.
    if (!m_bLoaded || !getParent()) return;
    m_pCallBacks->removeAllObjects();
    engine::RefPtr<Menu> hold(this);
    removeFromParentAndCleanup(true);
    m_bLoaded = false;
}

bool Menu::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_pBackground) return false;
    // The bounding box is in the coordinates of the panel's parent, which is this layer, so the
    // touch is converted to the same space.
    if (m_pBackground->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) return true;
    closeMenu();
    return false;
}
