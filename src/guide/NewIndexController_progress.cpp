// The guide's progress: the step and state, the step machine that resumes a step and acts when its
// dialogue ends, the general of step 5 (17004), the step reports (13006) and the per-account hints.
#include "guide/NewIndexController.h"

#include "config/GoodsConfig.h"
#include "config/TaskCfg.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/ClipLayer.h"
#include "guide/GetFunctionLayer.h"
#include "guide/NewTaskDialog.h"
#include "guide/TaskIndexController.h"
#include "guide/model/TaskListModel.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/Shade.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
constexpr int kLastGuideStep = 18;
constexpr int kGeneralStep = 5;
// The line number that ends the conversation of step 5; showGeneralTaskDlgBack also assumes it
// when its argument is no integer.
constexpr int kConversationEnd = 3;
const char* const kHintFlags[] = {"hand1", "hand2", "hand3", "hand4", "hand5", "hand6", "isCompleted"};

// The server and user id in front keep the settings of several accounts on one device apart.
std::string accountKey(const char* suffix) {
    return texts()->getServerIdAndUserId() + suffix;
}

// A missing list and an empty one count the same: callers then go straight to the step's action
// instead of opening a dialogue without lines.
bool hasDialogue(int step) {
    engine::Array* rows = Singleton<TaskListModel>::instance()->getNewIndexDlgById(step);
    return rows && rows->count() > 0;
}

// The text of an integer (a number or decimal digits, nothing else); false for anything else.
bool integerOf(engine::Object* value, int& out) {
    if (auto* n = dynamic_cast<engine::Integer*>(value)) {
        out = n->getValue();
        return true;
    }
    std::string text;
    if (auto* s = dynamic_cast<engine::String*>(value))
        text = s->getCString();
    else if (auto* d = dynamic_cast<engine::Double*>(value)) {
        // 7.0 passes as 7, while 7.5 is refused. The range test comes before the cast because
        // converting a double outside int is undefined; its negated form also catches NaN, for
        // which both comparisons are false.
        const double v = d->getValue();
        // Only a whole number within int converts (a wider one, or NaN, is no integer here).
        if (!(v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX)) || v != std::trunc(v))
            return false;
        out = static_cast<int>(v);
        return true;
    } else
        return false;
    // Nine characters, a minus sign included, cannot overflow int, so atoi below needs no range
    // check: "999999999" passes and "1234567890" is refused.
    if (text.empty() || text.size() > 9) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-' && text.size() > 1))
            return false;
    out = std::atoi(text.c_str());
    return true;
}

// Scrolls the city map to the first building of type and takes its anchor point (world space) and its
// size divided by 3; false without a map or such a building.
bool buildingSpot(int type, engine::Point& point, engine::Size& size) {
    // The map is moved before the position is read, because the world point depends on where the
    // map stands. A building of 300 by 150 gives a size of 100 by 50. On false, point and size are
    // left untouched, so callers must not use them.
    cityPort().moveToCityBuilding(type);
    engine::Node* building = cityPort().cityBuilding(type, 1);
    if (!building || !building->getParent()) return false;
    point = building->getParent()->convertToWorldSpace(building->getPosition());
    const engine::Size whole = cityPort().cityBuildingSize(type);
    size = engine::Size(whole.width / 3, whole.height / 3);
    return true;
}
} // namespace

// Sets the step and state that showNewTaskDlgBack and unlockFunction work from, so it must run
// before a dialogue whose end should act on the new step. Entering step 3 in state 0 is also
// written to the account's settings and flushed at once; other pairs live in memory alone.
void NewIndexController::updateNewTask(int step, int state) {
    if (step == 3 && state == 0) {
        engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
        settings->setIntegerForKey(accountKey("newTask3").c_str(), 3);
        settings->flush();
    }
    m_newTaskProcessid = step;
    m_newTaskProcessidStare = state;
}

std::string NewIndexController::informServerbyIndex(int step) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(step), "GuideProcessId");
    // A report goes beside anything under way; a refusal is only logged.
    if (!m_pDesk->request(kGuideStepRequest, params, callfuncO_selector(NewIndexController::onStepReported),
                          {.refused = callfuncO_selector(NewIndexController::onStepReported),
                           .quiet = true,
                           .alongside = true}))
        return "";
    // The key is taken from the end of the desk's pending list, so no other request may be made
    // between the call above and this line.
    return m_pDesk->getPendingKeys().back();
}

