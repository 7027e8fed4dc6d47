/*
 * Draws the legion hall from one shared legion record and keeps it current after donations.
 * Building the panel prepares the welfare table and the config rows, then showLegionAudienceInfo
 * fills everything in from the record and ends by reloading the table. A touch on an entry opens
 * the donation panel, whose callback leads to refreshLegionInfo; the reply updates the record and
 * runs the same redraw. The welfare cards take their value from the record's level at the moment
 * the table asks for them.
 */
#include "legionhall/LegionAudience.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "core/PlayerInfo.h"
#include "core/model/LegionModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "guide/TaskIndexController.h"
#include "legion/LegionController.h"
#include "legion/views/LegionAudienceCell.h"
#include "legionhall/LegionContributionGold.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
constexpr int kMaxLevel = 30;
bool loadSheet(const char* name) {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(name));
}
// Moves the node along x only, to the caption's position plus its width: a caption at 100 that is
// 80 wide puts the value at 180. That is the caption's right edge if it is anchored at its left
// and not scaled.
void placeAfter(Node* node, Node* after) {
    if (node && after)
        node->setPosition(
            Point(after->getPosition().x + after->getContentSize().width, node->getPosition().y));
}
// The bounding box is in the parent's coordinates, so the touch is converted to the parent's
// space, not the entry's own. An entry without a parent is never hit.
bool touched(Node* entry, Touch* touch) {
    return entry && entry->getParent() &&
           entry->boundingBox().containsPoint(entry->getParent()->convertTouchToNodeSpace(touch));
}
} // namespace

LegionAudience* LegionAudience::create(LegionModel* model) {
    return engine::create<LegionAudience>(&LegionAudience::initWithModel, model);
}

bool LegionAudience::initWithModel(LegionModel* model) {
    if (!BaseView::init()) return false;
    m_pModel = model;
    setPanelTouch(PanelTouchMode::Modal);
    // The row helper is written ::label because the class has a label(int) member that would hide
    // it.
    if (!build({"LegionAudience",
                "LegionAudience.ccbi",
                {node(m_pBadge, "1"), ::label(m_pLevel, "2", nullptr, {16, 1002}),
                 ::label(m_pName, "3", nullptr, {16, 26}), ::label(m_pCaption, "4", nullptr, {16, 26}),
                 ::label(m_pLeaderCaption, "6", "legionHeadTile", {16, 26}),
                 ::label(m_pLeader, "7", nullptr, {16, 28}),
                 ::label(m_pMembersCaption, "8", "legionmenberTile", {16, 26}),
                 ::label(m_pMembers, "9", nullptr, {16, 28}),
                 ::label(m_pNextLevel, "10", "legionNextLevel", {16, 45}), node(m_pExpHolder, "11"),
                 node(m_pWelfareArea, "12"), node(m_pCopperEntry, "13"),
                 ::label(m_pCopperCaption, "14", "ResourseDonationTile", {16, 26}), node(m_pGoldEntry, "15"),
                 ::label(m_pGoldCaption, "16", "goldDonationTile", {16, 26}),
                 ::label(m_pWelfareCaption, "17", "legionWelfareTile", {17, 45}),
                 ::label(m_pDonationCaption, "18", "legoinDonationTile", {17, 45}), node(m_pBadgeArea, "19"),
                 ::label(m_pExpText, "20", nullptr, {16, 1002})}}))
        return false;
    if (m_pWelfareArea) {
        const Size size = m_pWelfareArea->getContentSize();
        const Point origin =
            panels()->getTargetRelativeViewOffset(getContentSize()) + m_pWelfareArea->getPosition();
        if ((m_pTable = ZZ_TableView::createTable(Rect(m_pWelfareArea->getPosition(), size), origin,
                                                  kScrollViewDirectionHorizontal, kTableViewFillTopDown))) {
            m_pTable->setIsScroll(true);
            // The table scrolls sideways, so the row size is measured along the width: an area 400
            // wide gives two cards of 200.
            m_pTable->setRowHight(size.width / 2);
            m_pTable->setDelegate(this);
            m_pTable->setTag(1);
            addChild(m_pTable);
        }
    }
    TableFile common(Singleton<PathManager>::instance()->getCommonCfgFile());
    m_pConfig = common.load();
    m_pWelfare = TableRow::child(m_pConfig.get(), "ClubBuff");
    // The welfare cards' icons come from this sheet, so it is read before the first redraw.
    loadSheet("LegionOverall.plist");
    // Comes last, because the redraw reloads the table, and its cards need the delegate and the
    // welfare rows set above.
    showLegionAudienceInfo();
    return true;
}

