/*
 * Shows a friend's generals as a strip of heads, with the chosen general's picture, attributes and
 * skills below. initView builds an empty view and sends the request; getCheckGeneralResult stores
 * the reply in FriendModelList, sizes the strip and shows the first general. From then on a tap on
 * a head leads through TableListCellWithSelected to showGeneralInfo, which records the general's
 * id and rebuilds the skill rows. Cells that scroll into view compare themselves with that id, and
 * clickCell uses the rows to fill the tip. callBackFun closes the panel and returns to the friend
 * card.
 */
#include "friends/FriendGeneralInfoPanel.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GeneralLimitConfig.h"
#include "config/InternalAffairsConfig.h"
#include "config/InternalAffairsConfigList.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/model/GeneralModel.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "friends/FriendGeneralInfoCell.h"
#include "friends/FriendGeneralInfoSkill.h"
#include "friends/FriendsViewIds.h"
#include "friends/model/FriendModelList.h"
#include "generals/SkillDescribe.h"
#include "generals/SkillcfgInfo.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XListView.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr float kSkillGap = 6;
// Distance from the touch to the tip's right edge.
constexpr float kTipRight = 15;
constexpr DEFCOLOR kNameColour = 32;
constexpr DEFCOLOR kCaptionColour = 26;

FriendModelList* friends() {
    return Singleton<FriendModelList>::instance();
}

// The ids of a comma-separated list, "0" and empty ones left out.
std::vector<std::string> idsOf(const std::string& list) {
    std::vector<std::string> ids;
    std::size_t from = 0;
    // The test is <= so that a list ending in a comma gets one last, empty round; substr at
    // exactly size() is valid and gives an empty text. "12,0,,7" yields "12" and "7", and an empty
    // list yields nothing.
    while (from <= list.size()) {
        const std::size_t comma = list.find(',', from);
        const std::string id =
            list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (!id.empty() && id != "0") ids.push_back(id);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return ids;
}
} // namespace

FriendGeneralInfoPanel* FriendGeneralInfoPanel::create(int friendUserId, const Point& position) {
    return engine::create<FriendGeneralInfoPanel>(&FriendGeneralInfoPanel::initView, friendUserId, position);
}

FriendGeneralInfoPanel::~FriendGeneralInfoPanel() {
    // The table calls this panel as its delegate and the skill list calls clickCell on it, so both
    // are detached while the panel still exists.
    if (m_pGeneralTable) m_pGeneralTable->removeFromParentAndCleanup(true);
    if (m_pSkillList) m_pSkillList->removeFromParentAndCleanup(true);
    if (m_pCellsByIndex) m_pCellsByIndex->removeAllObjects();
}

// The percentage an inner effect is worth for a sum of attributes. It starts at 1 for a sum of 0
// and flattens out towards 16: a sum of 100000 makes x 2, so the ratio is 0.01 + 0.15 * 2 / 3 =
// 0.11, which gives 11. Negative sums count as 0.
int FriendGeneralInfoPanel::innerRatioPercent(int sum) {
    const double x = std::max(sum, 0) * 0.00002; // attributes are never below zero
    const float ratio = static_cast<float>(0.01 + 0.15 * x / (1 + x));
    return ReplyNumber::toInt(ratio * 100);
}

// Builds the request that FriendController::openPanel reads for a friend card. A y of exactly 1
// leaves "setPoint" out, and the two remaining keys make the card open over what is open. Any
// other y, say -120, adds the third key, so every window closes first and the card gets -120.
// Another key added here would break the two-key case.
Dictionary* FriendGeneralInfoPanel::backEvent(int friendUserId, const Point& position) {
    Dictionary* event = Dictionary::create();
    event->setObject(Integer::create(30), "operateType");
    event->setObject(Integer::create(friendUserId), "FriendUserId");
    if (position.y != 1.0f) event->setObject(Integer::create(static_cast<int>(position.y)), "setPoint");
    return event;
}

