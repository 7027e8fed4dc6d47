/*
 * Builds a row of up to five function buttons over the city and passes a tapped button's function
 * on to the city hub. makeCell puts a button into a slot; updateMenuItem then moves the filled
 * slots into the layout's holders, fits the frame and sets the guide's hands, so the cells have to
 * exist before the row is laid out. A tap comes back through one of the five handlers to
 * postNotification, which packs the function with an id. The constructor that takes a building id
 * makes no view; it leaves the id in Global and looks after the guide's pointer.
 */
#include "buildings/UPLevelDialog.h"

#include "buildings/BlinkMark.h"
#include "buildings/BuildLayerController.h"
#include "buildings/FunctionButtonRow.h"
#include "buildings/views/MessCell.h"
#include "config/BuildCfgListModel.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/JumpBy.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "legion/LegionController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ScaleFactor.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr const char* kLayout = "UpLevelDialog.ccbi";
constexpr int kPointerKind = 5;
constexpr float kEntranceSeconds = 0.2f;
const Color3B kOutline(56, 22, 0);

// The buttons of the building types that need no state beyond the type, and how many the row shows.
struct RowCell {
    const char* key;
    int function;
    int slot;
};
struct TypeRow {
    int type;
    // Counts the slots shown, not the entries in cells: type 7 lists one cell for slot 1 and has
    // count 2, as the info button in slot 0 is shown too.
    int count;
    RowCell cells[3];
};
// Rows with count 1 show the info button alone, even if initinfo has put an upgrade button into
// slot 1. Types whose buttons depend on the level, the player or the generals are handled by the
// switch in initinfo.
constexpr TypeRow kTypeRows[] = {
    {2, 1, {}},
    {3, 1, {}},
    {4, 1, {}},
    {5, 1, {}},
    {19, 1, {}},
    {6, 2, {{"soldiertype", 39, 0}, {"recruiter", 6, 1}}},
    {7, 2, {{"embattle", 7, 1}}},
    {8, 2, {{"makelabel", 8, 1}}},
    {9, 2, {{"mercenary", 9, 1}}},
    {11, 4, {{"strengthenLable", 12, 1}, {"blacksmithTitle", 13, 2}, {"EquipForge", 43, 3}}},
    {12, 2, {{"science", 14, 1}}},
    {13, 3, {{"FamousGeneralSquare", 15, 1}, {"tansuo", 42, 2}}},
    {14, 4, {{"trainTitle", 20, 1}, {"risingstar", 46, 2}, {"generalforward", 47, 3}}},
};

const TypeRow* rowOfType(int type) {
    for (const TypeRow& row : kTypeRows)
        if (row.type == type) return &row;
    return nullptr;
}

float scaleFactor() {
    return Director::sharedDirector()->getContentScaleFactor();
}

int functionOf(Object* object) {
    auto* value = dynamic_cast<Integer*>(object);
    return value ? value->getValue() : 0;
}

// Putting the server and user id in front keeps the guide progress of several accounts on one
// device apart.
std::string accountKey(const char* name) {
    return texts()->getServerIdAndUserId() + name;
}

int setting(const char* name) {
    return UserDefault::sharedUserDefault()->getIntegerForKey(accountKey(name).c_str(), 0);
}

// The phone branch shifts the label from where it currently stands, so styling the same label
// twice would lift it by 10 instead of 5. The name flag matters on phones alone, where it adds a
// shift of 5 to the left.
void styleTitle(LabelTTF* label, bool name) {
    if (!label) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(label, static_cast<float>(style->getFontSize22()), 36, SystemStyle::kDefFontName);
    if (onPad()) {
        style->setDefaultFontEx(label, static_cast<float>(style->getFontSize25()), Color3B(255, 243, 140),
                                kOutline, 3.0f, 2.0f, SystemStyle::kDefFontName);
    } else {
        style->setDefaultFont(label, 34, 1, SystemStyle::kDefFontName);
        label->setPosition(label->getPosition() + (name ? Point(-5, 5) : Point(0, 5)));
    }
    label->enableStroke(kOutline, 3.0f, false);
    label->enableShadow(Size(0, -2), 255, 3.0f, false);
}
} // namespace

