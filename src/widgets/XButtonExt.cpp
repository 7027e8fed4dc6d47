/*
 * Builds a text button whose click passes a fixed data object to a one-argument selector. Both
 * create and addTarGet go through initButtonExt, which stores the callback and then leaves
 * backgrounds and label to the base class. The touch handling is inherited; fireClick replaces the
 * base's click step and reads what storeExt or resetCallBack last stored.
 */
#include "widgets/XButtonExt.h"

#include "core/MusicController.h"
#include "engine/Create.h"

XButtonExt* XButtonExt::create(std::string text, engine::Object* target, engine::SEL_CallFuncO selector,
                               engine::Object* data, int style, int minWidth, int layout3, int layout4,
                               int touchPriority) {
    return engine::create<XButtonExt>([&](XButtonExt* b) {
        return b->initButtonExt(text, target, selector, data, style, minWidth, layout3, layout4,
                                touchPriority);
    });
}

XButtonExt::~XButtonExt() = default;

void XButtonExt::storeExt(int style, engine::Object* target, engine::SEL_CallFuncO selector,
                          engine::Object* data) {
    m_style = style;
    m_selectorExt = selector;
    m_pTarget = target;
    m_pData = data;
}

bool XButtonExt::initButtonExt(std::string text, engine::Object* target, engine::SEL_CallFuncO selector,
                               engine::Object* data, int style, int minWidth, int layout3, int layout4,
                               int touchPriority) {
    init();
    // Must come before initButtonUI, which has no style parameter and so depends on m_style being
    // set.
    storeExt(style, target, selector, data);
    // layout4 goes into the base's layout1 slot, ahead of minWidth; these are all ints, so a
    // mix-up would still compile.
    return initButtonUI(std::move(text), layout4, minWidth, layout3, touchPriority);
}

void XButtonExt::addTarGet(std::string text, engine::Object* target, engine::SEL_CallFuncO selector,
                           engine::Object* data, int style, int minWidth, int layout3, int layout4) {
    initButtonExt(std::move(text), target, selector, data, style, minWidth, layout3, layout4, 0);
}

void XButtonExt::resetCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data) {
    // Null data is accepted and replaces the old object.
    if (!target || !selector) return;
    m_pTarget = target;
    m_selectorExt = selector;
    m_pData = data;
}

void XButtonExt::fireClick() {
    engine::Object* target = m_pTarget.get();
    if (target && m_selectorExt) engine::CallFuncO(target, m_selectorExt).invoke(m_pData.get());
    Singleton<MusicController>::instance()->playEffect(22);
}
