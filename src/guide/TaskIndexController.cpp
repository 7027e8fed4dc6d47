/*
 * Keeps what the task guide knows and puts its hands on screen. Panels read the marks through
 * getNumbyTag; the placing calls check them, convert the point where it is a world point, and end
 * in createTaskCell for the task hand or placeTabHand for a tab. A hand put outside the guide
 * layer is remembered in m_pPanelHand, because its tag cannot be looked up on that layer. The same
 * object reports finished tasks to the server and holds the gems chosen for refining and
 * synthesis.
 */
#include "guide/TaskIndexController.h"

#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "guide/TaskHand.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "widgets/xTab.h"

// Writing seven zeros here creates the keys, so updateTaskData1, which only walks existing
// entries, finds them from the start.
TaskIndexController::TaskIndexController()
    : m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {
    updateTaskData(0, 0, 0, 0, 0, 0, 0);
}

TaskIndexController::~TaskIndexController() = default;

// EID 3 carries the technology pair and ignores buildingType; any other EID carries buildingType
// and ignores the pair. The key returned is the last pending one, so it has to be read straight
// after the request is made.
std::string TaskIndexController::informServerTaskFinish(int eid, int buildingType, int techCategory,
                                                        int techType) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(eid), "EID");
    if (eid == 3) {
        params->setObject(engine::Integer::create(techCategory), "TechCategory");
        params->setObject(engine::Integer::create(techType), "TechType");
    } else {
        params->setObject(engine::Integer::create(buildingType), "BuildingType");
    }
    // A report goes beside anything under way and says nothing of a refusal.
    if (!m_pDesk->request(kTaskFinishType, params,
                          callfuncO_selector(TaskIndexController::informServerTaskFinishBack),
                          {.quiet = true, .alongside = true}))
        return "";
    return m_pDesk->getPendingKeys().back();
}

// The server's answer changes nothing here.
void TaskIndexController::informServerTaskFinishBack(engine::Object*) {}

// The hand may sit in three places: the upper layer, the guide layer, or a panel or scene reached
// only through m_pPanelHand. The tab hands (202 and 10100) are left alone.
void TaskIndexController::removeTaskHand() {
    Global* global = ::global();
    engine::Layer* upper = global->getUpperLayer();
    if (upper && upper->getChildByTag(kUpperHandTag)) upper->removeChildByTag(kUpperHandTag, true);
    engine::Layer* guide = global->getGuideLayer();
    if (guide && guide->getChildByTag(kTaskHandTag)) guide->removeChildByTag(kTaskHandTag, true);
    // The pointer is weak, so a panel that has already gone with its hand gives null here.
    if (engine::Node* hand = m_pPanelHand.get()) hand->removeFromParentAndCleanup(true);
    m_pPanelHand.reset();
}

// The old hands go before the new one is built, so a failed creation leaves no hand rather than a
// stale one. The point is in the holder's own space; callers with a world point go through
// createTaskCellAtWorld.
void TaskIndexController::createTaskCell(int kind, const engine::Point& point, engine::Node* parent) {
    engine::Layer* guide = global()->getGuideLayer();
    if (guide && guide->getChildByTag(kTaskHandTag)) guide->removeChildByTag(kTaskHandTag, true);
    if (engine::Node* hand = m_pPanelHand.get()) hand->removeFromParentAndCleanup(true);
    m_pPanelHand.reset();
    engine::Node* holder = parent ? parent : guide;
    if (!holder) holder = engine::Director::sharedDirector()->getRunningScene();
    if (!holder) return;
    TaskHand* hand = TaskHand::create(kind);
    if (!hand) return;
    hand->setPosition(point);
    // Another kind keeps the default anchor, since it has no picture to align.
    if (kind >= 1 && kind <= 6) {
        hand->ignoreAnchorPointForPosition(false);
        hand->setAnchorPoint(TaskHand::anchorOf(kind));
    }
    holder->addChild(hand, parent ? 10000 : 0, kTaskHandTag);
    // This also covers the running scene used as a fallback; without the pointer removeTaskHand
    // could not find such a hand.
    if (holder != guide) m_pPanelHand = hand;
    m_handKind = kind;
}

// The holder is worked out as in createTaskCell, so the conversion fits the node that receives the
// hand. With neither a parent nor a guide layer the point is passed on unconverted.
void TaskIndexController::createTaskCellAtWorld(int kind, const engine::Point& world, engine::Node* parent) {
    engine::Node* holder = parent ? parent : global()->getGuideLayer();
    createTaskCell(kind, holder ? holder->convertToNodeSpace(world) : world, parent);
}

// A buildType of 0 skips the check and places the hand whatever task is guided.
void TaskIndexController::setTaskHandPos(const engine::Point& point, int kind, int buildType,
                                         engine::Node* parent) {
    if (buildType != 0 && !isHaveTaskIndex(buildType)) return;
    createTaskCell(kind, point, parent);
    m_handBuildType = buildType;
}

