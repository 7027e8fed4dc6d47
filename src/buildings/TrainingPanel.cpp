/*
 * Runs the training page: it builds the controls, asks the server for the state of training and
 * cooldown, and redraws from the replies. ShowfreshInfo starts a full refresh, whose reply passes
 * through coolingTime for the rapid training and cooldown values and from there through
 * getPractiseInfo for the generals. Two timers keep the page current between replies: updateInfo
 * follows the running trainings and coldTimeUpdate counts the cooldown down. Each stops once its
 * own query has left and is started again when that query lapses. The row selection is kept in
 * m_selectedIndex and copied to the shared slot with each reply that has a body.
 */
#include "buildings/TrainingPanel.h"

#include "buildings/BuildLayerController.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "generals/TrGeneral.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kVisibleRows = 3;
// Colour ids: a shortage or a blocked rapid training, and the normal value text.
constexpr int kShortColour = 1006;
constexpr int kValueColour = 28;

// Labels of the layout with their colour ids (size 16 unless the caption key says otherwise).
struct LabelRow {
    int tag;
    const char* key;
    int colour;
};
// The position in this table is also the index into m_pLabels: initView binds the labels in this
// order and labelAt searches by it. A null key means the label has no caption from the language
// texts.
constexpr LabelRow kLabels[TrainingPanel::kLabelCount] = {
    {4, "trainGeneralNumLabel", 26},
    {6, nullptr, 28},
    {12, nullptr, 41},
    {14, "trainTimeLabel", 26},
    {15, nullptr, 28},
    {16, "expLabel", 26},
    {17, nullptr, 28},
    {18, "sudLabel", 26},
    {19, nullptr, 28},
    {20, "coldLabel", 26},
    {21, nullptr, 28},
};
} // namespace

TrainingPanel* TrainingPanel::create(long buildingId, long generalId) {
    return engine::create<TrainingPanel>(&TrainingPanel::initView, buildingId, generalId);
}

TrainingPanel::~TrainingPanel() {
    // The building layer may not be running any more, so its controller is tested before it is
    // told to update.
    if (BuildLayerController* hub = BuildLayerController::running()) hub->updateFighting();
    global()->setSelectGenInfo(0);
    // The timer entry refers to this panel and must not outlive it. The test for an instance keeps
    // the destructor from creating a new manager during shutdown.
    if (Singleton<TimerManager>::hasInstance())
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(TrainingPanel::coldTimeUpdate));
}

void TrainingPanel::onExit() {
    BaseView::onExit();
    unschedule(schedule_selector(TrainingPanel::updateInfo));
    unschedule(schedule_selector(TrainingPanel::suddenBtnState));
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(
        this, callfuncO_selector(TrainingPanel::coldTimeUpdate));
    // The flag is cleared together with the timer entry, so it keeps telling whether
    // coldTimeUpdate is registered.
    m_cooldownRegistered = false;
}

// Inside a tab view the page is one of the tabs and does not close by itself. The walk goes
// through all ancestors, because the tab view need not be the direct parent.
void TrainingPanel::close() {
    for (Node* above = getParent(); above; above = above->getParent())
        if (dynamic_cast<xTab*>(above)) return;
    BaseView::close();
}

void TrainingPanel::readConfig() {
    const std::string path = Singleton<PathManager>::instance()->getCommonCfgFile();
    Dictionary* config =
        FileUtils::sharedFileUtils()->isFileExist(path) ? PropertyList::dictionaryFromFile(path) : nullptr;
    auto* ground = config ? dynamic_cast<Dictionary*>(config->objectForKey("Building_ground")) : nullptr;
    if (!ground) engine::logWarn("TrainingPanel: no \"Building_ground\" in %s", path.c_str());
    // Whole divisions drop the remainder: a configured 5400 gives 90 here and 1 in the next line.
    m_maxPractiseMinutes = ReplyNumber::intOf(ground, "MaxPractiseTime") / 60;
    m_maxPractiseHours = m_maxPractiseMinutes / 60;
    m_rapidPractiseTime = ReplyNumber::intOf(ground, "RapidPractiseTime");
    m_rapidCostType = ReplyNumber::intOf(ground, "RapidCostType");
    m_rapidCost = ReplyNumber::intOf(ground, "RapidCost");
}

