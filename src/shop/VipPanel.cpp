/*
 * Shows the VIP level, the recharge progress, the privilege lists and the gift box, all built once
 * in init and then updated by server replies and by choices in the level list. A reply passes from
 * sendVipInfo through getVipInfo, which stores level and total, to initViewCell, which rebuilds
 * the bar, figures and note from them. The chosen level travels separately: setBoxVipLv stores it
 * in m_boxLevel, and callVipGift later uses it to look up the gifts. The open gift tip is shared
 * state, and closeView is the one place that takes it down.
 */
#include "shop/VipPanel.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/TextMetrics.h"
#include "engine/Touch.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "shop/ShopViewIds.h"
#include "shop/VipPanelLeft.h"
#include "shop/VipPanelRight.h"
#include "shop/VipPanelTip.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr int kBoxPriority = -25;
const char* const kFigureFont = "fnt/fntIconEffect.fnt";

// Gives the size of the text in the default font, used to place a level figure right behind a
// label's words.
Size lineSize(const std::string& text, float fontSize) {
    return measureText(text, style()->getDefaultFont(), fontSize, kTextAlignmentLeft, Size(0, 0));
}
// The anchor at the middle of the left edge lets callers set x to where the preceding text ends
// and y to the line's middle.
LabelBMFont* figure(int level) {
    LabelBMFont* label =
        LabelBMFont::create("V" + std::to_string(level), ResourcePath::resourcePath(kFigureFont));
    if (!label) return nullptr;
    label->setScale(0.5f);
    label->ignoreAnchorPointForPosition(false);
    label->setAnchorPoint(Point(0, 0.5f));
    return label;
}
} // namespace

VipPanel* VipPanel::create() {
    return engine::create<VipPanel>(&VipPanel::init);
}

// The tip is laid through the panel manager and is not added as a child here, so removing the
// children would not take it down; closeView has to.
VipPanel::~VipPanel() {
    closeView();
    m_pLeft = nullptr;
    m_pRight = nullptr;
    m_pGifts = nullptr;
    removeAllChildrenWithCleanup(true);
}

bool VipPanel::init() {
    if (!BaseView::init()) return false;
    // The order matters: intiView loads the level table and binds the holders, setVipGiftDic fills
    // the gift levels, and updateCell needs both to build the lists and set the box for level 1.
    intiView();
    setVipGiftDic();
    updateCell();
    return true;
}

void VipPanel::intiView() {
    m_pVipTable =
        PropertyList::dictionaryFromFile(ResourcePath::resourcePath("config/city/tb_cfg_vip.plist"));
    if (Dictionary* all = texts()->getLanguageDict())
        m_pPrivileges = dynamic_cast<Dictionary*>(all->objectForKey("vip_dialog_cn"));
    setTouchMode(kTouchesOneByOne);
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + 1; });
    setSwallowsTouches(true);
    setTouchEnabled(true);
    if (!build(
            {"VipPanel",
             "VipPanel.ccbi",
             {node(this, &VipPanel::setContentLayer, "2"), label(m_pProgressText, "2/1", nullptr, {16, 36}),
              label(this, &VipPanel::setCurVipLv, "2/6", "CurVipLv", {16, 36}),
              node(this, &VipPanel::setNextVipProgressBG, "2/7"), node(this, &VipPanel::setNote, "2/8"),
              node(m_pLeftHolder, "2/22"), node(m_pRightHolder, "2/23"), node(m_pBoxMarker, "2/24"),
              label(m_pGiftTitle, "2/25", nullptr, {18, 32}), node(m_pHidden, "2/26")}})) {
        setContentSize(Size(800, 480));
        return;
    }
    m_pGiftBox = XCustomButton::create(this, callfuncO_selector(VipPanel::callVipGift), "chest.png",
                                       "chest.png", "chest.png", "component.plist", kBoxPriority);
    if (m_pGiftBox) {
        if (m_pBoxMarker) m_pGiftBox->setPosition(m_pBoxMarker->getPosition());
        addChild(m_pGiftBox);
    }
    if (m_pHidden) m_pHidden->setVisible(false);
}

