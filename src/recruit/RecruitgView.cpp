/*
 * Runs the recruiting hall: it shows the offers in a table of cells, counts down to the free
 * refresh, and sends the free refresh, the paid refresh and the recruit. Offers are shared records
 * in m_offers, while m_pCells maps positions to the cells drawn for them, so replies change the
 * record and the cell separately. A refresh removes the layout root and has initView build
 * everything again, which also selects the first offer. Pointers into the layout can be null
 * between those two moments, so the handlers check them. Guide progress is kept in per-account
 * settings and decides which buttons are enabled and where the pointer stands.
 */
#include "recruit/RecruitgView.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/GeneralModel.h"
#include "core/model/ZhaoXinGuangModel.h"
#include "engine/Array.h"
#include "engine/DelayTime.h"
#include "engine/Dictionary.h"
#include "engine/JumpBy.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "generals/RecruitPrice.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RecruitgCell.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kPlatformType = 18;

// The per-account guide settings.
std::string settingKey(const char* suffix) {
    // The key starts with the server and user id, so two accounts on one device keep separate
    // guide progress.
    return texts()->getServerIdAndUserId() + suffix;
}
int setting(const char* suffix) {
    return UserDefault::sharedUserDefault()->getIntegerForKey(settingKey(suffix).c_str());
}
void store(const char* suffix, int value) {
    UserDefault* settings = UserDefault::sharedUserDefault();
    settings->setIntegerForKey(settingKey(suffix).c_str(), value);
    // Flushed at once, so that a guide step already passed is not lost if the game ends soon
    // after.
    settings->flush();
}
} // namespace

bool RecruitgView::isRecruitStep() {
    // The step lasts while "build1" is 1 and "build2" is still 0; any other value of either ends
    // it. It is read from the settings on every call, so a change takes effect at once.
    return setting("build1") == 1 && setting("build2") == 0;
}

RecruitgView::RecruitgView(long buildingId) : m_buildingId(buildingId), m_pCells(Dictionary::create()) {
    BaseView::init();
    initView();
    // After initView, because refrech runs a first updateTime that writes into the countdown label
    // bound there.
    refrech();
}

ZhaoXinGuangModel* RecruitgView::record() const {
    // Gives null when the building is not found or is of another class; callers then go without a
    // record, and updateTime treats that as a finished countdown.
    return dynamic_cast<ZhaoXinGuangModel*>(
        Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_buildingId, false));
}

RecruitModel* RecruitgView::getOffer(int position) const {
    // Positions outside the table give null, the same answer as an empty slot, so callers need a
    // single check.
    if (position < 0 || position >= RecruitModel::kPositions) return nullptr;
    return m_offers[position].get();
}

int RecruitgView::positionOf(const RecruitModel* offer) const {
    // Compares the records themselves, not their general types: an offer replaced by a refresh
    // gives -1 even if the new one has the same type. A null offer gives -1 too, which getCell
    // turns into no cell.
    for (int i = 0; i < RecruitModel::kPositions; ++i)
        if (offer && m_offers[i].get() == offer) return i;
    return -1;
}

RecruitgCell* RecruitgView::getCell(int position) const {
    return dynamic_cast<RecruitgCell*>(m_pCells->objectForKey(position));
}

// The offers live in the roster's store, so the general detail panel (107) reads and marks the very
// records the hall draws.
void RecruitgView::applyOffers(Dictionary* body) {
    RecruitModel* stored[RecruitModel::kPositions];
    // When the reply holds no usable offers, m_offers is left untouched and the hall keeps its
    // former ones.
    if (!RecruitModel::storeOffers(body, stored)) return;
    for (int i = 0; i < RecruitModel::kPositions; ++i)
        m_offers[i] = stored[i];
}

bool RecruitgView::getfamousGeneral() const {
    // Offers already recruited do not count, since a refresh loses nothing with them.
    for (const auto& offer : m_offers)
        if (isFamous(offer.get()) && offer->getGeneralState() == 0) return true;
    return false;
}

