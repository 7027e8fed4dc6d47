/*
 * Puts the guide's pointer cell and spotlight on screen, takes them off again, and answers from
 * the guide table which features the player's progress has opened. Placement falls back from a
 * given parent to Global's guide layer and then to the running scene, and stores the direction and
 * step or tip for the getters. Removal finds marks by their tags on the guide layer, plus one
 * weakly held pointer that was put elsewhere. The table queries share a dictionary that is loaded
 * once and scanned row by row.
 */
#include "guide/NewIndexController.h"

#include "engine/UserDefault.h"

#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexCell.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"

#include <string>

// The dictionary stays owned by m_pGuideRows, so callers only borrow it. A missing file is not
// remembered: null is returned and the next call looks for the file again.
engine::Dictionary* NewIndexController::guideRows() {
    if (!m_pGuideRows) {
        const std::string path = Singleton<PathManager>::instance()->getGuideFile();
        if (!engine::FileUtils::sharedFileUtils()->isFileExist(path)) return nullptr;
        m_pGuideRows = engine::PropertyList::dictionaryFromFile(path);
    }
    return m_pGuideRows.get();
}

// Maps the fight mode to a function number, then scans for it: mode 101 becomes function 10, and
// the first row whose "OpenFunc" is 10 supplies the step. Callers cannot tell an ungated mode from
// a missing row, as both give 0.
int NewIndexController::getFrighGuideProcessID(int fightKind) {
    int function = 0;
    switch (fightKind) {
    case 2:
        function = 6;
        break;
    case 3:
        function = 7;
        break;
    case 4:
        function = 8;
        break;
    case 8:
        function = 9;
        break;
    case 101:
        function = 10;
        break;
    default:
        return 0;
    }
    engine::Dictionary* rows = guideRows();
    if (!rows) return 0;
    for (engine::DictElement* e : *rows) {
        const TableRow row(e->getObject());
        if (row && row.integer("OpenFunc") == function) return row.integer("GuideProcessId");
    }
    return 0;
}

// Adds plain positions only; scale, rotation and anchors along the way do not count. A node at
// (10, 5) in a parent at (100, 50) whose own parent, top, is at (0, 20) gives (110, 75).
engine::Point NewIndexController::getObjPoint(engine::Node* node, engine::Node* top) {
    engine::Point p;
    for (engine::Node* n = node; n; n = n->getParent()) {
        p = p + n->getPosition();
        if (n == top) break;
    }
    return p;
}

NewIndexController::NewIndexController()
    : m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

// Defined here because the header only forward-declares the types its RefPtr members hold, while
// their full definitions are included above.
NewIndexController::~NewIndexController() = default;

namespace {
// Inclusive: a level 5 player still gets the spotlight, a level 6 player does not.
constexpr int kYoungLevel = 5;

// Does nothing without a guide layer or a child of that tag, so callers can repeat a removal
// freely.
void removeGuideChild(int tag) {
    engine::Layer* layer = global()->getGuideLayer();
    if (layer && layer->getChildByTag(tag)) layer->removeChildByTag(tag, true);
}
} // namespace

void NewIndexController::removeNewIndex() {
    removePointerCell();
    removeGuideChild(kGuidePointerTextTag);
}

// The pointer can live in two places, so both are tried. The panel's reference is weak and must be
// tested, since the panel may already have gone and taken the pointer with it.
void NewIndexController::removePointerCell() {
    removeGuideChild(kGuidePointerTag);
    if (engine::Node* pointer = m_pPanelPointer.get()) pointer->removeFromParentAndCleanup(true);
    m_pPanelPointer.reset();
}

void NewIndexController::removeScenePointer() {
    if (engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene())
        if (scene->getChildByTag(kGuidePointerTag)) scene->removeChildByTag(kGuidePointerTag, true);
}

namespace {
// The pointer cell's anchor by pointing kind: the first column for setNewIndexPos, the second for
// setNewIndexPos1.
const engine::Point kPointerAnchors[7][2] = {
    {engine::Point(0, 0.5f), engine::Point(0, 0.5f)}, {engine::Point(1, 0.5f), engine::Point(1, 0.5f)},
    {engine::Point(0.08f, 0), engine::Point(0, 0)},   {engine::Point(0.98f, 0), engine::Point(1, 0)},
    {engine::Point(0.5f, 0), engine::Point(0.5f, 0)}, {engine::Point(0.5f, 1), engine::Point(0.5f, 1)},
    {engine::Point(1, 1), engine::Point(1, 1)},
};
constexpr int kParentPointerZ = 1000;
constexpr int kGuidePointerZ = 11000;

// The range check guards the table index; another kind keeps the cell's own anchor. Kind 3 in
// column 0 reads kPointerAnchors[2][0], which is (0.08, 0).
void anchorPointer(engine::Node* cell, int kind, int column) {
    if (kind < 1 || kind > 7) return;
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(kPointerAnchors[kind - 1][column]);
}
} // namespace

void NewIndexController::setNewIndexPos(const engine::Point& point, const char*, engine::Node* parent,
                                        int kind, int step) {
    // Only the pointer cell goes: a guide tip or shade (113) stays with the new pointer.
    removePointerCell();
    // From here on the old pointer is already gone, so a failure to find a holder or create the
    // cell leaves no pointer shown and the stored direction and step unchanged.
    engine::Layer* guideLayer = global()->getGuideLayer();
    engine::Node* holder = parent;
    if (!holder) holder = guideLayer;
    if (!holder) holder = engine::Director::sharedDirector()->getRunningScene();
    if (!holder) return;
    NewIndexCell* pointer = NewIndexCell::create(step, kind, 0, 0, 0);
    if (!pointer) return;
    pointer->setPosition(point);
    // The tablet's layouts place the cell by its own default anchor.
    if (engine::Application::getTargetPlatform() != SystemStyle::kIPad) anchorPointer(pointer, kind, 0);
    if (parent)
        holder->addChild(pointer, kParentPointerZ, kGuidePointerTag);
    else
        holder->addChild(pointer, 0, kGuidePointerTag);
    // Tests the holder, not the parent: a pointer on the guide layer is found by tag, even when
    // that layer was passed as the parent.
    if (holder != guideLayer) m_pPanelPointer = pointer;
    m_pointerDirection = kind;
    m_pointerStep = step;
}

