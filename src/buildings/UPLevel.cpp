/*
 * Shows what the mansion's next level costs and yields, and carries an upgrade from the click to
 * the reply. init loads the layout, then the button and texts are made, the yield rows filled and
 * the table built over them. A click works out the cost again and sends the request; the reply, a
 * refusal or the timer brings the button back through showclose. After a rise, initInfo and
 * updateInfo redraw the panel from the player's level, so that level must be set first. The task
 * guide's scratch value links pointUpgrateBtn with close.
 */
#include "buildings/UPLevel.h"

#include "buildings/BuildingsViewIds.h"
#include "buildings/InteriorBonusController.h"
#include "buildings/UpgradeCell.h"
#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
// The guide's first scratch value while the upgrade button is pointed at: the close points at the task
// icon then.
constexpr int kGuideScratchValue = 101;
constexpr int kCostBonusType = 7;
constexpr int kShortageFontSize = 15;
constexpr int kShortageColour = 1006;
constexpr int kCopperPrompt = 3;
constexpr int kLevelUpEffect = 2;

// A node the layout lacks counts as width 0, so the placement sums still work without it.
float widthOf(const Node* node) {
    return node ? node->getContentSize().width : 0;
}

// The numbers are stored as strings. The keys, "lable" with its spelling included, are what
// UpgradeCell is handed, so a key can't be renamed here alone.
Dictionary* yieldRow(const char* frame, int cur, int next, int max, const char* label, const char* title) {
    Dictionary* row = Dictionary::create();
    row->setObject(String::create(frame), "frameName");
    row->setObject(String::create(std::to_string(cur)), "curValue");
    row->setObject(String::create(std::to_string(next)), "nextValue");
    row->setObject(String::create(std::to_string(max)), "maxValue");
    row->setObject(String::create(label), "lable");
    row->setObject(String::create(title), "title");
    return row;
}
} // namespace

UPLevel* UPLevel::create(long buildingId) {
    return engine::create<UPLevel>([](UPLevel* panel, long id) { return panel->init(id); }, buildingId);
}

// Defined here because the header only forward declares BuildingCfgModel, and releasing the RefPtr
// to it needs the full type.
UPLevel::~UPLevel() = default;

bool UPLevel::init(long buildingId) {
    if (!BaseView::init()) return false;
    m_buildingId = buildingId;
    initView(0);
    return true;
}

const char* UPLevel::getCCBIFile(short) {
    return "UIUPLevel2.ccbi";
}

void UPLevel::initView(int) {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("upgradeinfo.plist"));
    m_layoutKind = 1;
    // The tags tie the layout's nodes to the members. Labels "1" and "8" get no text key, since
    // showMansion and updateInfo write their texts later.
    m_pRoot = build({"UPLevel",
                     getCCBIFile(m_layoutKind),
                     {
                         node(m_pBuildLogo, "0"),
                         label(m_pUpToLevelText, "1", nullptr, {19, 32}),
                         label(m_pNeedLabel, "5", "upgradeNeed", {16, 26}),
                         node(m_pCostIcon, "7"),
                         label(m_pCost, "8", nullptr, {16, 28}),
                         node(m_pUpLevelNode, "9"),
                         node(m_pDraftCopperSprite, "10"),
                         node(m_pDraftCopperNode, "11"),
                         node(m_pSpeedCopperSprite, "12"),
                         node(m_pSpeedCopperNode, "13"),
                         node(m_pLine, "14"),
                         node(m_pSoldierSprite, "15"),
                         node(m_pBuildNode, "16"),
                         node(m_pBuildCellNode, "17"),
                         node(m_pBuildLayer, "18"),
                         node(m_pBuildCellLayer, "19"),
                         node(m_pBgScale, "20"),
                         node(m_pLevelFont, "21"),
                         node(m_pTableArea, "30"),
                         node(m_pColumnTemplate, "31"),
                         node(m_pLogoWidth, "80"),
                     }});
    // InitializeView and showShugunInfo use m_pRoot without a check, so they may run only once the
    // layout has loaded.
    if (!m_pRoot) return;
    showShugunInfo();
}