int RecruitgView::priceOf(int generalType, bool* gold) {
    return recruitPrice(Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType), gold);
}

void RecruitgView::initView() {
    m_pendingEffect = true;
    // Each build starts on the first offer, so a selection made before a refresh does not carry
    // over to the new offers.
    m_selected = 0;
    const LabelLook caption{16, 26};
    const LabelLook value{16, 28};
    m_pRoot = build({"RecruitgView",
                     "RecruitView.ccbi",
                     {
                         node(m_pRecruitLayer, "1"),
                         label(m_pRefreshCaption, "2", nullptr, caption),
                         label(m_pRefreshTime, "3", nullptr, value),
                         label(m_pPlatformCaption, "4", nullptr, caption),
                         label(m_pRatio, "5", nullptr, value),
                         label(m_pCostCaption, "6", nullptr, caption),
                         label(m_pCost, "7", nullptr, value),
                         node(m_pRefreshPlace, "8"),
                         node(m_pRecruitPlace, "9"),
                     }});
    // The two buttons are made in code and placed at nodes 8 and 9. They become children of the
    // layout root, so they go with it whenever the root is emptied or removed.
    m_pRefresh = XButton::create(text("nowRefresh"), this, callfunc_selector(RecruitgView::toRefreshTime), 0,
                                 50, 49, 1, 0);
    m_pRecruit = XButton::create(text("zhaomuTitle"), this, callfunc_selector(RecruitgView::toRecruitGeneral),
                                 0, 50, 49, 1, 0);
    if (m_pRoot) {
        if (m_pRefresh) {
            if (m_pRefreshPlace) m_pRefresh->setPosition(m_pRefreshPlace->getPosition());
            m_pRoot->addChild(m_pRefresh);
        }
        if (m_pRecruit) {
            if (m_pRecruitPlace) m_pRecruit->setPosition(m_pRecruitPlace->getPosition());
            m_pRoot->addChild(m_pRecruit);
        }
    }
    ZhaoXinGuangModel* hall = record();
    // A missing record or a price of 0 leaves m_refreshCost as it was; otherwise the record's
    // price is discounted here.
    if (hall && hall->getConsumeGold() != 0)
        m_refreshCost = global()->getGoldPrice(static_cast<float>(hall->getConsumeGold()));
    if (m_pCost) m_pCost->setString(std::to_string(m_refreshCost).c_str());
    m_owned = static_cast<int>(Singleton<GeneralListModel>::instance()->getGeneralListInfo()->count());
    m_platforms = Singleton<BuildListModel>::instance()->getBuildSumByType(kPlatformType);
    // Shown as generals held over buildings of type 18, for example "3/5".
    if (m_pRatio) m_pRatio->setString((std::to_string(m_owned) + "/" + std::to_string(m_platforms)).c_str());
    if (m_pCost && player()->getGold() < m_refreshCost) style()->setColor(m_pCost, 1006);
    // Needs m_pRecruitLayer from the build above, and must come before addJumpingHand, which looks
    // for the first cell.
    initTableView();
    // The time is written here too because onFreeRefreshFailed rebuilds the view without calling
    // refrech, so no tick would fill the label.
    if (m_pRefreshTime && hall)
        m_pRefreshTime->setString(
            StringUtils::formatTime(
                ReplyNumber::saturated(hall->getCompleteTime() -
                                       Singleton<TimerManager>::instance()->getServerTime()))
                .c_str());
    RecruitModel* offer = getOffer(m_selected);
    // Recruiting is possible for a selected offer in state 0; an empty slot or a recruited offer
    // turns the button off.
    if (m_pRecruit) m_pRecruit->setEnabled(offer && offer->getGeneralState() == 0);
    // During the guide step both buttons are off until the player taps a cell, and
    // TableListCellWithSelected then decides whether to enable the recruit button. The value 10
    // stored here is what the recruit's reply later moves on to 11.
    if (isRecruitStep()) {
        addJumpingHand();
        if (m_pRefresh) m_pRefresh->setEnabled(false);
        if (m_pRecruit) m_pRecruit->setEnabled(false);
        store("recruit", 10);
    }
}

