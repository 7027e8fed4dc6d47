// InternalAffairsCell: one interior type of the internal-affairs page ("InternalAffairsCell.ccbi"): its
// picture scaled to the frame's width, its name and effect text from the type table with the total in
// whole per cent (truncated), that per cent as a label, and a bar weighing the technology part against
// the VIP part (value tech x max tech level + VIP x max VIP level, of the two maxima's sum). A type the
// list or the table lacks leaves what it lacks as it was. Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"
#include "widgets/KWProgressBar.h"

class InternalAffairsCell : public CellView {
public:
    static InternalAffairsCell* create(int, bool);
    ~InternalAffairsCell() override;
    bool initView(int, bool);

    void setInfo(int typeId);
    // The whole per cent of a total (0.155 is 15).
    static int percentOf(float total);

    // The row's nodes; each setter keeps the new node and lets go of the old.
    VELMO_NODE_PROPERTY(engine::Sprite, Icon, m_pIcon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Effect, m_pEffect)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ScienceTech, m_pScienceTech)
    VELMO_NODE_PROPERTY(engine::Node, node, m_pFrame)
    VELMO_NODE_PROPERTY(KWProgressBar, ScienceTechBar, m_pBar)
    VELMO_NODE_PROPERTY(engine::Node, ScienceTechNode, m_pBarNode)

private:
    engine::RefPtr<engine::Sprite> m_pIcon;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pEffect;
    engine::RefPtr<engine::LabelTTF> m_pScienceTech;
    engine::RefPtr<engine::Node> m_pFrame;
    engine::RefPtr<KWProgressBar> m_pBar;
    engine::RefPtr<engine::Node> m_pBarNode;
};
