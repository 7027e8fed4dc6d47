#include "smithy/StrengthenPanel.h"

#include "core/Global.h"
#include "engine/Create.h"

namespace {
constexpr float kWidth = 780;
constexpr float kHeight = 440;
} // namespace

StrengthenPanel* StrengthenPanel::create() {
    return engine::create<StrengthenPanel>(&StrengthenPanel::initView);
}

bool StrengthenPanel::initView() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    return true;
}

StrengthenPanel::~StrengthenPanel() {
    if (!Singleton<Global>::hasInstance()) return;
    Global* global = Singleton<Global>::instance();
    global->setSelectGenInfo(0);
    global->setSelectEquipIndex(0);
    global->setSelectEquipId(0);
}
