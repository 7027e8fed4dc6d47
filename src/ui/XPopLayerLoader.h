// XPopLayerLoader: the layout reader's loader of XPopLayer entries (a layer loader making XPopLayer).
#pragma once

#include "engine/LayerLoader.h"

class XPopLayerLoader : public engine::LayerLoader {
public:
    static XPopLayerLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