void VipPanel::setVipGiftDic() {
    Dictionary* file = PropertyList::dictionaryFromFile(
        Singleton<PathManager>::instance()->getConfigFilePath() + "tb_cfg_gift_vip.plist");
    m_giftLevels.clear();
    m_pGifts = Dictionary::create();
    // Without the file the levels and the dictionary stay empty, but m_pGifts is still a valid
    // dictionary to look in.
    if (!file) return;
    for (Object* item : *file->allKeys()) {
        auto* key = dynamic_cast<String*>(item);
        if (!key) continue;
        const int level = key->intValue();
        // Only keys that survive the trip to a number and back count as levels: "3" is kept, while
        // "03" gives "3" and a word does not give itself back, so both are skipped.
        if (std::to_string(level) == key->getCString()) m_giftLevels.push_back(level);
    }
    // Sorted as numbers, so 2 comes before 10, which the text keys would order the other way.
    std::sort(m_giftLevels.begin(), m_giftLevels.end());
    for (int level : m_giftLevels)
        if (Object* gifts = file->objectForKey(std::to_string(level)))
            m_pGifts->setObject(gifts, std::to_string(level));
}

// Levels start at 0, so a table of 11 rows has top level 10.
int VipPanel::getTopLevel() const {
    return m_pVipTable ? static_cast<int>(m_pVipTable->count()) - 1 : 0;
}

int VipPanel::thresholdOf(int level) const {
    auto* row =
        m_pVipTable ? dynamic_cast<Dictionary*>(m_pVipTable->objectForKey(std::to_string(level))) : nullptr;
    return row ? ReplyNumber::toInt(row->valueForKey("TotalPay")->floatValue()) : -1;
}

void VipPanel::updateCell() {
    // The right list comes first because the left one is handed a pointer to it. setBoxVipLv
    // follows both, since it takes the gift title from the left list.
    m_pRight = RefPtr<VipPanelRight>::adopt(new VipPanelRight(m_pRightHolder, m_pPrivileges.get()));
    addChild(m_pRight.get());
    m_pLeft =
        RefPtr<VipPanelLeft>::adopt(new VipPanelLeft(m_pLeftHolder, m_pRight.get(), this, getTopLevel()));
    addChild(m_pLeft.get());
    setBoxVipLv(0);
    m_pRight->updateCell(1);
}

void VipPanel::sendVipInfo(Object*) {
    // One ask at a time; a refusal says nothing and lets the next one go.
    request(kVipInfoType, Dictionary::create(), callfuncO_selector(VipPanel::getVipInfo), {.quiet = true});
}

void VipPanel::getVipInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    ++m_infoReplies;
    // A reply without a body is counted but leaves the level, the total and the display as they
    // were.
    if (!body) return;
    m_vipLevel = ReplyNumber::intOf(body, "VipLevel", ReplyNumber::kCount);
    m_totalPay = ReplyNumber::intOf(body, "VipTotalPay", ReplyNumber::kCount);
    initViewCell();
}

HTMLLabelTTF* VipPanel::getRichNote() const {
    return m_pNote ? dynamic_cast<HTMLLabelTTF*>(m_pNote->getChildByTag(kFigureTag)) : nullptr;
}

LabelBMFont* VipPanel::getLevelFigure() const {
    return m_pCurVipLv ? dynamic_cast<LabelBMFont*>(m_pCurVipLv->getChildByTag(kFigureTag)) : nullptr;
}

