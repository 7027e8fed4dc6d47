/*
 * Builds the menu for one touched building, slides it into place and turns a touch on an item into
 * an operation for the city port. Creation runs straight through: the layout is read, the item
 * table is filtered by building type and game state, the cells go into the slots and the bar is
 * fitted to them. The guide's hand follows when the slide has ended. A touched cell calls one of
 * four callbacks, which all meet in postNotification. The building type and the stored item id are
 * shared through Global.
 */
#include "city/NewCityBottomBtn.h"

#include "buildings/FunctionButtonRow.h"
#include "buildings/NewBuilding.h"
#include "buildings/views/MessCell.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "config/BuildCfgListModel.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Application.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/JumpBy.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ScaleFactor.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
// The legion building asks for its legion first.
constexpr int kLegionBuildType = 15;
constexpr const char* kLayout = "UpLevelDialog.ccbi";
constexpr int kNameTag = 1;
constexpr int kSecondTag = 2;
constexpr int kFirstSlotTag = 4;
constexpr int kBackgroundTag = 9;
constexpr float kOpenSeconds = 0.2f;
constexpr int kFeatureGeneralsInfo = 11;
constexpr int kTaskHandLevel = 5;
constexpr int kTaskGuideText = 80;
constexpr int kHandDirection = 5;
const Color3B kOutline(56, 22, 0);

// Conditions a row of the item table may hang on.
enum Condition {
    kAlways,
    kResidenceBelowMax,
    kResidenceAtMax,
    kNoRevenge,
    kRevenge,
    kFeatureOpen,
    kFeatureClosed
};

// The conditions come in pairs that exclude each other, so one comparison serves both. At level 5
// of 10, below is true: kResidenceBelowMax gives true == true and holds, while kResidenceAtMax
// gives true == false and fails.
bool holds(Condition condition) {
    switch (condition) {
    case kAlways:
        return true;
    case kResidenceBelowMax:
    case kResidenceAtMax: {
        const bool below =
            player()->getShugunLevel() < Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel();
        return below == (condition == kResidenceBelowMax);
    }
    case kNoRevenge:
    case kRevenge:
        return (global()->getbuildValue() != 0) == (condition == kRevenge);
    case kFeatureOpen:
    case kFeatureClosed:
        return guide()->checkFunIsOpen(kFeatureGeneralsInfo) == (condition == kFeatureOpen);
    }
    return false;
}

// Rows of one type must carry conditions that exclude each other, since itemRowsFor takes the
// first row that holds and looks no further. Three items are also the most that updateMenuItem
// lays out.
struct ItemRow {
    int buildType;
    Condition condition;
    NewCityBottomBtn::Item items[3];
};

// The functions of each building type, in slot order (an empty key ends a row).
constexpr ItemRow kItemRows[] = {
    {1, kResidenceBelowMax, {{"infoTitle", 1, 1}, {"upTitle", 2, 2}, {"achieve", 4, 4}}},
    {1, kResidenceAtMax, {{"infoTitle", 1, 1}, {"achieve", 4, 3}, {}}},
    {6, kAlways, {{"soldiertype", 39, 1}, {"recruiter", 6, 2}, {}}},
    {7, kAlways, {{"embattle", 7, 2}, {}, {}}},
    {9, kAlways, {{"mercenary", 9, 2}, {}, {}}},
    {10, kNoRevenge, {{"vassal", 10, 2}, {}, {}}},
    {10, kRevenge, {{"vassal", 10, 2}, {"resist", 11, 3}, {}}},
    {11, kAlways, {{"strengthenLable", 12, 2}, {"blacksmithTitle", 13, 3}, {"EquipForge", 43, 4}}},
    {13, kAlways, {{"Recruit", 15, 2}, {}, {}}},
    {14, kAlways, {{"trainTitle", 20, 2}, {"risingstar", 46, 3}, {"generalforward", 47, 4}}},
    {15, kAlways, {{"armyGroup", 21, 2}, {}, {}}},
    {18, kFeatureOpen, {{"internalGenerals", 100, 2}, {"changeepuip", 18, 3}, {"quickFun10", 1001, 4}}},
    {18, kFeatureClosed, {{"internalGenerals", 100, 2}, {"changeepuip", 18, 3}, {}}},
};

