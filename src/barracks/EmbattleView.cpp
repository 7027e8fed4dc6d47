/*
 * Runs the formation page: roster rows are cards in a table, and generals in the formation also
 * have a bar on the board that can be dragged. A tap or drop takes a snapshot with keep(), changes
 * records, bars and cards at once, and sends the difference as a move; its reply settles it, and a
 * failure puts the old values back. Positions count from 1 in the records and requests, but from 0
 * in m_pool and m_pPositions. A formation reply must be stored in the roster before rows and bars
 * are built from it.
 */
#include "barracks/EmbattleView.h"

#include "barracks/BarracksViewIds.h"
#include "net/base/ReplyNumber.h"

#include "barracks/AdjustSoldier.h"
#include "barracks/AssistFight.h"
#include "barracks/BarracksController.h"
#include "barracks/EmbattleGeneral.h"
#include "barracks/GeneralBar.h"
#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/GuidePort.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/SoldierBase.h"
#include "core/model/GeneralModel.h"
#include "core/views/GeneralTextTip.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "generals/FightPower.h"
#include "generals/model/GeneralListModel.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "ui/StyleCommon.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr const char* kLayout = "embattle.ccbi";
constexpr int kCardTag = 1;
// The clear hole of the guide shade while a bar is dragged.
const Rect kDragHole(453, 168, 418, 458);

GeneralListModel* roster() {
    return Singleton<GeneralListModel>::instance();
}

BarracksController* hub() {
    return Singleton<BarracksController>::instance();
}

Dictionary* params(std::initializer_list<std::pair<const char*, int>> values) {
    Dictionary* d = Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(Integer::create(value), key);
    return d;
}
} // namespace

// The mode goes to the global equip value first; updateBarCell reads it back from there when it
// opens the soldier assignment.
EmbattleView::EmbattleView(long mode) : m_mode(mode) {
    global()->setequipValue(static_cast<int>(mode));
    initView();
}

// The roster is a singleton that keeps the bars by row, so without this it would go on listing
// this page's bars after the page is gone.
EmbattleView::~EmbattleView() {
    roster()->removeAllGeneralBar();
}

void EmbattleView::showWindow(long mode, int tabIndex, bool nextFrame) {
    EmbattleView* embattle = popUpWindow(mode, tabIndex);
    if (!embattle) return;
    if (nextFrame)
        embattle->requestWhenShown();
    else
        embattle->requipGeneralData();
}

// For a caller that already has the formation's reply. It is stored even when the roster turns out
// empty; then a toast appears and no window is opened.
void EmbattleView::showFromReply(Dictionary* formation, long mode, int tab) {
    storeFormationReply(formation);
    if (roster()->getGeneralSum() == 0) {
        panelToast("notGeneral");
        return;
    }
    showFromRoster(mode, tab);
}

EmbattleView* EmbattleView::showFromRoster(long mode, int tab) {
    EmbattleView* page = popUpWindow(mode, tab);
    if (page) page->initEmbattleGeneral();
    return page;
}

EmbattleView* EmbattleView::popUpWindow(long mode, int tabIndex) {
    if (!panels()->frame(ViewIds::kEmbattle, {.first = static_cast<int>(mode), .second = tabIndex}))
        return nullptr;
    return openPanel();
}

// Builds the two-page tab, with the formation as page 0; openPanel relies on that order when it
// asks the tab for its view. A tabIndex other than 1 opens page 0.
xTab* EmbattleView::makeWindow(long mode, int tabIndex) {
    EmbattleView* embattle = static_cast<EmbattleView*>(newPanel<EmbattleView>(mode));
    BaseView* assist = newPanel<AssistFight>(static_cast<int>(mode));
    xTab* tab = xTab::create(embattle->getContentSize(), 1);
    if (!tab) return nullptr;
    // The tab takes over one reference of each page.
    embattle->retain();
    assist->retain();
    tab->initWithLayers(embattle, assist, nullptr);
    const std::string first = panelText("embattle");
    const std::string second = panelText("assistfight");
    tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    tab->addFun(embattle, callfuncO_selector(EmbattleView::refresh), nullptr);
    tab->addFun(assist, callfuncO_selector(AssistFight::refresh), nullptr);
    tab->setCloseCallBackFun(embattle, callfunc_selector(EmbattleView::closeEmbattleview));
    tab->switchTo(tabIndex == 1 ? 1 : 0);
    return tab;
}

// Levels up to 4 give 2 places, 5 to 19 give 3, 20 to 39 give 4, and 40 upwards 5. sumKeyFor and
// fullKeyFor choose their texts from this result, so a new limit needs a case in both.
int EmbattleView::formationLimit(int level) {
    if (level <= 4) return 2;
    if (level <= 19) return 3;
    if (level <= 39) return 4;
    return 5;
}

const char* EmbattleView::sumKeyFor(int level) {
    switch (formationLimit(level)) {
    case 2:
        return "embattleSum2";
    case 3:
        return "embattleSum3";
    case 4:
        return "embattleSum4";
    default:
        return "embattleSum";
    }
}

const char* EmbattleView::fullKeyFor(int level) {
    switch (formationLimit(level)) {
    case 2:
        return "generalIsEnough2";
    case 3:
        return "generalIsEnough3";
    case 4:
        return "generalIsEnough4";
    default:
        return "generalIsEnough";
    }
}

// Tests against the diamond whose corners are the middles of the box's sides. For a size of 100 by
// 60 the bound is 1500: an offset of (25, 15) gives 750 + 750 and is inside, (40, 20) gives 1200 +
// 1000 and is outside. The products are cut to whole numbers before they are added.
bool EmbattleView::inDiamond(const Point& p, const Point& centre, const Size& size) {
    const float w = size.width;
    const float h = size.height;
    const float a = std::abs(static_cast<float>(static_cast<int>((p.x - centre.x) * h / 2)));
    const float b = std::abs(static_cast<float>(static_cast<int>((p.y - centre.y) * w / 2)));
    return a + b <= w * h / 4;
}