bool FriendGeneralInfoPanel::initView(int friendUserId, const Point& position) {
    if (!BaseView::init()) return false;
    m_friendUserId = friendUserId;
    m_position = position;
    // Created before the table and the list, because the cell callbacks and clickCell use these
    // containers without a null check.
    m_pCellsByIndex = Dictionary::create();
    m_pSkillRows = Array::create();
    using P = FriendGeneralInfoPanel;
    m_pRoot = build(
        {"FriendGeneralInfoPanel",
         "FriendGeneralInfo.ccbi",
         {node(this, &P::setavatar, "0"), label(this, &P::setname, "1"), node(this, &P::setgeneralArea, "2"),
          label(this, &P::setpropertyLable, "3", "generalsProperty"),
          label(this, &P::setforceLabel, "4", "friendForceLabel"),
          label(this, &P::setwitLabel, "5", "friendWitLabel"),
          label(this, &P::setleaderLabel, "6", "friendLeaderLabel"),
          label(this, &P::setspeedLabel, "7", "friendSpeedLabel"), node(this, &P::setforcecoutainer, "8"),
          node(this, &P::setleadercoutainer, "9"), node(this, &P::setwitcoutainer, "10"),
          node(this, &P::setspeedcoutainer, "11"), label(this, &P::setskillLable, "12", "skillLabel"),
          node(this, &P::setskillArea, "13"), node(this, &P::setmingSprite, "14"),
          node(this, &P::setstar, "15")}});
    SystemStyle* style = ::style();
    const float size = static_cast<float>(static_cast<int>(style->getLabelDefaultFontSize()));
    if (LabelTTF* title = getname()) style->setDefaultFont(title, size, kNameColour, "FZZhunYuan-M02S");
    for (LabelTTF* caption : {getpropertyLable(), getskillLable(), getforceLabel(), getwitLabel(),
                              getleaderLabel(), getspeedLabel()})
        if (caption) style->setDefaultFont(caption, size, kCaptionColour, "FZZhunYuan-M02S");
    Node* strip = getgeneralArea();
    if (m_pRoot && strip) {
        const Size area = strip->getContentSize();
        const Point origin = panels()->getTargetRelativeViewOffset(Size(700, 400)) + strip->getPosition();
        m_pGeneralTable = ZZ_TableView::createTable(Rect(0, 0, area.width, area.height), origin,
                                                    kScrollViewDirectionHorizontal, kTableViewFillTopDown);
        if (m_pGeneralTable) {
            // The strip stays empty until the reply arrives; getCheckGeneralResult then sets the
            // real number and reloads.
            m_pGeneralTable->setRowNumber(0);
            m_pGeneralTable->setDelegate(this);
            strip->addChild(m_pGeneralTable);
        }
    }
    m_pSkillList = XListView::create(0);
    if (Node* skills = getskillArea(); m_pSkillList && skills) {
        m_pSkillList->setListViewContentSize(skills->getContentSize());
        skills->addChild(m_pSkillList);
    }
    // Force, wit, leader, speed: each bar at its container, as wide as it.
    Node* places[] = {getforcecoutainer(), getwitcoutainer(), getleadercoutainer(), getspeedcoutainer()};
    // This order must match the places above and the values, caps and bars in showGeneralInfo,
    // which are paired by index. The layout's own numbering differs: leader is "9" and wit is
    // "10".
    void (P::*setBar[])(KWProgressBar*) = {&P::setforceprogress, &P::setwitprogress, &P::setleaderprogress,
                                           &P::setspeedprogress};
    for (int i = 0; i < 4; ++i) {
        Node* place = places[i];
        KWProgressBar* bar = KWProgressBar::createProgressBar(
            50, 100, place ? place->getContentSize().width : 0, "0", 2, nullptr, 0, 0);
        (this->*setBar[i])(bar);
        if (!bar || !m_pRoot) continue;
        // The bar becomes a child of the root, not of its container, so it copies the container's
        // position instead of starting at 0.
        if (place) bar->setPosition(place->getPosition());
        m_pRoot->addChild(bar);
    }
    // One tip serves all the skill rows: it stays hidden until clickCell fills and places it, and
    // its order of 10 draws it above the bars.
    m_pSkillTip = SkillDescribe::create(0);
    if (m_pSkillTip && m_pRoot) {
        m_pSkillTip->setVisible(false);
        m_pRoot->addChild(m_pSkillTip, 10);
    }
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_friendUserId), "FriendUserId");
    // Sent last, so the reply handler finds the strip, the bars and the skill list already built.
    request(kGeneralsType, params, callfuncO_selector(FriendGeneralInfoPanel::getCheckGeneralResult));
    return true;
}

// A reply without a body leaves the panel as initView built it. With an empty list the strip is
// reloaded with no cells and no general is shown.
void FriendGeneralInfoPanel::getCheckGeneralResult(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    FriendModelList* list = friends();
    list->setFriendGeneralListInfo(body);
    const int n = static_cast<int>(list->getFriendGeneralListInfo()->count());
    if (Node* strip = getgeneralArea(); m_pGeneralTable && strip) {
        m_pGeneralTable->setRowNumber(n);
        m_pGeneralTable->setIsScroll(n > kStripColumns);
        // The strip runs sideways, so a row's height is its extent along the width: the strip's
        // width shared by the columns visible at once.
        m_pGeneralTable->setRowHight(strip->getContentSize().width / kStripColumns);
        m_pGeneralTable->reloadData();
    }
    if (!list->getFriendGeneralInfo("0")) return;
    showGeneralInfo(0);
    // Cells created by the reload were compared with the id held before showGeneralInfo(0) set it,
    // so the first one is highlighted explicitly.
    if (FriendGeneralInfoCell* first = cellAt(0)) first->selectBg(true);
}

