/*
 * Builds the panel, asks the server for its data and runs the claim of a reward. The view owns the
 * manager and the three delegates; the delegates fill the lists from the manager's records, and
 * the manager knows the view so that a redraw of the rewards can end in update. A claim leaves
 * with the mission id attached, and its reply finds the target by that id, applies the rewards,
 * marks the target and redraws. The manager and delegates must exist before the lists are made,
 * and the data request comes last.
 */
#include "activities/TargetSystemView.h"

#include "activities/TargetSysLists.h"
#include "activities/TargetSysMgr.h"
#include "city/CityContext.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/model/BackPackModelList.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
// An id as the reply gives it: a decimal text or a number.
} // namespace

TargetSystemView* TargetSystemView::create() {
    return engine::create<TargetSystemView>(&TargetSystemView::initView);
}

TargetSystemView::~TargetSystemView() {
    // The delegates are members and are released before the base class lets go of its child nodes.
    // Without this, a list still alive at that moment could hold a pointer to a deleted delegate.
    for (ZZ_TableView* list : {m_pDayList, m_pTrackList, m_pRewardList})
        if (list) list->setDelegate(nullptr);
}

bool TargetSystemView::initView() {
    if (!BaseView::init()) return false;
    m_pMgr = std::make_unique<TargetSysMgr>();
    // The manager gets a plain pointer back to this view; since the view owns the manager, a
    // counted reference here would keep both alive for good.
    m_pMgr->add_TargetSystemView(this);
    m_pDayDelegate = TargetSysDaysListDelegate::create();
    m_pTrackDelegate = TargetSysTrackListDelegate::create();
    m_pRewardDelegate = TargetSysRewardsListDelegate::create();
    m_pMgr->add_DayDelegate(m_pDayDelegate.get());
    m_pMgr->add_TrackDelegate(m_pTrackDelegate.get());
    m_pMgr->add_RewardDelegate(m_pRewardDelegate.get());
    engine::Node* dayPlace = nullptr;
    engine::Node* trackPlace = nullptr;
    engine::Node* rewardPlace = nullptr;
    if (!build({"TargetSystemView",
                "TargetSystem.ccbi",
                {node(dayPlace, "5"), node(trackPlace, "6"), node(rewardPlace, "7"),
                 label(m_pName, "8", nullptr, {20, 45}), label(m_pProgress, "9", nullptr, {14, 41}),
                 label(m_pCaption, "10", "TargetTrack", {20, 45}),
                 label(m_pRewardCaption, "12", nullptr, {18, 45}), node(m_pClaimPlace, "11")}}))
        return false;
    if (m_pRewardCaption) m_pRewardCaption->setString("奖励:");
    const engine::Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    // Makes one list and adds it to the panel, or returns null when its place is missing from the
    // layout. The delegate, row count and row size are set before reloadData, which builds the
    // cells from them. An extent of 0 keeps the list's own row size.
    auto makeList = [&](engine::Node* place, ZZ_TableViewDelegate* delegate, bool vertical, int rows,
                        float extent, bool scroll) -> ZZ_TableView* {
        if (!place) return nullptr;
        const engine::Point at = place->getPosition();
        const engine::Size size = place->getContentSize();
        ZZ_TableView* list = ZZ_TableView::createTable(
            engine::Rect(at.x, at.y, size.width, size.height), at + offset,
            vertical ? engine::kScrollViewDirectionVertical : engine::kScrollViewDirectionHorizontal,
            engine::kTableViewFillTopDown);
        if (!list) return nullptr;
        list->setDelegate(delegate);
        list->setRowNumber(rows);
        if (extent > 0) list->setRowHight(extent);
        list->setIsScroll(scroll);
        list->reloadData();
        addChild(list);
        return list;
    };
    const int platform = engine::Application::getTargetPlatform();
    if (dayPlace) {
        const float height = dayPlace->getContentSize().height;
        const bool tablet = platform == 5;
        const bool phone = platform == 4 || platform == 3;
        // On platform 5 a row is a seventh of the height, so all seven days fit and scrolling is
        // off: 700 gives rows of 100. On 3 and 4 it is a sixth: 600 also gives 100, and the
        // seventh day is reached by scrolling.
        m_pDayList = makeList(dayPlace, m_pDayDelegate.get(), true, kDays,
                              tablet ? height / 7 : (phone ? height / 6 : 0), !tablet);
    }
    if (trackPlace)
        m_pTrackList = makeList(trackPlace, m_pTrackDelegate.get(), false, 4,
                                trackPlace->getContentSize().width / 4, false);
    if (rewardPlace)
        m_pRewardList = makeList(rewardPlace, m_pRewardDelegate.get(), false, 3,
                                 rewardPlace->getContentSize().width / 3, false);
    m_notFinished = text("missionNoFinished");
    m_receive = text("receiveBtn");
    m_received = text("haveGetReward");
    m_pClaim = XButton::create(m_receive.c_str(), this,
                               callfunc_selector(TargetSystemView::RecvReward_Btn_Event), 0, 50, 37, 3, 0);
    if (m_pClaim) {
        // Hidden until a target is known, since its status decides how the button looks.
        m_pClaim->setVisible(false);
        if (m_pClaimPlace) m_pClaim->setPosition(m_pClaimPlace->getPosition());
        addChild(m_pClaim);
    }
    // Asked only now because the reply's redraw uses the lists, labels and button made above.
    getInfoOnServer();
    return true;
}

