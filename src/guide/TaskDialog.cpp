#include "guide/TaskDialog.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "guide/model/TaskListModel.h"

TaskDialog* TaskDialog::create() {
    engine::Layer* layer = Singleton<Global>::instance()->getDialogLayer();
    if (!layer) return nullptr;
    TaskDialog* dialog = engine::create<TaskDialog>([](TaskDialog* d) {
        d->m_pRows = Singleton<TaskListModel>::instance()->getNewTasklist();
        return d->init();
    });
    if (!dialog) return nullptr;
    if (layer->getChildByTag(kTag)) layer->removeChildByTag(kTag, true);
    layer->addChild(dialog, 0, kTag);
    return dialog;
}
