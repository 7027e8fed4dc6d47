#include "city/GetAwardPrompt.h"

#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"

GetAwardPrompt* GetAwardPrompt::shareGetAwardPrompt() {
    return Singleton<GetAwardPrompt>::instance();
}

void GetAwardPrompt::chackCanGet() {
    ++m_checkCount;
}

void GetAwardPrompt::setTwoPointX(float first, float second) {
    m_pointX[0] = first;
    m_pointX[1] = second;
    m_bHasPoints = true;
}

void GetAwardPrompt::changePointX(int index) {
    m_pointIndex = index == 1 ? 1 : 0;
    if (m_bHasPoints) setPositionX(m_pointX[m_pointIndex]);
}

void GetAwardPrompt::openYanWuChang(engine::Object* reply) {
    Singleton<LoadingView>::instance()->closeLoading();
    auto* d = dynamic_cast<engine::Dictionary*>(reply);
    if (!d) return;
    if (d->valueForKey("flag")->intValue() != 1) {
        Singleton<LanguageManager>::instance()->printMessageByServerMsg(d);
        return;
    }
    ++m_drillGroundOpens;
    engine::log("GetAwardPrompt: the drill ground opens");
}
