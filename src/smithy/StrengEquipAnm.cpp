/*
 * Shows the outcome of a smithy action as a popup: an item icon with its name, and a scrolling
 * list of the skill ids that came with it. The factory builds the layout and an empty table; the
 * caller then sets a logo and hands over the ids. The ids land in the shared row list, and a
 * refresh reloads the table, which calls back into this class to fill its cells. The height
 * learned from the first cell built then sizes the list's background. A registered callback
 * decides when the popup goes; without one, a touch does, once the title has bobbed.
 */
#include "smithy/StrengEquipAnm.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
// These are colour ids looked up by SystemStyle, not colour values.
constexpr int kBookColour = 1003;
constexpr int kBookNameColour = 1005;
constexpr int kTitleColour = 1006;
constexpr int kRowLabelTag = 2;
constexpr int kRowLeadTag = 1;
// The row layout's tag in its table cell, the table's in the list box.
constexpr int kRowTag = 1;
constexpr int kTableTag = 1;
constexpr int kVisibleRows = 3;
constexpr float kBobRise = 15;
constexpr float kFrameDelay = 0.07f;
constexpr int kFrames = 12;

// A kind other than 1 gets the book row, so an unknown kind still has cells, only without text.
const char* rowLayoutOf(int kind) {
    return kind == 1 ? "StrengEquipAnmCell.ccbi" : "SealedBookAnmCell.ccbi";
}
} // namespace

StrengEquipAnm* StrengEquipAnm::create(int kind) {
    // The kind has to be stored before initView runs, since initView chooses the title picture by
    // it.
    StrengEquipAnm* popup = engine::create<StrengEquipAnm>([kind](StrengEquipAnm* made) {
        made->m_kind = kind;
        return made->initView();
    });
    Layer* guide = global()->getGuideLayer();
    if (popup && guide) {
        // An earlier popup under the tag goes first, with cleanup, so its repeating actions stop
        // and it can no longer run its callback over the new one. If there is no guide layer the
        // popup is still returned, but has no parent.
        guide->removeChildByTag(kTag, true);
        guide->addChild(popup, 0, kTag);
    }
    return popup;
}

bool StrengEquipAnm::initView() {
    if (!Layer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_pRoot = buildLayout(this, {"StrengEquipAnm",
                                 "StrengEquipAnm.ccbi",
                                 {
                                     node(m_pGlowNode, "1"),
                                     node(m_pBobNode, "3"),
                                     node(m_pTitlePicture, "3/1"),
                                     label(m_pListTitle, "7"),
                                     label(m_pNameLabel, "6"),
                                     node(m_pFrameAnimSprite, "4"),
                                     node(m_pIconSlot, "9"),
                                     node(m_pListBox, "5"),
                                     node(m_pListBackground, "5/1"),
                                     node(m_pListArea, "5/8"),
                                 },
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (m_pRoot) {
        m_pRoot->setAnchorPoint(Point(0.5f, 0.5f));
        m_pRoot->setPosition(global()->getScreenCenter());
        // buildTable reads this size for the table's view offset, so it has to be set before that
        // call.
        setContentSize(m_pRoot->getContentSize());
        addChild(m_pRoot);
    }
    if (m_pIconSlot) {
        m_pIcon = XItemIcon::create();
        if (m_pIcon) m_pIconSlot->addChild(m_pIcon);
    }
    if (m_kind == 2 && m_pTitlePicture) m_pTitlePicture->initWithSpriteFrameName("sealedBookDesc.png");
    if (m_pListBackground) {
        // The layout's own height and position are kept here, before any list is filled, because
        // refreshList works out each new size from them.
        m_backgroundHeight = m_pListBackground->getContentSize().height;
        m_backgroundY = m_pListBackground->getPositionY();
    }
    buildTable();
    // Two full turns of 30 s each, repeated, give a steady 12 degrees a second without a visible
    // seam.
    if (m_pGlowNode)
        m_pGlowNode->runAction(RepeatForever::create(
            Sequence::create(RotateBy::create(30, 360), RotateBy::create(30, 360), nullptr)));
    // The rise of 15 and the fall of 15 cancel out, so repeating the sequence does not make the
    // title drift. The callback comes last and so runs once per cycle.
    if (m_pBobNode)
        m_pBobNode->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(1, Point(0, kBobRise)), MoveBy::create(1, Point(0, -kBobRise)),
            CallFuncAction::create(this, callfunc_selector(StrengEquipAnm::AnimationFinsh)), nullptr)));
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    if (m_pFrameAnimSprite &&
        frames->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("getGeneralPar.plist"))) {
        Array* list = Array::create();
        // Frames are named from 1 to 12. A missing one is skipped and the rest still play; with
        // all twelve a pass lasts 12 x 0.07 = 0.84 s.
        for (int i = 1; i <= kFrames; ++i)
            if (SpriteFrame* frame = frames->spriteFrameByName("getGeneral_" + std::to_string(i) + ".png"))
                list->addObject(frame);
        // An empty list gets no action, so the sprite keeps the picture it has.
        if (list->count() > 0)
            m_pFrameAnimSprite->runAction(
                RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(list, kFrameDelay))));
    }
    return true;
}