// The layout root's children have gone: nothing bound in it is reached until the view is built again.
void RecruitgView::forgetLayout() {
    // The table is not among these pointers: it is a child of the view, not of the layout root,
    // and survives. Its cells can still be tapped meanwhile, and the selection code then finds the
    // recruit button null and skips it.
    m_pRecruitLayer = nullptr;
    m_pRefreshCaption = m_pRefreshTime = m_pPlatformCaption = m_pRatio = m_pCostCaption = m_pCost = nullptr;
    m_pRefreshPlace = m_pRecruitPlace = nullptr;
    m_pRefresh = nullptr;
    m_pRecruit = nullptr;
}

void RecruitgView::addJumpingHand() {
    // The former hand is removed first, as each rebuild during the guide step comes through here
    // again.
    if (getChildByTag(kJumpingHandTag)) removeChildByTag(kJumpingHandTag, true);
    RecruitgCell* first = getCell(0);
    Sprite* picture = first ? first->getGeneralIcon() : nullptr;
    NewIndexCell* hand = picture ? NewIndexCell::create(16, 5, false, 0, 0) : nullptr;
    if (!hand) return;
    hand->ignoreAnchorPointForPosition(false);
    hand->setAnchorPoint(Point(0.5f, 0));
    const Size size = picture->getContentSize();
    // The offset is a third of the picture's width and half its height: a picture of 300 by 200
    // adds (100, 100).
    hand->setPosition(NewIndexController::getObjPoint(picture, first->getParent()) +
                      Point(size.width / 3, size.height / 2));
    // The hand travels about two thirds of the offer area: 600 wide gives 600 * 333 / 500 = 399.6.
    // It waits one second, goes across in two hops over two seconds and comes back the same way,
    // so a cycle takes five seconds.
    const float across = m_pRecruitLayer ? m_pRecruitLayer->getContentSize().width * 333 / 500 : 0;
    JumpBy* jump = JumpBy::create(2.0f, Point(across, 0), 100, 2);
    hand->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(1.0f), jump, jump->reverse(), nullptr)));
    addChild(hand, 1000, kJumpingHandTag);
}

void RecruitgView::pointAtClose() {
    // Does nothing if the hall is not registered under its view id, since the close button belongs
    // to the surrounding frame and not to this view.
    if (StyleCommon* frame = panels()->getViewById(ViewIds::kGeneralsRecruited))
        guide()->setNewIndexPos(frame->getCloseButtonPos(), settingKey("build2").c_str(), nullptr, 7, 40);
}

