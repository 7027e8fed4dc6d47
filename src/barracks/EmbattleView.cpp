#include "barracks/EmbattleView.h"

EmbattleView::EmbattleView(long mode) : m_mode(mode) {
    BaseView::init();
    // The framed page size until the formation joins.
    setContentSize(engine::Size(800, 480));
}

void EmbattleView::refresh(engine::Object*) {
    ++m_refreshes;
}

void EmbattleView::closeEmbattleview() {
    ++m_closes;
}

void EmbattleView::requipGeneralData() {
    ++m_dataRequests;
}
