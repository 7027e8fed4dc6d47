/*
 * Turns one reward row into a picture, frame, name and amount on nodes that create was given. A
 * row is read from the model, its current type picks a fill, and for the ground altar the selected
 * group picks further. The fills write through small setters that skip null nodes, then scale the
 * sprites to the reference nodes. So the model must be set before a row is asked for, and the
 * references before a fill, or the frame keeps its scale.
 */
#include "gems/views/showBigTipPanel.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr int kTenThousand = 10000;
constexpr int kStrengtheningPicture = 1201;
constexpr int kDecompositionPicture = 1713;
constexpr float kExperienceShift = 3;
constexpr float kNameScale = 0.9f;
constexpr float kExperienceIconScale = 0.5f;

PathManager* paths() {
    return Singleton<PathManager>::instance();
}

// Gives null for an id outside 1 to 4, which Property takes as the sign to leave the icon and name
// alone.
const char* propertyFrame(int id) {
    switch (id) {
    case 1:
        return "tipForce.png";
    case 2:
        return "tipIntelligence.png";
    case 3:
        return "tipCommand.png";
    case 4:
        return "tipSpeed.png";
    default:
        return nullptr;
    }
}
} // namespace

// The nodes are stored as plain pointers before init runs. The panel does not keep them alive, so
// it must not be filled after the cell's layout has gone.
showBigTipPanel* showBigTipPanel::create(LabelTTF* nameLabel, LabelTTF* amountLabel, Sprite* iconSprite,
                                         Sprite* frameSprite) {
    return engine::create<showBigTipPanel>([&](showBigTipPanel* filler) {
        filler->m_pIcon = iconSprite;
        filler->m_pName = nameLabel;
        filler->m_pAmount = amountLabel;
        filler->m_pFrame = frameSprite;
        return filler->init();
    });
}

void showBigTipPanel::setIconScale(Node* frameReference, Node* iconReference) {
    m_pFrameReference = frameReference;
    m_pIconReference = iconReference;
}

// The model is held weakly: once it is destroyed, get() yields null and a row request returns
// without touching the cell.
void showBigTipPanel::setBigTipModelPoint(BigTipModel* model) {
    m_pModel = model;
}

std::string showBigTipPanel::shortAmount(int n) {
    return "x" + std::to_string(n);
}

// The division is done in float to keep the fraction: 25000 gives 2.5, where integer division
// would give 2. The value 9999 still takes the first branch and is written in full.
std::string showBigTipPanel::largeAmount(int n) {
    if (n < kTenThousand) return "x" + StringUtils::floatToString(static_cast<float>(n));
    return "x" + StringUtils::floatToString(static_cast<float>(n) / static_cast<float>(kTenThousand)) +
           panelText("TenThousand");
}

bool showBigTipPanel::loadIconSheet() {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(paths()->getIconsFile());
}

void showBigTipPanel::setFrame(const std::string& frameName) {
    if (m_pFrame && !frameName.empty()) m_pFrame->initWithSpriteFrameName(frameName);
}

void showBigTipPanel::setIconFile(const std::string& path) {
    if (m_pIcon && !path.empty()) m_pIcon->initWithFile(path);
}

// Has no test for an empty name, unlike setFrame and setIconFile; the callers here pass fixed
// names or one already checked for null.
void showBigTipPanel::setIconFrame(const std::string& frameName) {
    if (m_pIcon) m_pIcon->initWithSpriteFrameName(frameName);
}

void showBigTipPanel::setName(const std::string& text) {
    if (m_pName) m_pName->setString(text.c_str());
}

void showBigTipPanel::setAmount(const std::string& text) {
    if (m_pAmount) m_pAmount->setString(text.c_str());
}

void showBigTipPanel::colourBoth(int colour) {
    // The leading :: is needed because the local variable has the same name as the function and
    // already hides it in its own initialiser.
    SystemStyle* style = ::style();
    if (m_pName) style->setColor(m_pName, colour);
    if (m_pAmount) style->setColor(m_pAmount, colour);
}

