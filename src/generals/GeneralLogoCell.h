// GeneralLogoCell: the portrait cell of the smithy's lists ("GeneralLogoCell.ccbi"): portrait, name in
// the quality colour, level, the quality frame (selected or not), one selection effect and the
// formation or assist mark of the player's general of the type (TrGeneral's rules). Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "ui/NodeProperty.h"

namespace engine {
class Array;
class TableViewCell;
} // namespace engine

class GeneralLogoCell : public engine::Layer {
public:
    static GeneralLogoCell* create(int type, unsigned short level);
    bool initCell(int type, unsigned short level);

    void changeGeneralInfo(int type, unsigned short level);
    // scale: the effect's scale on the iPad.
    void setSelected(bool on, float scale);
    void updateAssistIcon(int type);
    void updataBackGroundFrame(bool selected);

    // A general strip's row: a new table cell gets a portrait under tag (listed in cells), a reused one
    // shows the row's general; the chosen row is selected (scale: the effect's), and the first chosen
    // portrait goes to remembered.
    static void showInStripCell(engine::TableViewCell* cell, int tag, int type, unsigned short level,
                                bool chosen, bool isNew, engine::Array* cells, GeneralLogoCell*& remembered,
                                float scale);
    static void unselectAll(engine::Array* cells, float scale);
    // A strip's row chosen: with its table cell, every portrait in cells is unselected and the cell's
    // (made under tag when missing) selected and remembered; without one (the row out of view), the
    // remembered portrait's selection is set to remembering.
    static void selectInStrip(engine::TableViewCell* cell, int tag, int type, unsigned short level,
                              engine::Array* cells, GeneralLogoCell*& remembered, float scale,
                              bool remembering);

    int getGeneralType() const { return m_generalType; }
    bool isSelected() const { return m_pEffect != nullptr; }
    // Each setter keeps the new node and lets go of the old one.
    VELMO_NODE_PROPERTY(engine::Sprite, generalLogo, m_pPortrait)
    VELMO_NODE_PROPERTY(engine::LabelTTF, generalName, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, lvLabel, m_pLevel)
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, selectBg, m_pBackground)
    engine::Sprite* getMark() const { return m_pMark; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<engine::Sprite> m_pPortrait;
    engine::Node* m_pPortraitBox = nullptr;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pLevel;
    engine::RefPtr<engine::Scale9Sprite> m_pBackground;
    engine::Node* m_pEffect = nullptr;
    engine::Size m_backgroundSize;
    int m_generalType = 0;
    engine::Sprite* m_pMark = nullptr;
};
