#include "ui/HTMLLabelTTF.h"

#include "engine/Create.h"

HTMLLabelTTF* HTMLLabelTTF::create() {
    return engine::create<HTMLLabelTTF>(&HTMLLabelTTF::init);
}
