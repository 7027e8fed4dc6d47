#include "widgets/XScrollView.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "ui/PanelTouch.h"

using namespace engine;

XScrollView* XScrollView::create() {
    return engine::create<XScrollView>(&XScrollView::init);
}

bool XScrollView::init() {
    if (!ScrollView::initWithViewSize(Size(200, 200), nullptr)) return false;
    m_fBeenDownTime = kDefaultBeenDownTime;
    m_bBeenDownHandled = false;
    m_nProiority = PanelTouch::priority() + kPriorityOffset;
    setSwallowsTouches(true);
    setTouchPriorityFrom([this] { return m_nProiority; });
    return true;
}

void XScrollView::setCallBack(Object* target, SEL_CallFuncO began, SEL_CallFuncO moved, SEL_CallFuncO ended) {
    m_began = CallFuncO(target, began);
    m_moved = CallFuncO(target, moved);
    m_ended = CallFuncO(target, ended);
}

void XScrollView::openSchedule() {
    if (m_bScheduled) return;
    m_bScheduled = true;
    schedule(schedule_selector(XScrollView::beenDown), m_fBeenDownTime);
}

void XScrollView::closeSchedule() {
    if (!m_bScheduled) return;
    unschedule(schedule_selector(XScrollView::beenDown));
    m_bScheduled = false;
}

void XScrollView::beenDown(float) {
    if (!m_began.isSet()) return;
    closeSchedule();
    Dictionary* info = Dictionary::create();
    info->setObject(String::create("0"), "flag");
    info->setObject(PointValue::create(getTouchPoint()), "position");
    m_began.invoke(info);
    if (info->valueForKey("flag")->boolValue()) m_bBeenDownHandled = true;
}