void TargetSystemView::getInfoOnServer() {
    request(kDataType, nullptr, callfuncO_selector(TargetSystemView::askForDataFromSever_Event));
}

void TargetSystemView::askForDataFromSever_Event(engine::Object* reply) {
    m_pMgr->loadData(reply);
}

void TargetSystemView::RecvReward_Btn_Event() {
    // One claim at a time: the request under way (until its reply, a refusal or the time-out).
    if (isRequestPending()) return;
    TargetInfoModel* target = m_pMgr->getCurrentTargetInfoModel();
    if (!target) return;
    auto* params = engine::Dictionary::create();
    // The server gets the id as a number, while the request's own data keeps it as text, the form
    // targetByTaskId takes.
    params->setObject(engine::Integer::create(TableRow::toInt(target->getTaskId())), "MID");
    // The claimed target's mission rides with the request: the player may choose another day meanwhile.
    request(kClaimType, params, callfuncO_selector(TargetSystemView::getInfoOnServer_RecvReward_Btn_Event),
            {.textButton = m_pClaim,
             .data = engine::String::create(target->getTaskId()),
             .failed = callfuncO_selector(TargetSystemView::onClaimFailed),
             .stores = true});
}

void TargetSystemView::getInfoOnServer_RecvReward_Btn_Event(engine::Object* reply) {
    engine::Dictionary* answer = NetReply::accepted(reply);
    if (!answer) {
        onClaimFailed(reply);
        return;
    }
    engine::Dictionary* body = NetReply::body(reply);
    // An accepted reply without a body still completes the claim: the empty dictionary brings no
    // equipment, but the target's other rewards are applied and it turns 4.
    if (!body) body = engine::Dictionary::create();
    const std::string claimed = NetReply::dataText(answer);
    // The target is searched for again by its id, because a pointer kept since the tap could be
    // out of date if the records were rebuilt. With no match, null is passed and only the
    // equipment is taken.
    GetReward(body, claimed.empty() ? nullptr : m_pMgr->targetByTaskId(claimed));
    Global* global = ::global();
    // Stored before the main screen is told, as that call carries no number itself.
    global->setTargetSystemUnNum(ReplyNumber::intOf(body, "UnTargetNum"));
    if (MainUI* main = Singleton<CityContext>::instance()->getMainUI()) main->setTargetSystemUnNum();
    global->setTodyTarget(nullptr);
    if (GetAwardPrompt* prompt = GetAwardPrompt::shareGetAwardPrompt()) prompt->chackCanGet();
    toast("achievementTip");
    // Comes after GetReward, so that the redraw already finds status 4 and shows the button as
    // received.
    claimEnded();
}