// The quick menu belongs to no building: m_buildingId stays 0, and the 0 stored in Global becomes
// the buildingId of the operations its buttons send.
UPLevelDialog::UPLevelDialog() {
    init();
    refreshview();
    global()->setbuildValue1(0);
}

UPLevelDialog::UPLevelDialog(long buildingId) {
    init();
    m_buildingId = buildingId;
    global()->setbuildValue1(static_cast<int>(buildingId));
    initView();
}

UPLevelDialog::~UPLevelDialog() {
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

// Looked up afresh on each call instead of kept, so a changed list can't leave a stale pointer
// here; callers have to expect null.
BuildingModel* UPLevelDialog::building() const {
    return Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_buildingId, false);
}

void UPLevelDialog::setCell(int slot, MessCell* cell) {
    if (slot >= 0 && slot < kSlotCount) m_pCells[slot] = cell;
}

MessCell* UPLevelDialog::getCell(int slot) const {
    return slot >= 0 && slot < kSlotCount ? m_pCells[slot].get() : nullptr;
}

// Fills the label, frame and holder pointers from the layout by node number. The panel isn't
// attached here, because refreshview still has to place and measure it before adding it.
void UPLevelDialog::updateCCbi() {
    m_pPanel =
        buildLayout(this, {.panel = "UPLevelDialog",
                           .file = kLayout,
                           .rows = {label(m_pTitleLabel, "1"), label(m_pNameLabel, "2"), node(m_pBg, "9"),
                                    node(m_pSlots[0], "4"), node(m_pSlots[1], "5"), node(m_pSlots[2], "6"),
                                    node(m_pSlots[3], "7"), node(m_pSlots[4], "8")},
                           .attach = PanelLayout::Attach::None});
    if (!m_pPanel) return;
    // The layout's place, before the phone's lift: the row builder places the title from it.
    if (m_pTitleLabel) m_titlePos = m_pTitleLabel->getPosition();
    styleTitle(m_pTitleLabel, false);
    styleTitle(m_pNameLabel, true);
    // Kept as the base for both frame fittings, so that a second updateMenuItem starts from the
    // layout's size and not from a stretched one.
    if (m_pBg) m_bgOriginalSize = m_pBg->getContentSize();
    for (Node* slot : m_pSlots)
        if (slot) slot->setVisible(false);
}

// The slot, not the function, decides which handler a tap reaches: slot 1 goes to
// menuMessCallback2, which also stores the function in Global. The slot must be 0 to 4, as it
// indexes both arrays directly. A second call for a slot replaces the cell, which initinfo relies
// on when a type's own button displaces a default one.
MessCell* UPLevelDialog::makeCell(const char* key, int function, int slot, int value, bool flag) {
    static constexpr SEL_CallFuncO kHandlers[kSlotCount] = {
        callfuncO_selector(UPLevelDialog::menuMessCallback1),
        callfuncO_selector(UPLevelDialog::menuMessCallback2),
        callfuncO_selector(UPLevelDialog::menuMessCallback3),
        callfuncO_selector(UPLevelDialog::menuMessCallback4),
        callfuncO_selector(UPLevelDialog::menuMessCallback5)};
    MessCell* cell = MessCell::create(key, function, this, kHandlers[slot], value, 0, flag);
    m_pCells[slot] = cell;
    return cell;
}