void RecruitgView::initTableView() {
    // The cell map is emptied and the old table removed before the layer is checked, so a layout
    // without the offer area leaves no cells of the previous offers behind.
    m_pCells->removeAllObjects();
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (!m_pRecruitLayer) return;
    const Size area = m_pRecruitLayer->getContentSize();
    const Point at = panels()->getTargetRelativeViewOffset(getContentSize()) + m_pRecruitLayer->getPosition();
    m_pTable = ZZ_TableView::createTableView(
        Rect(m_pRecruitLayer->getPositionX(), m_pRecruitLayer->getPositionY(), area.width, area.height), at,
        kCellTag, kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pTable) return;
    // Delegate, row count and row size are set before reloadData, so that they are in place when
    // the table asks this view for its cells.
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(RecruitModel::kPositions);
    m_pTable->setIsScroll(false);
    // On a horizontal table this is the width of a cell: an area 600 wide gives cells of 200,
    // three to a view. Scrolling is off.
    m_pTable->setRowHight(area.width / 3);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void RecruitgView::tableListCellWithShowed(TableViewCell* cell, int position, bool isNew) {
    if (!cell) return;
    RecruitgCell* content = dynamic_cast<RecruitgCell*>(cell->getChildByTag(kCellTag));
    RecruitModel* offer = getOffer(position);
    // A cell is filled when it is new or has no content; otherwise its content is reused and just
    // the selection effect is brought up to date. A changed general or state does not reach an
    // existing cell through here: new offers need the table rebuilt, and a recruit marks its cell
    // directly.
    if (isNew || !content) {
        cell->removeAllChildrenWithCleanup(true);
        content = nullptr;
        // A missing offer leaves its cell empty.
        if (!offer) return;
        content = RecruitgCell::create(position, static_cast<int>(m_buildingId), offer->getGeneralType());
        if (!content) return;
        cell->addChild(content, 0, kCellTag);
        content->updatename(offer->getGeneralState());
        // Registered by position so that selection, the timer and the recruit's reply can reach
        // the cell without going through the table.
        m_pCells->setObject(content, position);
    }
    if (position == m_selected)
        content->SelectedEffect();
    else
        content->removeEffects();
    content->updatelightbg(position == m_selected);
}

void RecruitgView::TableListCellWithSelected(TableViewCell*, int position) {
    // The ordinary selection comes first because it sets the recruit button from the offer's
    // state, and the guide branches below then override that.
    select(position);
    if (!isRecruitStep()) return;
    if (getChildByTag(kJumpingHandTag)) removeChildByTag(kJumpingHandTag, true);
    Array* owned = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    if (!m_pRecruit) return;
    // With fewer than two generals, or no list at all, the guide sends the player to the recruit
    // button. With two or more the button stays off and the pointer goes to the close button
    // instead.
    if (!owned || owned->count() < 2) {
        const Size size = m_pRecruit->getContentSize();
        Point at = NewIndexController::getObjPoint(m_pRecruit, nullptr) +
                   Point(size.width / 1.5f, size.height / 1.2f);
        const Point scale = style()->getGlobalScaleSize();
        // The point is scaled on each axis separately: (400, 100) under a scale of (1.5, 2)
        // becomes (600, 200).
        at = Point(at.x * scale.x, at.y * scale.y);
        guide()->setNewIndexPos(at, settingKey("build2").c_str(), nullptr, 2, 17);
        m_pRecruit->setEnabled(true);
        return;
    }
    m_pRecruit->setEnabled(false);
    guide()->removeNewIndex();
    pointAtClose();
}

void RecruitgView::select(int position) {
    // The effect is placed right here, so the next tick need not place it again.
    m_pendingEffect = false;
    m_selected = position;
    GeneralsSelectedEffect(position);
    RecruitModel* offer = getOffer(position);
    if (m_pRecruit) m_pRecruit->setEnabled(offer && offer->getGeneralState() == 0);
}

void RecruitgView::GeneralsSelectedEffect(int position) {
    // Every drawn cell is cleaned before the chosen one is marked, so the former selection need
    // not be known. A position without a cell ends with no cell marked.
    for (const auto& e : *m_pCells)
        if (auto* cell = dynamic_cast<RecruitgCell*>(e->getObject())) cell->removeEffects();
    if (RecruitgCell* cell = getCell(position)) cell->SelectedEffect();
}

void RecruitgView::refrech(Object*) {
    updateTime(0);
    m_pendingEffect = true;
    // Removed before it is scheduled again, so repeated refreshes do not leave more than one timer
    // running.
    unschedule(schedule_selector(RecruitgView::updateTime));
    schedule(schedule_selector(RecruitgView::updateTime), 1.0f);
}

void RecruitgView::updateTime(float) {
    ZhaoXinGuangModel* hall = record();
    const long left =
        hall ? hall->getCompleteTime() - Singleton<TimerManager>::instance()->getServerTime() : 0;
    // With a completion time of 1600 and a server time of 1595 five seconds remain; at 1600 the
    // result is 0 and the free refresh is requested. A missing record counts as 0 as well.
    if (left < 1) {
        unschedule(schedule_selector(RecruitgView::updateTime));
        // The old layout disappears while the request is out, taking both buttons with it, and the
        // pointers must be cleared straight after. Either the reply or onFreeRefreshFailed builds
        // the layout again.
        if (m_pRoot) m_pRoot->removeAllChildrenWithCleanup(true);
        forgetLayout();
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(static_cast<int>(m_buildingId)), "BuildingId");
        // Beside a recruit still out: the refresh is not turned away, and the recruit's reply lands on
        // its own offer whichever comes first.
        request(kFreeRefreshType, params, callfuncO_selector(RecruitgView::onRefreshObject),
                {.alongside = true,
                 .refusalFade = 2.0f,
                 .failed = callfuncO_selector(RecruitgView::onFreeRefreshFailed)});
        return;
    }
    if (m_pRefreshTime)
        m_pRefreshTime->setString(StringUtils::formatTime(ReplyNumber::saturated(left)).c_str());
    if (m_pendingEffect) {
        if (RecruitgCell* cell = getCell(m_selected)) cell->SelectedEffect();
        m_pendingEffect = false;
    }
}

