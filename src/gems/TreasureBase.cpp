/*
 * Puts shared widgets on a gem panel's layout root and fills its labels, sprites and property list
 * from a gem record. The widget helpers depend on m_pRoot, m_pRichName and m_pPropArea, which the
 * panel has to bind before calling them; where one is null the helper leaves that part out. A
 * panel fills m_propRows and then calls initPropTableView, whose table calls back into
 * tableListCellWithShowed for its rows. For the bag, requestGemBag sends the request, getAwardList
 * reads the reply, and the hooks bagArguments and bagList decide what the bag is opened with.
 */
#include "gems/TreasureBase.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/NewTreasureModel.h"
#include "core/views/ShopTip.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "gems/GemsViewIds.h"
#include "gems/TreasureReplies.h"
#include "gems/TreasureRules.h"
#include "gems/views/TreasurePropCell.h"
#include "net/base/CJsonPrintObject.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/NodeFit.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr const char* kUnselectedFrame = "equip_Unselected.png";

} // namespace

bool TreasureBase::loadSheet() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    // The award frames of the gems' qualities are the item icons' sheet.
    const bool icons = frames->addSpriteFramesWithFile(paths->getPListFilePath("icon.plist"));
    // The icon sheet was loaded above into a local, so a failure there does not stop this sheet
    // from being loaded too.
    return frames->addSpriteFramesWithFile(paths->getPListFilePath("newTreasure.plist")) && icons;
}

TreasureBase::~TreasureBase() {
    // A subclass's own fields are already destroyed when this runs, and virtual calls now resolve
    // to this class. The children, among them tables that use this panel as their delegate, go
    // while the fields declared here still exist.
    removeAllChildrenWithCleanup(true);
}

void TreasureBase::buttonselectCallBack(XButton*& out, engine::Node* placeholder,
                                        engine::SEL_CallFunc selector, int style, const char* textKey) {
    // Cleared first, so the caller's pointer is null on each early return and never keeps an
    // earlier button.
    out = nullptr;
    if (!m_pRoot) return;
    XButton* button = XButton::create(text(textKey), this, selector, 0, 50, 37, style, 0);
    if (!button) return;
    // The position is copied without conversion, so the placeholder must lie in the layout root's
    // coordinates. With the 0.5, 0.5 anchor set below, the button is centred on that point.
    if (placeholder) button->setPosition(placeholder->getPosition());
    button->ignoreAnchorPointForPosition(false);
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pRoot->addChild(button);
    out = button;
}

// Unlike the text button, which calls back to this panel, the target here is the node passed in,
// so the selector must belong to that node's class.
void TreasureBase::CustomButtonCallBack(XCustomButton*& out, engine::Node* node,
                                        engine::SEL_CallFunc selector, const char* normal,
                                        const char* selected, const char* disabled, const char* sheet,
                                        const engine::Point& position) {
    out = nullptr;
    if (!m_pRoot) return;
    XCustomButton* button = XCustomButton::create(node, selector, normal, selected, disabled, sheet, -25);
    if (!button) return;
    button->setPosition(position);
    button->ignoreAnchorPointForPosition(false);
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pRoot->addChild(button);
    out = button;
}

void TreasureBase::helpButton(XCustomButton*& out, engine::SEL_CallFunc selector, engine::Node* place) {
    out = nullptr;
    if (!m_pRoot) return;
    XCustomButton* button = XCustomButton::create(this, selector, "helpunselect.png", "helpunselect.png",
                                                  "helpunselect.png", "component.plist", -25);
    if (!button) return;
    if (place) button->setPosition(place->getPosition());
    m_pRoot->addChild(button);
    // The current and the default scale are set together so that they agree.
    if (engine::Application::getTargetPlatform() != SystemStyle::kIPad) {
        button->setScale(1.3f);
        button->setDefaultScale(1.3f);
    }
    out = button;
}