bool EmbattleView::initView() {
    if (!BaseView::init()) return false;
    tasks()->setTempValue(0);
    m_pRows = Array::create();
    // In m_pool an entry equal to its own index is a free position and -1 a taken one.
    for (int i = 0; i < kPositions; ++i)
        m_pool[i] = i;
    const LabelLook small{16, 28};
    std::vector<PanelRow> rows = {
        node(this, &EmbattleView::setgeneralLayer, "0"),
        node(this, &EmbattleView::setequipIcon, "12"),
        node(m_pHelpPlace, "15"),
        node(m_pBoard, "14"),
        node(m_pLongClick, "111"),
        label(this, &EmbattleView::setoutgenral, "1", nullptr, {16, 26}),
        label(this, &EmbattleView::setoutsoldierCount, "2", nullptr, small),
        label(m_pStorage, "13", nullptr, small),
    };
    // The position nodes stand in the layout under the numbers from 3 up, so index 0 is node 3 and
    // index 2 node 5.
    for (int i = 0; i < kPositions; ++i)
        rows.push_back(node(m_pPositions[static_cast<std::size_t>(i)], std::to_string(3 + i)));
    if (!build({"EmbattleView", kLayout, rows})) {
        // The framed page size without its layout.
        setContentSize(Size(800, 480));
        return false;
    }
    if (!getChildren() || !getChildren()->count()) return false;
    // The child added last is taken as the layout's root. It carries the bars and the list, so the
    // places given to them are in its coordinates.
    m_pRoot = static_cast<Node*>(getChildren()->lastObject());
    m_pRoot->setTag(kRootTag);
    PanelTouch::follow(this, 0, true);
    setTouchEnabled(true);
    if (m_pOutSoldierCount) m_pOutSoldierCount->setVisible(false);
    // The sum is a two-colour text drawn by a markup label that the layout's label carries.
    if (m_pSum) {
        m_pSum->setString("");
        m_pSumLabel = HTMLLabelTTF::create();
        if (m_pSumLabel) {
            m_pSumLabel->enableStroke(Color3B(0, 34, 48), 2);
            m_pSumLabel->enableShadow(Size(0, -2), 1, 2);
            m_pSumLabel->ignoreAnchorPointForPosition(false);
            m_pSumLabel->setAnchorPoint(m_pSum->getAnchorPoint());
            m_pSum->addChild(m_pSumLabel);
        }
    }
    const int priority = -25;
    const bool pad = Application::getTargetPlatform() == SystemStyle::kIPad;
    if (!global()->isNewIndex() && m_pEquipPlace) {
        m_pEquipBtn =
            XCustomButton::create(this, callfunc_selector(EmbattleView::goToEquipView), "embattle_look.png",
                                  "embattle_look.png", "", "icon.plist", priority);
        if (m_pEquipBtn) {
            m_pEquipBtn->setPosition(m_pEquipPlace->getPosition());
            addChild(m_pEquipBtn);
            if (!pad) {
                m_pEquipBtn->setScale(1.3f);
                m_pEquipBtn->setDefaultScale(1.3f);
            }
        }
    }
    if (m_pHelpPlace) {
        m_pHelpBtn =
            XCustomButton::create(this, callfunc_selector(EmbattleView::helpMess), "helpunselect.png",
                                  "helpunselect.png", "helpunselect.png", "component.plist", priority);
        if (m_pHelpBtn) {
            m_pHelpBtn->setPosition(m_pHelpPlace->getPosition());
            addChild(m_pHelpBtn);
        }
    }
    if (m_pStorage) {
        // Before the residence's level is known there is no storage row to read.
        BuildingCfgModel* main = player()->getShugunLevel() >= 1
                                     ? Singleton<BuildCfgListModel>::instance()->getConfigByLevel(0)
                                     : nullptr;
        m_pStorage->setString(text("tunbingContain", {std::to_string(hub()->getAllSoldierNum()),
                                                      std::to_string(main ? main->getSoldierStorage() : 0)})
                                  .c_str());
    }
    resetEmbattleSum(0);
    return true;
}

void EmbattleView::refresh(Object*) {
    ++m_refreshes;
    // A load or a move that a tab switch (or its time-out) ended unanswered: the server's formation, which
    // its reply would have brought.
    if (!m_reloadWanted) return;
    // Lowered before the request goes out, because a failed load raises it again in onLoadFailed.
    m_reloadWanted = false;
    requipGeneralData();
}

// The guide steps look at how many generals stand in the formation at closing: step 3 wants
// exactly one, step 7 exactly two. With another count the step is left as it is.
void EmbattleView::closeEmbattleview() {
    ++m_closes;
    NewIndexController* guide = ::guide();
    const int step = guide->getNewTaskProcessid();
    if (step == 3 && getFormationCount() == 1) {
        if (guide->ForwardNextTask(3)) {
            guide->updateNewTask(3, 0);
            guide->showNewTaskDlg(3);
        } else {
            guide->updateNewTask(0, 0);
        }
    } else if (step == 7 && getFormationCount() == 2) {
        guide->informServerbyIndex(7);
        guide->updateNewTask(0, 0);
        guide->pointToTaskIcon(false);
    }
    // Closed for the soldier assignment (temporary value 1) the fighting power waits for that panel.
    if (tasks()->getTempValue() == 0) FightPower::refresh();
    if (Layer* guideLayer = global()->getGuideLayer()) guideLayer->removeChildByTag(Shade::kTag, true);
    TaskIndexController* task = tasks();
    // PointGeneralIcon leaves 103 when its hand points at row 2; it is used once here and cleared.
    if (task->getFirstTempValue() == 103) {
        guide->pointToTaskIcon1();
        task->setFirstTempValue(0);
    }
}

void EmbattleView::requipGeneralData() {
    ++m_dataRequests;
    askFormation(false);
}

void EmbattleView::askFormation(bool alongside) {
    request(
        kLoadType, Dictionary::create(), callfuncO_selector(EmbattleView::GeneralMessByEmbattle),
        {.spinner = true, .alongside = alongside, .failed = callfuncO_selector(EmbattleView::onLoadFailed)});
}

void EmbattleView::onLoadFailed(Object*) {
    m_reloadWanted = true;
}

void EmbattleView::requestWhenShown() {
    scheduleOnce(schedule_selector(EmbattleView::onShown), 0);
}

void EmbattleView::onShown(float) {
    requipGeneralData();
}

// A reply without a body changes nothing and leaves a wanted reload wanted. Otherwise the data is
// stored first, as initEmbattleGeneral builds rows and bars from the roster.
void EmbattleView::GeneralMessByEmbattle(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_reloadWanted = false;
    storeFormationReply(body);
    initEmbattleGeneral();
}

// Works on the shared models alone, so showFromReply can call it before a page exists. The soldier
// total and the generals' numbers must both be stored before setNewSoldierRetain, which subtracts
// one from the other. A reply without SoldierLevel or SoldierNewPro leaves the earlier dictionary
// in place.
void EmbattleView::storeFormationReply(Dictionary* body) {
    if (!body) return;
    hub()->setAllSoldierNum(ReplyNumber::intOf(body, "Soldier0"));
    roster()->saveEmbattleGeneralInfo(body);
    setNewSoldierRetain();
    if (auto* levels = dynamic_cast<Dictionary*>(body->objectForKey("SoldierLevel")))
        hub()->setSoldierLevelDic(levels);
    if (auto* pro = dynamic_cast<Dictionary*>(body->objectForKey("SoldierNewPro")))
        hub()->setSoldierNewPro(pro);
}

