// InternalAffairsCell: one interior type of the internal-affairs page ("InternalAffairsCell.ccbi"): its
// picture scaled to the frame's width, its name and effect text from the type table with the total in
// whole per cent (truncated), that per cent as a label, and a bar weighing the technology part against
// the VIP part (value tech x max tech level + VIP x max VIP level, of the two maxima's sum). A type the
// list or the table lacks leaves what it lacks as it was. Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class KWProgressBar;

class InternalAffairsCell : public CellView {
public:
    static InternalAffairsCell* create(int, bool);
    ~InternalAffairsCell() override;
    bool initView(int, bool);

    void setInfo(int typeId);
    // The whole per cent of a total (0.155 is 15).
    static int percentOf(float total);

    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getEffect() const { return m_pEffect; }
    engine::LabelTTF* getScienceTech() const { return m_pScienceTech; }
    engine::Node* getnode() const { return m_pFrame; }
    KWProgressBar* getScienceTechBar() const { return m_pBar; }
    engine::Node* getScienceTechNode() const { return m_pBarNode; }

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pEffect = nullptr;
    engine::LabelTTF* m_pScienceTech = nullptr;
    engine::Node* m_pFrame = nullptr;
    KWProgressBar* m_pBar = nullptr;
    engine::Node* m_pBarNode = nullptr;
};