// The order matters. InitializeView already calls updateInfo, which skips the reload while there
// is no table; initInfo then fills m_rows, and the table is made last because its cell count comes
// from those rows.
void UPLevel::showShugunInfo() {
    InitializeView(nullptr);
    initInfo();
    if (!m_pTableArea) return;
    const Size area = m_pTableArea->getContentSize();
    const Point offset = panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize());
    m_tableView = ZZ_TableView::createTable(Rect(0, 0, area.width, area.height), offset,
                                            kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_tableView) return;
    m_tableView->setDelegate(this);
    // A cell holds two rows, so the four yields make 2 cells, and an empty list makes none.
    m_tableView->setRowNumber(static_cast<int>(m_rows->count() / 2));
    // The table scrolls horizontally, so a cell's extent along it is the template's width.
    m_tableView->setRowHight(widthOf(m_pColumnTemplate));
    m_tableView->setIsScroll(false);
    m_tableView->reloadData();
    m_pTableArea->addChild(m_tableView);
}

void UPLevel::InitializeView(Object*) {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    // Calling this again replaces the button instead of adding a second one over it.
    if (m_upgradeButton) {
        m_upgradeButton->removeFromParentAndCleanup(true);
        m_upgradeButton = nullptr;
    }
    if (m_pNeedLabel && m_pCostIcon && m_pCost) {
        const float iconWidth = widthOf(m_pCostIcon);
        // Lines up label, icon and cost from left to right. A label at 100 and 60 wide with an
        // icon 20 wide puts the icon at 170 and the cost at 170 + 10 + 3 = 183.
        const float iconX = m_pNeedLabel->getPositionX() + widthOf(m_pNeedLabel) + iconWidth * 0.5f;
        m_pCostIcon->setPositionX(iconX);
        m_pCost->setPositionX(iconX + iconWidth * 0.5f + 3);
    }
    m_upgradeButton =
        XButton::create(text("upTitle"), this, callfunc_selector(UPLevel::toUPClick), 0, 50, 49, 1, 0);
    if (m_upgradeButton) {
        // The button is placed by its lower left corner, while the anchor set next remains its
        // centre; pointUpgrateBtn relies on that centre.
        m_upgradeButton->ignoreAnchorPointForPosition(true);
        m_upgradeButton->setAnchorPoint(Point(0.5f, 0.5f));
        if (m_pUpLevelNode) m_upgradeButton->setPosition(m_pUpLevelNode->getPosition());
        m_pRoot->addChild(m_upgradeButton, 1);
    }
    updateInfo();
}

// Refills the same array, cleared first, so if one of the config rows is missing the table ends up
// empty and shows no old values. The order decides the layout: yields 0 and 1 share the first
// column, 2 and 3 the second.
void UPLevel::initInfo() {
    if (!m_rows) m_rows = Array::create();
    m_rows->removeAllObjects();
    BuildCfgListModel* levels = Singleton<BuildCfgListModel>::instance();
    const int level = player()->getShugunLevel();
    RefPtr<BuildingCfgModel> cur(levels->getConfigByLevel(0));
    RefPtr<BuildingCfgModel> next(levels->getConfigByLevel(level + 1));
    RefPtr<BuildingCfgModel> max(levels->getConfigWithMaXLevel());
    if (!cur || !next || !max) return;
    m_rows->addObject(yieldRow("mintageYield.png", cur->getCopperSpeed(), next->getCopperSpeed(),
                               max->getCopperSpeed(), "outNumber", "copperYieldLabel"));
    m_rows->addObject(yieldRow("generalExp.png", cur->getSoldierSpeed(), next->getSoldierSpeed(),
                               max->getSoldierSpeed(), "trainAddSpeedLable", "soldierYieldLabel"));
    m_rows->addObject(yieldRow("generalTrainSum.png", cur->getTrainExp(), next->getTrainExp(),
                               max->getTrainExp(), "expSpeedUpgrade", "trainExpLabel"));
    m_rows->addObject(yieldRow("stationTroopsSum.png", cur->getSoldierStorage(), next->getSoldierStorage(),
                               max->getSoldierStorage(), "rongliang", "soldierStationLabel"));
}

// Both the cost label and the click use this, so the price shown and the price checked follow the
// same rule. A level without a next row costs 0.
int UPLevel::costOfNextLevel(int level) {
    BuildingCfgModel* row = Singleton<BuildCfgListModel>::instance()->getConfigByLevel(level + 1);
    if (!row) return 0;
    const double cost = Singleton<InteriorBonusController>::instance()->getBonusValue(
        kCostBonusType, static_cast<double>(row->getUpgradeCost()));
    // Converting a double outside the int range is undefined, so the cost is bounded first: 1234.9
    // gives 1234, 3000000000 gives 2147483647, and zero or less gives 0.
    return cost > 0 && cost < 2147483647.0 ? static_cast<int>(cost) : (cost > 0 ? 2147483647 : 0);
}

