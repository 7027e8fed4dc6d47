#include "activities/TargetSystemView.h"

TargetSystemView::TargetSystemView() {
    setContentSize(engine::Size(800, 480));
}
