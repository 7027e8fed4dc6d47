// Arbitrary JSON as the task replies' lists: the task list of 22001 and 22003 ("MLS", walked by key
// "0".."n-1") into the task model, the same text as the mission-id arrays of push "102" into the
// new-task dialogue rows, and as the body of the guide general's reply (17004: "generalType",
// "equipIds"). Whatever the text, nothing crashes, the task list holds only records with an integer
// mission id above 0 and no equipment record of an id below 1 is made.
#include "core/model/EquipListModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/model/TaskListModel.h"
#include "guide/model/TaskModel.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // the readers log what they skip
    static bool ready = false;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        ready = true;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::RefPtr<engine::Object> root(CJsonReader::CJsonToObject(text.c_str()));
    auto* body = dynamic_cast<engine::Dictionary*>(root.get());
    TaskListModel* model = Singleton<TaskListModel>::instance();
    // The body itself as a list, and its "MLS" as the replies carry it.
    for (engine::Dictionary* list :
         {body, body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("MLS")) : nullptr}) {
        model->setTaskListInfo(list);
        check(model->gettaskListDic()->count() <= (list ? list->count() : 0));
        for (engine::Object* o : *model->gettaskListDic()) {
            auto* task = dynamic_cast<TaskModel*>(o);
            check(task && task->getMID() > 0);
            check(model->getTaskInfoFromMID(task->getMID()) != nullptr);
        }
    }
    // Push "102"'s "MIDS": any array.
    auto* ids = body ? dynamic_cast<engine::Array*>(body->objectForKey("MIDS"))
                     : dynamic_cast<engine::Array*>(root.get());
    model->setnewTasklistArr(ids);
    check(model->getNewTasklist()->count() <= 3 * (ids ? ids->count() : 0));
    // The guide general's reply.
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::Integer::create(1), "flag");
    if (root) reply->setObject(root.get(), "body");
    guide()->getGeneralCallBack(reply);
    check(!Singleton<EquipListModel>::instance()->hasEquip(0));
    check(!Singleton<EquipListModel>::instance()->hasEquip(-1));
    Singleton<EquipListModel>::releaseInstance();
    model->setTaskListInfo(nullptr);
    engine::AutoreleasePool::current().drain();
    return 0;
}
