/*
 * Shows lucky-draw records in a paged list, with a header for the selected one, either everyone's
 * (flag 1) or the player's own (flag 2). ask sends each page request; firstPage replaces the
 * records with a first page and requestMember appends a later one. Showing the last row asks for
 * the next page, so m_records, m_page and m_totalPage have to be up to date before the table is
 * rebuilt. The building and altar type are kept through LuckListReturn, which lets a card opened
 * from here lead back to the list.
 */
#include "academy/LuckNotice.h"

#include "academy/AcademyController.h"
#include "academy/AcademyViewIds.h"
#include "academy/AltarAwardLook.h"
#include "academy/GroundAltar.h"
#include "academy/LuckListReturn.h"
#include "academy/UserCell.h"
#include "academy/model/RankModel.h"
#include "buildings/BuildingsViewIds.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int kRowTag = 1;
constexpr int kLuckyType = 15022;

} // namespace

LuckNotice::LuckNotice(int buildingId, int altarType)
    : m_buildingId(buildingId), m_altarType(altarType), m_records(Array::create()) {
    BaseView::init();
    Node* boxPlace = nullptr;
    Node* root = build({"LuckNotice",
                        "lucknotice.ccbi",
                        {
                            node(this, &LuckNotice::setAltarlayer, "1"),
                            label(this, &LuckNotice::setrecordLabel, "3", "legionRecord", {16, 28}),
                            node(this, &LuckNotice::setusericonbg, "4"),
                            node(this, &LuckNotice::setusericon, "5"),
                            label(this, &LuckNotice::setUsername, "6", nullptr, {16, 26}),
                            label(this, &LuckNotice::setgetLabel, "7", "legionGet", {16, 32}),
                            node(this, &LuckNotice::setawardbg, "8"),
                            node(this, &LuckNotice::setawardicon, "9"),
                            label(this, &LuckNotice::setawardname, "10", nullptr, {16, 26}),
                            node(this, &LuckNotice::setplayerIconNode, "11"),
                            node(this, &LuckNotice::setawardiconNode, "12"),
                            node(boxPlace, "13"),
                        }});
    // Measured before any award is shown, so updateAwardName can fit every later frame to the
    // layout's size.
    if (m_pAwardFrame) m_awardFrameSize = m_pAwardFrame->getContentSize();
    m_pEmptyBox = XCustomButton::create(this, callfunc_selector(LuckNotice::NoMyRecord), "checkBoxUp.png",
                                        "checkBoxUp.png", "checkBoxUp.png", "component.plist", -25);
    m_pTickedBox =
        XCustomButton::create(this, callfunc_selector(LuckNotice::MyRecord), "checkBoxSelected.png",
                              "checkBoxSelected.png", "checkBoxSelected.png", "component.plist", -25);
    // Both boxes sit on the same spot and work as one check box: one of them is visible and
    // enabled while the other is hidden and disabled.
    for (XCustomButton* box : {m_pEmptyBox, m_pTickedBox})
        if (box && root) {
            if (boxPlace) box->setPosition(boxPlace->getPosition());
            root->addChild(box);
        }
    // The list opens with everyone's records, so it starts with the empty box.
    if (m_pTickedBox) {
        m_pTickedBox->setEnabled(false);
        m_pTickedBox->setVisible(false);
    }
    PlayerInfo* player = ::player();
    // The player's own name and head fill the header until the first page brings a record.
    if (m_pName) m_pName->setString(player->getNickName().c_str());
    LuckListReturn::store(m_buildingId, m_altarType);
    PanelTouch::follow(this);
    setTouchEnabled(true);
    showHead(player->getHeadID());
    ask(1, 1, callfuncO_selector(LuckNotice::onGetLuckNoticeCallBack), true);
    // The shade goes with the first page's answer, its refusal, its time-out or the list's close.
    m_shadeUp = Shade::showTip(Rect(), nullptr) != nullptr;
    // The timer is needed only if this list's shade really went up.
    if (m_shadeUp) scheduleOnce(schedule_selector(LuckNotice::onFirstPageTimeout), requestTimeout());
}

// May be called repeatedly. The flag limits hideTip to a shade this list put up and has not yet
// taken down, while the timer is stopped either way.
void LuckNotice::takeShadeDown() {
    unschedule(schedule_selector(LuckNotice::onFirstPageTimeout));
    if (!m_shadeUp) return;
    m_shadeUp = false;
    Shade::hideTip();
}