// Takes the label's number in the layout. It covers the labels that the redraw writes; fixed
// captions give null.
LabelTTF* LegionAudience::label(int tag) const {
    switch (tag) {
    case 2:
        return m_pLevel;
    case 3:
        return m_pName;
    case 7:
        return m_pLeader;
    case 9:
        return m_pMembers;
    case 10:
        return m_pNextLevel;
    case 20:
        return m_pExpText;
    default:
        return nullptr;
    }
}

// Scrolling is stopped before the rows are rebuilt. The reload makes the table ask
// tableListCellWithShowed for its two cards again.
void LegionAudience::refresh() {
    if (!m_pTable) return;
    m_pTable->stopScrolling();
    m_pTable->setRowNumber(2);
    m_pTable->reloadData();
}

void LegionAudience::refreshLegionInfo() {
    request(kInfoType, nullptr, callfuncO_selector(LegionAudience::onLegionInfoBack), {.quiet = true});
}

void LegionAudience::onLegionInfoBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    TableRow row(body);
    const bool has = ReplyNumber::intOf(row.dictionary(), "HasClub") == 1;
    // The controller and the player each keep this flag, so both are set, and before the early
    // return: a player who has left the legion still gets them cleared.
    Singleton<LegionController>::instance()->setHasLegion(has);
    player()->setHasLegion(has);
    if (!has || !m_pModel) return;
    LegionController* legion = Singleton<LegionController>::instance();
    // The two contribution figures come from different places: this one from the nested "MyInfo",
    // the copper one from the top level of the reply.
    legion->setCurContribution(ReplyNumber::intOf(TableRow::child(body, "MyInfo"), "DevoteCurrent"));
    m_pModel->applyInfo(body);
    legion->setCurContributionCopper(ReplyNumber::intOf(row.dictionary(), "DevoteValue"));
    // Must follow applyInfo, as the redraw reads the record and not the reply.
    showLegionAudienceInfo();
}

void LegionAudience::showLegionAudienceInfo() {
    // The hall can be built without a record; its labels then stay as the layout made them and the
    // table is not filled from here.
    if (!m_pModel) return;
    LegionModel* record = m_pModel.get();
    const std::string members =
        std::to_string(record->getCurMember()) + "/" + std::to_string(record->getMaxMember());
    if (m_pName) m_pName->setString(record->getLegionName());
    if (m_pLeader) m_pLeader->setString(record->getLeaderName());
    if (m_pMembers) m_pMembers->setString(members.c_str());
    // Placed on every redraw, so the values follow the captions' present widths.
    placeAfter(m_pLeader, m_pLeaderCaption);
    placeAfter(m_pMembers, m_pMembersCaption);
    if (m_pLevel) m_pLevel->setString(("Lv." + std::to_string(record->getLegonLevel())).c_str());
    if (m_pNextLevel)
        m_pNextLevel->setString(
            text(record->getLegonLevel() >= kMaxLevel ? "LegionMaxLevelTille" : "legionNextLevel").c_str());
    if (!loadSheet("legionInfo.plist")) return;
    // A badge id outside 1 to 6 shows badge 1; the record keeps what the server said.
    const int flag = record->getLegionFlag();
    m_badgeFrame = "badge" + std::to_string(flag == 0 || flag >= 7 ? 1 : flag) + ".png";
    if (m_pBadge) {
        showFrame(m_pBadge, m_badgeFrame);
        m_pBadge->setAnchorPoint(Point(0, 0));
        // The width check guards the division. Content size does not include the scale, so
        // repeated redraws give the same result: an area 60 wide and a badge 120 wide always make
        // 0.5.
        if (m_pBadgeArea && m_pBadge->getContentSize().width > 0) {
            m_pBadge->setScale(m_pBadgeArea->getContentSize().width / m_pBadge->getContentSize().width);
            m_pBadge->setPosition(m_pBadgeArea->getPosition());
        }
    }
    // The bar gets its values when created, so each redraw replaces it. The pointer is cleared at
    // once, so that it does not point to the removed bar if no new one is made.
    if (m_pExpBar) m_pExpBar->removeFromParentAndCleanup(true);
    m_pExpBar = nullptr;
    if (m_pExpHolder) {
        m_pExpBar = KWProgressBar::create(static_cast<float>(record->getCurExp()),
                                          static_cast<float>(record->getMaxExp()),
                                          m_pExpHolder->getContentSize().width, 4, nullptr);
        if (m_pExpBar) m_pExpHolder->addChild(m_pExpBar);
    }
    if (m_pExpText)
        m_pExpText->setString(
            (std::to_string(record->getCurExp()) + "/" + std::to_string(record->getMaxExp())).c_str());
    refresh();
}