void UPLevelDialog::refreshview() {
    updateCCbi();
    if (m_pTitleLabel) m_pTitleLabel->setVisible(false);
    makeCell("leadrole", 36, 0);
    makeCell("internalVIP", 37, 1);
    makeCell("GameMenuName_1", 51, 2);
    // The game menu answers through the fifth handler.
    m_pCells[3] =
        MessCell::create("chatSystem", 53, this, callfuncO_selector(UPLevelDialog::menuMessCallback5));
    updateMenuItem(4);
    if (global()->getUnReadMailNum() > 0) initAnimation(m_pCells[2].get(), nullptr);
    if (onPad()) {
        // With height 0 and one jump this is a straight move by an offset: at a content scale of 2
        // the layer rises by 75.
        runAction(JumpBy::create(kEntranceSeconds, Point(0, 150 / scaleFactor()), 0, 1));
    } else {
        Point corner;
        const float anchorY = cityPort().taskBottmRightPoint(corner) ? corner.y : 0;
        const float factor = Application::getTargetPlatform() == SystemStyle::kAndroid ? 1.825f : 1.8f;
        // MoveTo takes an absolute place: a corner at height 100 puts the layer at 182.5 on
        // Android and at 180 elsewhere. If the city gave no corner, the layer settles at height 0.
        runAction(MoveTo::create(kEntranceSeconds, Point(0, anchorY * factor)));
        if (m_pPanel) {
            const Size win = Director::sharedDirector()->getWinSize();
            // The anchor counts for the position only after this call. With 0.53 on the middle of
            // the window, the panel's own centre lies 3 percent of its width to the left.
            m_pPanel->ignoreAnchorPointForPosition(false);
            m_pPanel->setAnchorPoint(Point(0.53f, 0.5f));
            m_pPanel->setPosition(Point(win.width / 2, win.height / 2));
        }
    }
    if (!m_pPanel) return;
    const Size size = m_pPanel->getContentSize();
    setContentSize(Size(size.width / scaleFactor(), size.height / scaleFactor()));
    addChild(m_pPanel);
}

void UPLevelDialog::initView() {
    NewIndexController* guide = ::guide();
    if (setting("isCompleted") != 0) return;
    BuildingModel* record = building();
    const int type = record ? record->getBuildType() : 0;
    // Only the first step still at 0 is looked at; later steps are skipped by the else chain. With
    // hand1 set and hand2 at 0, selecting a type 13 building removes the pointer, while a type 7
    // building leaves it standing.
    if (setting("hand1") == 0) {
        if (record && record->getCreatingFlag()) guide->removeNewIndex();
    } else if (setting("hand2") == 0) {
        if (type == 13) guide->removeNewIndex();
    } else if (setting("hand3") == 0) {
        if (type == 7) guide->removeNewIndex();
    } else if (setting("hand4") == 0) {
        return;
    } else if (setting("hand6") == 0) {
        if (type == 1) guide->removeNewIndex();
    }
}

void UPLevelDialog::initAnimation(MessCell* cell, Node*) {
    BlinkMark::addTo(cell, kBlinkTag);
}

// --- the button row ------------------------------------------------------------------------------------

