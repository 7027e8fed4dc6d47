#include "guide/NewIndexController.h"

#include "engine/Create.h"
#include "engine/UserDefault.h"

#include "config/TaskCfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/TaskDialog.h"
#include "guide/TaskIndexController.h"
#include "guide/model/TaskListModel.h"
#include "net/CitySocket.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"

#include <string>

engine::Dictionary* NewIndexController::guideRows() {
    if (!m_pGuideRows) {
        const std::string path = Singleton<PathManager>::instance()->getGuideFile();
        if (!engine::FileUtils::sharedFileUtils()->isFileExist(path)) return nullptr;
        m_pGuideRows = engine::PropertyList::dictionaryFromFile(path);
    }
    return m_pGuideRows.get();
}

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
        auto* row = dynamic_cast<engine::Dictionary*>(e->getObject());
        if (row && row->valueForKey("OpenFunc")->intValue() == function)
            return row->valueForKey("GuideProcessId")->intValue();
    }
    return 0;
}

engine::Point NewIndexController::getObjPoint(engine::Node* node, engine::Node* top) {
    engine::Point p;
    for (engine::Node* n = node; n; n = n->getParent()) {
        p = p + n->getPosition();
        if (n == top) break;
    }
    return p;
}

void NewIndexController::updateNewTask(int step, int state) {
    m_newTaskProcessid = step;
    m_newTaskProcessidStare = state;
}

namespace {
void removeGuideChild(int tag) {
    engine::Layer* layer = Singleton<Global>::instance()->getGuideLayer();
    if (layer && layer->getChildByTag(tag)) layer->removeChildByTag(tag, true);
}
} // namespace

void NewIndexController::removeNewIndex() {
    removeGuideChild(kGuidePointerTag);
    removeGuideChild(kGuidePointerTextTag);
    if (engine::Node* pointer = m_pPanelPointer.get()) pointer->removeFromParentAndCleanup(true);
    m_pPanelPointer.reset();
}

void NewIndexController::removeScenePointer() {
    if (engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene())
        if (scene->getChildByTag(kGuidePointerTag)) scene->removeChildByTag(kGuidePointerTag, true);
}

void NewIndexController::setNewIndexPos(const engine::Point& point, const char*, engine::Node* parent,
                                        int kind, int step) {
    removeNewIndex();
    engine::Layer* guideLayer = Singleton<Global>::instance()->getGuideLayer();
    engine::Node* holder = parent;
    if (!holder) holder = guideLayer;
    if (!holder) holder = engine::Director::sharedDirector()->getRunningScene();
    if (!holder) return;
    engine::Node* pointer = engine::Node::create();
    pointer->ignoreAnchorPointForPosition(false);
    if (kind == 5) pointer->setAnchorPoint(engine::Point(0.5f, 0));
    pointer->setPosition(point);
    holder->addChild(pointer, 1000, kGuidePointerTag);
    if (holder != guideLayer) m_pPanelPointer = pointer;
    m_pointerDirection = kind;
    m_pointerStep = step;
}

void NewIndexController::CreateClipNewindexCell(const engine::Point& point, const engine::Size& size,
                                                int kind, int tipId, int) {
    engine::Layer* layer = Singleton<Global>::instance()->getGuideLayer();
    if (!layer) return;
    removeGuideChild(kGuideMaskTag);
    removeNewIndex();
    const engine::Rect hole(point.x - size.width / 2, point.y - size.height / 2, size.width, size.height);
    if (Shade* mask = Shade::create(hole)) layer->addChild(mask, 0, kGuideMaskTag);
    engine::Node* pointer = engine::Node::create();
    pointer->setPosition(point);
    layer->addChild(pointer, 1, kGuidePointerTag);
    m_pointerKind = kind;
    m_pointerTipId = tipId;
}

void NewIndexController::removeClipAndNewindexCellByGuid() {
    if (m_newTaskProcessid < 1 || !Singleton<Global>::instance()->getGuideLayer()) return;
    removeGuideChild(kGuideMaskTag);
    removeNewIndex();
}

void NewIndexController::removeTaskIndex() {
    if (Singleton<PlayerInfo>::instance()->getLevel() > kLeftoverPointerMaxLevel) return;
    if (!Singleton<LanguageManager>::instance()->isCompletedIndex()) return;
    removeGuideChild(kGuidePointerTag);
}

void NewIndexController::UpdateUserdefault() {
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    if (player->getLevel() != 1 || player->getGuideProcessId() > 4) return;
    const std::string prefix = Singleton<LanguageManager>::instance()->getServerIdAndUserId();
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    for (int i = 1; i <= 6; ++i)
        settings->setIntegerForKey((prefix + "hand" + std::to_string(i)).c_str(), 0);
    settings->flush();
}

