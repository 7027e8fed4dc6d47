#include "buildings/MessCell.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"

namespace {
constexpr const char* kLayout = "messcell.ccbi";
constexpr int kLabelTag = 1;
constexpr int kIconTag = 2;
} // namespace

MessCell* MessCell::create(const char* textKey, int itemId, engine::Object* target,
                           engine::SEL_CallFuncO callback, int, int, bool) {
    return engine::create<MessCell>(&MessCell::initCell, textKey, itemId, target, callback);
}

bool MessCell::initCell(const char* textKey, int itemId, engine::Object* target,
                        engine::SEL_CallFuncO callback) {
    if (!Layer::init()) return false;
    m_itemId = itemId;
    m_callback = engine::CallFuncO(target, callback);
    engine::Node* root = Singleton<PopUpViewManager>::instance()->openCcbiFile(kLayout, "", nullptr, nullptr);
    if (!root) return false;
    addChild(root);
    setContentSize(root->getContentSize());
    m_pLabel = dynamic_cast<engine::LabelTTF*>(root->getChildByTag(kLabelTag));
    m_pIcon = dynamic_cast<engine::Sprite*>(root->getChildByTag(kIconTag));
    if (m_pLabel)
        m_pLabel->setString(Singleton<LanguageManager>::instance()
                                ->getLanguageByKey(textKey ? textKey : "", nullptr, nullptr)
                                .c_str());
    else
        engine::log("MessCell: the label is missing from %s", kLayout);
    if (m_pIcon) {
        const std::string frame = "messcell_" + std::to_string(itemId) + ".png";
        if (engine::SpriteFrame* f =
                engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
            m_pIcon->setDisplayFrame(f);
    } else {
        engine::log("MessCell: the icon is missing from %s", kLayout);
    }
    setTouchEnabled(true);
    return true;
}

void MessCell::click() {
    engine::RefPtr<MessCell> hold(this);
    Singleton<NewIndexController>::instance()->removeClipAndNewindexCell();
    Singleton<TaskIndexController>::instance()->removeTaskHand();
    m_callback.invoke(engine::Integer::create(m_itemId));
}

void MessCell::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(
        this, Singleton<Global>::instance()->getMainUIPriority() - 1, true);
}

bool MessCell::contains(engine::Touch* touch) const {
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const engine::Point p = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

bool MessCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return contains(touch);
}

void MessCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (contains(touch)) click();
}
