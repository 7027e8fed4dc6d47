// TrGeneral: the general cell of the general lists, in three layouts: 0 the portrait
// ("GeneralLogoCell.ccbi"), 3 the training cell with its countdown ("GeneralLogoTraningCell.ccbi") and
// any other the plain cell with its advancement icon ("TGeneralCell.ccbi").
//
// Rules:
// - The name takes the quality colour (style colour 1000 + quality), the frame the quality's frame,
//   selected or not; a selected cell carries one selection effect, never two.
// - Mark: "icon_embattle.png" for a general in the formation, "icon_assist.png" for one assisting,
//   none otherwise (also when the player has no general of the type).
// - Countdown (training cells, bound record in training): the time left to its completion, stopping at
//   0; empty when not training. It follows "TRAINING_UPDATE".
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Object.h"
#include "ui/NodeProperty.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class GeneralModel;
namespace engine {
class Scale9Sprite;
}

class TrGeneral : public engine::Layer {
public:
    static constexpr int kPortrait = 0;
    static constexpr int kTraining = 3;
    static constexpr int kPlain = 2;

    static TrGeneral* create(int key, int type, int layout);
    bool initView(int key, int type, int layout);
    ~TrGeneral() override;

    void setGeneralModel(GeneralModel* general);
    GeneralModel* getGeneralModel() const { return m_pGeneral.get(); }
    void updateNameAndLv(const std::string& name, int level, int generalId, int type);
    void updateNameAndLv1(const std::string& name, int level, int generalId, int type);
    void updateLelvel(int level);
    void updatelightbg(bool on);
    void updataBackGroundFrame(bool selected);
    void updateInfoTime(engine::Object* object = nullptr);
    void setTabelIndex(int index) { m_tableIndex = index; }
    int getTabelIndex() const { return m_tableIndex; }
    void hideInfo() {}

    // The mark frame of a general state; "" for none.
    static const char* markFrameOf(int state);
    // The quality background of the general of that type on background (its selected form when
    // selected), kept at size; nothing for an unknown type or a frame the cache does not hold.
    static void showQualityFrame(engine::Scale9Sprite* background, int type, bool selected,
                                 const engine::Size& size);
    // Takes the selection glow effect off its parent and, when on and with a root, adds a new one to root
    // at z, at the background's place, scaled; the glow now shown (null when none).
    static engine::Node* reselect(engine::Node* effect, bool on, engine::Node* root,
                                  const engine::Node* background, float scale, int z);
    // The countdown text of a record at a server time.
    static std::string countdownOf(const GeneralModel* general, int now);

    int getGeneralType() const { return m_generalType; }
    int getGeneralId() const { return m_generalId; }
    bool isSelected() const { return m_pEffect != nullptr; }
    engine::Node* getEffect() const { return m_pEffect; }
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, bglight, m_pBackground)
    VELMO_NODE_PROPERTY(engine::Sprite, generalicon, m_pPortrait)
    VELMO_NODE_PROPERTY(engine::LabelTTF, generalName, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, generallevel, m_pLevel)
    VELMO_NODE_PROPERTY(engine::Sprite, starSprite, m_pMark)
    engine::LabelTTF* getCountdown() const { return m_pCountdown; }
    engine::Sprite* getAdvanceIcon() const { return m_pAdvance; }

private:
    void showPortrait(int type);
    void showMark(const GeneralModel* general);
    void colourName(int type);

    int m_generalId = 0;
    engine::RefPtr<GeneralModel> m_pGeneral;
    int m_generalType = 0;
    int m_key = 0;
    int m_layout = 0;
    int m_tableIndex = 0;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pEffect = nullptr;
    engine::Scale9Sprite* m_pBackground = nullptr;
    engine::Size m_backgroundSize;
    float m_portraitBoxWidth = 0; // the layout's portrait box, which sets the portrait's scale
    engine::Sprite* m_pPortrait = nullptr;
    engine::Node* m_pPortraitBox = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pMark = nullptr;
    engine::LabelTTF* m_pCountdown = nullptr;
    engine::Sprite* m_pAdvance = nullptr;
};