void LuckNotice::onFirstPageRefused(Object*) {
    takeShadeDown();
}

void LuckNotice::onFirstPageTimeout(float) {
    takeShadeDown();
}

void LuckNotice::close() {
    // Done before the base class closes the panel, since the shade is not removed with it.
    takeShadeDown();
    BaseView::close();
}

void LuckNotice::show(int buildingId, int altarType) {
    panels()->open(ViewIds::kLuckNotice, {.first = buildingId, .second = altarType});
}

BaseView* LuckNotice::make(int buildingId, int altarType) {
    int storedBuilding = 0;
    int storedType = 0;
    // A building id of 0 or less means the caller has none. If 12 and type 2 are stored, make(0,
    // 1) opens building 12 with type 2; without a usable pair the arguments stand.
    if (buildingId <= 0 && LuckListReturn::read(storedBuilding, storedType)) {
        buildingId = storedBuilding;
        altarType = storedType;
    }
    // Any altar type other than 2 becomes 1, so the list works with just these two values.
    return newPanel<LuckNotice>(buildingId, altarType == 2 ? 2 : 1);
}

void LuckNotice::backToAltar() {
    if (m_altarType == 1)
        backtoSkyAltar();
    else
        backtoGroundAltar();
}

void LuckNotice::reopenFromStore() {
    int building = 0;
    int type = 0;
    if (!LuckListReturn::read(building, type)) {
        panels()->removeAllView();
        return;
    }
    show(building, type);
}

// Sends one page request. A first page lets its refusal be shown, and with flag 1 also has the
// shade taken down; the player's own first page puts up no shade and needs no such handler. A
// later page fails quietly, because the rows already loaded remain usable.
void LuckNotice::ask(int flag, int page, SEL_CallFuncO handler, bool firstPage) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(flag), "Flag");
    params->setObject(Integer::create(m_altarType == 1 ? 1 : 2), "AltarType");
    params->setObject(Integer::create(page), "Page");
    // A later mode replaces the wait for an earlier one.
    forgetRequests();
    if (!firstPage) {
        // A next page that is refused, unanswered or not sent unlocks the list as it stands.
        request(kLuckyType, params, handler,
                {.spinner = true, .quiet = true, .failed = callfuncO_selector(LuckNotice::onNextPageFailed)});
        return;
    }
    // Everyone's first page takes the shade down whatever its answer.
    request(kLuckyType, params, handler,
            {.refused = flag == 1 ? callfuncO_selector(LuckNotice::onFirstPageRefused) : nullptr,
             .spinner = true});
}

void LuckNotice::onNextPageFailed(Object*) {
    // The rows and the offset stay as they are; the list scrolls again as its rows allow, and showing its
    // last row again asks for the same page.
    if (m_pTable) m_pTable->setIsScroll(m_records->count() > kRowsInView);
}

// Bound to the empty box, this switches to the player's own records. m_mode has to follow the
// switch, as later pages are requested with it as their flag.
void LuckNotice::NoMyRecord() {
    m_mode = 2;
    if (m_pEmptyBox) {
        m_pEmptyBox->setEnabled(false);
        m_pEmptyBox->setVisible(false);
    }
    if (m_pTickedBox) {
        m_pTickedBox->setEnabled(true);
        m_pTickedBox->setVisible(true);
    }
    ask(2, 1, callfuncO_selector(LuckNotice::onMyLuckNoticeCallBack), true);
}

// The counterpart on the ticked box: back to everyone's records, with the two boxes swapped again.
void LuckNotice::MyRecord() {
    m_mode = 1;
    if (m_pEmptyBox) {
        m_pEmptyBox->setEnabled(true);
        m_pEmptyBox->setVisible(true);
    }
    if (m_pTickedBox) {
        m_pTickedBox->setEnabled(false);
        m_pTickedBox->setVisible(false);
    }
    ask(1, 1, callfuncO_selector(LuckNotice::onGetLuckNoticeCallBack), true);
}