void TaskIndexController::updateTreasureDic(engine::Object* model, int slot) {
    if (!model) {
        if (slot == 0)
            m_treasures.clear();
        else
            m_treasures.erase(slot);
        return;
    }
    auto* gem = dynamic_cast<NewTreasureModel*>(model);
    if (!gem) return;
    // The same record may move from one key to another, say from 1 to 3. Erasing entry 1 could
    // drop its last reference, so it is held until key 3 has it.
    engine::RefPtr<NewTreasureModel> hold(gem);
    if (!gem->isPreview()) {
        for (auto it = m_treasures.begin(); it != m_treasures.end(); ++it) {
            if (it->second && !it->second->isPreview() && it->second->getGemId() == gem->getGemId()) {
                // The loop must end after the erase, which invalidates the iterator.
                m_treasures.erase(it);
                break;
            }
        }
    }
    m_treasures[slot] = hold;
}

NewTreasureModel* TaskIndexController::getTreasureModel(int slot) const {
    auto it = m_treasures.find(slot);
    return it == m_treasures.end() ? nullptr : it->second.get();
}

// The map is sorted by key, so the walk can stop at the first key above 4, where the previews
// begin.
void TaskIndexController::removeModelByGemId(int gemId) {
    for (auto it = m_treasures.begin(); it != m_treasures.end() && it->first <= 4; ++it) {
        if (it->second && it->second->getGemId() == gemId) {
            m_treasures.erase(it);
            return;
        }
    }
}

// Several entries may share a grade, so the walk goes on after a hit, from the iterator that erase
// returns.
void TaskIndexController::removeModelByGemGrade(int grade) {
    for (auto it = m_treasures.begin(); it != m_treasures.end();) {
        if (it->first <= 4 && it->second && it->second->getGemGrade() == grade)
            it = m_treasures.erase(it);
        else
            ++it;
    }
}

// find is used so that asking for an unknown key does not add it to the marks.
int TaskIndexController::getNumbyTag(const std::string& key) const {
    auto it = m_marks.find(key);
    return it == m_marks.end() ? 0 : it->second;
}

// --- quick menu: the task guide's state
// ---------------------------------------------------------------------

void TaskIndexController::updateTaskData(int flag, int buildType, int tag, int tabTag, int markFlag,
                                         int buildId, int zhanyiTag) {
    m_marks = {{"t_flag", flag},        {"t_buildtype", buildType}, {"t_tag", tag},
               {"tabtag", tabTag},      {"markflag", markFlag},     {"BuildId", buildId},
               {"zhanyitag", zhanyiTag}};
}

void TaskIndexController::setButtonPos(const engine::Point& point, int buildType, int handKind,
                                       engine::Node* parent) {
    if (buildType != 0 && !isHaveTaskIndex(buildType)) return;
    createTaskCellAtWorld(handKind, point, parent);
    m_handBuildType = buildType;
}

void TaskIndexController::setTabIndexPos(int panelId, engine::Node* parent, int markValue) {
    const int buildType = getNumbyTag("t_buildtype");
    const int tab = getNumbyTag("tabtag");
    if (getNumbyTag("markflag") != markValue) return;
    if ((buildType != 0 && !isHaveTaskIndex(buildType)) || tab <= 1) return;
    // "tabtag" counts from 1 and the window's tabs from 0: a mark of 2 gives index 1, the second
    // tab. Marks 0 and 1 place nothing.
    placeTabHand(panelId, parent, tab - 1, kTabHandTag);
}

void TaskIndexController::setZhanyiTabIndexPos(int panelId, engine::Node* parent, int) {
    placeTabHand(panelId, parent, 1, kTaskHandTag);
}

// parent only chooses the holder: when given, the hand goes on the running scene under tag 10100
// and tag is not used. The hand is never added to parent itself. A panel that is not open, or is
// not a tab window, ends the call before any hand is removed.
void TaskIndexController::placeTabHand(int panelId, engine::Node* parent, int tabIndex, int tag) {
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(panelId));
    if (!window || !window->getTabBtnByIndex(tabIndex)) return;
    const engine::Point at = window->getBtnPosByIndex(tabIndex);
    engine::Layer* guide = global()->getGuideLayer();
    if (guide && guide->getChildByTag(kTaskHandTag)) guide->removeChildByTag(kTaskHandTag, true);
    engine::Node* holder = guide;
    if (parent) holder = engine::Director::sharedDirector()->getRunningScene();
    if (!holder) return;
    TaskHand* hand = TaskHand::create(6);
    if (!hand) return;
    hand->ignoreAnchorPointForPosition(false);
    hand->setAnchorPoint(TaskHand::anchorOf(6));
    hand->setPosition(holder->convertToNodeSpace(at));
    // Asked again (a page refreshed), the hand moves rather than doubling.
    const int handTag = parent ? kSceneTabHandTag : tag;
    if (holder->getChildByTag(handTag)) holder->removeChildByTag(handTag, true);
    holder->addChild(hand, 0, handTag);
}

// Call this before the marks are cleared: once "tabtag" is 0 the tab hand is left where it is. The
// count rises even then.
void TaskIndexController::removeTableTag() {
    ++m_tableTagDrops;
    if (getNumbyTag("tabtag") <= 1) return;
    engine::Layer* guide = global()->getGuideLayer();
    if (guide && guide->getChildByTag(kTabHandTag)) guide->removeChildByTag(kTabHandTag, true);
}

void TaskIndexController::removeAndUpdate() {
    ++m_updates;
    removeTaskHand();
    updateTaskData(0, 0, 0, 0, 0, 0, 0);
}
