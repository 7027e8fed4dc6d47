// The guide's pointers that the task panels place at the main interface.
#include "guide/NewIndexController.h"

#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "engine/Layer.h"
#include "widgets/ZoomEffectButton.h"

void NewIndexController::pointToTaskIcon1() {
    MainUI* hud = Singleton<CityContext>::instance()->getMainUI();
    engine::Node* icon = hud ? hud->getTaskIcon() : nullptr;
    if (!icon) return;
    const engine::Size size = icon->getContentSize();
    const engine::Point point = icon->convertToWorldSpace(
        engine::Point(size.width * icon->getAnchorPoint().x, size.height * icon->getAnchorPoint().y));
    setNewIndexPos1(point, nullptr, nullptr, 2, 54, 0, 0);
}

void NewIndexController::PointToZhanyi() {
    MainUI* hud = Singleton<CityContext>::instance()->getMainUI();
    if (!hud) return;
    CreateClipNewindexCell(hud->getTaskBottmLeftPointAR(), engine::Size(80, 80), 3, 23, 0);
}

void NewIndexController::removePointerText() {
    engine::Layer* guide = Singleton<Global>::instance()->getGuideLayer();
    if (guide && guide->getChildByTag(kGuidePointerTextTag))
        guide->removeChildByTag(kGuidePointerTextTag, true);
}
