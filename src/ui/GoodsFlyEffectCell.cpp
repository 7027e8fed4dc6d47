#include "ui/GoodsFlyEffectCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XScale9Sprite.h"

using namespace engine;

namespace {
constexpr int kFrameTag = 1;
constexpr int kIconBoxTag = 2;
constexpr int kIconTag = 3;
} // namespace

GoodsFlyEffectCell* GoodsFlyEffectCell::create(int awardClass, int awardId) {
    return engine::create<GoodsFlyEffectCell>(&GoodsFlyEffectCell::initCell, awardClass, awardId);
}

bool GoodsFlyEffectCell::initCell(int awardClass, int awardId) {
    if (!Layer::init()) return false;
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    if (!frames->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getIconsFile())) return false;
    Node* root = Singleton<PopUpViewManager>::instance()->openCcbiFile("EffectGoodsCell.ccbi", nullptr,
                                                                       nullptr, nullptr);
    if (!root) return false;
    m_pCellContent = root;
    const Size size = root->getContentSize();
    setContentSize(size);

    AwardConfig* award =
        Singleton<GoodsConfig>::instance()->getAwardConfigByClassAndType(awardClass, awardId);
    const int quality = award ? award->getAwardQuality() : 1;
    if (auto* frame = dynamic_cast<Scale9Sprite*>(root->getChildByTag(kFrameTag))) {
        if (SpriteFrame* picture = frames->spriteFrameByName(PathManager::getPropQualityUnselected(quality)))
            frame->initWithSpriteFrame(picture, Rect(0, 0, 0, 0));
        frame->setPreferredSize(size);
    }
    Node* box = root->getChildByTag(kIconBoxTag);
    auto* icon = dynamic_cast<Sprite*>(root->getChildByTag(kIconTag));
    if (icon && award && icon->initWithFile(award->getAwardIconPath()) && box) {
        const Size iconSize = icon->getContentSize();
        if (iconSize.width > 0 && iconSize.height > 0) {
            icon->setScaleX(box->getContentSize().width / iconSize.width);
            icon->setScaleY(box->getContentSize().height / iconSize.height);
        }
    }
    addChild(root);
    return true;
}
