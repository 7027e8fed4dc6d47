#include "city/FunctionTip.h"

FunctionTip::FunctionTip(MainUI* mainUI) : m_pMainUI(mainUI) {
    init();
}

void FunctionTip::setMsg(int kind, int id) {
    m_tipsType = kind;
    m_tipsId = id;
}