void UPLevelDialog::updateMenuItem(int count) {
    if (count >= 1 && count <= kSlotCount) {
        // All five places are read before a holder moves, because placesFor works out the new
        // places from them. A later call starts from wherever this one left the holders.
        Point p[kSlotCount];
        for (int i = 0; i < kSlotCount; ++i)
            if (m_pSlots[i]) p[i] = m_pSlots[i]->getPosition();
        for (int i = 0; i < count; ++i) {
            if (!m_pSlots[i]) continue;
            m_pSlots[i]->setVisible(true);
            // Without emptying the holder first, a rebuilt row would stack its new button on the
            // old one. The reference in m_pCells keeps a cell alive that is taken out and put
            // back.
            m_pSlots[i]->removeAllChildrenWithCleanup(true);
            if (m_pCells[i]) m_pSlots[i]->addChild(m_pCells[i].get(), 1, 1);
        }
        const std::vector<Point> places =
            FunctionButtonRow::placesFor(count, p, onPad(), scaleFactor(), getRelativeScaleFactor());
        for (std::size_t i = 0; i < places.size(); ++i)
            if (m_pSlots[i]) m_pSlots[i]->setPosition(places[i]);
        auto icon = [this](int i) -> Sprite* {
            return i >= 0 && m_pCells[i] ? m_pCells[i]->getIcon() : nullptr;
        };
        const FunctionButtonRow::Fit fit = FunctionButtonRow::fitFor(count);
        setscaleIphoebg(count, fit.phoneScale, fit.phoneOffset, icon(fit.firstIcon), icon(fit.lastIcon));
        if (fit.padFits) setscareIpadbg(count, m_pCells[0].get(), fit.padWidthFactor, fit.padShiftFactor);
        BuildingModel* record = building();
        const int type = record ? record->getBuildType() : 0;
        LanguageManager* texts = ::texts();
        // The count tells which form of the row is up, and so which slot the pointer has to hit. A
        // type 13 building under construction has two buttons with the speed-up in slot 1; once
        // built it has three, and the pointer goes to slot 2.
        if (count == 2) {
            if (record && record->getCreatingFlag() && type == 13 && !texts->isHandIndex("hand1"))
                guidePointer(1, 56, nullptr);
            if (record && type == 7 && texts->isNewIndex("hand2", "hand3")) guidePointer(1, 57, nullptr);
        } else if (count == 3) {
            if (record && type == 13 && texts->isNewIndex("hand1", "hand2"))
                guidePointer(2, 15, accountKey("hand3").c_str());
        } else if (count == 4) {
            if (record && type == 7 && texts->isNewIndex("hand2", "hand3")) guidePointer(2, 57, nullptr);
        } else if (count == 5) {
            if (record && type == 1 && setting("hand4") == 1 && setting("hand5") == 0)
                guidePointer(1, 33, accountKey("hand5").c_str());
        }
    }
    taskHand();
}

// Runs after the holders have reached their final places, as the point is taken from the icon
// inside its holder. A missing icon, holder or panel skips the step without an error.
void UPLevelDialog::guidePointer(int cell, int step, const char* key) {
    MessCell* target = m_pCells[cell].get();
    if (!target || !target->getIcon() || !m_pSlots[cell] || !m_pPanel) return;
    Point point = NewIndexController::getObjPoint(target->getIcon(), m_pSlots[cell]);
    point = point + (onPad() ? Point(-260, 50) : Point(10, 25));
    guide()->setNewIndexPos(point, key, m_pPanel, kPointerKind, step);
}

void UPLevelDialog::taskHand() {
    TaskIndexController* task = tasks();
    const int tag = task->getupgradeTag();
    if (tag == 0) return;
    const int mark = task->getNumbyTag("markflag");
    BuildingModel* record = building();
    // Mark 105 is the one case that can do without a building, because createTaskCell isn't given
    // a type.
    if (!record && mark != 105) return;
    Point point;
    // The task's tag counts from 1, so tag 2 points at the icon in slot 1. If the tag fits no
    // filled slot, the point stays at the origin and the hand goes to (-5, 10).
    if (tag >= 1 && tag <= kSlotCount && m_pCells[tag - 1] && m_pCells[tag - 1]->getIcon())
        point = NewIndexController::getObjPoint(m_pCells[tag - 1]->getIcon(), m_pSlots[tag - 1]);
    point = point + Point(-5, 10);
    const int type = record ? record->getBuildType() : 0;
    if (mark == 0) {
        task->setTaskHandPos(point, kPointerKind, type, m_pPanel);
    } else if (mark == 105) {
        task->createTaskCell(kPointerKind, point, m_pPanel);
    } else if (mark == 100 && record && record->getCreatingFlag()) {
        task->setTaskHandPos(point, kPointerKind, type, m_pPanel);
    }
}

void UPLevelDialog::setscaleIphoebg(int count, float scale, int offset, Sprite* first, Sprite* last) {
    if (onPad() || !m_pPanel) return;
    FunctionButtonRow::Fit fit = FunctionButtonRow::fitFor(count);
    fit.phoneScale = scale;
    fit.phoneOffset = offset;
    FunctionButtonRow::fitPhoneFrame(m_pBg, m_bgOriginalSize, m_pPanel->getContentSize().width, count, fit,
                                     m_pCells[0] ? m_pCells[0]->getContentSize().width : 0, first, last,
                                     this);
}

