/*
 * Builds one table row that shows two list entries side by side and reports clicks on either.
 * init() loads the icon sheet, builds the layout and binds each side's nodes into a Half.
 * setInfo() then maps a row number to two entries and fillHalf() draws or hides each side. A
 * button press goes through clickLeft() or clickRight() to click(), which hands the stored entry
 * to the callback given to setClickBackFun().
 */
#include "login/views/ServerListItem.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr DEFCOLOR kNameColour = 28;

// Null stands for "no picture": showFrame() ignores it, so the sprite keeps the frame it has.
const char* stateFrame(int state) {
    switch (state) {
    case 1:
        return "serverState_Fine.png";
    case 2:
    case 4:
        return "serverState_Crowded.png";
    case 3:
        return "serverState_CannotSelected.png";
    default:
        return nullptr;
    }
}

// Slot 0 is a null placeholder so that the sign number indexes the table directly: 3 gives
// "serverState_Recommended.png", while 0, 7 or a negative number gives null.
const char* signFrame(int sign) {
    static const char* const frames[] = {nullptr,
                                         "serverState_new.png",
                                         "serverState_hot.png",
                                         "serverState_Recommended.png",
                                         "serverState_Crowded.png",
                                         "serverState_CannotSelected.png",
                                         "serverState_Fine.png"};
    return sign >= 1 && sign <= 6 ? frames[sign] : nullptr;
}

// The leading :: reaches the global showFrame; an unqualified call would find this wrapper again
// and recurse.
void showFrame(engine::Sprite* sprite, const char* name) {
    if (!sprite || !name) return;
    ::showFrame(sprite, name);
}
} // namespace

ServerListItem* ServerListItem::create() {
    return engine::create<ServerListItem>(&ServerListItem::init);
}

bool ServerListItem::init() {
    if (!Layer::init()) return false;
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("icon.plist");
    // A sheet that fails to load is only logged, and the row is still built.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet))
        engine::log("icon.plist 加载有问题");
    engine::Node* left = nullptr;
    engine::Node* right = nullptr;
    m_pRoot =
        buildLayout(this, {"ServerListItem", "ServerListItem.ccbi", {node(left, "1"), node(right, "2")}});
    if (!m_pRoot) return false;
    bindHalf(m_half[0], left, callfuncO_selector(ServerListItem::clickLeft));
    bindHalf(m_half[1], right, callfuncO_selector(ServerListItem::clickRight));
    return true;
}

void ServerListItem::bindHalf(Half& half, engine::Node* node, engine::SEL_CallFuncO action) {
    half.node = node;
    // The null node is already stored at this point, and fillHalf() tests it, so a layout lacking
    // one half still works with the other. The child pointers may be null as well and are checked
    // where they are used.
    if (!node) return;
    half.buttonHolder = node->getChildByTag(1);
    half.sign = dynamic_cast<engine::Sprite*>(node->getChildByTag(2));
    half.name = dynamic_cast<engine::LabelTTF*>(node->getChildByTag(3));
    half.isIn = node->getChildByTag(4);
    half.state = dynamic_cast<engine::Sprite*>(node->getChildByTag(5));
    if (half.name) {
        SystemStyle* style = ::style();
        style->setDefaultFont(half.name, -1, kNameColour, style->getDefFontName().c_str());
    }
    if (!half.buttonHolder) return;
    half.button = XCustomButton::create(this, action, "serverListNormal.png", "serverListSelected.png",
                                        "serverListDisable.png", "icon.plist", 0);
    if (!half.button) return;
    half.button->setZoomInScale(1.0f);
    half.button->setZoomOutScale(1.0f);
    half.buttonHolder->addChild(half.button);
}

void ServerListItem::setClickBackFun(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_click = engine::CallFuncO(target, selector);
}

void ServerListItem::setInfo(int rowIndex, const ServerModel::List& entries) {
    for (int side = 0; side < 2; ++side) {
        // Row 3 covers indexes 6 and 7. With 7 entries, index 6 fills the left half and 7 is past
        // the end, so the right half gets null. Testing rowIndex first keeps negative indexes away
        // from the list.
        const long index = 2L * rowIndex + side;
        ServerModel* entry =
            rowIndex >= 0 && index < static_cast<long>(entries.size()) ? entries[index].get() : nullptr;
        fillHalf(m_half[side], entry);
    }
}

void ServerListItem::fillHalf(Half& half, ServerModel* entry) {
    // Stored before any early return, so a reused row drops its previous entry even when the half
    // ends up hidden.
    half.entry = entry;
    if (!half.node) return;
    if (!entry || entry->getServerID() < 1) {
        half.node->setVisible(false);
        return;
    }
    half.node->setVisible(true);
    if (half.name) half.name->setString(entry->getName().c_str());
    if (half.isIn) half.isIn->setVisible(entry->getIsIn());
    setState(entry, half.state);
    setSign(entry, half.sign);
}

void ServerListItem::setState(const ServerModel* entry, engine::Sprite* sprite) {
    if (entry) showFrame(sprite, stateFrame(entry->getState()));
}

void ServerListItem::setSign(const ServerModel* entry, engine::Sprite* sprite) {
    if (!entry || !sprite) return;
    if (entry->getSign() == 0) {
        sprite->setVisible(false);
        return;
    }
    // Undoes the hiding that an earlier entry with sign 0 may have left on this sprite.
    sprite->setVisible(true);
    showFrame(sprite, signFrame(entry->getSign()));
}

void ServerListItem::clickLeft(engine::Object*) {
    click(m_half[0]);
}

void ServerListItem::clickRight(engine::Object*) {
    click(m_half[1]);
}

void ServerListItem::click(const Half& half) {
    if (!half.entry) return;
    // The local reference keeps the entry alive during the callback, which may refill or remove
    // this row and so release the one held in the half.
    engine::RefPtr<ServerModel> entry = half.entry;
    m_click.invoke(entry.get());
}