void LuckNotice::firstPage(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // A page outside the pages the server counts is not one to stand on.
    m_totalPage = std::max(ReplyNumber::intOf(body, "TotalPage"), 0);
    // With 3 pages in total, page 7 becomes 3. The total is raised to at least 0 first, because
    // std::clamp needs a lower bound that is not above the upper one.
    m_page = std::clamp(ReplyNumber::intOf(body, "Page"), 0, m_totalPage);
    // Cleared even if the reply has no "Rank", so records of the other mode do not stay in the
    // list.
    m_records->removeAllObjects();
    if (auto* rank = body ? dynamic_cast<Array*>(body->objectForKey("Rank")) : nullptr)
        for (Object* o : *rank)
            m_records->addObject(RankModel::create(dynamic_cast<Dictionary*>(o)));
    // The header and the head's card start again from the page's first record.
    m_selected = 0;
    // The records and page numbers are set by now, which the rows need: a first page short enough
    // to show its last row asks for the next page straight away.
    initTabelView();
    if (m_records->count() > 0)
        updateAwardName(0);
    else
        showOwnHeader();
}

void LuckNotice::showOwnHeader() {
    // No record to show: the player's own name and head, and no award.
    if (m_pName) m_pName->setString(::player()->getNickName().c_str());
    showHead(::player()->getHeadID());
    // Hidden, not removed; updateAwardName makes it visible again when a record is shown.
    if (m_pAwardIcon) m_pAwardIcon->setVisible(false);
    if (m_pAwardName) m_pAwardName->setString("");
}

void LuckNotice::onGetLuckNoticeCallBack(Object* reply) {
    firstPage(reply);
    // Everyone's page takes the guide layer's shade away, whoever put it up.
    m_shadeUp = false;
    unschedule(schedule_selector(LuckNotice::onFirstPageTimeout));
    Shade::hideTip();
}

void LuckNotice::onMyLuckNoticeCallBack(Object* reply) {
    firstPage(reply);
}

void LuckNotice::requestOtherMember(int flag) {
    // m_page moves on only when requestMember accepts the answer, so a failed request is repeated
    // for the same page.
    ask(flag, m_page + 1, callfuncO_selector(LuckNotice::requestMember), false);
}

void LuckNotice::requestMember(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    const int page = ReplyNumber::intOf(body, "Page");
    const int total = ReplyNumber::intOf(body, "TotalPage");
    // Accepts just a page beyond the current one and within the total. Standing on page 2, a
    // repeated page 2 or a page 4 of 3 adds nothing, while page 3 of 3 is appended.
    if (body && page > m_page && total >= page) {
        m_page = page;
        m_totalPage = total;
        if (auto* rank = dynamic_cast<Array*>(body->objectForKey("Rank")))
            for (Object* o : *rank)
                m_records->addObject(RankModel::create(dynamic_cast<Dictionary*>(o)));
    }
    // The rows on screen stay where they were, the new ones below them.
    initTabelView();
    if (!m_pTable || !m_pTable->getContainer()) return;
    // Uses the place held when the page was requested; a rebuilt table would otherwise not know
    // where the player had scrolled to.
    m_place.keepRows(m_pTable);
}

void LuckNotice::initTabelView() {
    // Builds a new table for the present number of records in place of the old one, so anything
    // tied to the old table has to be saved beforehand.
    TopAlignedList::replace(m_pTable, this, m_pArea, static_cast<int>(m_records->count()), kRowsInView, this);
}

void LuckNotice::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    UserCell* row = cellRowTagged<UserCell>(cell, kRowTag, index);
    auto* record = dynamic_cast<RankModel*>(index >= 0 && index < static_cast<int>(m_records->count())
                                                ? m_records->objectAtIndex(static_cast<unsigned>(index))
                                                : nullptr);
    if (row && record) {
        // With 20 records loaded, row 19 triggers the next page. The pending check matters because
        // the row can be shown again while the request runs, and ask would drop that request and
        // start over.
        if (m_page < m_totalPage && index >= static_cast<int>(m_records->count()) - 1 &&
            !isRequestPending()) {
            // Taken before the request, while the table still stands as the player left it.
            m_place.hold(m_pTable);
            requestOtherMember(m_mode);
        }
        row->refreshTimeAndAward(record, m_altarType);
    }
    // Brings the header in line with the selected record each time its row is shown.
    if (index == m_selected) updateAwardName(index);
}