// A second call replaces the first callback. Once one is set, the bob's end and a touch both go
// through it instead of closing the popup directly.
void StrengEquipAnm::addFuncFinshed(Object* target, SEL_CallFunc action) {
    m_finish = CallFunc(target, action);
}

// Qualities 1 to 6 map to colour ids 1001 to 1006, so quality 4 gives 1004. Another value, such as
// the 0 setEquipLogo passes for an unknown type, leaves font and colour as they are.
void StrengEquipAnm::showSkillDescColor(LabelTTF* label, int quality) {
    if (!label) return;
    if (quality >= 1 && quality <= 6) {
        SystemStyle* style = ::style();
        style->setDefaultFont(label, style->getFontSize16(), 1000 + quality, SystemStyle::kDefFontName);
    }
    label->updateTexture();
}

// Both logo setters end here. Starting again from scale 0 replays the growth when a logo is set a
// second time.
void StrengEquipAnm::scaleInIcon() {
    if (!m_pIconSlot) return;
    m_pIconSlot->setScale(0);
    m_pIconSlot->runAction(
        ScaleTo::create(0.2f, Application::getTargetPlatform() == SystemStyle::kIPad ? 1.5f : 1.2f));
}

// An unknown type does not stop the popup: the quality falls back to 0 and a missing award gives
// an empty name.
void StrengEquipAnm::setEquipLogo(int equipType) {
    GoodsConfig* goods = ::goods();
    EquipConfig* config = goods->getEquipCfgByType(static_cast<unsigned>(equipType));
    const int quality = config ? config->getQuality() : 0;
    if (m_pNameLabel) {
        AwardConfig* award = goods->getAwardConfigByClassAndType(1, equipType);
        m_pNameLabel->setString(award ? award->getAwardName().c_str() : "");
        showSkillDescColor(m_pNameLabel, quality);
    }
    if (m_pIcon) {
        m_pIcon->setSelectBoxColor(quality);
        m_pIcon->setPathstr(Singleton<PathManager>::instance()->getEqueipFilePath(equipType));
    }
    scaleInIcon();
}

// Books have no quality lookup here, so the name colour and the frame colour 5 are fixed.
void StrengEquipAnm::setSealedBookLogo(int bookType) {
    if (m_pNameLabel) {
        m_pNameLabel->setString(texts()->getSealedBookNameByType(bookType).c_str());
        ::style()->setColor(m_pNameLabel, kBookNameColour);
    }
    if (m_pIcon) {
        m_pIcon->setPathstr(Singleton<PathManager>::instance()->getSealedBookSkillFilePath(bookType).c_str());
        m_pIcon->setSelectBoxColor(5);
    }
    scaleInIcon();
}

// Replaces the list with the ids under Property1 to Property3. Values not above 0 are dropped
// without leaving a gap: 12, 0 and 40 give two rows, 12 and 40. A null or empty dictionary empties
// the list.
void StrengEquipAnm::setLblSkillDesc(Dictionary* skills) {
    m_rows.clear();
    if (skills && skills->count() > 0) {
        for (int k = 1; k <= 3; ++k)
            if (const int id = ReplyNumber::intOf(skills, "Property" + std::to_string(k)); id > 0)
                m_rows.push_back(id);
    }
    refreshList();
}

// Takes the ids in array order. Entries that are not an Integer are skipped, but unlike the
// property skills, 0 and negative ids are kept.
void StrengEquipAnm::setBookSkillDesc(Array* ids) {
    m_rows.clear();
    if (ids)
        for (Object* o : *ids)
            if (auto* id = dynamic_cast<Integer*>(o)) m_rows.push_back(id->getValue());
    refreshList();
}

std::string StrengEquipAnm::rowText(int id) const {
    LanguageManager* texts = ::texts();
    if (m_kind == 1) return texts->getEquipPropertDes(id);
    if (m_kind == 2) return texts->getSkillNameByType(id);
    return "";
}

// Kind 1 adds the skill's quality to 1000, so quality 3 gives 1003. A result of 0 tells
// tableListCellWithShowed to leave the label's colour alone.
int StrengEquipAnm::rowColour(int id) const {
    if (m_kind == 1) return 1000 + goods()->getEquipSkillQuality(id);
    if (m_kind == 2) return kBookColour;
    return 0;
}