void UPLevelDialog::setscareIpadbg(int, MessCell* cell, float widthFactor, float shiftFactor) {
    if (!onPad() || !cell) return;
    FunctionButtonRow::fitPadFrame(m_pBg, m_bgOriginalSize, cell->getContentSize().width, widthFactor,
                                   shiftFactor);
}

// --- the buttons ---------------------------------------------------------------------------------------

void UPLevelDialog::menuMessCallback1(Object* function) {
    postNotification(functionOf(function));
}

void UPLevelDialog::menuMessCallback2(Object* function) {
    // Stored before the operation is sent, so it's already there for whatever the hub opens.
    // initinfo reads it too: a nonzero value adds the third button of type 10.
    global()->setbuildValue(functionOf(function));
    postNotification(global()->getbuildValue());
}

void UPLevelDialog::menuMessCallback3(Object* function) {
    global()->setbuildValue(functionOf(function));
    postNotification(global()->getbuildValue());
}

void UPLevelDialog::menuMessCallback4(Object* function) {
    postNotification(functionOf(function));
}

void UPLevelDialog::menuMessCallback5(Object* function) {
    postNotification(functionOf(function));
}

// Needs no dialog, since the building id comes from Global, where the constructors put it.
// Function 2 on building 7 gives operateType 2, buildingId 7 and viewindex 1.
Dictionary* UPLevelDialog::operationFor(int type) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(type), "operateType");
    const int id = type == kTreasureFunction ? player()->getID() : global()->getbuildValue1();
    params->setObject(Integer::create(id), "buildingId");
    params->setObject(Integer::create(1), "viewindex");
    return params;
}

void UPLevelDialog::postNotification(int type) {
    // Opening a view can take this layer off the screen; the extra reference keeps the object
    // valid until the method ends.
    RefPtr<UPLevelDialog> hold(this);
    Singleton<MusicController>::instance()->playEffect(kClickSound);
    Dictionary* params = operationFor(type);
    if (BuildLayerController* hub = BuildLayerController::running())
        hub->openView(params, 0, 0, nullptr);
    else
        engine::log("UPLevelDialog: no city hub for operation %d", type);
    if (type == 1 && setting("hand5") == 1 && setting("hand6") == 0) guide()->removeNewIndex();
}

// --- the row builder -----------------------------------------------------------------------------------

