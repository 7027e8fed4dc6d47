#include "city/GetAwardPrompt.h"

GetAwardPrompt* GetAwardPrompt::shareGetAwardPrompt() {
    return Singleton<GetAwardPrompt>::instance();
}

void GetAwardPrompt::chackCanGet() {
    ++m_checkCount;
}