// --- the main interface's task icon ---------------------------------------------------------------------

void NewIndexController::removeClipAndNewindexCell() {
    if (!Singleton<Global>::instance()->getGuideLayer()) return;
    removeGuideChild(kGuideMaskTag);
    removeNewIndex();
}

void NewIndexController::removeGetFunc() {
    removeGuideChild(kFunctionUnlockTag);
    removeGuideChild(kGuidePointerTextTag);
}

std::string NewIndexController::informServerbyIndex(int step) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(step), "GuideProcessId");
    return Singleton<CitySocket>::instance()->sendWithType(kGuideStepRequest, this, nullptr, params, nullptr);
}

// --- the feature tip's follow-up -------------------------------------------------------------------

void NewIndexController::finishdlgCallBack10(engine::Object*) {
    if (Singleton<PlayerInfo>::instance()->getLevel() > kLeftoverPointerMaxLevel) return;
    if (Singleton<TaskIndexController>::instance()->getFistDlalogue()) return;
    ++m_taskIconPointings;
}

bool NewIndexController::checkFunIsOpen(int feature) {
    engine::Dictionary* rows = guideRows();
    if (!rows) return false;
    const int progress = Singleton<PlayerInfo>::instance()->getGuideProcessId();
    for (engine::DictElement* e : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(e->getObject());
        if (row && row->valueForKey("OpenFunc")->intValue() == feature)
            return row->valueForKey("GuideProcessId")->intValue() <= progress;
    }
    return false;
}

void NewIndexController::setNewIndexPos1(const engine::Point& point, const char*, engine::Object*,
                                         int direction, int textNumber, int, int) {
    engine::Layer* layer = Singleton<Global>::instance()->getGuideLayer();
    if (!layer) return;
    removeNewIndex();
    engine::Node* pointer = engine::Node::create();
    pointer->setPosition(point);
    layer->addChild(pointer, 1, kGuidePointerTag);
    m_pointerDirection = direction;
    m_pointerTipId = textNumber;
}

// --- quick menu: which guide-opened entries show, and taking the guide's marks off ------------------------

std::vector<int> NewIndexController::getQuickOpenList(const std::vector<int>& candidates) {
    std::vector<int> open;
    engine::Dictionary* rows = guideRows();
    if (!rows) return open;
    const int progress = Singleton<PlayerInfo>::instance()->getGuideProcessId();
    for (int candidate : candidates) {
        for (engine::DictElement* e : *rows) {
            auto* row = dynamic_cast<engine::Dictionary*>(e->getObject());
            if (!row || row->valueForKey("OpenFunc")->intValue() != candidate) continue;
            if (row->valueForKey("GuideProcessId")->intValue() <= progress) open.push_back(candidate);
            break;
        }
    }
    return open;
}
TaskCfg* NewIndexController::getActivityNew(int step, int state) {
    engine::Dictionary* rows = guideRows();
    if (!rows) return nullptr;
    const int wanted = state == 1 ? step + 1 : step;
    auto* row = dynamic_cast<engine::Dictionary*>(rows->objectForKey(std::to_string(wanted)));
    if (!row) return nullptr;
    if (row->valueForKey("TriggerType")->intValue() != 0 || row->valueForKey("TriggerValue")->intValue() != 0)
        return nullptr;
    auto* record = engine::create<TaskCfg>();
    record->setTaskCfg(row);
    return record;
}

void NewIndexController::resetNewIndex(int step, int state) {
    updateNewTask(step, state);
    const int dialogueStep = state == 1 ? step + 1 : step;
    if (Singleton<TaskListModel>::instance()->getNewIndexDlgById(dialogueStep)->count() > 0)
        TaskDialog::create();
}

void NewIndexController::updateUserDefault(int) {
    const std::string prefix = Singleton<LanguageManager>::instance()->getServerIdAndUserId();
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    for (const char* flag : {"hand1", "hand2", "hand3", "hand4", "hand5", "hand6", "isCompleted"})
        settings->setIntegerForKey((prefix + flag).c_str(), 1);
    settings->flush();
}

void NewIndexController::removeAllTaskandNew() {
    panels()->removeAllView();
    removeGuideChild(kGuideMaskTag);
    removeNewIndex();
    Singleton<TaskIndexController>::instance()->removeTaskHand();
    resetNewIndex(m_newTaskProcessid, m_newTaskProcessidStare);
}