// Example with thresholds 0, 100 and 500 for levels 0 to 2: level 1 with 120 paid shows 120/500
// and a note asking for 380 more. Level 2 with 700 paid is cut to 500 and shows 500/500.
void VipPanel::initViewCell() {
    const int top = getTopLevel();
    // A level past the table's top shows the top.
    const int level = std::min(m_vipLevel, top);
    const bool atTop = level >= top;
    // thresholdOf gives -1 for a row that does not exist; the floor of 0 keeps that out of the bar
    // and the texts.
    const int maxTotal = std::max(0, thresholdOf(top));
    const int next = std::max(0, thresholdOf(atTop ? top : level + 1));
    if (m_totalPay >= maxTotal) m_totalPay = maxTotal;

    if (m_pBar) m_pBar->removeFromParent();
    m_pBar = KWProgressBar::create(static_cast<float>(m_totalPay), static_cast<float>(next),
                                   m_pProgressBg ? m_pProgressBg->getContentSize().width : 0, 2, nullptr);
    if (m_pBar) {
        m_pBar->ignoreAnchorPointForPosition(false);
        m_pBar->setAnchorPoint(Point(0, 0));
        if (m_pProgressBg) m_pBar->setPosition(m_pProgressBg->getPosition());
        addChild(m_pBar.get());
    }
    if (m_pCurVipLv) {
        // The old figure is found by its tag and removed first, or each reply would stack another
        // one on the label.
        if (Node* old = m_pCurVipLv->getChildByTag(kFigureTag)) old->removeFromParent();
        if (LabelBMFont* mark = figure(level)) {
            m_pCurVipLv->addChild(mark, 1, kFigureTag);
            const Size text = lineSize(m_pCurVipLv->getString(), m_pCurVipLv->getFontSize());
            mark->setPosition(Point(mark->getPositionX() + text.width,
                                    mark->getPositionY() + mark->getContentSize().height / 2));
        }
    }
    if (m_pProgressText)
        m_pProgressText->setString((std::to_string(m_totalPay) + "/" + std::to_string(next)).c_str());
    if (!m_pNote) return;
    if (Node* old = m_pNote->getChildByTag(kFigureTag)) old->removeFromParent();
    // This plain pointer refers to a child of the rich note just removed, so it must be cleared
    // before anything below tests it.
    m_pNextFigure = nullptr;
    HTMLLabelTTF* rich = HTMLLabelTTF::createUnder(m_pNote.get());
    const int size = style()->getFontSize16();
    const std::string left = std::to_string(std::max(0, ReplyNumber::subtract(next, m_totalPay)));
    if (rich) {
        rich->removeFromParent();
        // The tag is what getRichNote and the next refresh use to find this label.
        m_pNote->addChild(rich, 1, kFigureTag);
        Array* values = Array::create();
        values->addObject(String::create(left));
        LanguageManager* texts = ::texts();
        rich->setString(texts->getHTMLText(text("Recharge"), 28, size, values, 32, size, ".").c_str());
        // The same sentence is measured as plain text, because the rich string carries markup; the
        // width plus a gap of 20 places the next level's figure after it.
        const Size plain = lineSize(text("Recharge", {left}), static_cast<float>(size));
        if ((m_pNextFigure = figure(level + 1))) {
            rich->addChild(m_pNextFigure);
            m_pNextFigure->setPosition(Point(m_pNextFigure->getPositionX() + plain.width + 20,
                                             m_pNextFigure->getPositionY() + plain.height / 2));
        }
    }
    if (atTop) {
        style()->setDefaultFont(m_pNote.get(), static_cast<float>(size), 28,
                                style()->getDefFontName().c_str());
        m_pNote->setString(text("MaxVip").c_str());
        if (m_pNextFigure) m_pNextFigure->setVisible(false);
        // The rich label is a child of the note, so it is emptied rather than hiding the note,
        // which now shows the top-level message itself.
        if (rich) rich->setString("");
    } else {
        m_pNote->setVisible(true);
        if (m_pNextFigure) m_pNextFigure->setVisible(true);
    }
}

// The row counts from 0 and the level from 1. With gifts for levels 1 and 3, row 1 means level 2
// and hides the box, while row 2 means level 3 and shows it. When no level has gifts, box and
// title are left untouched.
void VipPanel::setBoxVipLv(int row) {
    m_boxLevel = row + 1;
    const bool has = std::find(m_giftLevels.begin(), m_giftLevels.end(), m_boxLevel) != m_giftLevels.end();
    if (has) {
        if (m_pGiftTitle && m_pLeft) m_pGiftTitle->setString(m_pLeft->getVipGiftLv().c_str());
        if (m_pGiftBox) {
            m_pGiftBox->setEnabled(true);
            m_pGiftBox->setVisible(true);
        }
    } else if (!m_giftLevels.empty()) {
        if (m_pGiftTitle) m_pGiftTitle->setString("");
        if (m_pGiftBox) {
            m_pGiftBox->setEnabled(false);
            m_pGiftBox->setVisible(false);
        }
    }
}

void VipPanel::callVipGift(Object*) {
    // The box works as a toggle: a press while the tip is held only closes it.
    if (m_pTip) {
        closeView();
        return;
    }
    if (!m_pLeft) return;
    auto* gifts =
        dynamic_cast<Array*>(m_pGifts ? m_pGifts->objectForKey(std::to_string(m_boxLevel)) : nullptr);
    m_pTip = panels()->lay<VipPanelTip>(ViewIds::kVipTip, {.obj = gifts, .title = m_pLeft->getVipGiftLv()});
}

void VipPanel::closeView(Object*) {
    if (!m_pTip) return;
    m_pTip->removeFromParent();
    m_pTip = nullptr;
}

void VipPanel::close() {
    closeView();
    BaseView::close();
}

void VipPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Claims a touch only while a tip is on screen and the touch falls outside it; otherwise the touch
// is left to others. The box is in the coordinates of the tip's parent, so the touch is converted
// there first.
bool VipPanel::ccTouchBegan(Touch* touch, Event*) {
    if (!m_pTip || !m_pTip->getParent()) return false;
    return !m_pTip->boundingBox().containsPoint(m_pTip->getParent()->convertTouchToNodeSpace(touch));
}

// Only a touch claimed in ccTouchBegan gets here, so the tip goes when the finger lifts, not when
// it lands.
void VipPanel::ccTouchEnded(Touch*, Event*) {
    closeView();
}
