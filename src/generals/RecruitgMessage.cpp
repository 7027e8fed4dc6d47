/*
 * Shows one offer of the recruiting hall and recruits it. initView builds the panel, fills in the
 * offer and sends a side query for the internal affairs records. The offer is looked up by its
 * slot whenever it is needed, so the steps that use it check for null. A press on the recruit
 * button checks the money and sends a request that carries the offer and its price; the reply
 * settles the payment, marks the offer as taken and leads back to the hall.
 */
#include "generals/RecruitgMessage.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GeneralLimitConfig.h"
#include "core/CityPort.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "generals/GeneralsViewIds.h"
#include "generals/RecruitPrice.h"
#include "generals/SkillCell.h"
#include "generals/SkillDescribe.h"
#include "generals/SkillcfgInfo.h"
#include "generals/model/GeneralListModel.h"
#include "generals/model/InternalAffairsModel.h"
#include "generals/model/RecruitModel.h"
#include "generals/views/RecruitSheet.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/RecruitViewIds.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <cstdio>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
// The stat bars are tagged from this base plus their index of 1 to 4, so 101 to 104.
constexpr int kBarTag = 100;
constexpr int kStripColumns = 3;
constexpr float kToastSeconds = 2.0f;
// Entry i goes with values[i], caps[i] and the label and anchor at i in updateNameAndLevel, so
// these lists must keep the same order: force, wit, leader, speed.
constexpr const char* kStatKeys[] = {"mForceLabel", "mWitLabel", "mLeaderLabel", "mSpeedLabel"};

GeneralConfig* rowOf(const RecruitModel* offer) {
    return offer ? Singleton<GeneralConfigList>::instance()->getGeneralFromType(offer->getGeneralType())
                 : nullptr;
}

XButton* recruitButton(const std::string& caption, RecruitgMessage* target) {
    return XButton::create(caption, target, callfunc_selector(RecruitgMessage::goToRecruitGeneral), 0, 50, 37,
                           3, 0);
}
} // namespace

RecruitgMessage* RecruitgMessage::create(int buildingId, int slot) {
    return engine::create<RecruitgMessage>(&RecruitgMessage::initView, buildingId, slot);
}

void RecruitgMessage::showPanel(int buildingId, int slot, bool fromHall) {
    // The catalog gives the window its return callback only for a return view id above 0, so 0
    // opens it without one. A finished recruit goes to the hall either way, through hallRoad.
    panels()->open(ViewIds::kRecruitgMessage,
                   PanelArgs{.first = buildingId,
                             .second = slot,
                             .returnViewId = fromHall ? ViewIds::kGeneralsRecruited : 0});
}

bool RecruitgMessage::initView(int buildingId, int slot) {
    if (!BaseView::init()) return false;
    m_buildingId = buildingId;
    m_slot = slot;
    // Both collections must exist before the fill steps and the reply: refreshDic empties the list
    // and initTableView counts it without a null check.
    m_pSkills = Array::create();
    m_pAffairs = Dictionary::create();
    // The strip and the buttons take the same touch: it is never swallowed here.
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    std::vector<PanelRow> rows = {
        node(m_pFrame, "0"),     label(m_pName, "1", nullptr, {16, 45}),
        node(m_pWhole, "2"),     label(m_pCost, "3", nullptr, {18, 26}),
        node(m_pPlace, "4"),     label(m_pPropHeading, "5", nullptr, {18, 32}),
        node(m_pPropLayer, "6"), label(m_pSkillHeading, "7", nullptr, {18, 26}),
        node(m_pSkillArea, "8"), node(m_pCoin, "10"),
        node(m_pStar, "11"),
    };
    // Labels are nodes 1 to 4 of the stat layer and anchors 5 to 8: i = 0 pairs 6/1 with 6/5, i =
    // 3 pairs 6/4 with 6/8. An anchor gives its bar place and width.
    for (std::size_t i = 0; i < 4; ++i) {
        rows.push_back(label(m_statLabels[i], "6/" + std::to_string(i + 1), nullptr, {16, 41}));
        rows.push_back(node(m_statAnchors[i], "6/" + std::to_string(i + 5)));
    }
    // Loaded ahead of setStar and updateNameAndLevel, which show their pictures through
    // RecruitSheet.
    RecruitSheet::load();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    m_pRoot = build({"RecruitgMessage", "recruitGMessage.ccbi", rows});
    if (!m_pRoot) return false;
    // An empty slot does not fail the panel: it still opens, but star, name, price and stats are
    // left unfilled, the skill strip is empty and the recruit button does nothing.
    if (RecruitModel* held = offer())
        setStar(held->getGeneralType());
    else
        engine::log("RecruitgMessage: no offer in slot %d", slot);
    m_pRecruit = recruitButton(text("zhaomuTitle"), this);
    if (m_pRecruit) {
        if (m_pPlace) m_pRecruit->setPosition(m_pPlace->getPosition());
        m_pRoot->addChild(m_pRecruit);
    }
    // The order matters. updateNameAndLevel may replace the button made above and sets m_wit,
    // which refreshDic puts into the skill descriptions; initTableView then sizes the strip by the
    // number of skills found.
    updateNameAndLevel(slot);
    refreshDic(slot);
    initTableView();
    // A query beside the recruit: a recruit pressed while it is out still goes.
    request(kInternalAffairsType, nullptr, callfuncO_selector(RecruitgMessage::getInternalAffairsInfo),
            {.quiet = true, .alongside = true});
    return true;
}