// Null past the last row, which is also what ends the loops over rowGeneral(row) in this class.
GeneralModel* EmbattleView::rowGeneral(int row) const {
    if (!m_pRows || row < 0 || row >= static_cast<int>(m_pRows->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pRows->objectAtIndex(row));
}

// Leader value times the player's general factor, and 0 without a record: a value of 150 with a
// factor of 2 gives 300.
int EmbattleView::capacityOf(const GeneralModel* general) {
    if (!general) return 0;
    return ReplyNumber::multiply(general->getLeaderValue(), player()->getGeneralFactor());
}

int EmbattleView::getPool(int index) const {
    return index >= 0 && index < kPositions ? m_pool[index] : -1;
}

void EmbattleView::setPool(int index, int value) {
    if (index >= 0 && index < kPositions) m_pool[index] = value;
}

// Takes the lowest free index, not a random one. It also gives 0 when nothing is free, so the
// answer has to be checked with getPool before position 0 is used.
int EmbattleView::getRandomIndexByobject() const {
    for (int i = 0; i < kPositions; ++i)
        if (m_pool[i] >= 0) return i;
    return 0;
}

void EmbattleView::updateFlag(int row, bool inFormation) {
    if (EmbattleGeneral* card = getEmbGeneral(row)) card->updateflagIsTrue(inFormation);
}

void EmbattleView::updateSprite() {
    if (m_pLongClick) {
        m_pLongClick->setPosition(m_longClickPoint);
        m_pLongClick->setVisible(true);
    }
    showNotice("longClick");
}

void EmbattleView::pointclose(float) {
    StyleCommon* frame = panels()->getViewById(ViewIds::kEmbattle);
    XCustomButton* close = frame ? frame->getCloseBtn() : nullptr;
    if (!close || !close->getParent()) return;
    guide()->setNewIndexPos(close->getParent()->convertToWorldSpace(close->getPosition()), nullptr, nullptr,
                            7, 19);
}

Node* EmbattleView::getEmbattlebgPos(int index) const {
    return index >= 0 && index < kPositions ? m_pPositions[static_cast<std::size_t>(index)].get() : nullptr;
}

void EmbattleView::setEmbattlebgPos(int index, Node* node) {
    if (index >= 0 && index < kPositions) m_pPositions[static_cast<std::size_t>(index)] = node;
}

GeneralBar* EmbattleView::getGeneralAndbar(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_bars.size()) return nullptr;
    return m_bars[static_cast<std::size_t>(row)].get();
}

void EmbattleView::setGeneralAndbar(int row, GeneralBar* bar) {
    if (row < 0 || row >= kRosterRows) return;
    if (static_cast<std::size_t>(row) >= m_bars.size()) m_bars.resize(static_cast<std::size_t>(row) + 1);
    m_bars[static_cast<std::size_t>(row)] = bar;
}

void EmbattleView::setEmbGeneral(int row, EmbattleGeneral* card) {
    if (row < 0 || row >= kRosterRows) return;
    if (static_cast<std::size_t>(row) >= m_cards.size()) m_cards.resize(static_cast<std::size_t>(row) + 1);
    m_cards[static_cast<std::size_t>(row)] = card;
}

GeneralBar* EmbattleView::getBarOfRow(int row) const {
    return dynamic_cast<GeneralBar*>(roster()->getGeneralbar(row));
}

// Counts the records, not the bars, so a change counts as soon as the state is set and before the
// server answers.
int EmbattleView::getFormationCount() const {
    int n = 0;
    for (int i = 0; rowGeneral(i); ++i)
        if (rowGeneral(i)->getGeneralState() == GeneralModel::kStateFormation) ++n;
    return n;
}

void EmbattleView::resetEmbattleSum(int count) {
    const int level = player()->getLevel();
    const std::string lead = text("embattleGeneral");
    const std::string band = text(sumKeyFor(level), {std::to_string(count)});
    m_sumText = lead + band;
    if (m_pSumLabel) {
        LanguageManager* language = texts();
        const int small = style()->getFontSize15();
        m_pSumLabel->setString(
            (language->getHTMLText(lead, 26, small) + language->getHTMLText(band, 28, small)).c_str());
    }
}

void EmbattleView::showNotice(const std::string& key) {
    m_lastTip = key;
    toast(key);
}

// positionIndex counts from 0, so callers take 1 off the record's position. An index off the board
// leaves the bar where it is.
void EmbattleView::placeBar(int row, int positionIndex) {
    GeneralBar* bar = getBarOfRow(row);
    Node* place = getEmbattlebgPos(positionIndex);
    if (bar && place) bar->setPosition(place->getPosition());
}

// The record's position has to be set before this call, since the bar is placed from it. The
// roster is given the bar before placeBar, which finds it there by row.
void EmbattleView::addBar(int row, GeneralModel* general, int soldierType, int taken, int capacity) {
    GeneralBar* bar = GeneralBar::create(row, general->getGeneralType());
    if (!bar) return;
    bar->ignoreAnchorPointForPosition(false);
    bar->setAnchorPoint(Point(0.5f, 0.5f));
    bar->setTag(GeneralBar::kTagBase + row);
    bar->updataCell(general->getGeneralId(), soldierType, taken, capacity);
    roster()->addGenralbar(bar, row);
    (m_pRoot ? m_pRoot : this)->addChild(bar, 2);
    placeBar(row, ReplyNumber::subtract(general->getpoIndex(), 1));
}

void EmbattleView::removeBar(int row) {
    if (GeneralBar* bar = getBarOfRow(row)) bar->removeFromParentAndCleanup(true);
    roster()->removeGeneralBarByIndex(row);
}

// Rebuilds rows, bars and list from the roster. The guide comes last because it points at a card's
// portrait, and cards are known only once initTableView has filled the list.
void EmbattleView::initEmbattleGeneral() {
    m_pRows->removeAllObjects();
    roster()->removeAllGeneralBar();
    RefPtr<Array> all = roster()->getAllGeneralInfoByState(false);
    roster()->setFistGeneralStareArr(all.get());
    RefPtr<Array> order = roster()->getAllGeneralInfoByIndex();
    if (order) m_pRows->addObjectsFromArray(order.get());
    rebuildBars();
    initTableView();
    m_built = true;
    guideAfterBuild();
}

