// MessCell: a function button of a building's menu ("messcell.ccbi"): the text of its key under the
// icon of its item id.
//
// Rules:
// - The label is layout child 1, the icon layout child 2; the icon shows the frame "messcell_<id>.png"
//   when the frame cache has it and the layout's picture otherwise. A missing child is logged and
//   skipped. The cell's size is the layout's.
// - Touches: targeted and swallowing at the main interface's button priority minus 1 (ahead of the
//   interface below the bottom menu layer); a touch is taken inside the cell while it and its ancestors
//   are visible. Ending inside: the guide's highlight and hand go, then the callback gets an engine
//   integer holding the item id. The target is held weakly.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class MessCell : public engine::Layer {
public:
    static MessCell* create(const char* textKey, int itemId, engine::Object* target,
                            engine::SEL_CallFuncO callback, int = 0, int = 0, bool = false);
    bool initCell(const char* textKey, int itemId, engine::Object* target, engine::SEL_CallFuncO callback);

    int getItemId() const { return m_itemId; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    // What a completed touch does.
    void click();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    bool contains(engine::Touch* touch) const;

    int m_itemId = 0;
    engine::CallFuncO m_callback;
    engine::Sprite* m_pIcon = nullptr; // children of the layout
    engine::LabelTTF* m_pLabel = nullptr;
};