RecruitModel* RecruitgMessage::offer() const {
    return Singleton<GeneralListModel>::instance()->getStoreGeneral(m_slot);
}

int RecruitgMessage::goodsOfType(int generalType) {
    // The goods type is 11 followed by the general type in at least two digits: 7 gives 1107, 23
    // gives 1123 and 105 gives 11105.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", generalType);
    return String(std::string("11") + digits).intValue();
}

void RecruitgMessage::setStar(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    if (row) RecruitSheet::show(m_pStar, "star_" + std::to_string(row->getQuality()) + ".png");
}

void RecruitgMessage::updateNameAndLevel(int) {
    RecruitModel* held = offer();
    GeneralConfig* row = rowOf(held);
    if (!row) return;
    const int type = held->getGeneralType();
    SystemStyle* style = ::style();
    if (m_pName) {
        m_pName->setString(texts()->getGeneralNameByType(type).c_str());
        style->setColor(m_pName, style->getQualityDefColor(row->getQuality()));
    }
    const std::string whole = Singleton<PathManager>::instance()->getGeneralWholeImageName(type);
    if (m_pWhole && !whole.empty()) m_pWhole->initWithFile(whole);
    const int costType = row->getinviteCostType();
    // Type 1 is paid in gold and type 2 in JCoin. Another type leaves the frame, coin and price as
    // the layout has them.
    if (costType == 1 || costType == 2) {
        bool gold = false;
        const int price = recruitPrice(row, &gold);
        const int held = recruitMoney(gold);
        RecruitSheet::show(m_pFrame, gold ? "famousGeneral.png" : "normalGeneral.png");
        RecruitSheet::show(m_pCoin, gold ? "iconGold.png" : "IconJCoin.png");
        if (m_pCost) {
            m_pCost->setString(std::to_string(price).c_str());
            // The same test as in goToRecruitGeneral: holding 300 against a price of 500 turns the
            // label red, holding exactly 500 does not.
            if (held < price) m_pCost->setColor(Color3B(255, 0, 0));
        }
    }
    if (held->getGeneralState() != 0 && m_pRoot) {
        // The working button goes before its pointer is overwritten; otherwise it would stay on
        // the panel beside the disabled one and still take presses.
        if (m_pRecruit) m_pRecruit->removeFromParentAndCleanup(true);
        m_pRecruit = recruitButton(text("alreadyRecruit"), this);
        if (m_pRecruit) {
            if (m_pPlace) {
                m_pPlace->ignoreAnchorPointForPosition(false);
                m_pPlace->setAnchorPoint(Point(0.5f, 0.5f));
            }
            m_pRoot->addChild(m_pRecruit);
            m_pRecruit->setEnabled(false);
            const Point at = m_pPlace ? m_pPlace->getPosition() : Point();
            // The disabled button sits a fifth of its own width left of the place node: a button
            // 150 wide moves 30 to the left.
            m_pRecruit->setPosition(Point(at.x - m_pRecruit->getContentSize().width / 5, at.y));
        }
    }
    m_force = row->getForceBaseprop();
    m_leader = row->getComBaseprop();
    m_wit = row->getIntelBaseprop();
    m_speed = row->getSpeedBaseprop();
    // Limit row 1 serves generals of every type; without it all four limits are 0.
    GeneralLimitConfig* limits = Singleton<GeneralConfigList>::instance()->getGeneralLimitInfo(1);
    const int forceLimit = limits ? limits->getForce() : 0;
    const int values[] = {m_force, m_wit, m_leader, m_speed};
    // The limit row has no wit limit: wit is measured against the force limit.
    const int caps[] = {forceLimit, forceLimit, limits ? limits->getLeader() : 0,
                        limits ? limits->getSpeed() : 0};
    for (std::size_t i = 0; i < 4; ++i)
        updateGeneralBase(values[i], caps[i], m_statAnchors[i], m_statLabels[i], kStatKeys[i],
                          static_cast<int>(i) + 1);
}