void NewIndexController::onStepReported(engine::Object* reply) {
    if (!NetReply::succeeded(reply)) engine::log("NewIndexController: the guide step report was refused");
}

// Finds the row to act on: in state 0 that of the step itself, in state 1 that of the step after
// it. For example step 4 in state 1 reads row "5". Null means there is nothing to start: the step
// is out of range, the row is absent, or the next step waits for a trigger.
TaskCfg* NewIndexController::getActivityNew(int step, int state) {
    if (step > kLastGuideStep || (step == kLastGuideStep && state == 1)) return nullptr;
    engine::Dictionary* rows = guideRows();
    if (!rows) return nullptr;
    // Row keys are counted from 1, so a step equal to the row count has no successor: with 18
    // rows, step 17 still reaches row "18".
    if (state == 1 && step >= static_cast<int>(rows->count())) return nullptr;
    if (step < 1 || (state != 0 && state != 1)) return nullptr;
    auto* row =
        dynamic_cast<engine::Dictionary*>(rows->objectForKey(std::to_string(state == 1 ? step + 1 : step)));
    if (!row) return nullptr;
    // A next step with a trigger type or value other than 0 must not start by itself. In state 0
    // triggers are not looked at, since the step has already begun.
    if (state == 1 && (row->valueForKey("TriggerType")->intValue() != 0 ||
                       row->valueForKey("TriggerValue")->intValue() != 0))
        return nullptr;
    auto* record = engine::create<TaskCfg>();
    record->setTaskCfg(row);
    return record;
}

// Unlike getActivityNew this reads the row of the given step itself and still demands zero
// triggers, so a step that waits for a trigger gives null here.
TaskCfg* NewIndexController::ForwardNextTask(int step) {
    engine::Dictionary* rows = guideRows();
    auto* row = rows ? dynamic_cast<engine::Dictionary*>(rows->objectForKey(std::to_string(step))) : nullptr;
    if (!row || row->valueForKey("TriggerType")->intValue() != 0 ||
        row->valueForKey("TriggerValue")->intValue() != 0)
        return nullptr;
    auto* record = engine::create<TaskCfg>();
    record->setTaskCfg(row);
    return record;
}

void NewIndexController::openStepDialogue(int step, engine::SEL_CallFuncO end) {
    NewTaskDialog::create(this, end, step, 0);
}

// Does not store the step. The end callback acts on m_newTaskProcessid, so the caller must have
// set that to the same step beforehand.
void NewIndexController::showNewTaskDlg(int step) {
    if (hasDialogue(step)) openStepDialogue(step, callfuncO_selector(NewIndexController::showNewTaskDlgBack));
}

// Resumes the guide from a step and state: a step in state 0 is played again, one in state 1 leads
// on to the next. When neither applies, the guide is set to step 0, which has no action.
void NewIndexController::resetNewIndex(int step, int state) {
    updateNewTask(step, state);
    TaskCfg* row = getActivityNew(step, state);
    if (row && state == 0) {
        if (hasDialogue(step)) {
            cityPort().removeRoleButtomMenuItem();
            openStepDialogue(step, callfuncO_selector(NewIndexController::showNewTaskDlgBack));
        } else {
            showNewTaskDlgBack(nullptr);
        }
        return;
    }
    if (row && state == 1) {
        if (hasDialogue(step + 1)) {
            cityPort().removeRoleButtomMenuItem();
            // The new step is stored before its dialogue opens, because the end callback reads it
            // from there: a reset to step 8 in state 1 stores 9 and 0, and the dialogue then ends
            // in the action of step 9.
            updateNewTask(step + 1, 0);
            openStepDialogue(step + 1, callfuncO_selector(NewIndexController::showNewTaskDlgBack));
        } else {
            showNewTaskDlgBack(nullptr);
        }
        return;
    }
    // Reached when row 4 is absent or has a trigger. Step 4 is entered all the same, without a
    // dialogue, and its action points at the task icon.
    if (step == 3 && state == 1) {
        updateNewTask(4, 0);
        showNewTaskDlgBack(nullptr);
        return;
    }
    updateNewTask(0, 0);
}