// Redraws picture, texts and cost for the player's present level. The reload at the end reads
// m_rows, so after a change of level initInfo has to run before this.
void UPLevel::updateInfo() {
    const int level = player()->getShugunLevel();
    showMansion(m_pBuildLogo, m_pLogoWidth, m_pUpToLevelText, m_pLevelFont, kMansionType, level + 1,
                level + 1);
    m_nextLevelRow = Singleton<BuildCfgListModel>::instance()->getConfigByLevel(level + 1);
    m_copper = player()->getCopper();
    const int cost = costOfNextLevel(level);
    if (m_pCost) {
        // Copper equal to the cost is enough: 500 held against 500 does not get the shortage look.
        if (m_copper < cost) {
            SystemStyle* style = ::style();
            style->setDefaultFont(m_pCost, static_cast<float>(style->getFontSizeOf(kShortageFontSize)),
                                  kShortageColour, SystemStyle::kDefFontName);
        }
        m_pCost->setString(std::to_string(cost).c_str());
    }
    if (m_tableView) m_tableView->reloadData();
}

void UPLevel::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!m_rows || !cell) return;
    // Cell 0 shows rows 0 and 1, cell 1 rows 2 and 3. The loop's bound keeps a cell from reading
    // past the end of the list.
    const unsigned int first = static_cast<unsigned int>(index) * 2;
    const unsigned int count = m_rows->count();
    // Two rows a cell: the first on top, the second below it.
    for (unsigned int part = 0; part < 2 && first + part < count; ++part) {
        auto* data = dynamic_cast<Dictionary*>(m_rows->objectAtIndex(first + part));
        // Each half has its own tag, so both can be found again when the cell is reused. A new row
        // gets its data at creation and needs a position; a reused one keeps its position and
        // needs the new data.
        UpgradeCell* row = cellRowTagged<UpgradeCell>(cell, part == 0 ? kFirstCellTag : kSecondCellTag, data);
        if (!row) continue;
        if (isNew)
            row->setPosition(Point(0, part == 0 ? row->getContentSize().height : 0));
        else
            row->updataCell(data);
    }
}

void UPLevel::showMansion(Sprite* logo, Node* widthNode, LabelTTF* target, LabelBMFont* badge, int type,
                          int pictureLevel, int badgeLevel) {
    if (logo) {
        logo->initWithFile(Singleton<PathManager>::instance()->getBuildingLogoFile(
            type, ReplyNumber::narrow<short>(pictureLevel)));
        // Measured after the new picture is loaded, since pictures may differ in width. A picture
        // 240 wide for a node 120 wide gets scale 0.5; width 0 is left unscaled, which avoids a
        // division by zero.
        const float width = widthOf(logo);
        if (width > 0 && widthNode) logo->setScale(widthOf(widthNode) / width);
    }
    if (target)
        target->setString(
            panelText("upbuildToLevel", {panelText("buildName" + std::to_string(type))}).c_str());
    // The badge is placed from the target's width, so it needs the target and must come after its
    // text is set.
    if (!badge || !target) return;
    badge->ignoreAnchorPointForPosition(false);
    badge->setAnchorPoint(Point(0, 0));
    badge->setString(("L" + std::to_string(badgeLevel)).c_str());
    const bool pad = onPad();
    badge->setScale(pad ? 0.54f : 0.65f);
    // With the target at x 100 and 135 wide, the badge goes to 100 + 135 / 1.35 = 200, and on a
    // tablet to 100 + 135 = 235.
    badge->setPosition(
        Point(target->getPositionX() + widthOf(target) / (pad ? 1.0f : 1.35f), target->getPositionY() - 6));
}

long UPLevel::requestBuildingId() const {
    BuildingModel* mansion = Singleton<BuildListModel>::instance()->getBuildinginfoByType(kMansionType);
    return mansion ? mansion->getBuildId() : m_buildingId;
}