void RecruitgMessage::updateGeneralBase(int value, int limit, Node* anchor, LabelTTF* label,
                                        const char* textKey, int index) {
    if (!m_pPropLayer) return;
    // Removing the bar under the same tag lets a repeated call replace it instead of stacking a
    // second one on top.
    if (m_pPropLayer->getChildByTag(kBarTag + index)) m_pPropLayer->removeChildByTag(kBarTag + index, true);
    const float width = anchor ? anchor->getContentSize().width : 0;
    KWProgressBar* bar =
        KWProgressBar::create(static_cast<float>(value), static_cast<float>(limit), width, 2, nullptr);
    const std::string shown = text(textKey, {std::to_string(value)});
    // The bar carries the text itself, so the layout's label is blanked to keep the value from
    // showing twice.
    if (label) label->setString("");
    if (!bar) return;
    bar->setTag(kBarTag + index);
    bar->setLabel(shown.c_str());
    if (anchor) bar->setPosition(anchor->getPosition());
    m_pPropLayer->addChild(bar);
}

void RecruitgMessage::refreshDic(int) {
    // Emptied before the early returns, so a missing offer or a general without skills leaves an
    // empty list and not the previous skills.
    m_pSkills->removeAllObjects();
    RecruitModel* held = offer();
    GeneralConfig* row = rowOf(held);
    if (!row) return;
    const std::string ids = row->getSkillId();
    // A lone "0" means no skills. Otherwise the ids are split at commas and pieces that read as
    // zero or less are dropped: "12,0,35" gives two entries, 12 and 35.
    if (ids == "0") return;
    LanguageManager* language = texts();
    Array* pieces = language->componentsSeparatedByString(ids, ",");
    if (!pieces) return;
    for (Object* item : *pieces) {
        auto* piece = dynamic_cast<String*>(item);
        if (!piece) continue;
        const std::string id = piece->getCString();
        const int n = piece->intValue();
        if (n <= 0) continue;
        SkillcfgInfo* info = SkillcfgInfo::create();
        if (!info) continue;
        // The name is looked up by the id's text, as in skillName12, while the description takes
        // the number together with the general's wit.
        info->setSkillName(language->getSkillNameDesLanguageByKey("skillName" + id, nullptr, nullptr));
        info->setSkillDesc(language->getSkillDescribeByType(n, m_wit, 0, ""));
        // The checked picture name the item icons use; the package holds skill pictures so.
        info->setIconPath(Singleton<PathManager>::instance()->getSkillIconUrl(n));
        info->setSkillOrInterId(id);
        info->settGeneralType(held->getGeneralType());
        m_pSkills->addObject(info);
    }
}

