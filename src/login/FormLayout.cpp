#include "login/FormLayout.h"

#include "engine/Node.h"
#include "ui/PopUpViewManager.h"

engine::Node* FormLayout::attach(engine::Node* form, const char* file) {
    engine::Node* layout = Singleton<PopUpViewManager>::instance()->openCcbiFile(file, "", nullptr, nullptr);
    if (!layout) return nullptr;
    form->addChild(layout);
    form->setContentSize(layout->getContentSize());
    form->setAnchorPoint(engine::Point(0, 0));
    form->setPosition(engine::Point(0, 0));
    return layout;
}
