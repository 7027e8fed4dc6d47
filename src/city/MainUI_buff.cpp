// The main interface's part of the buffs: push "214" brings the whole buff list again.
#include "city/BuffViewMgr.h"
#include "city/MainUI.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "net/base/CJsonPrintObject.h"

void MainUI::refreshBuffList(engine::Object* push) {
    engine::log("MainUI::refreshBuffList");
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    auto* body = message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
    CJsonPrintObject::Print(body);
    Singleton<BuffViewMgr>::instance()->loadData(body);
}
