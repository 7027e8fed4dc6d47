#include "barracks/BarracksNewScience.h"

BarracksNewScience::BarracksNewScience() {
    BaseView::init();
    // The framed panel size until the sciences join.
    setContentSize(engine::Size(800, 480));
}