// Clears panels, pointers, task guide, menus and the function tip, then starts the step held in
// the player's record. The clearing comes first so that the new dialogue is not removed with the
// old views.
void NewIndexController::removeAllTaskandNew() {
    const int step = player()->getGuideProcessId();
    panels()->removeAllView();
    removeNewIndex();
    tasks()->removeAndUpdate();
    cityPort().removeAllButtomMenuItem();
    if (engine::Layer* popup = global()->getPopupLayer())
        if (popup->getChildByTag(PopUpViewManager::kFunctionTipTag))
            popup->removeChildByTag(PopUpViewManager::kFunctionTipTag, true);
    // The record is used as a test alone: a step below 1, above 18 or without a row ends here with
    // the interface already cleared.
    if (!getActivityNew(step, 0)) return;
    if (hasDialogue(step)) {
        updateNewTask(step, 0);
        // The talk of step 5 runs over several dialogues, so its callback may open another one;
        // the callback of the other steps goes straight to the action.
        openStepDialogue(step, step == kGeneralStep
                                   ? callfuncO_selector(NewIndexController::showGeneralTaskDlgBack)
                                   : callfuncO_selector(NewIndexController::showNewTaskDlgBack));
    } else {
        showNewTaskDlgBack(nullptr);
    }
}

// The argument carries the number of the next line. Any integer but 3 opens the dialogue again at
// that line with this same method as its end, so the conversation goes round until 3 arrives and
// the step's action runs.
void NewIndexController::showGeneralTaskDlgBack(engine::Object* value) {
    auto* next = dynamic_cast<engine::Integer*>(value);
    const int line = next ? next->getValue() : kConversationEnd;
    if (line == kConversationEnd) {
        showNewTaskDlgBack(nullptr);
        return;
    }
    NewTaskDialog::create(this, callfuncO_selector(NewIndexController::showGeneralTaskDlgBack),
                          m_newTaskProcessid, line);
}

void NewIndexController::unlockFunction(int funcId) {
    // The title belongs to the current step, not to funcId, so the step must still be stored when
    // this runs.
    const std::string title = texts()->getGuideDlgTitleById(m_newTaskProcessid);
    if (GetFunctionLayer* shown = GetFunctionLayer::create(2)) shown->setGetFunc(funcId, title);
}

void NewIndexController::showGuideShade() {
    Shade::showTip(engine::Rect(), nullptr);
    cityPort().removeButtomMenuItem();
    cityPort().showRoleButtomMenuItem();
}

// Carries out the action of the stored step once its dialogue is over. The argument is not read,
// so callers without a dialogue pass null. A step without a case, 0 among them, does nothing.
void NewIndexController::showNewTaskDlgBack(engine::Object*) {
    engine::Point point;
    engine::Size size;
    switch (m_newTaskProcessid) {
    case 1:
        if (buildingSpot(13, point, size)) {
            // The shift applies to hole and pointer alike: a building at (400, 300) is marked at
            // (390, 325).
            point = engine::Point(point.x - 10, point.y + 25);
            ClipLayer::create(point, size, nullptr);
            setNewIndexPos1(point, nullptr, nullptr, 2, 12, 0, 0);
        }
        break;
    case 2:
    case 7:
        if (buildingSpot(7, point, size)) {
            ClipLayer::create(point, size, nullptr);
            setNewIndexPos1(point, nullptr, nullptr, 2, 18, 0, 0);
        }
        break;
    case 3:
    case 4:
        // The same spot and pointer as in pointToTaskIcon, but the screen is darkened at any level
        // and the call is not counted.
        point = taskIconPoint();
        ClipLayer::create(point, engine::Size(100, 100), nullptr);
        setNewIndexPos1(point, nullptr, nullptr, 2, 54, 0, 0);
        break;
    // This step goes on when the server answers: getGeneralCallBack hands out the equipment and
    // shows the general, while onGuideGeneralFailed brings the menu back.
    case 5: {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(kGeneralStep), "GuideProcessId");
        m_pDesk->request(kGuideGeneralRequest, params,
                         callfuncO_selector(NewIndexController::getGeneralCallBack),
                         {.quiet = true,
                          .alongside = true,
                          .failed = callfuncO_selector(NewIndexController::onGuideGeneralFailed)});
        break;
    }
    case 6:
    case 11:
        showGuideShade();
        break;
    case 8:
        unlockFunction(8);
        break;
    case 9:
        CreateClipNewindexCell(cityPort().mainUISpot(CityPort::MainUISpot::TaskBottomLeftAR),
                               engine::Size(80, 80), 3, 74, 0);
        break;
    case 10:
        pointToTaskIcon(false);
        break;
    case 12:
        unlockFunction(20);
        break;
    case 13:
        unlockFunction(40);
        break;
    case 14:
        CreateClipNewindexCell(cityPort().mainUISpot(CityPort::MainUISpot::TaskBottomRight),
                               engine::Size(80, 80), 4, 76, 0);
        break;
    case 15:
        unlockFunction(1001);
        break;
    case 16:
        unlockFunction(1);
        break;
    case 17:
        unlockFunction(110);
        break;
    case 18:
        unlockFunction(14);
        break;
    default:
        break;
    }
}