// Joins two coloured HTML pieces into one rich string. The colour argument is 1000 plus the
// award's quality, so quality 4 gives 1004, and a gem type without an award record falls back to
// 1000. The font size is refreshed even when there is no rich label to write to.
void TreasureBase::getNormalLabel(int stars, const std::string& name, int gemType) {
    m_fontSize = style()->getFontSize15();
    if (!m_pRichName) return;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(10, gemType);
    std::string line = texts()->getHTMLText(name, 1000 + (award ? award->getAwardQuality() : 0), m_fontSize);
    const GradeWord word = TreasureRules::gradeWordOf(stars);
    // A null key means these stars have no grade word, and the line ends after the name.
    if (word.key)
        line += texts()->getHTMLText(text(word.key), style()->getQualityDefColor(word.colour), m_fontSize);
    m_pRichName->setString(line.c_str());
}

void TreasureBase::AddForce(const char* textKey, int value, engine::LabelTTF* label) {
    if (label) label->setString(text(textKey, {std::to_string(value)}).c_str());
}

void TreasureBase::showBonuses(const NewTreasureModel* gem, engine::LabelTTF* family, engine::Sprite* icon1,
                               engine::Sprite* icon2, engine::LabelTTF* line1, engine::LabelTTF* line2) {
    // Sort 1 gets force and speed; any other value, 0 included, gets wit and leader. A caller that
    // wants nothing shown for sort 0 has to test for it first, as TreasureLib::updateNameForceProp
    // does.
    const bool force = gem->getGemSort() == 1;
    if (family) family->setString(text(force ? "brokenSym" : "greedwolfSym").c_str());
    if (icon1) icon1->initWithSpriteFrameName(force ? "force_icon.png" : "wit_icon.png");
    if (icon2) icon2->initWithSpriteFrameName(force ? "speed_icon.png" : "leader_icon.png");
    if (force) {
        AddForce("HTForce", gem->getAddForce(), line1);
        AddForce("HTSpeed", gem->getAddSpeed(), line2);
    } else {
        AddForce("HTWit", gem->getAddWit(), line1);
        AddForce("HTLeader", gem->getAddLeader(), line2);
    }
}

void TreasureBase::showPicture(int gemType, engine::Sprite* picture, engine::Node* box) {
    if (!picture) return;
    picture->initWithFile(Singleton<PathManager>::instance()->getTreasureFilePath(gemType));
    // Scaled after loading, because loading gives the sprite the size of the new picture.
    fitWidth(picture, box);
}

void TreasureBase::showFrame(int awardClass, int gemType, engine::Scale9Sprite* frame,
                             const engine::Size& size) {
    if (!frame) return;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, gemType);
    if (award) frame->initWithSpriteFrameName(award->getAwardBgFrameName(), engine::Rect());
    // Set after the frame change, since initialising the sprite again resets its size. Without an
    // award record the old background stays and just takes the size.
    frame->setContentSize(size);
}

void TreasureBase::emptyFrame(engine::Scale9Sprite* frame, const engine::Size& size) {
    if (!frame) return;
    frame->initWithSpriteFrameName(kUnselectedFrame, engine::Rect());
    frame->setContentSize(size);
}