void showBigTipPanel::colourByQuality(int q) {
    // The altar's qualities 1 to 5: 1 takes 1002 and 2 takes 1000, the others their own 1000 + q.
    static constexpr int kColours[5] = {1002, 1000, 1003, 1004, 1005};
    // Keeps q - 1 inside the five entries: q 2 reads entry 1 and gives 1000, while 0 or 6 would
    // index outside the table.
    if (q < 1 || q > 5) return;
    colourBoth(kColours[q - 1]);
}

// The row's third number changes meaning with the model's type: the altar fills receive it as a
// quality, showInfo as the award class for its look-up. A row that does not exist leaves the cell
// as it was.
void showBigTipPanel::setInfomarKetTipsTips(int row) {
    BigTipModel* model = m_pModel.get();
    if (!model) return;
    TableRow record(TableRow::child(model->getSkyOne(), std::to_string(row)));
    if (!record.exists()) return;
    const int id = record.integer("GoodsId");
    const int n = record.integer("GoodsNum");
    const int third = record.integer("GoodsType");
    // showInfo looks up its frame without loading the sheet itself, so it depends on this call;
    // the altar fills load it again on their own.
    loadIconSheet();
    switch (model->getCurType()) {
    case BigTipAltarSky:
        setInfoAltarTipsSky(id, n, third);
        break;
    case BigTipAltarGround:
        setInfoAltarTipsLand(id, n, third);
        break;
    default:
        showInfo(id, n, third);
        break;
    }
}

void showBigTipPanel::setInfoAltarTipsSky(int id, int n, int q) {
    Prop(id, n, q);
}

void showBigTipPanel::setInfoAltarTipsLand(int id, int n, int q) {
    BigTipModel* model = m_pModel.get();
    // A missing model counts as group 0, which ends in the default branch and changes nothing. The
    // test matters because this method is public and can be called without going through a row.
    switch (model ? model->getSelected() : 0) {
    case 1:
    case 2:
        Equip(id, n, q);
        break;
    case 3:
    case 4:
    case 6:
        Prop(id, n, q);
        break;
    case 5:
        Gold(id, n, q);
        break;
    case 7:
        Strengthening(id, n, q);
        break;
    case 8:
        warbook(id, n, q);
        break;
    case 9:
        Property(id, n, q);
        break;
    case 10:
        treasure(id, n, q);
        break;
    default:
        break;
    }
}

// Differs from fillDescribed in taking picture and name from the award itself, in shrinking the
// name, and in the large amount form: 25000 reads as 2.5 ten thousands here, but as x25000 there.
void showBigTipPanel::showInfo(int id, int n, int awardClass) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, id);
    if (!award) return;
    setFrame(award->getAwardBgFrameName());
    setIconFile(award->getAwardIconPath());
    setName(award->getAwardName());
    if (m_pName) m_pName->setScale(kNameScale);
    setAmount(largeAmount(n));
    colourBoth(award->getAwardQualityColor());
    setGoodsScale(m_pFrame, m_pIcon);
}

void showBigTipPanel::fillDescribed(int awardClass, int id, int n, const std::string& picture,
                                    const std::string& name) {
    // Both exits come before the first write, so a failed look-up leaves the previous reward whole
    // instead of mixing two.
    if (!loadIconSheet()) return;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, id);
    if (!award) return;
    setFrame(award->getAwardBgFrameName());
    setIconFile(picture);
    setName(name);
    setAmount(shortAmount(n));
    colourBoth(award->getAwardQualityColor());
    setGoodsScale(m_pFrame, m_pIcon);
}

void showBigTipPanel::Equip(int id, int n, int) {
    fillDescribed(1, id, n, paths()->getEqueipFilePath(id), texts()->getEquipNameByType(id));
}

void showBigTipPanel::Prop(int id, int n, int) {
    fillDescribed(2, id, n, paths()->getGoodsFilePath(id), texts()->getPropNameByType(id));
}

// The award is fetched here just for its name. The empty fallback avoids reading through null;
// fillDescribed repeats the look-up and has its own exit for a missing award.
void showBigTipPanel::treasure(int id, int n, int) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(5, id);
    fillDescribed(5, id, n, paths()->getTreasureFilePath(id), award ? award->getAwardName() : "");
}

