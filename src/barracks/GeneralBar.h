// GeneralBar: a general's soldier bar on a formation position: his battle figure, his soldier type's icon
// and a bar filled to the share of his capacity his soldiers fill; its hit node is what the player drags.
//
// Rules:
// - The fill is taken / capacity x 100 %, in double precision stored as a float; a capacity of 0 or less
//   fills 0 %.
// - The icon follows the soldier type's sort (1 infantry, 2 archers, 3 cavalry, 4 siege); any other sort
//   keeps the icon it had.
// - The figure is "%s_S_2.png" of the general's model id from "battle/army/general/%s_ALL.plist"; a model
//   id that is not [A-Za-z0-9_]{1,32} gives no figure (logged), so table text never makes a path.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/NodeProperty.h"

#include <string>

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine

class GeneralBar : public engine::Layer {
public:
    static constexpr int kTagBase = 600;

    // A new auto-released bar of the roster row and general type.
    static GeneralBar* create(int index, int generalType);
    ~GeneralBar() override;

    // The bar's general, his soldier type, his soldiers and his capacity.
    void updataCell(int generalId, int soldierType, int taken, int capacity);
    void initGeneralIcon(int generalType);
    // Adds the figure sheet of the model id; false when the id is not a plain name.
    static bool loadGeneralResource(const std::string& modelId);
    // Faces 4, 5, 6 show the pictures of 2, 1, 8.
    static int getGeneralMirrorFace(int face);

    // The icon frame of a soldier sort; empty outside 1 to 4.
    static std::string iconFrameForSort(int sort);
    // The sort of a soldier type from the soldier table; 0 without a row.
    static int sortOfSoldierType(int soldierType);
    static float fillPercent(int taken, int capacity);

    int getIndex() const { return m_index; }
    int getGeneralType() const { return m_generalType; }
    int getGeneralId() const { return m_generalId; }
    int getSoldierType() const { return m_soldierType; }
    int getTaken() const { return m_taken; }
    float getProgress() const { return m_progress; }
    const std::string& getIconFrame() const { return m_iconFrame; }
    const std::string& getFigureFrame() const { return m_figureFrame; }
    // The area that starts a drag (the bar itself without its layout).
    engine::Node* getHitNode() const;
    VELMO_NODE_PROPERTY(engine::Sprite, WeaponSprite, m_pWeaponSprite)
    VELMO_NODE_PROPERTY(engine::Sprite, ProgressBg, m_pProgressBg)
    VELMO_NODE_PROPERTY(engine::Node, BloodContainer, m_pBloodContainer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, whichLabel, m_pWhichLabel)
    VELMO_NODE_PROPERTY(engine::ProgressTimer, Bloodprogress, m_pBloodprogress)

private:
    bool initView(int index, int generalType);

    int m_index = 0;
    int m_generalType = 0;
    int m_generalId = 0;
    int m_soldierType = 0;
    int m_taken = 0;
    float m_progress = 0;
    std::string m_iconFrame;
    std::string m_figureFrame;
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pFigure = nullptr;
    engine::Node* m_pHit = nullptr;
    engine::Sprite* m_pWeaponSprite = nullptr;
    engine::Sprite* m_pProgressBg = nullptr;
    engine::Node* m_pBloodContainer = nullptr;
    engine::LabelTTF* m_pWhichLabel = nullptr;
    engine::ProgressTimer* m_pBloodprogress = nullptr;
};
