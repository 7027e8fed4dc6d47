/*
 * Builds the picture of one award from a layout file: initCell loads the icon sheet, binds the
 * layout's nodes, then dresses the frame and the icon from the award's config.
 */
#include "ui/GoodsFlyEffectCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "widgets/XScale9Sprite.h"

using namespace engine;

GoodsFlyEffectCell* GoodsFlyEffectCell::create(int awardClass, int awardId) {
    return engine::create<GoodsFlyEffectCell>(&GoodsFlyEffectCell::initCell, awardClass, awardId);
}

bool GoodsFlyEffectCell::initCell(int awardClass, int awardId) {
    if (!Layer::init()) return false;
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    if (!frames->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getIconsFile())) return false;
    Scale9Sprite* frame = nullptr;
    Node* box = nullptr;
    Sprite* icon = nullptr;
    Node* root = buildLayout(
        this,
        {"GoodsFlyEffectCell", "EffectGoodsCell.ccbi", {node(frame, "1"), node(box, "2"), node(icon, "3")}});
    if (!root) return false;
    m_pCellContent = root;
    const Size size = root->getContentSize();

    // An unknown award still gives a cell: it takes the frame of quality 1 and its icon is left
    // untouched.
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, awardId);
    const int quality = award ? award->getAwardQuality() : 1;
    if (frame) {
        if (SpriteFrame* picture = frames->spriteFrameByName(PathManager::getPropQualityUnselected(quality)))
            frame->initWithSpriteFrame(picture, Rect(0, 0, 0, 0));
        frame->setPreferredSize(size);
    }
    // The file is loaded before box is tested, so without a box the icon still shows, at its own
    // scale.
    if (icon && award && icon->initWithFile(award->getAwardIconPath()) && box) {
        const Size iconSize = icon->getContentSize();
        // Guards the divisions below. Each axis has its own scale: a 160 x 100 icon in an 80 x 80
        // box gets 0.5 and 0.8, so proportions are not kept.
        if (iconSize.width > 0 && iconSize.height > 0) {
            icon->setScaleX(box->getContentSize().width / iconSize.width);
            icon->setScaleY(box->getContentSize().height / iconSize.height);
        }
    }
    return true;
}