// The guide's pointer goes away on every click, even one that sends nothing. A click during a
// pending request ends there, so two upgrades can't overlap.
void UPLevel::toUPClick() {
    tasks()->removeAndUpdate();
    guide()->removeClipNewindexCellAndUpdate();
    if (isRequestPending()) return;
    const int cost = costOfNextLevel(player()->getShugunLevel());
    if (player()->getCopper() < cost) {
        engine::log("铜币不足");
        // The prompt is given this same method as a callback, so trying again repeats the whole
        // check with the copper held by then.
        panels()->showGoodsNotEnough(kCopperPrompt, cost, this, callfunc_selector(UPLevel::toUPClick),
                                     callfunc_selector(UPLevel::showclose), nullptr);
        return;
    }
    // Switched off before sending; gotoUpgradingView switches it back on if the request can't be
    // started.
    if (m_upgradeButton) m_upgradeButton->setEnabled(false);
    gotoUpgradingView();
}

void UPLevel::showclose() {
    if (m_upgradeButton) m_upgradeButton->setEnabled(true);
}

void UPLevel::gotoUpgradingView() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(static_cast<int>(requestBuildingId())), "BuildingId");
    params->setObject(Integer::create(Singleton<TimerManager>::instance()->getServerTime()),
                      "StartTimeStamp");
    // False means nothing was sent, so no reply will come; the button is given back at once and no
    // timer is set.
    if (!request(kUpgradeType, params, callfuncO_selector(UPLevel::upgradingCallBack),
                 {.refused = callfuncO_selector(UPLevel::onUpgradeRefused), .spinner = true})) {
        showclose();
        return;
    }
    // The request helper gives up after its time-out; the button comes back then too.
    scheduleOnce(schedule_selector(UPLevel::onRequestGone), requestTimeout() + 0.1f);
}

// Runs shortly after the request's time-out. If a request is still pending, the button stays off
// and its reply will bring it back.
void UPLevel::onRequestGone(float) {
    if (!isRequestPending()) showclose();
}

void UPLevel::endOfReply() {
    tasks()->removeAndUpdate();
    // The timer belongs to the request that has just ended; left running, it would fire during a
    // later one.
    unschedule(schedule_selector(UPLevel::onRequestGone));
    showclose();
}

void UPLevel::upgradingCallBack(Object* reply) {
    // Listeners to the event or closeView may let go of the panel, so this reference keeps it
    // alive until the method returns.
    RefPtr<UPLevel> hold(this);
    endOfReply();
    PlayerInfo* player = ::player();
    // The new level is counted up locally, not read from the reply. It is stored before the event
    // goes out, so listeners that ask for the level get the new one.
    const int level = ReplyNumber::add(player->getShugunLevel(), 1);
    player->setShugunLevel(level);
    GameEventListener::shareGameEventListener()->dispatcherEvent("SHOGUN_UPGRADE", nullptr);
    Dictionary* body = NetReply::body(reply);
    if (body && body->objectForKey("Coin3")) player->setCopper(ReplyNumber::intOf(body, "Coin3"));
    // Compares the level just reached: with a highest level of 60, a rise to 59 redraws the panel
    // and a rise to 60 closes it, as there is no further level to offer.
    if (level < Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel()) {
        initInfo();
        updateInfo();
        Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(kLevelUpEffect);
        return;
    }
    panels()->closeView(ViewIds::kUPLevel, true, true);
}

void UPLevel::onUpgradeRefused(Object*) {
    endOfReply();
}

void UPLevel::close() {
    BaseView::close();
    TaskIndexController* task = tasks();
    // The value is set just when pointUpgrateBtn has pointed at the button on its first tab. It is
    // reset to 0 below, so a later close does not point at the task icon again.
    if (task->getFirstTempValue() != kGuideScratchValue) return;
    guide()->pointToTaskIcon1();
    task->setFirstTempValue(0);
}

void UPLevel::pointUpgrateBtn() {
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("t_buildtype") != kMansionType || task->getNumbyTag("t_tag") != 2) return;
    // Without a parent the button has no place on the screen, and its world position would mean
    // nothing.
    if (!m_upgradeButton || !m_upgradeButton->getParent()) return;
    const Size size = m_upgradeButton->getContentSize();
    // The button's anchor, its centre: it is placed by its corner, so its position is not that point.
    Point point = m_upgradeButton->convertToWorldSpaceAR(Point());
    if (task->getNumbyTag("tabtag") == 1) {
        task->setFirstTempValue(kGuideScratchValue);
        guide()->CreateClipNewindexCell(point, size, 2, 5, 19);
    } else {
        // Here the point is moved up from the centre by a third of the height, 20 for a button 60
        // high, and the scratch value stays unset, so close leaves the guide alone.
        point.y += size.height / 3;
        task->setButtonPos(point, 0, 5, nullptr);
    }
    task->updateTaskData1();
}