void NewIndexController::getGeneralCallBack(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        engine::log("NewIndexController: the guide general was refused");
        return;
    }
    // integerOf leaves its output alone on failure, so a missing or malformed type stays 0. The
    // equipment is still handed out, and the layer below still brings the menu back.
    int generalType = 0;
    if (!integerOf(body->objectForKey("generalType"), generalType))
        engine::log("NewIndexController: no guide general");
    // The dictionary maps equipment type to id: key "3" with value 5021 inserts item 5021 of type
    // 3. A bad entry is skipped by itself and the rest still go in.
    if (auto* equips = dynamic_cast<engine::Dictionary*>(body->objectForKey("equipIds"))) {
        for (engine::DictElement* e : *equips) {
            int type = 0;
            int id = 0;
            const std::string key = e->getStrKey();
            if (!integerOf(engine::String::create(key), type) || !integerOf(e->getObject(), id)) {
                engine::log("NewIndexController: guide equipment skipped (%s)", key.c_str());
                continue;
            }
            // The sign is tested first, so the cast to unsigned never turns a negative type into a
            // huge one. The catalogue must know the type before an item reaches the backpack.
            if (id <= 0 || type <= 0 || !goods()->getEquipCfgDicByType(static_cast<unsigned>(type))) {
                engine::log("NewIndexController: guide equipment %d of unknown type %d skipped", id, type);
                continue;
            }
            bag()->insertEquipModelByIdAndType(id, type);
        }
    }
    runGenrallogoAnction(generalType);
}

void NewIndexController::onGuideGeneralFailed(engine::Object* reply) {
    // Moved on meanwhile (a push, a reset): that step has its own menus.
    if (m_newTaskProcessid != kGeneralStep) return;
    // The step stays where it is, so its dialogue and a new ask come at its next entry (the next city, a
    // new step pushed, a reset); asking again at once would hold a refused player in the dialogue.
    cityPort().showRoleButtomMenuItem();
    if (!RequestDesk::isStandIn(reply)) RequestDesk::showRefusal(reply);
}

int NewIndexController::checkIndex(const char* suffix) const {
    return engine::UserDefault::sharedUserDefault()->getIntegerForKey(accountKey(suffix).c_str(), 0);
}

bool NewIndexController::checkIs() const {
    int sum = 0;
    for (const char* flag : kHintFlags)
        sum += checkIndex(flag);
    // The sum stands for "at least one flag is set", which holds as long as no flag is stored as a
    // negative number.
    return sum >= 1;
}

void NewIndexController::UpdateUserdefault() {
    // The local variable hides the function of the same name, hence the leading colons.
    PlayerInfo* player = ::player();
    // Hints are reset just for an account still at level 1 or below and at step 4 or earlier.
    // checkIs comes last and spares the write when the flags are already 0.
    if (player->getLevel() > 1 || player->getGuideProcessId() > 4 || !checkIs()) return;
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    for (const char* flag : kHintFlags)
        settings->setIntegerForKey(accountKey(flag).c_str(), 0);
    settings->flush();
}

void NewIndexController::showRoleBottom() {
    cityPort().showRoleButtomMenuItem();
}