// The guide's hooks once the formation stands: steps 2 and 7 point at the card of the next general to
// put in (or, with the formation full enough, go on), then the task guide's tab and general hands.
void EmbattleView::guideAfterBuild() {
    NewIndexController* guide = ::guide();
    const int step = guide->getNewTaskProcessid();
    if (step == 2 || step == 7) {
        const int n = getFormationCount();
        // Up to three in the formation, the card at row n is meant, so two generals give row 2.
        // Above that, step 2 falls back to row 0 and step 7 to row 1.
        const int k = n <= 3 ? n : (step == 2 ? 0 : 1);
        EmbattleGeneral* card = getEmbGeneral(k);
        Sprite* portrait = card ? card->getPortrait() : nullptr;
        if (portrait) {
            const Size ps = portrait->getContentSize();
            const Point c = portrait->convertToWorldSpace(Point(ps.width / 2, ps.height / 2));
            ClipLayer::create(c, Size(ps.width / 2 + 10, ps.height / 2 + 10), nullptr);
            guide->setNewIndexPos1(c, nullptr, nullptr, 2, 18, step == 2 ? 2 : 0, 0);
        }
        if (step == 2 && n >= 5) {
            guide->informServerbyIndex(2);
            guide->updateNewTask(3, 0);
            guide->PointCloseButton(ViewIds::kEmbattle, 7, 41);
        }
        if (step == 7 && n >= 4) {
            guide->informServerbyIndex(7);
            guide->removeClipNewindexCellAndUpdate();
        }
    }
    pointtabIndex(ViewIds::kEmbattle);
    PointGeneralIcon();
}

void EmbattleView::pointtabIndex(int viewId) {
    tasks()->setTabIndexPos(viewId, nullptr, 0);
}

// The task guide's hand on the first card, of the first four, whose general is not in the formation.
void EmbattleView::PointGeneralIcon() {
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") != 100 || task->getNumbyTag("t_tag") != 102) return;
    int index = -1;
    for (int i = 0; rowGeneral(i); ++i)
        if (rowGeneral(i)->getGeneralState() != GeneralModel::kStateFormation) {
            index = i;
            break;
        }
    EmbattleGeneral* card = index >= 0 && index <= 3 ? getEmbGeneral(index) : nullptr;
    Sprite* portrait = card ? card->getPortrait() : nullptr;
    if (!portrait) return;
    const Size ps = portrait->getContentSize();
    task->setButtonPos(portrait->convertToWorldSpace(Point(ps.width / 2, ps.height / 2)), 0, 2, nullptr);
    // Left for closeEmbattleview, which points at the task icon when it finds this value.
    if (index == 2) task->setFirstTempValue(103);
}

// Shrinks the list when the roster does not fill it. Raising the origin by what the height loses
// keeps the upper edge in place: for an area at y 100 and 400 high, two missing rows of 100 give y
// 300 and height 200, and the edge stays at 500.
Rect EmbattleView::listFrameFor(const Rect& area, int rows) {
    Rect frame = area;
    const float rowHeight = area.size.height / kVisibleRows;
    if (rows <= kVisibleRows) {
        const int shift = static_cast<int>(static_cast<float>(kVisibleRows - rows) * rowHeight);
        frame.origin.y += static_cast<float>(shift);
        frame.size.height -= static_cast<float>(shift);
    }
    return frame;
}

void EmbattleView::initTableView() {
    if (!m_pGeneralLayer || !m_pRoot) return;
    const int n = static_cast<int>(m_pRows->count());
    // The slots are made before the table is filled, because tableListCellWithShowed keeps a card
    // just when its index fits.
    m_cards.assign(static_cast<std::size_t>(n), nullptr);
    const Rect area(m_pGeneralLayer->getPosition(), m_pGeneralLayer->getContentSize());
    const float rowHeight = area.size.height / kVisibleRows;
    const Rect frame = listFrameFor(area, n);
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    // Over the list frame's own rectangle in the root, where the list is added.
    m_pTable = ZZ_TableView::createTable(frame, Point(frame.origin.x + offset.x, frame.origin.y + offset.y),
                                         kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(n);
    m_pTable->setIsScroll(n > kVisibleRows);
    m_pTable->setRowHight(rowHeight);
    m_pTable->reloadData();
    m_pRoot->addChild(m_pTable);
}

// Fills the cell of a row being shown. A cell's card can serve another row later, so its old slot
// in m_cards is cleared before the new one is set; otherwise two rows would lead to one card, and
// an update for the old row would draw on the new one.
void EmbattleView::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    GeneralModel* g = rowGeneral(index);
    if (!cell || !g) return;
    auto* card =
        cellRowTagged<EmbattleGeneral>(cell, kCardTag, index, g->getGeneralType(), static_cast<int>(m_mode));
    if (!card) return;
    card->refreshAlldata(g);
    // A reused card leaves the row it showed before.
    for (auto& kept : m_cards)
        if (kept.get() == card) kept = nullptr;
    if (static_cast<std::size_t>(index) < m_cards.size()) setEmbGeneral(index, card);
    guidePort().removeTaskHand();
}

void EmbattleView::TableListCellWithSelected(TableViewCell*, int index) {
    TableListCellWithSelected(index);
}

// Null also for a row whose card has not been shown yet or now serves another row, so callers must
// allow for that.
EmbattleGeneral* EmbattleView::getEmbGeneral(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_cards.size()) return nullptr;
    return m_cards[static_cast<std::size_t>(row)].get();
}

void EmbattleView::refreshCard(int row) {
    EmbattleGeneral* card = getEmbGeneral(row);
    GeneralModel* g = rowGeneral(row);
    if (!card || !g) return;
    card->refreshAlldata(g);
    // Runs after the full refresh, which drew the record's own number; outside the formation that
    // is replaced by 0.
    if (g->getGeneralState() != GeneralModel::kStateFormation) card->updateflagIsTrue(false);
}

void EmbattleView::refreshCards() {
    for (int row = 0; rowGeneral(row); ++row)
        refreshCard(row);
}

void EmbattleView::showLogo(GeneralModel* general, int position, bool show) {
    if (!general) return;
    cityPort().showGeneralLogo(general->getGeneralType(), general->getGeneralId(), position, show);
}