bool TrainingPanel::initView(long buildingId, long generalId) {
    if (!BaseView::init()) return false;
    m_buildingId = buildingId;
    m_generalId = generalId;
    // The list exists before anything else is built, because the lookups and the timers walk it
    // without a null test.
    m_pGenerals = Array::create();
    readConfig();

    std::vector<PanelRow> rows = {
        node(m_pPortrait, "0"),     node(m_pStars, "10"),
        node(m_pAfterName, "23"),   node(m_pLevel, "11"),
        node(m_pListArea, "5"),     node(m_pBarPlace, "13"),
        node(m_pTrainPlace, "9"),   node(m_pRapidPlace, "22"),
        node(m_pClearPlace, "24"),  node(m_pCurrencyIcon, "25"),
        node(m_pAdvanceIcon, "26"), node(m_pWorkIcon, "50"),
        node(m_pQueuePlace, "53"),  label(m_pName, std::to_string(kNameTag), nullptr, {16, 45}),
    };
    // Each label takes its tag, caption and colour from the table row with the same index.
    for (std::size_t i = 0; i < std::size(kLabels); ++i)
        rows.push_back(
            label(m_pLabels[i], std::to_string(kLabels[i].tag), kLabels[i].key, {16, kLabels[i].colour}));
    m_pRoot = build({"TrainingPanel", "Training.ccbi", rows});
    // The page counts as created even without its layout, but then it has no controls;
    // makeControls relies on the root and is not reached.
    if (!m_pRoot) return true;
    if (m_pName) m_nameLabelPos = m_pName->getPosition();
    if (m_pCurrencyIcon) m_currencyIconSize = m_pCurrencyIcon->getContentSize();
    if (m_pAfterName) m_afterNameX = static_cast<int>(m_pAfterName->getPositionX());
    // The x of this marker is stored above first, since the marker may be gone after this call.
    dropEmptyMarker(m_pAfterName);
    makeControls();
    // These markers only lend their positions and sizes, so they are dropped after makeControls
    // has read them. The bar and queue markers are not in the list because controls were added to
    // them as children.
    for (Node** marker : {&m_pTrainPlace, &m_pRapidPlace, &m_pClearPlace, &m_pListArea})
        dropEmptyMarker(*marker);
    return true;
}