// Null when no cell has been shown for that index yet, so callers must check.
FriendGeneralInfoCell* FriendGeneralInfoPanel::cellAt(int index) const {
    return dynamic_cast<FriendGeneralInfoCell*>(m_pCellsByIndex->objectForKey(std::to_string(index)));
}

void FriendGeneralInfoPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    FriendGeneralInfoCell* row = cellRowTagged<FriendGeneralInfoCell>(cell, kCellTag, index, true);
    if (!row) return;
    m_pCellsByIndex->setObject(row, std::to_string(index));
    // Has to come before getGeneral, which would otherwise return the general from the cell's
    // previous use, or null.
    row->updateInfo(index);
    GeneralModel* general = row->getGeneral();
    // Compares ids rather than positions, so the chosen head gets its highlight back when it
    // scrolls into view again, and a cell without a general is never highlighted.
    row->selectBg(general && general->getGeneralId() == m_currentGeneralId);
}

// Clears every known cell before marking the new one; the other way round the loop would wipe the
// new mark. showGeneralInfo then stores the id that cells shown later compare with.
void FriendGeneralInfoPanel::TableListCellWithSelected(TableViewCell*, int index) {
    for (DictElement* e : *m_pCellsByIndex)
        if (auto* c = dynamic_cast<FriendGeneralInfoCell*>(e->getObject())) c->selectBg(false);
    if (FriendGeneralInfoCell* c = cellAt(index)) c->selectBg(true);
    showGeneralInfo(index);
}

void FriendGeneralInfoPanel::setStar(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    Sprite* star = getstar();
    if (!row || !star) return;
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // The lookup below searches loaded sheets only, so the sheet is added first. A quality of 3
    // asks for "FamousGeneralSquare_3.png"; if there is no such frame, the star keeps the picture
    // it had.
    cache->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("FamousGeneralSquare.plist"));
    if (SpriteFrame* f =
            cache->spriteFrameByName("FamousGeneralSquare_" + std::to_string(row->getQuality()) + ".png"))
        star->setDisplayFrame(f);
}