// The new-player guide's steps that point at item 1 of one building type.
struct GuideRow {
    int step;
    int buildType;
    int textNumber;
};
constexpr GuideRow kGuideRows[] = {{1, 13, 12}, {2, 7, 18}, {7, 7, 18}};

int itemIdOf(Object* object) {
    auto* id = dynamic_cast<Integer*>(object);
    return id ? id->getValue() : 0;
}

void styleLabel(LabelTTF* label, bool pad, bool name) {
    if (!label) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(label, static_cast<float>(style->getFontSize22()), 36,
                          style->getDefFontName().c_str());
    if (pad) {
        style->setDefaultFontEx(label, static_cast<float>(style->getFontSize25()), Color3B(255, 243, 140),
                                kOutline, 3.0f, 2.0f, style->getDefFontName().c_str());
    } else {
        style->setDefaultFont(label, 34, 1, style->getDefFontName().c_str());
        // The shift is relative to the label's present position, so styling a label twice on a
        // phone would move it twice. The second label also goes 5 to the left.
        label->setPosition(label->getPosition() + (name ? Point(0, 5) : Point(-5, 5)));
    }
    label->enableStroke(kOutline, 3.0f, false);
    label->enableShadow(Size(0, -2), 255, 3.0f, false);
}
} // namespace

// Picks one row and copies its filled items. For type 10 with a stored build value of 0 the
// kNoRevenge row gives vassal alone; with a value of 3 that row fails, and the kRevenge row gives
// vassal and resist.
std::vector<NewCityBottomBtn::Item> NewCityBottomBtn::itemRowsFor(int buildType) {
    std::vector<Item> items;
    if (buildType < 1 || buildType > kMaxTypeWithItems) return items;
    for (const ItemRow& row : kItemRows) {
        if (row.buildType != buildType || !holds(row.condition)) continue;
        for (const Item& item : row.items)
            if (item.key) items.push_back(item);
        break;
    }
    return items;
}

// The building type goes in as a String, the other three values as Integers, and readers must
// unpack them that way. Operation 2 on type 1 gives operateType 2, buildingId 0, buildingType "1"
// and viewindex 1.
Dictionary* NewCityBottomBtn::operationFor(int operation, int buildType) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(operation), "operateType");
    params->setObject(Integer::create(0), "buildingId");
    params->setObject(String::create(std::to_string(buildType)), "buildingType");
    params->setObject(Integer::create(1), "viewindex");
    return params;
}

NewCityBottomBtn* NewCityBottomBtn::create(NewBuilding* building) {
    return engine::create<NewCityBottomBtn>(
        [](NewCityBottomBtn* menu, NewBuilding* b) { return menu->init(b); }, building);
}