void RecruitgMessage::initTableView() {
    // The old strip is removed and its pointer cleared first, so the early returns below cannot
    // leave m_pTable pointing at a removed table.
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (!m_pSkillArea) return;
    const Point offset =
        panels()->getTargetRelativeViewOffset(m_pRoot ? m_pRoot->getContentSize() : getContentSize());
    const Size area = m_pSkillArea->getContentSize();
    const float cell = area.width / kStripColumns;
    const int count = static_cast<int>(m_pSkills->count());
    Rect frame(m_pSkillArea->getPositionX(), m_pSkillArea->getPositionY(), area.width, area.height);
    if (count <= kStripColumns) {
        // Fewer skills than columns: the strip narrows and sits centred in its area.
        frame.size.width -= static_cast<float>(static_cast<int>((kStripColumns - count) * cell));
        // In an area 300 wide a cell is 100. One skill gets a strip 100 wide moved right by 100,
        // two get 200 moved by 50, and three fill the area unmoved. The int cast above drops any
        // fraction of the width taken off.
        if (count == 1) frame.origin.x += cell;
        if (count == 2) frame.origin.x += cell / 2;
    }
    m_stripFrame = frame;
    m_pTable = ZZ_TableView::createTable(frame, offset + frame.origin, kScrollViewDirectionHorizontal,
                                         kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(count);
    // Up to three skills fit in the strip as sized above, so it scrolls only from the fourth on.
    m_pTable->setIsScroll(count > kStripColumns);
    // The strip runs horizontally, so the row height given here is the width of a column.
    m_pTable->setRowHight(cell);
    m_pTable->reloadData();
    addChild(m_pTable);
}

SkillcfgInfo* RecruitgMessage::skillAt(int index) const {
    // An index outside the list gives null. The selection handler stops on it, while the cell's
    // content is handed it as it is.
    if (index < 0 || static_cast<unsigned int>(index) >= m_pSkills->count()) return nullptr;
    return dynamic_cast<SkillcfgInfo*>(m_pSkills->objectAtIndex(static_cast<unsigned int>(index)));
}

void RecruitgMessage::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    SkillcfgInfo* info = skillAt(index);
    if (SkillCell* content = cellRowTagged<SkillCell>(cell, kCellTag, index)) content->updateNameIcon(info);
}

void RecruitgMessage::TableListCellWithSelected(TableViewCell*, int index) {
    // Closing first keeps at most one tip on the panel, and choosing an index without a skill
    // still closes the open one.
    closeTip();
    SkillcfgInfo* info = skillAt(index);
    if (!info) return;
    m_pTip = SkillDescribe::create(index);
    if (!m_pTip) return;
    m_pTip->ignoreAnchorPointForPosition(false);
    m_pTip->setAnchorPoint(Point(1.0f, 0.0f));
    // The tip's lower right corner sits just right of where the finger went down.
    m_pTip->setPosition(Point(m_touchPoint.x + 15, m_touchPoint.y));
    addChild(m_pTip);
    m_pTip->updateNameDesc(info, info->getSkillOrInterId());
}

void RecruitgMessage::closeTip() {
    if (!m_pTip) return;
    m_pTip->removeFromParentAndCleanup(true);
    // Cleared so that a second call does nothing, as when a touch closes the tip and the selection
    // that follows calls this again.
    m_pTip = nullptr;
}

void RecruitgMessage::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool RecruitgMessage::ccTouchBegan(Touch* touch, Event*) {
    closeTip();
    // The point is kept for TableListCellWithSelected, which gets no touch of its own and places
    // the tip by it.
    if (touch)
        m_touchPoint = m_pRoot ? m_pRoot->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return true;
}