// The window holds either the page itself or the tab from makeWindow, whose page 0 it is. Null
// when neither is open.
EmbattleView* EmbattleView::openPanel() {
    BaseView* shown = panels()->getPanelById(ViewIds::kEmbattle);
    if (auto* view = dynamic_cast<EmbattleView*>(shown)) return view;
    if (auto* tab = dynamic_cast<xTab*>(shown)) return dynamic_cast<EmbattleView*>(tab->getViewByIndex(0));
    return nullptr;
}

void EmbattleView::updateBarCell(int, int generalType) {
    // Closing the window destroys this page: nothing of it is touched afterwards.
    const int opening = global()->getequipValue();
    AdjustSoldier::showPanel(generalType, opening);
}

void EmbattleView::moveToAdjustSoldier(const GeneralModel* moved) {
    if (moved) updateBarCell(0, moved->getGeneralType());
}

// The location is read before the window closes, and nothing of the page is used afterwards, since
// closing may destroy it. With no general the location is 0.
void EmbattleView::goToEquipView() {
    RefPtr<Array> all = roster()->getAllGeneralInfoByState(false);
    GeneralModel* first = all && all->count() ? dynamic_cast<GeneralModel*>(all->objectAtIndex(0)) : nullptr;
    const int location = first ? first->getLocation() : 0;
    panels()->close(ViewIds::kEmbattle);
    cityPort().openEquipStrenXianlian(0, 1, location);
}

void EmbattleView::helpMess() {
    Array* lines = Array::create();
    for (int i = 1; i <= 3; ++i)
        lines->addObject(String::create(text("embattleMess" + std::to_string(i))));
    const bool pad = Application::getTargetPlatform() == SystemStyle::kIPad;
    GeneralTextTip::showTextTip(lines, Size(pad ? 340 : 450, 340), this);
}

// Limits the upper side first and 0 last, so a bar larger than the scene ends at 0. In a scene of
// 800 by 480, a bar of 100 by 120 wanted at (750, -5) goes to (700, 0).
Point EmbattleView::clampToScene(const Point& wanted, const Size& bar, const Size& scene) {
    Point p = wanted;
    p.x = std::min(p.x, scene.width - bar.width);
    p.y = std::min(p.y, scene.height - bar.height);
    if (p.x < 0) p.x = 0;
    if (p.y < 0) p.y = 0;
    return p;
}

void EmbattleView::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Claims the touch just when it falls on the bar of a general in the formation; where bars
// overlap, the lowest row wins. False leaves the touch unclaimed, so no move or end event follows
// for it.
bool EmbattleView::ccTouchBegan(Touch* touch, Event*) {
    if (m_dragging || !touch) return false;
    m_touchStart = convertTouchToNodeSpace(touch);
    for (int row = 0; GeneralModel* g = rowGeneral(row); ++row) {
        if (g->getGeneralState() != GeneralModel::kStateFormation) continue;
        GeneralBar* bar = getBarOfRow(row);
        if (!bar) continue;
        Node* hit = bar->getHitNode();
        Node* parent = hit->getParent() ? hit->getParent() : hit;
        // boundingBox() is in the parent's space, so the touch is converted there and not into the
        // bar's own.
        const Point at = parent->convertTouchToNodeSpace(touch);
        if (!hit->boundingBox().containsPoint(at)) continue;
        Shade::showTip(kDragHole, nullptr);
        m_dragging = true;
        m_draggedRow = row;
        return true;
    }
    return false;
}

// Moves by the finger's step since the last event, so the bar keeps its distance from the finger:
// a bar at (400, 300) with a step of (5, -4) goes to (405, 296).
void EmbattleView::ccTouchMoved(Touch* touch, Event*) {
    GeneralBar* bar = getBarOfRow(m_draggedRow);
    if (!m_dragging || !bar || !touch) return;
    const Point now = touch->getLocation();
    const Point before = touch->getPreviousLocation();
    Global* global = ::global();
    const Point wanted(bar->getPositionX() + now.x - before.x, bar->getPositionY() + now.y - before.y);
    bar->setPosition(clampToScene(
        wanted, bar->getContentSize(),
        Size(static_cast<float>(global->getSceneWidth()), static_cast<float>(global->getSceneHeight()))));
}

void EmbattleView::ccTouchEnded(Touch* touch, Event*) {
    if (!m_dragging) return;
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") == 100 && task->getNumbyTag("t_tag") == 102) task->removeAndUpdate();
    // The drag is over before the drop acts, since a drop can send a move or rebuild bars.
    // m_draggedRow keeps its value for dropRowAt.
    endDrag();
    if (touch) dropRowAt(m_draggedRow, convertTouchToNodeSpace(touch));
}

void EmbattleView::ccTouchCancelled(Touch*, Event*) {
    if (!m_dragging) return;
    // A drag the system takes away drops nothing and sends nothing: the bar goes back to its position.
    endDrag();
    if (GeneralModel* g = rowGeneral(m_draggedRow))
        if (g->getGeneralState() == GeneralModel::kStateFormation)
            placeBar(m_draggedRow, ReplyNumber::subtract(g->getpoIndex(), 1));
}

void EmbattleView::endDrag() {
    Shade::hideTip();
    m_dragging = false;
}

// Makes the bars, m_pool and the sum agree with the records again. The pool starts all free and
// each bar placed takes its entry, which is how a second general on the same position is noticed.
void EmbattleView::rebuildBars() {
    for (int i = 0; i < kPositions; ++i)
        m_pool[i] = i;
    int count = 0;
    for (int row = 0; GeneralModel* g = rowGeneral(row); ++row) {
        removeBar(row);
        if (g->getGeneralState() != GeneralModel::kStateFormation) continue;
        const int index = ReplyNumber::subtract(g->getpoIndex(), 1);
        if (index < 0 || index >= kPositions || m_pool[index] < 0) {
            // Two generals on one position, or one outside the board: the first keeps it.
            engine::log("EmbattleView: general %d has no free position %d", g->getGeneralId(), index + 1);
            continue;
        }
        addBar(row, g, g->getTakeType(), g->getTakeNum(), capacityOf(g));
        m_pool[index] = -1;
        ++count;
    }
    resetEmbattleSum(count);
    engine::log("EmbattleView: %d rows, %d in the formation", static_cast<int>(m_pRows->count()), count);
}

// What one move changed, general by general, and what it was for. It travels with its request, so that
// its reply acts on its own general and its end without a success gives back this move alone, whatever
// was tapped or moved since.
class EmbattleView::FormationMove : public Object {
public:
    // The value after the move is kept beside the one before it, so that giveBack can tell whether
    // the general is still as this move left him.
    struct Change {
        RefPtr<GeneralModel> general;
        Kept before;
        Kept after;
    };
    std::vector<Change> changes;
    RefPtr<GeneralModel> general; // the general moved
    int soldierType = 0;          // the soldier type sent with a put-in
    int pendingChoice = -1;       // a free move's soldier choice, opened by its reply
    bool givenBack = false;       // it ended without a success and its change went
};