void RecruitgView::toRefreshTime() {
    // Turned off at once against a second tap. Each way out gives it back: too little gold below,
    // a cancelled prompt in CanceRefreshButton, a failed request in onRefreshRefused, and a
    // success in onRefreshCallBack.
    if (m_pRefresh) m_pRefresh->setEnabled(false);
    if (ReplyNumber::subtract(player()->getGold(), m_refreshCost) < 0) {
        panels()->showGoodsNotEnough(1, 5, this, nullptr, nullptr, nullptr);
        if (m_pCost) style()->setColor(m_pCost, 1006);
        if (m_pRefresh) m_pRefresh->setEnabled(true);
        return;
    }
    // A refresh would replace a famous general not yet recruited, so the player is asked first;
    // confirming goes on to informRefreshGeneral.
    if (getfamousGeneral()) {
        Tip::showTip(text("havefamousGeneral"), this, callfunc_selector(RecruitgView::informRefreshGeneral),
                     callfunc_selector(RecruitgView::CanceRefreshButton), nullptr, false);
        return;
    }
    informRefreshGeneral();
}

void RecruitgView::informRefreshGeneral() {
    Dictionary* params = Dictionary::create();
    // The building is all that is sent: the price actually charged comes back in the reply as
    // "CostValue".
    params->setObject(Integer::create(static_cast<int>(m_buildingId)), "BuildingId");
    request(kPaidRefreshType, params, callfuncO_selector(RecruitgView::onRefreshCallBack),
            {.failed = callfuncO_selector(RecruitgView::onRefreshRefused), .stores = true});
}

void RecruitgView::CanceRefreshButton() {
    if (m_pRefresh) m_pRefresh->setEnabled(true);
}

// Both refreshes end here. completeTime is the moment the new countdown starts from, and charge is
// true for the paid refresh alone.
void RecruitgView::applyRefresh(Dictionary* body, long completeTime, bool charge) {
    // The discounted price of a value read in int stays within long long before it is narrowed.
    m_refreshCost = global()->getGoldPrice(static_cast<float>(ReplyNumber::intOf(body, "CostValue")));
    const int remained = ReplyNumber::intOf(body, "RemainedTime");
    // A "RemainedTime" of 0 means no new offers: record, offers and gold then stay as they are and
    // the view is just rebuilt.
    if (remained != 0) {
        if (ZhaoXinGuangModel* hall = record()) {
            hall->setConsumeGold(ReplyNumber::intOf(body, "NextCostValue"));
            hall->setRefreshTime(remained);
            // A start of 1000 with 600 seconds remaining gives a completion time of 1600.
            hall->setCompleteTime(completeTime + remained);
        }
        applyOffers(body);
        if (charge) {
            PlayerInfo* player = ::player();
            // Has to happen before initView, which replaces m_refreshCost with the price of the
            // next refresh taken from the record.
            player->setGold(ReplyNumber::subtract(player->getGold(), m_refreshCost));
        }
    }
    if (m_pRoot) m_pRoot->removeFromParentAndCleanup(true);
    m_pRoot = nullptr;
    // Kept aside because initView works out m_refreshCost from the record again. If the reply's
    // price comes to 40 and the record's to 50, initView sets 50 and the lines below put 40 back.
    const int cost = m_refreshCost;
    initView();
    // Without new offers the record keeps its price; the reply's price stands.
    if (remained == 0) {
        m_refreshCost = cost;
        if (m_pCost) m_pCost->setString(std::to_string(m_refreshCost).c_str());
    }
    refrech();
}

