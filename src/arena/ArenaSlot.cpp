/*
 * Switches a slot between its empty look and a reward's look, using nodes owned by the cell's
 * layout. Both looks first set the visibility of the contents and then replace the frame picture;
 * missing nodes are skipped.
 */
#include "arena/ArenaSlot.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/base/SystemStyle.h"

namespace {
void setShown(const ArenaSlot& slot, bool shown) {
    for (engine::Node* n : {static_cast<engine::Node*>(slot.name), static_cast<engine::Node*>(slot.icon),
                            static_cast<engine::Node*>(slot.extra), static_cast<engine::Node*>(slot.coin)})
        if (n) n->setVisible(shown);
}

// Initialising the sprite again can change its size, so the recorded slot size is put back
// afterwards.
void frameTo(const ArenaSlot& slot, const std::string& frameName) {
    if (!slot.frame) return;
    slot.frame->initWithSpriteFrameName(frameName, engine::Rect());
    slot.frame->setContentSize(slot.size);
}
} // namespace

bool loadSlotFrames() {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
}

void ArenaSlot::showEmpty() const {
    setShown(*this, false);
    frameTo(*this, "equip_Unselected.png");
}

bool ArenaSlot::showAward(int kind, int id, const char* extraText) const {
    setShown(*this, true);
    // The lookup comes after the contents are shown, so an unknown reward returns false with the
    // earlier icon, texts and frame still in place.
    AwardConfig* award = goods()->getAwardConfigByClassAndType(kind, id);
    if (!award) return false;
    // The icon is fitted only after its file has loaded, since the scale depends on the new
    // picture's width.
    if (icon && icon->initWithFile(award->getAwardIconPath())) {
        fitWidth(icon, iconFrame);
    }
    frameTo(*this, award->getAwardBgFrameName());
    if (name) {
        name->setString(award->getAwardName().c_str());
        style()->setColor(name, award->getAwardQualityColor());
    }
    if (extra) extra->setString(extraText ? extraText : "");
    return true;
}