// These four values are all that a give-back can restore; a move that changes another one must add
// it here and in giveBack.
EmbattleView::Kept EmbattleView::keptOf(const GeneralModel* g) {
    return {g->getGeneralState(), g->getpoIndex(), g->getTakeNum(), g->getTakeType()};
}

// Must run before a move changes a record: movedSinceKept finds the changes by comparing with this
// snapshot. Each call replaces the one before it.
void EmbattleView::keep() {
    m_kept.clear();
    for (int row = 0; GeneralModel* g = rowGeneral(row); ++row)
        m_kept.push_back({g, keptOf(g)});
}

// A put-in yields one change, a swap of two generals two, and a drop on his own position none. In
// the last case the move goes out with an empty list, and a failure has nothing to restore.
RefPtr<EmbattleView::FormationMove> EmbattleView::movedSinceKept(GeneralModel* general) const {
    auto move = RefPtr<FormationMove>::adopt(new FormationMove());
    move->general = general;
    for (const Held& k : m_kept)
        if (!(keptOf(k.general.get()) == k.before))
            move->changes.push_back({k.general, k.before, keptOf(k.general.get())});
    return move;
}

// Puts the old values back general by general, then redraws bars, pool, sum and cards from the
// records. After a move from position 2 to 5, a general still on 5 returns to 2, while one since
// moved to 4 stays there.
void EmbattleView::giveBack(const FormationMove& move) {
    for (const FormationMove::Change& c : move.changes) {
        GeneralModel* g = c.general.get();
        // A general moved again since keeps his later move.
        if (!(keptOf(g) == c.after)) continue;
        g->setGeneralState(c.before.state);
        g->setpoIndex(c.before.position);
        g->setTakeNum(c.before.taken);
        g->setTakeType(c.before.type);
    }
    rebuildBars();
    refreshCards();
}

// The records are already changed when this is called. The move travels as the request's data and
// comes back to the handler or to onMoveFailed. False means that the request was turned away.
bool EmbattleView::sendMove(int type, Dictionary* values, SEL_CallFuncO handler, FormationMove* move,
                            bool spinner, float refusalFade) {
    // Turned away because another move is out, this one does not stand: its failed gives it back at once
    // and needs no reload.
    const bool reloadWanted = m_reloadWanted;
    if (request(type, values, handler,
                {.spinner = spinner,
                 .data = move,
                 .refusalFade = refusalFade,
                 .failed = callfuncO_selector(EmbattleView::onMoveFailed)}))
        return true;
    m_reloadWanted = reloadWanted;
    return false;
}

// Refused (the request helper has shown the server's message), unanswered, not sent or dropped with the
// tab: the page gives back what the move changed.
void EmbattleView::onMoveFailed(Object* reply) {
    FormationMove* move = NetReply::dataAs<FormationMove>(reply);
    if (!move || move->givenBack) return;
    move->givenBack = true;
    giveBack(*move);
    // Without an answer the server may have the move: the page asks for the formation when shown again.
    if (!NetReply::hasFlag(reply)) m_reloadWanted = true;
}

// Replies to moves pass through here before their data is used. Null tells the caller to leave the
// move alone, either because it was given back already or because the reply carries none.
EmbattleView::FormationMove* EmbattleView::landed(Object* reply) {
    FormationMove* move = NetReply::dataAs<FormationMove>(reply);
    if (!move || !move->givenBack) return move;
    // A success after the time-out, which gave the move back: the server has it after all, and the
    // player may have moved since. The page shows the server's formation rather than lay this move over
    // his, beside any move still out.
    askFormation(true);
    return nullptr;
}

// Compares the record itself, not its id. The answer is -1 when the rows were rebuilt without this
// record.
int EmbattleView::rowOf(const GeneralModel* general) const {
    for (int row = 0; GeneralModel* g = rowGeneral(row); ++row)
        if (g == general) return row;
    return -1;
}

// The caller runs keep() first. The position is read for the pool and the logo before it is set to
// 0, and the record's change is complete before movedSinceKept compares it.
void EmbattleView::takeOut(int row, bool spinner) {
    GeneralModel* g = rowGeneral(row);
    if (!g) return;
    removeBar(row);
    const int index = ReplyNumber::subtract(g->getpoIndex(), 1);
    if (EmbattleGeneral* card = getEmbGeneral(row)) card->updateflagIsTrue(false);
    showLogo(g, g->getpoIndex(), false);
    setPool(index, index);
    g->setGeneralState(GeneralModel::kStateIdle);
    g->setpoIndex(0);
    g->setTakeNum(0);
    resetEmbattleSum(getFormationCount());
    sendMove(kMoveType, params({{"GeneralId", g->getGeneralId()}}),
             callfuncO_selector(EmbattleView::onMoveCallBack), movedSinceKept(g).get(), spinner);
}

// Finds a position, counted from 0, for a general about to be put in, and leaves the soldier type
// that goes with it in m_chosenSoldier. The answer is -1 when none was found, and the caller must
// then change nothing.
int EmbattleView::getRandonIndex(int generalType) {
    m_chosenSoldier = 0;
    GeneralConfigList* table = Singleton<GeneralConfigList>::instance();
    GeneralConfig* cfg = table->getGeneralFromType(generalType);
    if (!cfg) return -1;
    RefPtr<Array> pool = Array::create();
    for (int v : m_pool)
        pool->addObject(Integer::create(v));
    const int adjust = cfg->getadjustSort();
    auto tryPart = [&](int part) {
        SoldierBase* soldier = hub()->isHaveSoldierPart(part, adjust);
        const bool full = table->judgeisFull(part, pool.get()) == 1;
        if (!soldier || full) return -1;
        const int at = table->getRandPos(part, pool.get());
        if (at >= 0) m_chosenSoldier = static_cast<int>(soldier->getsoldierType());
        return at;
    };
    const int own = cfg->getSoldierPart();
    const bool ownFull = table->judgeisFull(own, pool.get()) == 1;
    // With neither a soldier type nor a free place in his own part the search stops here; lacking
    // just one of the two, it goes on to the other part.
    if (!hub()->isHaveSoldierPart(own, adjust) && ownFull) return -1;
    const int at = tryPart(own);
    if (at >= 0) return at;
    return tryPart(own == 1 ? 2 : 1);
}