void StrengEquipAnm::buildTable() {
    if (!m_pListArea || !m_pListBox) return;
    const Point at = m_pListArea->getPosition();
    const Size area = m_pListArea->getContentSize();
    m_pTable = ZZ_TableView::createTableView(Rect(at, area),
                                             panels()->getTargetRelativeViewOffset(getContentSize()) + at,
                                             kRowTag, kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setIsScroll(true);
    // Three rows fill the area exactly: an area 90 high gives rows of 30.
    m_pTable->setRowHight(area.height / kVisibleRows);
    m_pTable->setDelegate(this);
    m_pListBox->addChild(m_pTable, 0, kTableTag);
}

void StrengEquipAnm::refreshTableView() {
    if (!m_pTable) return;
    m_pTable->setIsScroll(true);
    // The count has to be set before the reload, which draws the cells from it.
    m_pTable->setRowNumber(static_cast<int>(m_rows.size()));
    m_pTable->reloadData();
}

// Fills one cell for the table. A new cell, or one without a row under the tag, gets a row layout
// first; a reused cell keeps its row and only has the text, colour and position written again.
void StrengEquipAnm::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell) return;
    Node* row = isNew ? nullptr : cell->getChildByTag(kRowTag);
    if (!row) {
        row = buildLayout(cell, {"StrengEquipAnmRow",
                                 rowLayoutOf(m_kind),
                                 {},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
        if (!row) return;
        cell->addChild(row, 0, kRowTag);
        // The first row built gives the height that refreshList needs for the background; later
        // rows do not change it.
        if (m_nCellHeight == 0) m_nCellHeight = static_cast<int>(row->getContentSize().height);
    }
    if (index < 0 || static_cast<std::size_t>(index) >= m_rows.size()) return;
    auto* line = dynamic_cast<LabelTTF*>(row->getChildByTag(kRowLabelTag));
    if (!line) return;
    const int id = m_rows[static_cast<std::size_t>(index)];
    const int colour = rowColour(id);
    line->setString(rowText(id).c_str());
    if (colour > 0) ::style()->setColor(line, colour);
    // The text begins where the leading node ends: a lead at x 10 with width 20 puts it at x 30.
    if (Node* lead = row->getChildByTag(kRowLeadTag))
        line->setPositionX(lead->getPositionX() + lead->getContentSize().width);
    if (m_rowColours.size() < m_rows.size()) m_rowColours.resize(m_rows.size());
    m_rowColours[static_cast<std::size_t>(index)] = colour;
}

// A row without a live cell, for example one scrolled out of view, is left out. The result can
// therefore be shorter than getRows(), and a position in it is not a row index.
std::vector<LabelTTF*> StrengEquipAnm::getSkillLines() const {
    std::vector<LabelTTF*> lines;
    if (!m_pTable) return lines;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        TableViewCell* cell = m_pTable->cellAtIndex(static_cast<unsigned>(i));
        Node* row = cell ? cell->getChildByTag(kRowTag) : nullptr;
        if (auto* line = row ? dynamic_cast<LabelTTF*>(row->getChildByTag(kRowLabelTag)) : nullptr)
            lines.push_back(line);
    }
    return lines;
}

void StrengEquipAnm::refreshList() {
    // Colours of the former list are cleared before the reload writes those of the rows it shows.
    m_rowColours.assign(m_rows.size(), 0);
    if (m_pListTitle) {
        m_pListTitle->setString(panelText("sealedBookaAttribute").c_str());
        ::style()->setColor(m_pListTitle, kTitleColour);
    }
    // The reload comes before the background is sized, because building the first row is what sets
    // m_nCellHeight.
    refreshTableView();
    if (m_pListBackground) {
        // From the layout's own size, so that a second fill does not grow it twice.
        const int extra = m_rows.empty() ? 0 : (static_cast<int>(m_rows.size()) - 1) * m_nCellHeight;
        // With three rows of 30, extra is 60: the background becomes 60 higher and moves down 30.
        // An empty list counts as no extra rather than minus one row.
        m_pListBackground->setContentSize(
            Size(m_pListBackground->getContentSize().width, m_backgroundHeight + static_cast<float>(extra)));
        m_pListBackground->setPositionY(m_backgroundY - static_cast<float>(extra / 2));
    }
}

void StrengEquipAnm::AnimationFinsh() {
    // Without a callback this is all the bob's end does: from now on a touch may close the popup.
    m_bobbed = true;
    if (m_finish.isSet() && !m_finish.invoke()) removeFromParentAndCleanup(true);
}

void StrengEquipAnm::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool StrengEquipAnm::ccTouchBegan(Touch*, Event*) {
    // The callback may remove the popup from its layer, as the panel's removeEvotionAnima does, so
    // a reference keeps the object alive until this method returns.
    RefPtr<StrengEquipAnm> hold(this);
    if (m_finish.isSet()) {
        // With its caller gone nothing else would take it away.
        if (!m_finish.invoke()) removeFromParentAndCleanup(true);
    } else if (m_bobbed) {
        removeFromParentAndCleanup(true);
    }
    // Claiming the touch is what makes swallowing work; on false it would pass on to the layers
    // below.
    return true;
}