// Refused, unanswered or not sent: the shown target's button as its status has it (the request gave
// the button back on whatever day is shown now).
void TargetSystemView::onClaimFailed(engine::Object*) {
    claimEnded();
}

// Common end of accepted and failed claims. It draws the target current now, not the claimed one:
// claim on day 2, tap day 5 while waiting, and the button follows day 5.
void TargetSystemView::claimEnded() {
    update(nullptr);
    m_pMgr->refresh();
}

// The reply supplies only the equipment; all other rewards come from the target's own map, filled
// when the records were loaded.
void TargetSystemView::GetReward(engine::Dictionary* body, TargetInfoModel* target) {
    refreshPlayerEquipBy(body);
    // Claimed once: a late reply to a claim made again meanwhile applies nothing twice.
    if (!target || target->getTaskStatus() == 4) return;
    for (auto& [key, reward] : target->getRewards_Map())
        if (reward) refreshPlayerInfoByReward(*reward);
    // This is the mark the check above reads: the first reply finds 3, applies the rewards and
    // sets 4, and a second one for the same target returns before the loop.
    target->setTaskStatus(4);
}

void TargetSystemView::refreshPlayerEquipBy(engine::Dictionary* body) {
    // "EIds" maps an equipment type to an array of ids: {"2": [101, 102]} inserts 101 and 102,
    // both as type 2. A missing body, a missing key and a value of another kind all end as null
    // here, and nothing is inserted.
    auto* equipment = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("EIds")) : nullptr;
    engine::Array* types = equipment ? equipment->allKeys() : nullptr;
    if (!types) return;
    BackPackModelList* bag = ::bag();
    for (engine::Object* key : *types) {
        auto* type = dynamic_cast<engine::String*>(key);
        auto* ids =
            type ? dynamic_cast<engine::Array*>(equipment->objectForKey(type->getCString())) : nullptr;
        // An entry that is not an array is passed over, and the remaining types are still read.
        if (!ids) continue;
        for (engine::Object* id : *ids) {
            const int equipId = ReplyNumber::intOf(id);
            bag->insertEquipModelByIdAndType(equipId, ReplyNumber::intOf(type));
        }
    }
}

void TargetSystemView::refreshPlayerInfoByReward(const RewardInfoModel& reward) {
    // Equipment came by its ids ("EIds").
    if (reward.getRewardType() == 1) return;
    global()->attaptAttachment(reward.getRewardType(), reward.getGoodsId(), reward.getGoodsNum());
}

void TargetSystemView::update(engine::Object*) {
    // Status 1 hides the button first, so it stays hidden when there is no target to show.
    changeRecvBtnStatus(1);
    TargetInfoModel* target = m_pMgr ? m_pMgr->getCurrentTargetInfoModel() : nullptr;
    if (!target) return;
    if (m_pName) m_pName->setString(target->getTitle().c_str());
    // A value of "3" and a goal of "10" read "3/10"; an empty value blanks the label, so the
    // previous day's progress does not remain.
    if (m_pProgress)
        m_pProgress->setString(target->getCurrentGrade().empty()
                                   ? ""
                                   : (target->getCurrentGrade() + "/" + target->getAimGrade()).c_str());
    changeRecvBtnStatus(target->getTaskStatus());
}

// One button serves all states, so each case sets visibility, enabling and text together; leaving
// one out would let it carry over from the target shown before.
void TargetSystemView::changeRecvBtnStatus(int status) {
    if (!m_pClaim) return;
    switch (status) {
    case 1:
    case 2:
        m_pClaim->setVisible(false);
        m_pClaim->setEnabled(false);
        m_pClaim->setLabelText(m_notFinished.c_str());
        break;
    case 3:
        m_pClaim->setVisible(true);
        m_pClaim->setEnabled(true);
        m_pClaim->setLabelText(m_receive.c_str());
        break;
    case 4:
        m_pClaim->setVisible(true);
        m_pClaim->setEnabled(false);
        m_pClaim->setLabelText(m_received.c_str());
        break;
    // An unlisted status changes nothing here. Called from update, which has just passed 1, that
    // means the button stays hidden.
    default:
        break;
    }
}