// A tap toggles: a general in the formation goes out, an idle one goes in if the level's limit and
// a free position allow it, and an assisting one is refused. At level 12 the limit is 3, so a
// fourth general gets the notice instead.
void EmbattleView::TableListCellWithSelected(int row) {
    Singleton<MusicController>::instance()->playEffect(kClickSound);
    GeneralModel* g = rowGeneral(row);
    if (!g) return;
    m_selectedRow = row;
    if (g->getGeneralState() == GeneralModel::kStateAssist) {
        showNotice("haveassistGeneral");
        return;
    }
    // The snapshot must precede takeOut as well as the put-in below, because both send what has
    // changed since.
    keep();
    if (g->getGeneralState() == GeneralModel::kStateFormation) {
        takeOut(row, true);
        return;
    }
    const int level = player()->getLevel();
    if (getFormationCount() >= formationLimit(level)) {
        showNotice(fullKeyFor(level));
        return;
    }
    const int p = getRandonIndex(g->getGeneralType());
    if (p < 0) {
        showNotice("soldierNoOpen");
        return;
    }
    g->setGeneralState(GeneralModel::kStateFormation);
    // p counts from 0 and the record from 1. It is set before addBar, which places the bar by it.
    g->setpoIndex(p + 1);
    g->setTakeType(m_chosenSoldier);
    // 1 of 100 is drawn until the reply, whose handler works out the real numbers.
    addBar(row, g, m_chosenSoldier, 1, 100);
    setGeneralAndbar(row, getBarOfRow(row));
    if (EmbattleGeneral* card = getEmbGeneral(row)) card->updateflagIsTrue(true);
    setPool(p, -1);
    RefPtr<FormationMove> move = movedSinceKept(g);
    move->soldierType = m_chosenSoldier;
    sendMove(kMoveType,
             params({{"GeneralId", g->getGeneralId()}, {"PosId", p + 1}, {"SoldierType", m_chosenSoldier}}),
             callfuncO_selector(EmbattleView::ondispathCallback), move.get(), true, kPutInRefusalFade);
}

// Settles an accepted put-in: gives the general his soldiers, draws them, and then opens the
// soldier assignment or, with fewer than two types, sends the number itself. A move already given
// back comes as null and ends after the sum is redrawn.
void EmbattleView::ondispathCallback(Object* reply) {
    guidePort().removeTaskHand();
    FormationMove* move = landed(reply);
    resetEmbattleSum(getFormationCount());
    // The general put in and the soldier type sent, whatever row was tapped since.
    GeneralModel* g = move ? move->general.get() : nullptr;
    if (!g) return;
    const int row = rowOf(g);
    // The same general's record, by id.
    GeneralModel* r = roster()->getGeneralFromID(g->getGeneralId());
    if (!r) r = g;
    const int free = hub()->getNewRetainSoldieSum();
    g->setTakeType(move->soldierType);
    const int capacity = capacityOf(r);
    // He takes his full capacity if soldiers remain after it, else all that are free: 500 free
    // with a capacity of 300 give 300 and leave 200; 250 free give 250 and leave none.
    const int left = ReplyNumber::subtract(free, capacity);
    const int taken = left > 0 ? capacity : std::max(free, 0);
    // What his type keeps once he has taken his share.
    if (SoldierBase* s = getSoldierInfo(r->getTakeType())) s->setsoldierNum(left > 0 ? left : 0);
    g->setTakeNum(taken);
    g->setGeneralState(GeneralModel::kStateFormation);
    r->setGeneralState(GeneralModel::kStateFormation);
    r->setTakeType(g->getTakeType());
    r->setTakeNum(taken);
    if (GeneralBar* bar = getBarOfRow(row))
        bar->updataCell(g->getGeneralId(), g->getTakeType(), taken, capacity);
    if (EmbattleGeneral* card = getEmbGeneral(row)) {
        card->refreshLeader(taken, capacity);
        card->changeSoldierTypeBtn(g->getTakeType());
    }
    // Must follow setTakeNum, since the free sum is worked out from the generals' numbers.
    setNewSoldierRetain();
    showLogo(g, g->getpoIndex(), true);
    Array* types = hub()->getSoldierLevelDic();
    const int step = guide()->getNewTaskProcessid();
    // With two or more types the player chooses in the assignment panel, except on guide steps 2
    // and 7, where the page stays open to have its close button pointed at.
    if (types && types->count() >= 2 && step != 2 && step != 7) {
        // The window closes: nothing of this page is touched afterwards.
        updateBarCell(row, g->getGeneralType());
        return;
    }
    if (!types || types->count() < 2) {
        // A new snapshot, so that a refusal of this soldier number does not undo the put-in the
        // server has already accepted.
        keep();
        if (g->getTakeNum() < 0) g->setTakeNum(0);
        sendMove(kSoldierType,
                 params({{"GeneralId", g->getGeneralId()},
                         {"SoldierNum", g->getTakeNum()},
                         {"SoldierType", g->getTakeType()}}),
                 callfuncO_selector(EmbattleView::onChangeSoldierTypeCallBack), movedSinceKept(g).get(),
                 true);
    }
    // The guide's formation steps: reported, and the window's close button is next.
    NewIndexController* guide = ::guide();
    if (step == 2) {
        guide->informServerbyIndex(2);
        guide->updateNewTask(3, 0);
        guide->PointCloseButton(ViewIds::kEmbattle, 7, 41);
    } else if (step == 7) {
        guide->informServerbyIndex(7);
        guide->PointCloseButton(ViewIds::kEmbattle, 7, 41);
    }
}

SoldierBase* EmbattleView::getSoldierInfo(int soldierType) {
    Array* list = hub()->getSoldierLevelDic();
    if (!list) return nullptr;
    for (Object* item : *list)
        if (auto* s = dynamic_cast<SoldierBase*>(item))
            if (static_cast<int>(s->getsoldierType()) == soldierType) return s;
    return nullptr;
}

void EmbattleView::onMoveCallBack(Object* reply) {
    landed(reply);
    setNewSoldierRetain();
}

void EmbattleView::onMoveToFreeCallBack(Object* reply) {
    FormationMove* move = landed(reply);
    setNewSoldierRetain();
    // The choice the move was sent with, for the general it moved.
    if (move && move->pendingChoice > 0) moveToAdjustSoldier(move->general.get());
}

void EmbattleView::onChangeSoldierTypeCallBack(Object* reply) {
    landed(reply);
}