void RecruitgMessage::goToRecruitGeneral() {
    RecruitModel* held = offer();
    GeneralConfig* row = rowOf(held);
    // Without an offer or its config row a press does nothing, and no request goes out.
    if (!row) return;
    bool gold = false;
    const int cost = recruitPrice(row, &gold);
    // Holding exactly the cost is enough. When the money falls short, the dialog's OK comes back
    // here through OkCallBack, so the money is checked again before anything is sent.
    if (recruitMoney(gold) < cost) {
        panels()->showGoodsNotEnough(gold ? 1 : 2, cost, this, callfunc_selector(RecruitgMessage::OkCallBack),
                                     nullptr, nullptr);
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(held->getGeneralType()), "GeneralType");
    // The offer and its price as shown travel with the request: the hall's store may be replaced
    // before the reply.
    Dictionary* sent = Dictionary::create();
    sent->setObject(held, "offer");
    sent->setObject(Integer::create(cost), "price");
    // The currency travels as 1 or 0 because the reply handler reads it back as a number.
    sent->setObject(Integer::create(gold ? 1 : 0), "gold");
    // A refusal's message stays a while: it fades out over 2.0 s.
    request(kRecruitType, params, callfuncO_selector(RecruitgMessage::onRecruitGeneralCallBack),
            {.data = sent, .refusalFade = 2.0f, .stores = true});
}

void RecruitgMessage::OkCallBack() {
    // The red set by updateNameAndLevel is taken back here, since goToRecruitGeneral does not
    // touch the label's colour.
    if (m_pCost) m_pCost->setColor(Color3B(255, 255, 255));
    goToRecruitGeneral();
}

void RecruitgMessage::onRecruitGeneralCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // Without a body nothing is paid, marked or closed.
    if (!body) return;
    const int type = ReplyNumber::intOf(body, "GeneralType");
    const int id = ReplyNumber::intOf(body, "GeneralId");
    const int location = ReplyNumber::intOf(body, "Location");
    Dictionary* sent = NetReply::dataAs<Dictionary>(reply);
    // The offer is the one sent with the request, not a fresh lookup by slot, which could by now
    // give a different general.
    auto* held = sent ? dynamic_cast<RecruitModel*>(sent->objectForKey("offer")) : nullptr;
    LanguageManager* language = texts();
    std::string name;
    // An id other than 0 is a new general: it joins the list and is paid for. With id 0 the reply
    // is shown as goods, so type 7 takes the name of prop 1107; no general is added and no money
    // is taken here.
    if (id != 0) {
        Singleton<GeneralListModel>::instance()->addGeneralMess(type, id, location);
        // The price of the offer shown when it was asked for, in its currency.
        payRecruit(ReplyNumber::intOf(sent, "price"), ReplyNumber::intOf(sent, "gold") != 0);
        name = language->getGeneralNameByType(type);
    } else {
        name = language->getPropNameByType(goodsOfType(type));
    }
    // The mark makes updateNameAndLevel show the disabled button if this same offer is opened
    // again.
    if (held) held->setGeneralState(1);
    cityPort().showHubGeneralLogo(location);
    toastText(text("youhavegeneral", {name}), kToastSeconds);
    // Comes last because it closes this panel.
    hallRoad();
}

void RecruitgMessage::hallRoad() {
    // Closing the window can drop the last reference to this panel while the method is still
    // running, so it holds itself until the end.
    RefPtr<RecruitgMessage> keep(this);
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(kHallOperation), "operateType");
    params->setObject(Integer::create(m_buildingId), "buildingId");
    params->setObject(Integer::create(1), "viewindex");
    // Keeps the parameters alive across the close, as openView reads them only afterwards.
    RefPtr<Dictionary> hold(params);
    PopUpViewManager* popups = panels();
    // This is reached from a recruit's reply and from the window's return callback, so the window
    // is closed only if it is still up.
    if (popups->getViewById(ViewIds::kRecruitgMessage)) popups->close(ViewIds::kRecruitgMessage);
    cityPort().openView(params);
}

void RecruitgMessage::backtoRecruitView() {
    hallRoad();
}

void RecruitgMessage::getInternalAffairsInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // Set as soon as a body arrives, even if it holds no usable record.
    m_affairsRead = true;
    // Entries that are not dictionaries or give no record are skipped. Records keep the reply's
    // keys, so a later reply replaces those with the same key and leaves the rest.
    for (DictElement* e : *body) {
        auto* entry = dynamic_cast<Dictionary*>(e->getObject());
        if (!entry) continue;
        if (InternalAffairsModel* record = InternalAffairsModel::create(entry))
            m_pAffairs->setObject(record, e->getStrKey());
    }
}