void UPLevelDialog::initinfo() {
    const std::string nameKey = "buildName" + std::to_string(m_buildType);
    if (m_pTitleLabel) {
        m_pTitleLabel->setString(texts()->getLanguageByKey(nameKey, nullptr, nullptr).c_str());
        // Counted from the layout's place and not from the current one, so building the row again
        // doesn't push the title further right.
        m_pTitleLabel->setPosition(m_titlePos + Point(8, 0));
    }
    makeCell("infoTitle", 1, 0);
    // These types get the sale button alone: it takes the info button's slot, and the second label
    // shows the name in place of the title.
    if (m_buildType >= 101) {
        if (m_pTitleLabel) m_pTitleLabel->setVisible(false);
        if (m_pNameLabel) {
            m_pNameLabel->setVisible(true);
            m_pNameLabel->setString(texts()->getLanguageByKeyReplaceArray(nameKey, nullptr).c_str());
        }
        makeCell("saleout", 35, 0);
        updateMenuItem(1);
        return;
    }
    BuildingModel* record = building();
    const int level = record ? record->getBuildLevel() : 0;
    const bool belowTop = level < Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel();
    // Set as a default for slot 1 that a type's own button may replace below, or that stays unseen
    // when the count is 1. The flag tells the cell that an upgrade is running.
    if (belowTop) makeCell("upTitle", 2, 1, 0, record && record->getUpGradeFlag());
    // A building under construction gets this pair whatever its type below 101, so the type's own
    // functions can't be reached from the row before it stands.
    if (record && record->getCreatingFlag()) {
        makeCell("infoTitle", 1, 0);
        makeCell("accelete", 26, 1);
        updateMenuItem(2);
        return;
    }
    int count = 0;
    switch (m_buildType) {
    case 1:
        // Below the highest level the upgrade button keeps slot 1.
        makeCell("academyInter", 3, belowTop ? 2 : 1);
        makeCell("achieve", 4, belowTop ? 3 : 2);
        makeCell("junxu", 44, belowTop ? 4 : 3);
        count = belowTop ? 5 : 4;
        break;
    case 10:
        makeCell("infoTitle", 1, 0);
        makeCell("vassal", 10, 1);
        count = 2;
        if (global()->getbuildValue() != 0) {
            makeCell("resist", 11, 2);
            count = 3;
        }
        break;
    case 15:
        requestLegionInfo();
        return;
    case 16: {
        const bool sky = !global()->getHideAltarSky();
        if (sky) makeCell("skyaltar", 32, 1);
        makeCell("groundaltar", 33, 2);
        count = 3;
        if (sky && player()->getLevel() >= 15) {
            makeCell("jubao", kTreasureFunction, 3);
            count = 4;
        }
        break;
    }
    case 18: {
        // Without generals the platform has no buttons; with one placed on it, its name comes first.
        GeneralListModel* generals = Singleton<GeneralListModel>::instance();
        if (generals->getAllGeneralInfoByState(false)->count() == 0) return;
        GeneralModel* placed =
            generals->getGeneralInfo(generals->getGeneralIdByBuildindId(static_cast<int>(m_buildingId)));
        if (!placed) {
            makeCell("changeepuip", 18, 0);
            count = 1;
            break;
        }
        const int generalType = placed->getGeneralType();
        const std::string name = texts()->getGeneralNameByType(generalType);
        makeCell(name.c_str(), 16, 0, generalType);
        // Built by hand to answer through the third handler, which stores the function in Global.
        // Standing alone in slot 0 the same button uses the first handler, which doesn't.
        m_pCells[1] =
            MessCell::create("changeepuip", 18, this, callfuncO_selector(UPLevelDialog::menuMessCallback3));
        count = 2;
        break;
    }
    default: {
        const TypeRow* row = rowOfType(m_buildType);
        if (!row) return;
        for (const RowCell& cell : row->cells)
            if (cell.key) makeCell(cell.key, cell.function, cell.slot);
        count = row->count;
        break;
    }
    }
    updateMenuItem(count);
}

// Shows the two buttons that both outcomes of LegionInfoBack share; that method lays out the row
// again, with two more if a legion exists.
void UPLevelDialog::requestLegionInfo() {
    makeCell("infoTitle", 1, 0);
    makeCell("armyGroup", 21, 1);
    updateMenuItem(2);
}

void UPLevelDialog::LegionInfoBack(Dictionary* reply) {
    if (!NetReply::succeeded(reply)) {
        engine::log("UPLevelDialog: the legion answer was refused");
        return;
    }
    Dictionary* body = NetReply::body(reply);
    // An answer without a body counts as no legion and no contribution.
    const bool existed = body && ReplyNumber::intOf(body, "IsExisted") == 1;
    const int devote = body ? ReplyNumber::intOf(body, "DevoteCurrent") : 0;
    Singleton<LegionController>::instance()->setHasLegion(existed);
    Singleton<LegionController>::instance()->setCurContribution(devote);
    player()->setHasLegion(existed);
    makeCell("infoTitle", 1, 0);
    makeCell("armyGroup", 21, 1);
    if (existed) {
        makeCell("science", 22, 2);
        makeCell("foleybag", 23, 3);
        updateMenuItem(4);
    } else {
        updateMenuItem(2);
    }
}

void UPLevelDialog::lifanyuanCallBack(Dictionary* reply) {
    engine::log("UPLevelDialog: vassal answer with flag %d", NetReply::succeeded(reply) ? 1 : 0);
}
