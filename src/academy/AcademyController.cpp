#include "academy/AcademyController.h"

void AcademyController::initialization() {
    m_pTechInfo = nullptr;
    ++m_initializations;
}

void AcademyController::setInitInfo(engine::Dictionary* techInfo) {
    m_pTechInfo = techInfo ? techInfo->copy() : nullptr;
}
