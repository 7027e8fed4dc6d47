#include "barracks/AssistFight.h"

AssistFight::AssistFight(int mode) : m_mode(mode) {
    BaseView::init();
    // The framed page size until the assist generals join.
    setContentSize(engine::Size(800, 480));
}

void AssistFight::refresh(engine::Object*) {
    ++m_refreshes;
}
