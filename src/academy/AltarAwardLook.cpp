/*
 * Gathers what is needed to show an altar award, then draws it onto nodes the caller supplies.
 * of() goes from the altar table row to the goods item by item id, and the show methods read only
 * the copied values.
 */
#include "academy/AltarAwardLook.h"

#include "config/AltarConfig.h"
#include "config/AltarConfigList.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

AltarAwardLook AltarAwardLook::of(int kind, int awardType, int awardId) {
    AltarAwardLook look;
    AltarConfig* row = Singleton<AltarConfigList>::instance()->getAltarList(kind, awardType, awardId);
    if (!row) return look;
    // Set by the row alone: if the goods item is missing, found is still true while name and icon
    // stay empty.
    look.found = true;
    look.awardNum = row->getAwardNum();
    look.itemId = row->getItemId();
    look.quality = row->getAwardQuality();
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(2, look.itemId)) {
        look.name = award->getAwardName();
        look.icon = award->getAwardIconPath();
        look.itemQuality = award->getAwardQuality();
    }
    return look;
}

void AltarAwardLook::showFrame(Scale9Sprite* frame, int q, const Size& size) const {
    if (!frame || !found) return;
    // The quality frames are in the shared icon sheet.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    reframe(frame, PathManager::getPropQualityUnselected(q), size);
}

void AltarAwardLook::showIcon(Sprite* sprite, Node* ref) const {
    // Tests the icon, not found, so a row without a goods item leaves the sprite unchanged.
    if (!sprite || icon.empty()) return;
    // The picture goes on before the fit, because the scale has to suit the new picture's width.
    showPicture(sprite, icon);
    fitWidth(sprite, ref);
}

void AltarAwardLook::showName(LabelTTF* label) const {
    if (!label || !found) return;
    label->setString(name.c_str());
    SystemStyle* style = ::style();
    // Coloured by the goods item's quality, not the table row's.
    style->setColor(label, style->getQualityDefColor(itemQuality));
}