void RecruitgView::onRefreshCallBack(Object* reply) {
    if (m_pRefresh) m_pRefresh->setEnabled(true);
    // The paid refresh counts its new time from the current server clock.
    applyRefresh(NetReply::body(reply), Singleton<TimerManager>::instance()->getServerTime(), true);
}

void RecruitgView::onRefreshObject(Object* reply) {
    auto* whole = dynamic_cast<Dictionary*>(reply);
    // "retime" is read from the whole reply, beside the body and not inside it, and serves as the
    // start of the new countdown. Nothing is charged.
    applyRefresh(NetReply::body(reply), ReplyNumber::intOf(whole, "retime"), false);
}

void RecruitgView::onRefreshRefused(Object* reply) {
    if (m_pRefresh) m_pRefresh->setEnabled(true);
}

// Refused, unanswered or not sent: the hall shows its last offers again (the countdown, at its end,
// stays stopped; the paid refresh is there).
void RecruitgView::onFreeRefreshFailed(Object*) {
    // updateTime has emptied this root, so it is dropped and built anew from the offers still
    // held.
    if (m_pRoot) m_pRoot->removeFromParentAndCleanup(true);
    m_pRoot = nullptr;
    initView();
}

void RecruitgView::toRecruitGeneral() {
    recruitOffer(getOffer(m_selected));
}

void RecruitgView::recruitOffer(RecruitModel* offer) {
    if (!offer) return;
    // A recruited offer stops here with a message, before any price is looked up or request sent.
    if (offer->getGeneralState() == 1) {
        toastText(text("haveGeneral"), 0.2f);
        return;
    }
    bool gold = false;
    const int price = priceOf(offer->getGeneralType(), &gold);
    // The purse checked is that of the general's own currency. Holding 80 against a price of 100
    // opens the prompt and sends nothing; holding exactly 100 goes through.
    if (recruitMoney(gold) < price) {
        // The prompt's OK recruits this offer: a free refresh meanwhile may bring others.
        m_pShortOffer = offer;
        panels()->showGoodsNotEnough(gold ? 1 : 2, price, this, callfunc_selector(RecruitgView::OkCallBack),
                                     nullptr, nullptr);
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(offer->getGeneralType()), "GeneralType");
    // The offer travels: a selection moved before its reply (after its time-out) moves nothing of it.
    // The copper recruit waits under the spinner, the gold one holds the screen.
    request(kRecruitType, params, callfuncO_selector(RecruitgView::onRecruitGeneralCallBack),
            {.spinner = !gold, .data = offer, .stores = gold});
}

void RecruitgView::OkCallBack() {
    // A local reference keeps the offer alive once the member is cleared. The member is cleared
    // first because recruitOffer may set it again, when the money is still short and the prompt
    // has to reopen.
    const RefPtr<RecruitModel> offer = m_pShortOffer;
    m_pShortOffer = nullptr;
    const int position = positionOf(offer.get());
    if (position < 0) return; // no longer offered
    if (RecruitgCell* cell = getCell(position)) cell->setPriceWhite();
    recruitOffer(offer.get());
}