// Redraws everything below the strip for the general at this position. If there is none, the
// previous general stays, its id included. If the general has no configuration row, the name,
// picture and bars are still set, but the skill list ends up empty.
void FriendGeneralInfoPanel::showGeneralInfo(int index) {
    GeneralModel* g = friends()->getFriendGeneralInfo(std::to_string(index));
    if (!g) return;
    GeneralConfigList* table = Singleton<GeneralConfigList>::instance();
    GeneralConfig* c = table->getGeneralFromType(g->getGeneralType());
    LanguageManager* language = texts();
    m_currentGeneralId = g->getGeneralId();
    if (LabelTTF* title = getname())
        title->setString(text("nameAndLv", {language->getGeneralNameByType(g->getGeneralType()),
                                            std::to_string(g->getGeneralLevel())})
                             .c_str());
    setStar(g->getGeneralType());
    PathManager* paths = Singleton<PathManager>::instance();
    if (Sprite* whole = getavatar())
        whole->initWithFile(paths->getGeneralWholeImageName(g->getGeneralType()));
    if (Sprite* frame = getmingSprite(); frame && c) {
        // The two frames come with the shared icon sheet.
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(paths->getIconsFile());
        SpriteFrame* f = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            c->getGeneralSort() != 0 ? "famousGeneral.png" : "normalGeneral.png");
        if (f) frame->setDisplayFrame(f);
    }
    // The caps come from the highest general level the friend list reports, not from this
    // general's own level. Wit shares the force limit: with a limit of 1200, a wit of 300 is
    // passed on as 300 of 1200. Without a limits row the caps are 0.
    GeneralLimitConfig* limits = table->getGeneralLimitInfo(friends()->getMaxGeneralLevel());
    const int forceLimit = limits ? limits->getForce() : 0;
    const int values[] = {g->getForceValue(), g->getWitvalue(), g->getLeaderValue(), g->getSpeedValue()};
    const int caps[] = {forceLimit, forceLimit, limits ? limits->getLeader() : 0,
                        limits ? limits->getSpeed() : 0};
    KWProgressBar* bars[] = {getforceprogress(), getwitprogress(), getleaderprogress(), getspeedprogress()};
    for (int i = 0; i < 4; ++i)
        if (bars[i])
            bars[i]->setLabelAndProgress(static_cast<float>(values[i]), static_cast<float>(caps[i]),
                                         std::to_string(values[i]).c_str());
    // Rebuilt together with the list's pages, because clickCell uses the page number as an index
    // into this array.
    m_pSkillRows = Array::create();
    if (c) {
        // Skills come first and inner effects after them, in one array: skills "12,0,7" and effect
        // "3" give the rows 12, 7, 3.
        for (const std::string& id : idsOf(c->getSkillId())) {
            SkillcfgInfo* row = SkillcfgInfo::create();
            row->setIconPath(paths->getSkillIconUrl(std::atoi(id.c_str())));
            row->setSkillOrInterId(id);
            row->setSkillName(language->getLanguageByKey("skillName" + id, nullptr, nullptr));
            row->setSkillDesc(language->getSkillDescribeByType1(std::atoi(id.c_str()), g, ""));
            m_pSkillRows->addObject(row);
        }
        const int percent =
            innerRatioPercent(ReplyNumber::saturated(0LL + values[0] + values[1] + values[2] + values[3]));
        for (const std::string& id : idsOf(c->getIntereffect())) {
            SkillcfgInfo* row = SkillcfgInfo::create();
            row->setIconPath(paths->getInterIconUrl(std::atoi(id.c_str())));
            row->setSkillOrInterId(id);
            row->setSkillName(language->getLanguageByKey("interTechName" + id, nullptr, nullptr));
            InternalAffairsConfig* inner =
                Singleton<InternalAffairsConfigList>::instance()->getInternalAffairsTypeName(id);
            // An effect without a configuration row still gets its line, with an empty
            // description.
            row->setSkillDesc(inner ? inner->getEffect(std::to_string(percent)) : "");
            m_pSkillRows->addObject(row);
        }
    }
    if (!m_pSkillList) return;
    // Cleared before the check for zero rows, so a general without skills shows an empty list and
    // not the rows of the one before.
    m_pSkillList->clearPage();
    const int rows = static_cast<int>(m_pSkillRows->count());
    if (rows == 0) return;
    for (int i = 0; i < rows; ++i) {
        FriendGeneralInfoSkill* row = FriendGeneralInfoSkill::create(i, true);
        if (!row) continue;
        m_pSkillList->addPage(row, -1);
        row->updateInfo(static_cast<SkillcfgInfo*>(m_pSkillRows->objectAtIndex(static_cast<unsigned>(i))));
    }
    // Scrolling is turned on or off for each general, since the list object is reused and the
    // previous one may have had a different number of rows.
    m_pSkillList->setScrollEnable(rows > kSkillRowsShown);
    m_pSkillList->setSelectedCallback(this, callfunc_selector(FriendGeneralInfoPanel::clickCell));
    m_pSkillList->setViewCellNum(kSkillRowsShown);
    m_pSkillList->setPadding(kSkillGap);
}

// Runs when the skill list reports a selected page; the page number picks the row whose name and
// description go into the tip. A number outside the rows is ignored.
void FriendGeneralInfoPanel::clickCell() {
    if (!m_pSkillList || !m_pSkillTip) return;
    const int page = m_pSkillList->getCurPageIndex();
    if (page < 0 || page >= static_cast<int>(m_pSkillRows->count())) return;
    auto* row = static_cast<SkillcfgInfo*>(m_pSkillRows->objectAtIndex(static_cast<unsigned>(page)));
    m_pSkillTip->updateNameDesc(row, row->getSkillOrInterId());
    // Makes the anchor below count when the tip is positioned. With anchor (1, 0) the point is the
    // tip's lower right corner, so a touch at (300, 120) puts that corner at (315, 120).
    m_pSkillTip->ignoreAnchorPointForPosition(false);
    m_pSkillTip->setAnchorPoint(Point(1, 0));
    m_pSkillTip->setPosition(Point(m_touchPoint.x + kTipRight, m_touchPoint.y));
    m_pSkillTip->setVisible(true);
}

void FriendGeneralInfoPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Stores the point that clickCell later places the tip by, and hides the tip, so any new touch on
// the panel dismisses the old one. Returning true claims the touch.
bool FriendGeneralInfoPanel::ccTouchBegan(Touch* touch, Event*) {
    m_touchPoint = convertTouchToNodeSpace(touch);
    if (m_pSkillTip) m_pSkillTip->setVisible(false);
    return true;
}

void FriendGeneralInfoPanel::callBackFun() {
    // Closing may drop the last other reference to the panel, and its friend id and position are
    // still read afterwards for the event.
    RefPtr<FriendGeneralInfoPanel> hold(this);
    // Closed before the event goes out, because a request with two keys opens the card over
    // whatever is still open, which would include this panel.
    panels()->close(ViewIds::kFriendGeneralInfo);
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDCARD",
                                                                 backEvent(m_friendUserId, m_position));
}
