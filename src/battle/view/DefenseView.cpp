#include "battle/view/DefenseView.h"

#include "engine/Create.h"

DefenseView* DefenseView::create() {
    return engine::create<DefenseView>(&DefenseView::init);
}