void RecruitgView::onRecruitGeneralCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // This is the offer that was sent along with the request, not the one selected now; without it
    // nothing is paid or marked.
    RecruitModel* offer = NetReply::dataAs<RecruitModel>(reply);
    if (!offer) return;
    const int type = offer->getGeneralType();
    const int generalId = ReplyNumber::intOf(body, "GeneralId");
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    // An id of 0 means that no new general joined: the roster gets no entry, but the price is
    // still paid and the offer still marked below.
    if (generalId != 0) {
        GeneralModel* general = GeneralModel::create();
        general->setGeneralId(generalId);
        general->setLocation(ReplyNumber::intOf(body, "Location"));
        general->setGeneralType(type);
        general->setGeneralLevel(1);
        general->setTakeType(1);
        general->setTakeNum(0);
        // The starting values come from the table row; without one the general joins the roster
        // with those values unset here.
        if (row) {
            general->setForceValue(row->getForceBaseprop());
            general->setWitvalue(row->getIntelBaseprop());
            general->setLeaderValue(row->getComBaseprop());
            general->setSpeedValue(row->getSpeedBaseprop());
        }
        Singleton<GeneralListModel>::instance()->insertGeneralInfo(general);
    }
    bool gold = false;
    const int price = priceOf(type, &gold);
    payRecruit(price, gold);
    // A refresh that came first has put other offers in the cells: none of them is marked.
    if (RecruitgCell* cell = getCell(positionOf(offer))) cell->changeAlreayRecruit();
    // The record is marked even when its cell is gone, since the detail panel reads the same
    // record.
    offer->setGeneralState(1);
    // The button follows the selected offer, which the player may have moved meanwhile.
    RecruitModel* selected = getOffer(m_selected);
    // If the first offer was recruited while the player had moved to a second one still in state
    // 0, the button stays on for that second offer.
    if (m_pRecruit) m_pRecruit->setEnabled(selected && selected->getGeneralState() == 0);
    cityPort().showHubGeneralLogo(ReplyNumber::intOf(body, "Location"));
    LanguageManager* texts = ::texts();
    std::string name;
    if (generalId == 0) {
        // A general already held comes as its item: "11" followed by the type in two digits or more.
        char item[16];
        // Type 7 gives "1107" and type 123 gives "11123". The longest int still fits the 16
        // characters with its end mark.
        std::snprintf(item, sizeof item, "11%02d", type);
        name = texts->getPropNameByType(ReplyNumber::saturated(std::strtoll(item, nullptr, 10)));
    } else {
        name = texts->getGeneralNameByType(type);
        ++m_owned;
        m_platforms = Singleton<BuildListModel>::instance()->getBuildSumByType(kPlatformType);
        // The count shown never passes the number of buildings: with 5 of 6 the next recruit shows
        // "6/6", and a further one stays there.
        if (m_owned > m_platforms) m_owned = m_platforms;
        if (m_pRatio)
            m_pRatio->setString((std::to_string(m_owned) + "/" + std::to_string(m_platforms)).c_str());
    }
    toastText(text("youhavegeneral", {name}), 2.0f);
    if (isRecruitStep()) {
        // One recruit is enough for the guide step: the button goes off, whatever the selected
        // offer's state, and the pointer moves to the close button.
        if (m_pRecruit) m_pRecruit->setEnabled(false);
        guide()->removeNewIndex();
        pointAtClose();
        // Moves on from 10 alone, so any other stored progress is left as it is.
        if (setting("recruit") == 10) store("recruit", 11);
    }
}

void RecruitgView::close() {
    // BaseView::close may drop the last reference to this view, and the guide work below still
    // runs inside it.
    RefPtr<RecruitgView> hold(this);
    BaseView::close();
    // The rest runs while "build1" is 1 and "hand3" is 0; once "hand3" is set, closing the hall is
    // an ordinary close.
    if (setting("build1") != 1 || setting("hand3") != 0) return;
    guide()->removeNewIndex();
    // With fewer than two generals the player is pointed back to the recruiting building, and the
    // key of "hand3" is handed to the guide instead of being stored here.
    if (Singleton<GeneralListModel>::instance()->getGeneralSum() < 2) {
        guide()->getHandInBuildingbyBuildtype(kRecruitBuildType, settingKey("hand3"), 1, 15);
        return;
    }
    // Stored before the dialog opens, so closing the hall again does not start this part of the
    // guide twice.
    store("hand3", 1);
    NewCityDialog::create(guide(), callfuncO_selector(NewIndexController::finishdlgCallBack3), 6, 3, 0);
    guide()->informServerbyIndex(9);
}