// Throws the old table away and builds a new one, because the row count, the area and the
// scrolling are fixed when the table is made. Fill m_propRows before calling.
void TreasureBase::initPropTableView() {
    const engine::Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    if (m_pPropTable) {
        if (m_pPropTable->getParent()) m_pPropTable->removeFromParentAndCleanup(true);
        // The pointer does not own the table; the parent does. It is cleared before the area test
        // so that a return there leaves no dangling pointer.
        m_pPropTable = nullptr;
    }
    if (!m_pPropArea) return;
    const int rows = static_cast<int>(m_propRows.size());
    engine::Rect area(m_pPropArea->getPosition(), m_pPropArea->getContentSize());
    // m_visibleRows is a divisor here and must stay above 0.
    const float rowHeight = area.size.height / static_cast<float>(m_visibleRows);
    if (rows <= m_visibleRows) {
        // With y growing upwards, raising the origin and cutting the height by the same amount
        // keeps the top edge still. For a height of 200, 5 visible rows and 3 ids, a row is 40
        // high, shrink is 80, and the area becomes 120 high. The cast drops any fraction, so the
        // area is never shorter than its rows.
        const float shrink =
            static_cast<float>(static_cast<int>(static_cast<float>(m_visibleRows - rows) * rowHeight));
        area.origin.y += shrink;
        area.size.height -= shrink;
    }
    // Drawn, clipped and hit at the area: the layout root stands at the panel's origin.
    ZZ_TableView* table =
        ZZ_TableView::createTableView(area, offset + area.origin, kPropCellTag,
                                      engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    table->setRowNumber(rows);
    table->setIsScroll(rows > m_visibleRows);
    table->setRowHight(rowHeight);
    // The delegate, row count and row height have to be in place before the reload, which builds
    // rows from them.
    table->reloadData();
    addChild(table);
    m_pPropTable = table;
}

void TreasureBase::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell || cell->getTag() != kPropCellTag) return;
    TreasurePropCell* row = cellRowTagged<TreasurePropCell>(cell, kPropCellTag, index);
    // Cells read m_propRows when they are shown, not when the table was built, so an index past a
    // list that has since become shorter is ignored.
    if (!row || index < 0 || index >= static_cast<int>(m_propRows.size())) return;
    const int id = m_propRows[static_cast<std::size_t>(index)];
    if (id == 0 && m_showQuestionMark)
        row->refreshLabel(text("questionMark"));
    else
        row->refreshLabel(texts()->getTreasureGemEffectByType(id));
}

void TreasureBase::closeGemTip() {
    if (engine::Node* shown = getChildByTag(kTipTag)) shown->removeFromParentAndCleanup(true);
}

void TreasureBase::showGemTip(const NewTreasureModel* gem, const engine::Point& at,
                              engine::SEL_CallFuncO takeOff) {
    // Removing the old tip first keeps at most one child under kTipTag, which is what closeGemTip
    // looks up.
    closeGemTip();
    ShopTip* tip = ShopTip::create(1, nullptr, this, takeOff, 1, nullptr);
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    // The tip's left edge sits on the point, with 60 % of its height below it and 40 % above.
    tip->setAnchorPoint(engine::Point(0, 0.6f));
    tip->showNewTreasureInfo(gem);
    tip->setPosition(at);
    addChild(tip, 100, kTipTag);
}

RequestOptions TreasureBase::gemRequest(bool spinner) {
    return {
        .refused = callfuncO_selector(TreasureBase::onRefused), .spinner = spinner, .refusalFade = kNoteFade};
}

bool TreasureBase::requestGemBag(engine::Object* data) {
    RequestOptions options = gemRequest(true);
    options.data = data;
    // getAwardList is virtual, so a subclass's override receives the reply through this same
    // selector.
    return request(TreasureReplies::kBagType, nullptr, callfuncO_selector(TreasureBase::getAwardList),
                   options);
}

void TreasureBase::logReply(engine::Object* reply) {
    CJsonPrintObject::Print(reply);
}

void TreasureBase::toastKey(const std::string& key, std::initializer_list<std::string> values) const {
    toastText(panelText(key, values), kNoteFade);
}

void TreasureBase::onRefused(engine::Object* reply) {
    logReply(reply);
}

engine::Object* TreasureBase::bagList(engine::Object* reply) {
    return reply;
}

void TreasureBase::getAwardList(engine::Object* reply) {
    logReply(reply);
    // Closing the gem window can drop the last reference to this panel, while bagList is still
    // called on it afterwards.
    engine::RefPtr<TreasureBase> hold(this);
    engine::Array* gems = TreasureReplies::readGemBag(reply);
    if (gems->count() == 0) {
        toastKey("youNeverhaveTreasure");
        return;
    }
    int generalId = 0;
    int mode = 0;
    int generalRow = 0;
    // The base bagArguments returns false, so a panel that does not override it opens no bag.
    if (!bagArguments(reply, generalId, mode, generalRow)) return;
    // The bag takes the gem window's place.
    panels()->close(ViewIds::kTreasure);
    panels()->open(ViewIds::kTreasureLib,
                   {.first = generalId, .second = mode, .obj = bagList(reply), .third = generalRow});
}
