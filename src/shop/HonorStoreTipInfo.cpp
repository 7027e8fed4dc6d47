/*
 * Builds a purchase tip from a dictionary of texts and closes it on a tap beside it. create runs
 * initView, which reads the layout, places the buy button and parses the values into numbers;
 * initData then turns those numbers into icon, name, price and description. The currency icon
 * comes separately through setPriceIcon. Touches and the buy button take different paths: the
 * touch handlers can only remove the tip, and the button only calls the stored callback.
 */
#include "shop/HonorStoreTipInfo.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

#include <string>

using namespace engine;

namespace {
constexpr int kSealedBook = 9;

} // namespace

HonorStoreTipInfo* HonorStoreTipInfo::create(Object* target, SEL_CallFuncO selector, Dictionary* values) {
    HonorStoreTipInfo* tip = engine::create<HonorStoreTipInfo>(target, selector, values);
    // A tip that cannot be built goes with the auto-release pool.
    return tip->initView() ? tip : nullptr;
}

// The values are held by reference and the target weakly, so the tip does not keep its opener
// alive. A null dictionary becomes an empty one, which lets initView read the keys without a test.
HonorStoreTipInfo::HonorStoreTipInfo(Object* target, SEL_CallFuncO selector, Dictionary* values)
    : m_pValues(values ? values : Dictionary::create()), m_pTarget(target), m_selector(selector) {}

bool HonorStoreTipInfo::initView() {
    if (!BaseView::init()) return false;
    setTouchMode(kTouchesOneByOne);
    // Lower numbers are served first, so the tip sees a touch before handlers at the panel
    // priority itself.
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 1; });
    setSwallowsTouches(true);
    setTouchEnabled(true);
    if (!build({"HonorStoreTipInfo",
                "HonorStoreTipInfo.ccbi",
                {node(m_pArea, "0"), label(m_pName, "1", nullptr, {16, 28}),
                 label(m_pPrice, "2", nullptr, {14, 26}),
                 label(m_pDesc, "3", nullptr, {LabelLook::kLabelDefaultSize, 28}), node(m_pFrame, "4"),
                 node(m_pIcon, "5"), node(m_pIconWidth, "6"), node(m_pFrameWidth, "7"),
                 node(m_pButtonPlace, "8"), node(m_pPriceIcon, "9")}}))
        return false;
    m_pBuy = XButton::create(text("buyLabel"), this, callfunc_selector(HonorStoreTipInfo::callFuncExchange),
                             0, 50, 37, 3, 0);
    if (m_pBuy && m_pButtonPlace) {
        m_pButtonPlace->addChild(m_pBuy);
        m_pBuy->ignoreAnchorPointForPosition(false);
        m_pBuy->setAnchorPoint(Point(0.5f, 0.5f));
    }
    // The numbers must be parsed before initData, which works from these fields and not from the
    // dictionary.
    m_type = m_pValues->valueForKey("GoodsType")->intValue();
    m_goodsId = m_pValues->valueForKey("GoodsID")->intValue();
    m_price = m_pValues->valueForKey("PriceNum")->intValue();
    m_units = m_pValues->valueForKey("xNum")->intValue();
    initData();
    return true;
}

void HonorStoreTipInfo::initData() {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(m_type, m_goodsId)) {
        // Loading a file gives the sprite a new size, so the fit to the placeholder's width has to
        // follow it.
        if (m_pIcon && !award->getAwardIconPath().empty() && m_pIcon->initWithFile(award->getAwardIconPath()))
            fitWidth(m_pIcon, m_pIconWidth);
        if (m_pFrame) {
            showFrame(m_pFrame, award->getAwardBgFrameName());
            fitWidth(m_pFrame, m_pFrameWidth);
        }
        if (m_pName) {
            std::string name = award->getAwardName();
            // With 3 units a name "A" becomes "Ax3"; with 1 or 0 it stays "A".
            if (m_units >= 2) name += "x" + std::to_string(m_units);
            m_pName->setString(name.c_str());
            style()->setColor(m_pName, award->getAwardQualityColor());
        }
    }
    if (m_pPrice) m_pPrice->setString(std::to_string(m_price).c_str());
    if (m_pDesc) {
        // Sealed books have a description source of their own. For the rest a null text becomes an
        // empty one, since a std::string cannot be made from null.
        const std::string desc =
            m_type == kSealedBook
                ? Singleton<PathManager>::instance()->getSealedNewBookDescByLevelType(1, m_goodsId)
                : [this] {
                      const char* text = texts()->getGoodsDesByGoodsType(m_goodsId);
                      return std::string(text ? text : "");
                  }();
        m_pDesc->setString(desc.c_str());
    }
}

void HonorStoreTipInfo::setPriceIcon(const std::string& frameName) {
    if (!m_pPriceIcon) return;
    showFrame(m_pPriceIcon, frameName);
}

// The callback receives null, so the receiver must know by itself which goods are meant. A target
// that has gone makes the press do nothing.
void HonorStoreTipInfo::callFuncExchange() {
    Object* target = m_pTarget.get();
    if (target && m_selector) (target->*m_selector)(nullptr);
}

// boundingBox is in the parent's coordinates, hence the conversion through the parent. Without an
// area or its parent every point counts as outside, so a tap anywhere can still close the tip.
bool HonorStoreTipInfo::outside(Touch* touch) const {
    if (!m_pArea || !m_pArea->getParent()) return true;
    return !m_pArea->boundingBox().containsPoint(m_pArea->getParent()->convertTouchToNodeSpace(touch));
}

void HonorStoreTipInfo::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// A touch that begins inside is declined and so brings no ccTouchEnded: dragging it out leaves the
// tip open.
bool HonorStoreTipInfo::ccTouchBegan(Touch* touch, Event*) {
    return outside(touch);
}

void HonorStoreTipInfo::ccTouchEnded(Touch* touch, Event*) {
    if (outside(touch)) removeFromParent();
}
