// showBigTipPanel: fills one reward cell of the reward preview (its picture, quality frame, name and
// amount) from a row of the preview's current group; the cell's layout owns the nodes, the panel the
// model. It is never shown itself.
//
// Rules:
// - The sky altar's rows are goods; the ground altar's by its group (1, 2 equipment; 3, 4, 6 goods;
//   5 ingots; 7 strengthening; 8 war books; 9 properties; 10 treasures; another group changes
//   nothing); every other kind by the row's award class.
// - Amounts: the short form "x" and the decimal; the large form writes 10000 and more in ten
//   thousands ("x1.5" and the text of "TenThousand"), at most six significant digits.
// - Properties and strengthening colour both labels by quality q: 1002, 1000, 1003, 1004, 1005 for
//   q 1 to 5; ingots their name 1000 + q for q 1 to 5; another quality changes no colour.
// - A fill changes nothing when the icon sheet cannot be loaded (strengthening keeps only its picture
//   and name); a frame name the sheet lacks leaves the frame as it was.
// - The experience fill places its amount 3 points left of where the layout put it, once, however
//   often it fills.
// - The sprites are scaled to their reference nodes' widths.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "gems/model/BigTipModel.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class showBigTipPanel : public engine::Layer {
public:
    static showBigTipPanel* create(engine::LabelTTF* nameLabel, engine::LabelTTF* amountLabel,
                                   engine::Sprite* iconSprite, engine::Sprite* frameSprite);

    void setIconScale(engine::Node* frameReference, engine::Node* iconReference);
    void setBigTipModelPoint(BigTipModel* model);

    void setInfomarKetTipsTips(int row);
    void setInfoAltarTipsSky(int id, int n, int q);
    void setInfoAltarTipsLand(int id, int n, int q);
    void showInfo(int id, int n, int awardClass);

    void Equip(int id, int n, int q);
    void Prop(int id, int n, int q);
    void treasure(int id, int n, int q);
    void warbook(int id, int n, int q);
    void Gold(int id, int n, int q);
    void Strengthening(int id, int n, int q);
    void Property(int id, int n, int q);
    void GeneralExp(int id, int n, int q);
    void PlayerExp(int id, int n, int q);
    void showInfoDecompsition(int unused);
    void setGoodsScale(engine::Sprite* frameSprite, engine::Sprite* iconSprite);

    static std::string shortAmount(int n);
    static std::string largeAmount(int n);

private:
    static bool loadIconSheet();
    // A described reward (award class and id): frame, picture file, name, short amount, colours.
    void fillDescribed(int awardClass, int id, int n, const std::string& picture, const std::string& name);
    void setFrame(const std::string& frameName);
    void setIconFile(const std::string& path);
    void setIconFrame(const std::string& frameName);
    void setName(const std::string& text);
    void setAmount(const std::string& text);
    // Both labels in the colour of altar quality q (1 to 5: 1002, 1000, 1003, 1004, 1005); another
    // quality changes none.
    void colourByQuality(int q);
    void colourBoth(int colour);

    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pAmount = nullptr;
    engine::WeakPtr<BigTipModel> m_pModel;
    engine::Sprite* m_pFrame = nullptr;
    engine::Node* m_pFrameReference = nullptr;
    engine::Node* m_pIconReference = nullptr;
    // The amount label's x before the experience fill first moved it.
    float m_amountX = 0;
    bool m_amountPlaced = false;
};