void NewIndexController::CreateClipNewindexCell(const engine::Point& point, const engine::Size& size,
                                                int kind, int tipId, int textTipKind) {
    ClipLayer::create(point, size, nullptr);
    setNewIndexPos1(point, nullptr, nullptr, kind, tipId, textTipKind, 0);
    // Stored even when no cell could be created, unlike the direction that setNewIndexPos1 keeps.
    m_pointerKind = kind;
    m_pointerTipId = tipId;
}

// At step 0 this leaves the marks alone; removeClipAndNewindexCell has no such condition.
void NewIndexController::removeClipAndNewindexCellByGuid() {
    if (m_newTaskProcessid < 1 || !global()->getGuideLayer()) return;
    removeGuideChild(kGuideMaskTag);
    removeNewIndex();
}

void NewIndexController::removeTaskIndex() {
    if (player()->getLevel() > kLeftoverPointerMaxLevel) return;
    if (!texts()->isCompletedIndex()) return;
    removeGuideChild(kGuidePointerTag);
}

// --- the main interface's task icon ---------------------------------------------------------------------

void NewIndexController::removeClipAndNewindexCell() {
    if (!global()->getGuideLayer()) return;
    removeGuideChild(kGuideMaskTag);
    removeNewIndex();
}

void NewIndexController::removeGetFunc() {
    removeGuideChild(kFunctionUnlockTag);
    removeGuideChild(kGuidePointerTextTag);
}

// --- the feature tip's follow-up -------------------------------------------------------------------

void NewIndexController::finishdlgCallBack10(engine::Object*) {
    const int level = player()->getLevel();
    if (level > kLeftoverPointerMaxLevel) return;
    if (tasks()->getFistDlalogue()) return;
    // Counted before the panel check, so a call that stops at an open panel still raises the
    // count.
    ++m_taskIconPointings;
    const engine::Point point = taskIconPoint();
    if (panels()->getIsShowView() != 0) return;
    if (level <= kYoungLevel) ClipLayer::create(point, engine::Size(100, 100), nullptr);
    setTaskIndexPos(2, 54, point);
}

// Counts rows instead of stopping at the first. With progress 8 and rows for the feature at steps
// 3, 8 and 12, the result is 2.
int NewIndexController::openRowsOf(int feature) {
    engine::Dictionary* rows = guideRows();
    if (!rows) return 0;
    const int progress = player()->getGuideProcessId();
    int open = 0;
    for (engine::DictElement* e : *rows) {
        const TableRow row(e->getObject());
        if (row && row.integer("OpenFunc") == feature && row.integer("GuideProcessId") <= progress) ++open;
    }
    return open;
}

bool NewIndexController::checkFunIsOpen(int feature) {
    return openRowsOf(feature) > 0;
}

// Only a pointer on the guide layer is replaced; one on a parent node or the scene is not looked
// for here.
void NewIndexController::setNewIndexPos1(const engine::Point& point, const char*, engine::Object* parent,
                                         int direction, int textNumber, int textTipKind, int clickRing) {
    engine::Layer* guideLayer = global()->getGuideLayer();
    if (guideLayer && guideLayer->getChildByTag(kGuidePointerTag))
        guideLayer->removeChildByTag(kGuidePointerTag, true);
    NewIndexCell* pointer = NewIndexCell::create(textNumber, direction, 1, textTipKind, clickRing);
    if (!pointer) return;
    pointer->setPosition(point);
    anchorPointer(pointer, direction, 1);
    // A null parent, or an object that is not a node, makes the cast null and sends the pointer to
    // the guide layer.
    if (auto* holder = dynamic_cast<engine::Node*>(parent))
        holder->addChild(pointer, kParentPointerZ, kGuidePointerTag);
    else if (guideLayer)
        guideLayer->addChild(pointer, kGuidePointerZ, kGuidePointerTag);
    else if (engine::Node* scene = engine::Director::sharedDirector()->getRunningScene())
        scene->addChild(pointer, 0, kGuidePointerTag);
    m_pointerDirection = direction;
    m_pointerTipId = textNumber;
}

// --- quick menu: which guide-opened entries show, and taking the guide's marks off ------------------------

std::vector<int> NewIndexController::getQuickOpenList(const std::vector<int>& candidates) {
    // An id that two opened rows name is listed twice.
    std::vector<int> open;
    // Inserts the candidate as many times as it has open rows: zero adds nothing, two adds it
    // twice.
    for (int candidate : candidates)
        open.insert(open.end(), openRowsOf(candidate), candidate);
    return open;
}

void NewIndexController::updateUserDefault(int) {
    // The prefix keeps the flags of different accounts on one device apart.
    const std::string prefix = texts()->getServerIdAndUserId();
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    for (const char* flag : {"hand1", "hand2", "hand3", "hand4", "hand5", "hand6", "isCompleted"})
        settings->setIntegerForKey((prefix + flag).c_str(), 1);
    settings->flush();
}

NewIndexController* guide() {
    return Singleton<NewIndexController>::instance();
}