NewCityBottomBtn::~NewCityBottomBtn() {
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

bool NewCityBottomBtn::init(NewBuilding* building) {
    if (!Layer::init()) return false;
    // The type is copied because the building is held weakly and may go before the menu does. A
    // null building gives type 0, which has no items.
    m_pBuilding = building;
    m_buildType = building ? building->getBuildType() : 0;
    global()->setbuildValue1(m_buildType);
    initDialogView();
    return true;
}

// The layout has to be read before initinfo, which writes into its label and slots. Without a root
// the menu stays empty, but the movement and NewindexTask still run.
void NewCityBottomBtn::initDialogView() {
    updateCCbi();
    initinfo();
    float t = 0;
    if (MainUI* mainUI = Singleton<CityContext>::instance()->getMainUI())
        t = mainUI->getTaskBottmRightPoint().y;
    // The opening distance depends on the platform. A reported height of 100 gives 182.5 on
    // Android and 180 in the last branch; without a main interface both are 0. The iPad's jump is
    // relative and has no jump height, so it is a straight rise, 75 points at a content scale of
    // 2.
    const int platform = Application::getTargetPlatform();
    FiniteTimeAction* move = nullptr;
    if (platform == SystemStyle::kAndroid)
        move = MoveTo::create(kOpenSeconds, Point(0, t * 1.825f));
    else if (platform == SystemStyle::kIPad)
        move = JumpBy::create(kOpenSeconds,
                              Point(0, 150 / Director::sharedDirector()->getContentScaleFactor()), 0, 1);
    else
        move = MoveTo::create(kOpenSeconds, Point(0, t * 1.8f));
    // The guide marks use the icons' world positions, which are final only when the movement has
    // ended, so NewindexTask comes second in the sequence. The null ends the argument list.
    runAction(Sequence::create(
        move, CallFuncAction::create(this, callfunc_selector(NewCityBottomBtn::NewindexTask)), nullptr));
    if (!m_pRoot) return;
    const Size win = Director::sharedDirector()->getWinSize();
    // The position must refer to the anchor point for the centring below to work. The phone anchor
    // of 0.53 then shifts the layout left by 3% of its width, 18 points for a width of 600.
    m_pRoot->ignoreAnchorPointForPosition(false);
    m_pRoot->setAnchorPoint(onPad() ? Point(0.5f, 0.5f) : Point(0.53f, 0.5f));
    m_pRoot->setPosition(Point(win.width / 2, win.height / 2));
    setContentSize(m_pRoot->getContentSize());
    addChild(m_pRoot);
}

void NewCityBottomBtn::updateCCbi() {
    m_pRoot = buildLayout(
        this, {.panel = "NewCityBottomBtn", .file = kLayout, .attach = PanelLayout::Attach::None});
    if (!m_pRoot) return;
    m_pNameLabel = dynamic_cast<LabelTTF*>(m_pRoot->getChildByTag(kNameTag));
    m_pSecondLabel = dynamic_cast<LabelTTF*>(m_pRoot->getChildByTag(kSecondTag));
    const bool pad = onPad();
    styleLabel(m_pNameLabel, pad, true);
    styleLabel(m_pSecondLabel, pad, false);
    // The size is noted before any fitting, so each fit works from the bar as laid out and not
    // from one already stretched.
    m_pBackground = dynamic_cast<Scale9Sprite*>(m_pRoot->getChildByTag(kBackgroundTag));
    if (m_pBackground)
        m_bgLayoutSize = m_pBackground->getContentSize();
    else
        engine::log("NewCityBottomBtn: the background %d is missing from %s", kBackgroundTag, kLayout);
    for (int i = 0; i < kSlotCount; ++i) {
        m_pSlots[i] = m_pRoot->getChildByTag(kFirstSlotTag + i);
        if (m_pSlots[i])
            m_pSlots[i]->setVisible(false);
        else
            engine::log("NewCityBottomBtn: slot %d is missing from %s", i + 1, kLayout);
    }
}

MessCell* NewCityBottomBtn::makeItem(const Item& item) {
    static constexpr SEL_CallFuncO kCallbacks[] = {callfuncO_selector(NewCityBottomBtn::menuMessCallback1),
                                                   callfuncO_selector(NewCityBottomBtn::menuMessCallback2),
                                                   callfuncO_selector(NewCityBottomBtn::menuMessCallback3),
                                                   callfuncO_selector(NewCityBottomBtn::menuMessCallback4)};
    // A number outside 1 to 4 falls back to callback 1, which only sends. Callbacks 2 and 3 also
    // store the id, so the number in the table decides whether the build value in Global changes.
    const int callback = item.callback >= 1 && item.callback <= 4 ? item.callback : 1;
    return MessCell::create(item.key, item.id, this, kCallbacks[callback - 1]);
}

void NewCityBottomBtn::initinfo() {
    if (m_pNameLabel)
        m_pNameLabel->setString(
            texts()->getLanguageByKey("buildName" + std::to_string(m_buildType), nullptr, nullptr).c_str());
    if (m_buildType == kLegionBuildType) {
        requestLegionInfo();
        return;
    }
    const std::vector<Item> items = itemRowsFor(m_buildType);
    if (items.empty()) return;
    int count = 0;
    for (const Item& item : items)
        if (count < kSlotCount) m_pItems[count++] = makeItem(item);
    updateMenuItem(count);
}

// Takes only the first item of the legion's row, so further items added to that row would not
// show.
void NewCityBottomBtn::requestLegionInfo() {
    const std::vector<Item> items = itemRowsFor(kLegionBuildType);
    if (items.empty()) return;
    m_pItems[0] = makeItem(items.front());
    updateMenuItem(1);
}

// Callers count slots from 1 while the arrays count from 0, so slot 1 is m_pSlots[0]; 0 and 6 give
// null.
Node* NewCityBottomBtn::getSlot(int i) const {
    return i >= 1 && i <= kSlotCount ? m_pSlots[i - 1] : nullptr;
}

MessCell* NewCityBottomBtn::getItem(int i) const {
    return i >= 1 && i <= kSlotCount ? m_pItems[i - 1].get() : nullptr;
}

int NewCityBottomBtn::getItemCount() const {
    int count = 0;
    for (const auto& item : m_pItems)
        if (item) ++count;
    return count;
}

// Expects the items in m_pItems from index 0 without gaps. A count outside 1 to 3 changes nothing,
// and the slots stay hidden as updateCCbi left them.
void NewCityBottomBtn::updateMenuItem(int count) {
    if (count < 1 || count > 3) return;
    // Every position is read before a slot is moved, because placesFor works from the whole row. A
    // missing slot counts as (0, 0).
    Point p[kSlotCount];
    for (int i = 0; i < kSlotCount; ++i)
        if (m_pSlots[i]) p[i] = m_pSlots[i]->getPosition();
    for (int i = 0; i < count; ++i) {
        Node* slot = m_pSlots[i];
        if (!slot || !m_pItems[i]) continue;
        slot->setVisible(true);
        // Clearing the slot first keeps a repeated pass from stacking cells. m_pItems holds its
        // own reference, so a cell survives leaving its parent.
        slot->removeAllChildrenWithCleanup(true);
        slot->addChild(m_pItems[i].get(), 1, 1);
    }
    const std::vector<Point> places = FunctionButtonRow::placesFor(
        count, p, onPad(), Director::sharedDirector()->getContentScaleFactor(), getRelativeScaleFactor());
    for (std::size_t i = 0; i < places.size(); ++i)
        if (m_pSlots[i]) m_pSlots[i]->setPosition(places[i]);
    auto icon = [this](int i) -> Sprite* { return i >= 0 && m_pItems[i] ? m_pItems[i]->getIcon() : nullptr; };
    const FunctionButtonRow::Fit fit = FunctionButtonRow::fitFor(count);
    // Both fitters are called, and each returns at once on the other kind of device.
    setscaleIphoebg(count, fit.phoneScale, fit.phoneOffset, icon(fit.firstIcon), icon(fit.lastIcon));
    setscareIpadbg(count, m_pItems[0].get(), fit.padWidthFactor, fit.padShiftFactor);
}

void NewCityBottomBtn::setscaleIphoebg(int count, float widthFactor, int shift, Sprite* firstIcon,
                                       Sprite* lastIcon) {
    if (onPad() || !m_pRoot) return;
    FunctionButtonRow::Fit fit = FunctionButtonRow::fitFor(count);
    fit.phoneScale = widthFactor;
    fit.phoneOffset = shift;
    FunctionButtonRow::fitPhoneFrame(m_pBackground, m_bgLayoutSize, m_pRoot->getContentSize().width, count,
                                     fit, m_pItems[0] ? m_pItems[0]->getContentSize().width : 0, firstIcon,
                                     lastIcon, this);
}

void NewCityBottomBtn::setscareIpadbg(int, MessCell* firstItem, float widthFactor, float shiftFactor) {
    if (!onPad() || !firstItem) return;
    FunctionButtonRow::fitPadFrame(m_pBackground, m_bgLayoutSize, firstItem->getContentSize().width,
                                   widthFactor, shiftFactor);
}

// The icon's position is relative to its parent, so the parent does the conversion. On false both
// outputs keep their old values.
bool NewCityBottomBtn::iconBox(int i, Point& position, Size& size) const {
    MessCell* item = getItem(i);
    Sprite* icon = item ? item->getIcon() : nullptr;
    if (!icon || !icon->getParent()) return false;
    position = icon->getParent()->convertToWorldSpace(icon->getPosition());
    size = icon->getContentSize();
    return true;
}

void NewCityBottomBtn::NewindexTask() {
    NewIndexController* guide = ::guide();
    const int step = guide->getNewTaskProcessid();
    for (const GuideRow& row : kGuideRows) {
        Point position;
        Size size;
        // The box is asked for last, so the lookup runs only for the row that fits both step and
        // building. The steps in the table differ, so no two rows can match.
        if (row.step != step || row.buildType != m_buildType || !iconBox(1, position, size)) continue;
        ClipLayer::create(position, size, nullptr);
        guide->setNewIndexPos1(position, nullptr, nullptr, kHandDirection, row.textNumber, 0, 0);
    }
    TaskIndexController* task = tasks();
    const int mark = task->getNumbyTag("markflag");
    const int buildType = task->getNumbyTag("t_buildtype");
    const int tag = task->getNumbyTag("t_tag");
    if (mark != 0 || buildType < 1 || tag < 1 || tag > kSlotCount) return;
    Point position;
    Size size;
    if (!iconBox(tag, position, size)) return;
    // Level 6 gets the task hand, 5 to the left of the icon's position and 7 above it; level 5
    // still gets the clip layer and the guide's hand with its text.
    if (player()->getLevel() > kTaskHandLevel) {
        task->setButtonPos(position + Point(-5, 7), buildType, kHandDirection, nullptr);
    } else {
        ClipLayer::create(position, size, nullptr);
        guide->setNewIndexPos1(position, nullptr, nullptr, kHandDirection, kTaskGuideText, 0, 0);
    }
}

void NewCityBottomBtn::menuMessCallback1(Object* itemId) {
    postNotification(itemIdOf(itemId));
}

// The id is stored before it is sent, so code run by openView already finds the new value:
// recruiter stores 6 and then sends operation 6.
void NewCityBottomBtn::menuMessCallback2(Object* itemId) {
    const int id = itemIdOf(itemId);
    global()->setbuildValue(id);
    engine::log("buildingId=%d", id);
    postNotification(id);
}

void NewCityBottomBtn::menuMessCallback3(Object* itemId) {
    const int id = itemIdOf(itemId);
    global()->setbuildValue(id);
    postNotification(id);
}

void NewCityBottomBtn::menuMessCallback4(Object* itemId) {
    postNotification(itemIdOf(itemId));
}

void NewCityBottomBtn::postNotification(int operation) {
    Singleton<MusicController>::instance()->playEffect(kClickSound);
    Dictionary* params = operationFor(operation, m_buildType);
    engine::log("buildTypeId=%d,buildingId=%d", operation, global()->getbuildValue1());
    // Opening a view may lead to this menu's removal while the call is still running; the local
    // reference keeps it alive until the call returns.
    RefPtr<NewCityBottomBtn> hold(this);
    cityPort().openView(params);
}
