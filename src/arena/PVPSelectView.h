// PVPSelectView: the player-versus-player entry (view 270, "jingJiChang"): three PVP kinds to choose from.
// Its layout ("pvpSelect.ccbi") holds the three choices as the root's children tagged 1 to 3, each a menu
// whose item tagged 1 chooses the kind of its menu's tag.
//
// A choice keeps its kind (-1 until one is) and puts the matching dialog of that kind (MatchPannel) on
// the popup layer, over this panel. The small panel is held for callers and never set by the panel
// itself. Without its layout the panel is not made (create gives null) and nothing opens.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class Layer;
class MenuItem;
} // namespace engine

class PVPSelectView : public BaseView {
public:
    static constexpr int kKinds = 3;

    // The owner is not used.
    static PVPSelectView* create(engine::Object* owner);

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual engine::Layer* getSmallPanel() const { return m_pSmallPanel.get(); }
    virtual void setSmallPanel(engine::Layer* panel) { m_pSmallPanel = panel; }
    using BaseView::init;
    virtual bool init(engine::Object* owner);

    // The choices' action: the kind is the tag of the chosen item's menu (1 to 3).
    void beginEnterPvp(engine::Object* sender);
    // The item of kind 1 to 3, or null.
    engine::MenuItem* getChoice(int kind) const;

private:
    int m_type = -1;
    engine::RefPtr<engine::Layer> m_pSmallPanel;
    engine::MenuItem* m_pChoices[kKinds] = {};
};