void showBigTipPanel::warbook(int id, int n, int) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(4, id);
    fillDescribed(4, id, n, paths()->getWarBookFilePath(id), award ? award->getAwardName() : "");
}

// The id is ignored: the frame comes from the fixed award of class 3, type 1. The count goes into
// the name, and the amount label is not touched.
void showBigTipPanel::Gold(int, int n, int q) {
    if (!loadIconSheet()) return;
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(3, 1))
        setFrame(award->getAwardBgFrameName());
    // The ingot picture is in a second sheet, which has to be in the cache before the frame can be
    // found by name.
    if (SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            paths()->getPListFilePath("FirstRecharge.plist")))
        setIconFrame("Reward_Ingot.png");
    setName(panelText("coin1") + std::to_string(n));
    if (m_pName && q >= 1 && q <= 5) style()->setColor(m_pName, style()->getQualityDefColor(q));
    setGoodsScale(m_pFrame, m_pIcon);
}

// Picture and name come first because they need a file and a text, not the icon sheet; the frame
// does need it. The count is part of the name, so the amount label gets a colour but no new text.
void showBigTipPanel::Strengthening(int, int n, int q) {
    setIconFile(paths()->getGoodsFilePath(kStrengtheningPicture));
    setName(panelText("strengthenLableadd") + std::to_string(n));
    if (!loadIconSheet()) return;
    setFrame(PathManager::getPropQualityUnselected(q));
    colourByQuality(q);
    setGoodsScale(m_pFrame, m_pIcon);
}

void showBigTipPanel::Property(int id, int n, int q) {
    if (!loadIconSheet()) return;
    setFrame(PathManager::getPropQualityUnselected(q));
    // With id 3 and n 20 the icon becomes tipCommand.png and the name is the text of addProperty3
    // followed by +20. For an unknown id the frame and colours still follow q.
    if (const char* frame = propertyFrame(id)) {
        setIconFrame(frame);
        setName(panelText("addProperty" + std::to_string(id)) + "+" + std::to_string(n));
    }
    colourByQuality(q);
    setGoodsScale(m_pFrame, m_pIcon);
}

void showBigTipPanel::GeneralExp(int id, int n, int) {
    if (!loadIconSheet()) return;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(7, id);
    if (!award) return;
    setFrame(award->getAwardBgFrameName());
    if (m_pIcon) m_pIcon->setScale(kExperienceIconScale);
    setIconFrame("AltarTipsGeneralExp.png");
    setName(panelText("experience"));
    setAmount(n < kTenThousand ? shortAmount(n) : largeAmount(n));
    if (m_pAmount) {
        // From where the layout put it, so that refilling does not walk it away.
        if (!m_amountPlaced) {
            m_amountX = m_pAmount->getPositionX();
            m_amountPlaced = true;
        }
        // Subtracts from the remembered x, not the current one: a layout x of 120 gives 117 on
        // each fill, instead of 117, then 114.
        m_pAmount->setPositionX(m_amountX - kExperienceShift);
    }
    colourBoth(award->getAwardQualityColor());
    setGoodsScale(m_pFrame, m_pIcon);
}

// Writes no picture or text and reads none of its arguments; it only rescales what the cell
// already shows.
void showBigTipPanel::PlayerExp(int, int, int) {
    if (!loadIconSheet()) return;
    setGoodsScale(m_pFrame, m_pIcon);
}

void showBigTipPanel::showInfoDecompsition(int) {
    setIconFile(paths()->getGoodsFilePath(kDecompositionPicture));
}

// A frame 80 wide with a reference 60 wide gets scale 0.75, applied to both axes so its
// proportions stay. The width test also prevents a division by zero.
void showBigTipPanel::setGoodsScale(Sprite* frameSprite, Sprite* iconSprite) {
    // The widths alone decide; an empty picture keeps its scale.
    if (frameSprite && m_pFrameReference && frameSprite->getContentSize().width > 0)
        frameSprite->setScale(m_pFrameReference->getContentSize().width /
                              frameSprite->getContentSize().width);
    fitWidth(iconSprite, m_pIconReference);
}