void LuckNotice::TableListCellWithSelected(TableViewCell*, int index) {
    m_selected = index;
    updateAwardName(index);
}

void LuckNotice::updateAwardName(int index) {
    auto* record = dynamic_cast<RankModel*>(index >= 0 && index < static_cast<int>(m_records->count())
                                                ? m_records->objectAtIndex(static_cast<unsigned>(index))
                                                : nullptr);
    // An index outside the records leaves the header as it was.
    if (!record) return;
    if (m_pName) m_pName->setString(record->getNickName().c_str());
    showHead(record->getUserIcon());
    const AltarAwardLook look =
        AltarAwardLook::of(m_altarType == 1 ? 1 : 2, record->getAwardType(), record->getAwardId());
    // The header shows the goods item's own quality.
    look.showFrame(m_pAwardFrame, look.itemQuality, m_awardFrameSize);
    if (m_pAwardIcon) m_pAwardIcon->setVisible(true);
    look.showIcon(m_pAwardIcon, m_pAwardRef);
    look.showName(m_pAwardName);
}

void LuckNotice::backtoSkyAltar() {
    // Closing can drop the last other reference to this list, and m_buildingId is still read
    // afterwards.
    RefPtr<LuckNotice> keep(this);
    panels()->close(ViewIds::kLuckNotice);
    panels()->open(ViewIds::kSkyAltar, {.first = m_buildingId});
}

void LuckNotice::backtoGroundAltar() {
    // Needed for the same reason as in backtoSkyAltar: the building id is read after the close.
    RefPtr<LuckNotice> keep(this);
    panels()->close(ViewIds::kLuckNotice);
    panels()->open(ViewIds::kDitan, {.operation = GroundAltar::kLotteryOperation, .first = m_buildingId});
}

namespace {
// A bounding box is given in the parent's coordinates, so the touch is converted to the parent's
// space. A node without a parent cannot be hit.
bool touched(const Node* node, Touch* touch) {
    return node && node->getParent() &&
           node->boundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}
} // namespace

void LuckNotice::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool LuckNotice::ccTouchBegan(Touch* touch, Event*) {
    if (touched(m_pHead, touch)) {
        // Stored before the card opens, because the way back from the card reads this pair.
        storePair();
        openWinnersCard();
        return true;
    }
    // A touch on the award picture is claimed but starts nothing here; touches elsewhere are not
    // claimed.
    return touched(m_pAwardIcon, touch);
}

void LuckNotice::showHead(int icon) {
    if (!m_pHead) return;
    showPicture(m_pHead, Singleton<PathManager>::instance()->getPlayerIconFile(icon));
    // Follows the picture change, since a new picture can have another width.
    fitWidth(m_pHead, m_pHeadRef);
}

void LuckNotice::storePair() const {
    LuckListReturn::store(m_buildingId, m_altarType);
    // store leaves the settings unflushed; this writes them out before the list gives way to the
    // card.
    UserDefault::sharedUserDefault()->flush();
}

void LuckNotice::openWinnersCard() {
    // The list is closed below, but winner points into m_records, which has to live until the user
    // id has been read.
    RefPtr<LuckNotice> keep(this);
    // The selection is held within the records: with 5 of them, 12 becomes 4 and -1 becomes 0. The
    // count is tested first because the unsigned count minus 1 would wrap around on an empty list.
    auto* winner = m_records->count() > 0
                       ? dynamic_cast<RankModel*>(m_records->objectAtIndex(std::min<unsigned>(
                             static_cast<unsigned>(std::max(m_selected, 0)), m_records->count() - 1)))
                       : nullptr;
    // The card's return button comes back here: the list reopens from the stored pair.
    const int card = winner ? ViewIds::kFriendCard : ViewIds::kPlayerInfo;
    panels()->close(ViewIds::kLuckNotice);
    // Without a winner the player's own card opens with id 0. If the card does not open, no back
    // function is set for it.
    if (!panels()->open(card,
                        {.first = winner ? winner->getUserId() : 0, .returnViewId = ViewIds::kLuckNotice}))
        return;
    // The card's id travels with the callback, so the receiver knows which of the two cards is
    // being left.
    panels()->setBackFun(card, Singleton<AcademyController>::instance(),
                         callfuncO_selector(AcademyController::backToLuckyRecords), Integer::create(card));
}
