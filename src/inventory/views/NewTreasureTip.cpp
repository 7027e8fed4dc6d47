/*
 * Fills a tip with one treasure's data and passes a single button press back to the opener. create
 * builds the layout and the button for the mode; showTreasureInfo then stores the callback and
 * writes the texts and pictures. putonGeneral fires that callback, using the button's enabled
 * state as the latch. closeWin is a separate step that switches the tip's own touch handling on.
 */
#include "inventory/views/NewTreasureTip.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "generals/model/GeneralListModel.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <string>

using namespace engine;

namespace {
constexpr int kTablet = 5;
constexpr int kPriceGoods = 1715;
constexpr int kRed = 1006;
constexpr int kFontSize = 15;
} // namespace

NewTreasureTip* NewTreasureTip::create(int mode) {
    return engine::create<NewTreasureTip>(&NewTreasureTip::initView, mode);
}

LabelTTF* NewTreasureTip::getProperty(int i) const {
    return i >= 0 && i < 3 ? m_pProperties[static_cast<size_t>(i)] : nullptr;
}

bool NewTreasureTip::initView(int mode) {
    if (!BaseView::init()) return false;
    m_mode = mode;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    Node* root = build(
        {"NewTreasureTip",
         "NewTreasureTip.ccbi",
         {node(m_pBody, "1"), node(m_pFrame, "1/1"), node(m_pPicture, "1/2"), node(m_pPriceIcon, "1/3"),
          label(m_pCaption, "1/4", nullptr, {kFontSize, 26}), label(m_pName, "1/5", nullptr, {kFontSize, 32}),
          label(m_pAdvance, "1/6", nullptr, {kFontSize, 26}),
          label(m_pPrice, "1/7", nullptr, {kFontSize, 28}), node(m_pBox, "1/8"), node(m_pButtonPlace, "1/10"),
          label(m_pProperties[0], "1/11", nullptr, {kFontSize, 26}),
          label(m_pProperties[1], "1/12", nullptr, {kFontSize, 26}),
          label(m_pProperties[2], "1/13", nullptr, {kFontSize, 26})}});
    if (!root) return false;
    const bool tablet = Application::getTargetPlatform() == kTablet;
    // Recorded before showTreasureInfo swaps the frame's picture, so that reframe can keep the
    // laid-out size.
    if (m_pFrame) m_frameSize = m_pFrame->getPreferredSize();
    if (m_pPriceIcon &&
        m_pPriceIcon->initWithFile(Singleton<PathManager>::instance()->getGoodsFilePathT(kPriceGoods)))
        m_pPriceIcon->setScale(tablet ? 0.8f : 1.0f);
    // Any mode other than kPutOnMode gets the second picture. The chosen one serves as all three
    // pictures of the button.
    const char* picture = mode == kPutOnMode ? "button_puton.png" : "buttop_putdown.png";
    // The dispatcher serves lower numbers first, so subtracting 150 puts the button ahead of
    // handlers at the panel's own priority: a base of -200 gives -350.
    m_pButton =
        XCustomButton::create(this, callfunc_selector(NewTreasureTip::putonGeneral), picture, picture,
                              picture, "icon.plist", static_cast<int16_t>(PanelTouch::priority()) - 150);
    if (m_pButton) {
        if (m_pButtonPlace) m_pButton->setPosition(m_pButtonPlace->getPosition());
        m_pButton->setScale(0.8f);
        if (!tablet) {
            m_pButton->setScale(1.2f);
            m_pButton->setDefaultScale(1.2f);
        }
        root->addChild(m_pButton);
    }
    return true;
}

void NewTreasureTip::showTreasureInfo(Object* object, int equipId, Object* target, SEL_CallFuncO selector,
                                      int generalId) {
    // Stored before the lookup, so the button works even when the id has no owned record. Target
    // and object are kept as plain pointers without a reference, so the caller must keep them
    // alive for as long as the button can be pressed.
    m_pTarget = target;
    m_selector = selector;
    m_pObject = object;
    GoodsConfig* goods = ::goods();
    TreasureData* owned = goods->getNewTreasureDataByGemId(equipId);
    if (!owned) return;
    // The owned record supplies name, picture and price; this row of the same type supplies only
    // the advance count, and without it the count is taken as 0.
    TreasureData* row = goods->getEquipGemCfgBytype(owned->getEquipType());
    if (AwardConfig* award = goods->getAwardConfigByClassAndType(10, owned->getEquipType())) {
        const std::string frame = award->getAwardBgFrameName();
        reframe(m_pFrame, frame, m_frameSize);
        if (m_pName) {
            m_pName->setString(owned->getGemName().c_str());
            style()->setColor(m_pName, award->getAwardQualityColor());
        }
    }
    if (m_pPicture && m_pPicture->initWithFile(owned->getGemlogoPath()) && m_pBox) {
        const float width = m_pPicture->getTextureRect().size.width;
        // Fits the width to the box and lets the height follow: a picture 200 wide in a box 100
        // wide is scaled by 0.5.
        if (width > 0) m_pPicture->setScale(m_pBox->getContentSize().width / width);
    }
    if (m_pPrice) m_pPrice->setString(std::to_string(owned->getPrice()).c_str());
    const int needed = row ? row->getAdvanceNum() : 0;
    if (m_pAdvance) {
        m_pAdvance->setString(texts()->getOnespellLanguage(needed, "gradeCanUse1").c_str());
        // An id of 0 or less means no general to compare with, so the label is not turned red.
        // With 3 needed, a general at 2 turns it red and one at 3 does not.
        GeneralModel* general =
            generalId > 0 ? Singleton<GeneralListModel>::instance()->getGeneralFromID(generalId) : nullptr;
        if (general && general->getAdvanceNum() < needed) style()->setColor(m_pAdvance, kRed);
    }
    if (Array* texts = goods->getNewTreasureGemPropByType(owned->getEquipType())) {
        size_t i = 0;
        for (Object* text : *texts) {
            // Texts beyond the third have no label and are dropped.
            if (i >= m_pProperties.size()) break;
            if (auto* s = dynamic_cast<String*>(text); s && m_pProperties[i])
                m_pProperties[i]->setString(s->getCString());
            // Counts entries that were skipped too, so a text keeps its own position: if the
            // second entry is not a String, the third still goes to the third label.
            ++i;
        }
    }
}

void NewTreasureTip::putonGeneral() {
    if (m_pButton) {
        if (!m_pButton->getEnabled()) return;
        // Switched off before the target is called, so a second press, even one arriving during
        // the callback, stops at the check above.
        m_pButton->setEnabled(false);
    }
    if (m_pTarget && m_selector) (m_pTarget->*m_selector)(m_pObject);
}

void NewTreasureTip::closeWin(engine::Node* first, engine::Node* second) {
    m_pCloseNodes[0] = first;
    m_pCloseNodes[1] = second;
    // The priority offset is handed over before touches are enabled, because enabling them on a
    // running layer registers it with the dispatcher at once.
    PanelTouch::follow(this, kPriorityOffset);
    setTouchEnabled(true);
}

void NewTreasureTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool NewTreasureTip::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Returning true claims the touch; outside the body, or without one, it passes on to other
    // handlers. The box is in the body's parent space and the point in the tip's, so the test
    // relies on those two spaces coinciding.
    return m_pBody && m_pBody->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}