// Free soldiers are the total less what the roster's generals lead, never below 0: of 1000, with
// 300 and 250 led, 450 are free.
void EmbattleView::setNewSoldierRetain() {
    int sum = 0;
    RefPtr<Array> all = roster()->getAllGeneralInfoByState(false);
    if (all)
        for (Object* item : *all)
            if (auto* g = dynamic_cast<GeneralModel*>(item)) sum = ReplyNumber::add(sum, g->getTakeNum());
    hub()->setNewRetainSoldieSum(std::max(ReplyNumber::subtract(hub()->getAllSoldierNum(), sum), 0));
}

// position counts from 1. Asking for 0 could find a general outside the formation, since takeOut
// leaves 0 there.
int EmbattleView::getGeneralIndexIdFromPosID(int position) const {
    for (int row = 0; GeneralModel* g = rowGeneral(row); ++row)
        if (g->getpoIndex() == position) return row;
    return -1;
}

// Gives the board index under the point, -1 for a drop that sends the bar back, and -2 for one
// that takes the general out. A point in a box but outside its diamond goes on to the next
// position, as the boxes of slanted places can overlap.
int EmbattleView::dropTargetAt(const Point& p) const {
    for (int i = 0; i < kPositions; ++i) {
        Node* bg = m_pPositions[i];
        if (!bg) continue;
        const Rect box = bg->boundingBox();
        if (box.containsPoint(p)) {
            if (inDiamond(p, bg->getPosition(), box.size)) return i;
            if (i == kPositions - 1) return -2;
        } else if (i == kPositions - 1) {
            if (!m_pBoard) return -2;
            const Rect area = m_pBoard->boundingBox();
            // The area for going back starts a third into the board and spans half of it: for a
            // board of 300 by 300 at (0, 0) it runs from 100 to 250 both ways.
            const Rect inner(area.origin.x + area.size.width / 3, area.origin.y + area.size.height / 3,
                             area.size.width / 2, area.size.height / 2);
            return inner.containsPoint(p) ? -1 : -2;
        }
    }
    return -2;
}

// Has four outcomes: back to his place, out of the formation, a swap, or a move to a free
// position. m_draggedRow is set here too, because moveGeneralToFree works on it and takes no row.
void EmbattleView::dropRowAt(int row, const Point& p) {
    GeneralModel* g = rowGeneral(row);
    if (!g || g->getGeneralState() != GeneralModel::kStateFormation) return;
    m_draggedRow = row;
    const int target = dropTargetAt(p);
    const int from = g->getpoIndex();
    if (target == -1) {
        placeBar(row, from - 1);
        return;
    }
    keep();
    if (target == -2) {
        takeOut(row, false);
        return;
    }
    const int to = target + 1;
    // Positions 1 to 3 are part 1 and 4 upwards part 2. Going from 2 to 5 crosses into part 2 and
    // brings another soldier type; going from 2 to 3 keeps the type.
    const bool crosses = (from <= 3 && to >= 4) || (from >= 4 && to <= 3);
    const int part = to <= 3 ? 1 : 2;
    const int other = getGeneralIndexIdFromPosID(to);
    // A drop on his own position swaps him with himself: he stays and the position is told again.
    if (other >= 0) {
        GeneralModel* o = rowGeneral(other);
        const int myType = g->getTakeType();
        g->setpoIndex(to);
        placeBar(row, target);
        o->setpoIndex(from);
        placeBar(other, from - 1);
        // Across the parts the two exchange soldier types as well, since each now stands in the
        // part the other came from. The numbers they lead stay their own.
        if (crosses) {
            g->setTakeType(o->getTakeType());
            o->setTakeType(myType);
            if (GeneralBar* bar = getBarOfRow(row))
                bar->updataCell(g->getGeneralId(), g->getTakeType(), g->getTakeNum(), capacityOf(g));
            if (GeneralBar* bar = getBarOfRow(other))
                bar->updataCell(o->getGeneralId(), o->getTakeType(), o->getTakeNum(), capacityOf(o));
            if (EmbattleGeneral* card = getEmbGeneral(other)) card->changeSoldierTypeBtn(o->getTakeType());
            if (EmbattleGeneral* card = getEmbGeneral(row)) card->changeSoldierTypeBtn(g->getTakeType());
        }
        showLogo(g, to, true);
        showLogo(o, from, true);
        sendMove(kMoveType, params({{"GeneralId", g->getGeneralId()}, {"PosId", to}}),
                 callfuncO_selector(EmbattleView::onMoveCallBack), movedSinceKept(g).get());
        return;
    }
    int newPart = 0;
    if (crosses) {
        const int n = hub()->getSoldierPartNum(part);
        if (n == 0) {
            placeBar(row, from - 1);
            return;
        }
        // With two or more types the reply opens the soldier choice, so the part is remembered;
        // with one type, -1 says that there is nothing to choose.
        m_pendingChoice = n >= 2 ? part : -1;
        newPart = part;
    } else {
        m_pendingChoice = -1;
    }
    moveGeneralToFree(from, target, newPart);
}

// oldPosition counts from 1 and targetIndex from 0; the result is the new position from 1, or 0
// when the dragged row has no general. A part above 0 also gives him a soldier type of that part,
// if there is one, and 0 keeps his own.
int EmbattleView::moveGeneralToFree(int oldPosition, int targetIndex, int part) {
    GeneralModel* g = rowGeneral(m_draggedRow);
    if (!g) return 0;
    keep();
    g->setGeneralState(GeneralModel::kStateFormation);
    g->setpoIndex(targetIndex + 1);
    placeBar(m_draggedRow, targetIndex);
    if (part > 0) {
        if (SoldierBase* s = hub()->getSoldierPartInfo(part))
            g->setTakeType(static_cast<int>(s->getsoldierType()));
        if (GeneralBar* bar = getBarOfRow(m_draggedRow))
            bar->updataCell(g->getGeneralId(), g->getTakeType(), g->getTakeNum(), capacityOf(g));
        if (EmbattleGeneral* card = getEmbGeneral(m_draggedRow)) card->changeSoldierTypeBtn(g->getTakeType());
    }
    setPool(oldPosition - 1, oldPosition - 1);
    setPool(targetIndex, -1);
    // A row crossing with a choice of types waits under the spinner for the reply that opens the choice.
    RefPtr<FormationMove> move = movedSinceKept(g);
    move->pendingChoice = m_pendingChoice;
    sendMove(kMoveType,
             params({{"GeneralId", g->getGeneralId()},
                     {"PosId", targetIndex + 1},
                     {"SoldierType", g->getTakeType()}}),
             callfuncO_selector(EmbattleView::onMoveToFreeCallBack), move.get(), m_pendingChoice > 0);
    showLogo(g, targetIndex + 1, true);
    return targetIndex + 1;
}