void TrainingPanel::makeControls() {
    m_pTrainButton = XButton::create(text("trainButton"), this,
                                     callfunc_selector(TrainingPanel::buttonCallBack), 0, 50, 49, 1, 0);
    if (m_pTrainButton) {
        // This one stands by its centre: the layer's anchor counts for its position.
        m_pTrainButton->ignoreAnchorPointForPosition(false);
        if (m_pTrainPlace) m_pTrainButton->setPosition(m_pTrainPlace->getPosition());
        // The train button starts hidden and disabled. getPractiseInfo or a refused display query
        // makes it visible.
        m_pTrainButton->setEnabled(false);
        m_pTrainButton->setVisible(false);
        m_pRoot->addChild(m_pTrainButton);
    }
    m_pRapidButton = XButton::create(text("sudButton"), this, callfunc_selector(TrainingPanel::suddenTrain),
                                     0, 50, 49, 1, 0);
    if (m_pRapidButton) {
        if (m_pRapidPlace) m_pRapidButton->setPosition(m_pRapidPlace->getPosition());
        // The rapid button is visible from the start but stays disabled until styleRapidLine finds
        // that a rapid training is left.
        m_pRapidButton->setEnabled(false);
        m_pRapidButton->setVisible(true);
        m_pRoot->addChild(m_pRapidButton);
    }
    // The bar runs from 0 to 100 and takes the width of its marker, or 100 without one.
    m_pExpBar = KWProgressBar::createProgressBar(
        0, 100, m_pBarPlace ? m_pBarPlace->getContentSize().width : 100, "", 2, nullptr, 0, 0);
    if (m_pExpBar && m_pBarPlace) m_pBarPlace->addChild(m_pExpBar);
    const bool pad = Application::getTargetPlatform() == SystemStyle::kIPad;
    m_pClearButton = XCustomButton::create(this, callfunc_selector(TrainingPanel::clickButton), "addIcon.png",
                                           "addIconSelect.png", "addIconEnabled.png", "icon.plist", -25);
    if (m_pClearButton) {
        if (m_pClearPlace) m_pClearButton->setPosition(m_pClearPlace->getPosition());
        addChild(m_pClearButton);
    }
    m_pQueueButton =
        XCustomButton::create(this, callfunc_selector(TrainingPanel::clickBuyqueque), "addIcon.png",
                              "addIconSelect.png", "addIconEnabled.png", "icon.plist", -25);
    if (m_pQueueButton && m_pQueuePlace) m_pQueuePlace->addChild(m_pQueueButton);
    // On the tablet both icon buttons are shown at 0.8 of their size; a button that could not be
    // created is skipped.
    for (XCustomButton* button : {m_pClearButton, m_pQueueButton}) {
        if (!button || !pad) continue;
        button->setScale(0.8f);
        button->setDefaultScale(0.8f);
    }
    if (!m_pListArea) return;
    const Size area = m_pListArea->getContentSize();
    // A third of the area's width is one slot, so an area 330 wide gives 110 for each of the three
    // visible rows.
    m_listSlot = static_cast<int>(area.width / kVisibleRows);
    const Point at = panels()->getTargetRelativeViewOffset(getContentSize()) + m_pListArea->getPosition();
    m_pTable = ZZ_TableView::createTableView(
        Rect(m_pListArea->getPositionX(), m_pListArea->getPositionY(), area.width, area.height), at, kCellTag,
        kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setIsScroll(true);
    m_pTable->setRowHight(area.width / kVisibleRows);
    // The panel supplies the table's rows itself. The row count is set later, by getPractiseInfo,
    // once a reply has told how many generals there are.
    m_pTable->setDelegate(this);
    m_pTable->setTag(1);
    addChild(m_pTable);
}

// An unknown tag or an unbound label gives null, which setLabel and restyle take as nothing to do.
LabelTTF* TrainingPanel::labelAt(int tag) const {
    if (tag == kNameTag) return m_pName;
    for (std::size_t i = 0; i < std::size(kLabels); ++i)
        if (kLabels[i].tag == tag) return m_pLabels[i];
    return nullptr;
}

void TrainingPanel::setLabel(int tag, const std::string& value) {
    if (LabelTTF* item = labelAt(tag)) item->setString(value.c_str());
}

void TrainingPanel::restyle(int tag, int colour, int size) {
    LabelTTF* item = labelAt(tag);
    if (!item) return;
    SystemStyle* style = ::style();
    if (size == 0) {
        style->setColor(item, colour); // the size it has
        return;
    }
    // Below 0: the style's default label size.
    const float points = size > 0 ? static_cast<float>(style->getFontSizeOf(size)) : -1.0f;
    style->setDefaultFont(item, points, colour, SystemStyle::kDefFontName);
}

// --- loading ---------------------------------------------------------------------------------------------

// The timers' queries go beside the actions, so a confirmation made meanwhile still leaves. A refusal
// says nothing; one the display refresh asked shows the train button. Unanswered or not sent, the timer
// that asked runs again and asks at its next turn.
bool TrainingPanel::sendInfo(SEL_CallFuncO handler, int type) {
    const bool display = type == kInfoType;
    // The result tells the caller whether the request left; both timers stop only when it did,
    // since otherwise no answer would come to start them again.
    return request(type, nullptr, handler,
                   {.refused = display ? callfuncO_selector(TrainingPanel::onInfoRefused) : nullptr,
                    .quiet = true,
                    .alongside = true,
                    .failed = display ? callfuncO_selector(TrainingPanel::onDisplayQueryLapsed)
                                      : callfuncO_selector(TrainingPanel::onCooldownQueryLapsed)});
}

void TrainingPanel::ShowfreshInfo(int) {
    ++m_refreshes;
    // The spinner goes with the reply or the request's time-out, never staying over a silent server. A
    // refusal changes nothing and says nothing.
    request(kInfoType, nullptr, callfuncO_selector(TrainingPanel::coolingTime),
            {.spinner = true, .quiet = true});
}

void TrainingPanel::onInfoRefused(Object*) {
    if (m_pTrainButton) m_pTrainButton->setVisible(true);
}

void TrainingPanel::onDisplayQueryLapsed(Object* reply) {
    if (!RequestDesk::isStandIn(reply) || m_trainingCount < 1) return;
    schedule(schedule_selector(TrainingPanel::updateInfo), 1.0f);
}

void TrainingPanel::onCooldownQueryLapsed(Object* reply) {
    if (!RequestDesk::isStandIn(reply)) return;
    // The countdown is registered again after its query lapsed; with m_cdValue at 0, its next turn
    // asks once more.
    Singleton<TimerManager>::instance()->addTimerObjectForKey(
        this, callfuncO_selector(TrainingPanel::coldTimeUpdate));
    m_cooldownRegistered = true;
}

void TrainingPanel::coolingTime(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    auto* detail = body ? dynamic_cast<Dictionary*>(body->objectForKey("PraDetail")) : nullptr;
    m_isOverFlow = ReplyNumber::intOf(detail, "IsOverFlow");
    m_cdValue = std::max(0, ReplyNumber::intOf(detail, "CDValue"));
    m_maxRapidCount = ReplyNumber::intOf(detail, "MaxRapidPractiseCount", ReplyNumber::kCount);
    // The remaining count is maximum minus used, held at 0 or above: 5 and 3 give 2, while 5 and 7
    // give 0 and not -2.
    m_rapidLeft =
        std::max(0, ReplyNumber::subtract(m_maxRapidCount,
                                          ReplyNumber::intOf(detail, "RapidCout", ReplyNumber::kCount)));
    // This must follow the two values above, as the line's style and the rapid button depend on
    // m_rapidLeft and m_isOverFlow.
    styleRapidLine();
    getPractiseInfo(reply);
    // The cooldown line is drawn from the component sheet: without it the line and its timer stay.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("component.plist")))
        return;
    applyCooldown();
    CurrencyType();
}

void TrainingPanel::styleRapidLine() {
    // Either no rapid training left or an overflow flag of 1 blocks the button and puts the line
    // in the shortage colour; the other branch undoes both.
    if (m_rapidLeft == 0 || m_isOverFlow == 1) {
        restyle(21, kShortColour, 16);
        if (m_pRapidButton) m_pRapidButton->setEnabled(false);
    } else {
        if (m_pRapidButton) m_pRapidButton->setEnabled(true);
        restyle(21, kValueColour, -1);
    }
}

void TrainingPanel::getPractiseInfo(Object* reply) {
    if (m_pTrainButton) m_pTrainButton->setVisible(true);
    // Both values are reset before the body is tested, so a reply without one leaves them at 0
    // while the list and the selection stay as they were.
    m_trainingCount = 0;
    m_timeStamp = 0;
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_timeStamp = ReplyNumber::intOf(body, "TimeStamp", ReplyNumber::kTime);
    m_trainQueNum = ReplyNumber::intOf(body, "TrainQueNum", ReplyNumber::kCount);
    m_maxTrainQueNum = ReplyNumber::intOf(body, "MaxTrainQueNum", ReplyNumber::kCount);
    m_addQueCost = ReplyNumber::intOf(body, "AddQueCost", ReplyNumber::kPrice);
    // A queue count at its maximum, such as 4 of 4, leaves nothing to buy, so the button is
    // disabled and hidden.
    if (m_maxTrainQueNum <= m_trainQueNum && m_pQueueButton) {
        m_pQueueButton->setEnabled(false);
        m_pQueueButton->setVisible(false);
    }
    auto* generals = dynamic_cast<Array*>(body->objectForKey("Generals"));
    // The list is stored before the loop, because the loop looks up the model of each entry in
    // m_pGenerals.
    saveGeneralInfos(generals);
    if (generals) {
        for (Object* item : *generals) {
            auto* entry = dynamic_cast<Dictionary*>(item);
            if (!entry) continue;
            // The count is taken from the entry before the model lookup, so a training general
            // without a model is still counted.
            if (ReplyNumber::intOf(entry, "IsTraining") == 1) ++m_trainingCount;
            GeneralModel* general = getModelByGeneralId(ReplyNumber::intOf(entry, "GeneralId"));
            if (!general) continue;
            general->setTrainingState(ReplyNumber::intOf(entry, "IsTraining"));
            general->setTraningMaxLevel(ReplyNumber::intOf(entry, "GeneralMaxLevel", ReplyNumber::kCount));
            general->setStartTime(ReplyNumber::intOf(entry, "StartTime", ReplyNumber::kTime));
            general->setCompleteTime(ReplyNumber::intOf(entry, "CompleteTime", ReplyNumber::kTime));
            general->setTrainExp(ReplyNumber::intOf(entry, "TrainExp", ReplyNumber::kCount));
        }
    }
    // Each reply gives the list its own row count; the page's own selection stays inside it and is the
    // one the shared slot holds, whatever another page wrote there meanwhile.
    const int count = static_cast<int>(m_pGenerals->count());
    // With index 4 and 3 generals the selection becomes 2. For an empty list the inner max turns
    // the upper bound -1 into 0, because clamp needs a range whose end is not below its start;
    // selectedModel then returns null for index 0.
    m_selectedIndex = std::clamp(m_selectedIndex, 0, std::max(0, count - 1));
    ::global()->setSelectGenInfo(m_selectedIndex);
    if (m_pTable) {
        // The row count must be set before reloadData, which draws the rows from it. Scrolling is
        // allowed only from the third general on.
        m_pTable->setRowNumber(count);
        m_pTable->setIsScroll(count > 2);
        m_pTable->reloadData();
    }
    showView();
    pointStartBtn();
}

void TrainingPanel::applyCooldown() {
    if (m_pClearButton) m_pClearButton->setEnabled(m_cdValue != 0);
    setCooldownLabel();
    TimerManager* timers = Singleton<TimerManager>::instance();
    // The entry is removed first in every case, so repeated replies leave at most one registration
    // and a cooldown of 0 leaves none.
    timers->removeTimerObjectForKey(this, callfuncO_selector(TrainingPanel::coldTimeUpdate));
    m_cooldownRegistered = m_cdValue > 0;
    if (m_cooldownRegistered)
        timers->addTimerObjectForKey(this, callfuncO_selector(TrainingPanel::coldTimeUpdate));
}

// Counts only whole periods between the start and the time stamp of the last reply, not the
// running clock. A training value of 3 with 4 whole periods gives 3 x 10 x 4 = 120. The general
// must not be null.
int TrainingPanel::gainedExp(const GeneralModel* general) const {
    const int periods = ReplyNumber::subtract(m_timeStamp, general->getStartTime()) / kGainPeriod;
    return ReplyNumber::multiply(ReplyNumber::multiply(general->getTrainExp(), 10), periods);
}

void TrainingPanel::setCooldownLabel() {
    setLabel(21, StringUtils::formatTime(m_cdValue));
}

// --- timers ----------------------------------------------------------------------------------------------

void TrainingPanel::updateInfo(float) {
    // Listeners hear of every turn of this timer, even one in which no general is training.
    GameEventListener::shareGameEventListener()->dispatcherEvent("TRAINING_UPDATE", nullptr);
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    GeneralModel* selected = selectedModel();
    for (Object* item : *m_pGenerals) {
        auto* general = static_cast<GeneralModel*>(item);
        if (general->getTrainingState() == 0) continue;
        // A general is due when less than one second is left or when a whole number of gain
        // periods has passed since its start. With completion 1000 it is not yet due by the first
        // test at 999, but it is at 1000.
        const bool due = ReplyNumber::subtract(general->getCompleteTime(), now) < 1 ||
                         ReplyNumber::subtract(now, general->getStartTime()) % kGainPeriod == 0;
        // The time and experience labels belong to the selected general alone, and they are no
        // longer written once its completion time is reached.
        if (general == selected && general->getTrainingState() == 1 && now < general->getCompleteTime()) {
            setLabel(15, StringUtils::formatTime(ReplyNumber::subtract(general->getCompleteTime(), now)));
            setLabel(17, std::to_string(gainedExp(general)));
        }
        if (!due) continue;
        // Asked once: the timer stops while the request is out, and keeps trying while nothing leaves.
        if (sendInfo(callfuncO_selector(TrainingPanel::getPractiseInfo), kInfoType))
            unschedule(schedule_selector(TrainingPanel::updateInfo));
        // The first due general ends the loop, sent or not: the reply covers the whole list, so
        // one query serves all of them.
        return;
    }
}

void TrainingPanel::coldTimeUpdate(Object*) {
    // From 1 the value goes to 0, which is shown for one turn; the next turn reaches -1, puts it
    // back to 0 and sends the query. If nothing leaves, the timer stays registered and the
    // following turn goes the same way again.
    --m_cdValue;
    if (m_cdValue < 0) {
        m_cdValue = 0;
        if (sendInfo(callfuncO_selector(TrainingPanel::coolingTime), kCooldownType)) {
            Singleton<TimerManager>::instance()->removeTimerObjectForKey(
                this, callfuncO_selector(TrainingPanel::coldTimeUpdate));
            m_cooldownRegistered = false;
        }
    }
    // Written after the correction above, so the label does not show a negative time.
    setCooldownLabel();
}

// Polls the experience bar and keeps the rapid button waiting while the bar still moves. Once the
// movement is finished it enables the button and takes itself off the schedule.
void TrainingPanel::suddenBtnState(float) {
    if (!m_pExpBar || !m_pExpBar->getiSProgressMoveFinsh()) return;
    if (m_pRapidButton) m_pRapidButton->setEnabled(true);
    unschedule(schedule_selector(TrainingPanel::suddenBtnState));
}

GeneralModel* TrainingPanel::getModelByGeneralId(int id) const {
    // A linear search that returns the first general with the id, or null if the list has none.
    for (Object* item : *m_pGenerals) {
        auto* general = static_cast<GeneralModel*>(item);
        if (general->getGeneralId() == id) return general;
    }
    return nullptr;
}

GeneralModel* TrainingPanel::selectedModel() const {
    // The list can be empty or shorter than the index, so the bounds are tested before the access
    // and callers must expect null.
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_pGenerals->count())) return nullptr;
    return static_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(m_selectedIndex)));
}