float LegionAudience::welfareValue() const {
    // Without a record the level is 0, and the row is looked up under "0". Rows are keyed by the
    // level as text.
    const int level = m_pModel ? m_pModel->getLegonLevel() : 0;
    return TableRow(TableRow::child(m_pWelfare.get(), std::to_string(level))).real("GAddPerc");
}

void LegionAudience::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    // Index 0 becomes card kind 1 and index 1 kind 2; both show the same welfare value.
    if (LegionAudienceCell* card = cellRowTagged<LegionAudienceCell>(cell, kCellTag))
        card->setRewardInfo(index + 1, welfareValue());
}

void LegionAudience::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool LegionAudience::ccTouchBegan(Touch* touch, Event*) {
    // Copper is tested first and wins where the two entries overlap, so one touch opens one kind
    // at most.
    if (touched(m_pCopperEntry, touch))
        openDonation(3);
    else if (touched(m_pGoldEntry, touch))
        openDonation(1);
    // Never claimed: the touch goes on below.
    return false;
}

void LegionAudience::openDonation(int kind) {
    TaskIndexController* guide = tasks();
    const int tag = guide->getNumbyTag("t_tag");
    // The guide step is finished even if a donation panel is already open, as this comes before
    // that check.
    if (tag == 2 || tag == 3) guide->removeAndUpdate();
    // The tag keeps the hall to one donation panel at a time, whichever kind was asked for.
    if (getChildByTag(kDonationTag)) return;
    LegionContributionGold* donation = LegionContributionGold::create(kind);
    if (!donation) return;
    donation->setCallBackFun(this, callfunc_selector(LegionAudience::refreshLegionInfo));
    donation->setContribution(m_pModel.get());
    addChild(donation, 10, kDonationTag);
    donation->ignoreAnchorPointForPosition(false);
    // A negative anchor shifts the panel right and up from its position: one of 400 by 300 has its
    // lower left corner 80 to the right and 30 above.
    donation->setAnchorPoint(Point(-0.2f, -0.1f));
}

void LegionAudience::pointToDonationRes() {
    if (!m_pCopperEntry) return;
    const Size size = m_pCopperEntry->getContentSize();
    // World conversion starts from the entry's lower left corner, so the anchor fraction is first
    // turned into a local point.
    const Point anchor(size.width * m_pCopperEntry->getAnchorPoint().x,
                       size.height * m_pCopperEntry->getAnchorPoint().y);
    // The pointer sits a tenth of the width left of that point and a quarter of the height above
    // it: for 200 by 80, 20 left and 20 up.
    const Point at = m_pCopperEntry->convertToWorldSpace(anchor) + Point(size.width / -10, size.height / 4);
    TaskIndexController* guide = tasks();
    // The same two guide steps that openDonation clears; in other steps the pointer is left alone.
    const int tag = guide->getNumbyTag("t_tag");
    if (tag == 2 || tag == 3) guide->setButtonPos(at, 15, 5, nullptr);
}
