/*
 * Builds one ranking row from its layout and then lets the row's user overwrite its picture and
 * texts. create runs init, which binds the named nodes, measures the portrait holder and styles
 * four text labels. The number setters turn their value into text or a path and hand it to the
 * string overload of the same name, so the write to the node stands in one place. The setters skip
 * a node that is null.
 */
#include "activities/TheAresListCell.h"

#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

namespace {
// The leading :: is needed, since inside this namespace the plain name finds only this helper and
// hides the global style().
void style(engine::LabelTTF* label, float size, int colour) {
    if (label) ::style()->setDefaultFont(label, size, colour, SystemStyle::kDefFontName);
}
} // namespace

TheAresListCell* TheAresListCell::create() {
    return engine::create<TheAresListCell>(&TheAresListCell::init);
}

bool TheAresListCell::init() {
    if (!engine::Layer::init()) return false;
    if (!buildLayout(this, {"TheAresListCell",
                            "TheAresListCell.ccbi",
                            {named(node(m_pLogo, "spriteLogo")), named(node(m_pLogoSize, "nodeLogo")),
                             named(node(m_pLevel, "labelLevel")), named(node(m_pName, "labelName")),
                             named(node(m_pGroup, "labelGroup")), named(node(m_pHonor, "labelHonor")),
                             named(node(m_pRanking, "labelRanking"))},
                            PanelLayout::Load::Owned}))
        return false;
    // Measured once here; setLogo divides by the picture's width to fit it. Without the holder the
    // width stays 0 and the picture keeps its scale.
    if (m_pLogoSize) m_logoWidth = m_pLogoSize->getContentSize().width;
    SystemStyle* sheet = style();
    // The ranking label is missing here because it is a bitmap-font label, and the helper takes
    // only LabelTTF.
    for (engine::LabelTTF* label : {m_pName, m_pGroup, m_pHonor})
        style(label, sheet->getLabelDefaultFontSize(), 28);
    style(m_pLevel, static_cast<float>(sheet->getFontSize15()), 1002);
    return true;
}

// The number is put right before the path is built, so 0 and 7 both end as playerLogo_1.jpg. The
// argument is a std::string, which selects the path overload and not this one again.
void TheAresListCell::setLogo(int number) {
    if (number < 1 || number > 5) {
        engine::logWarn("TheAresListCell: portrait %d is none of the five; portrait 1", number);
        number = 1;
    }
    setLogo(std::string(ResourcePath::getResourcePath("logo/player/")) + "playerLogo_" +
            std::to_string(number) + ".jpg");
}

void TheAresListCell::setLogo(const std::string& path) {
    if (!m_pLogo) return;
    m_pLogo->setVisible(true);
    // A picture that does not load ends the call here, so the stored path and the scale stay those
    // of the last picture that did.
    if (!m_pLogo->initWithFile(path)) return;
    m_logoPath = path;
    const float width = m_pLogo->getTextureRect().size.width;
    // One factor serves both axes, so the proportions hold: a holder 60 wide and a picture 120
    // wide give 0.5. The scale is set outright, not multiplied, so a row filled again does not
    // shrink further. The tests keep a zero width out of the division and out of the scale.
    if (width > 0 && m_logoWidth > 0) m_pLogo->setScale(m_logoWidth / width);
}

void TheAresListCell::setLevel(int level) {
    setLevel(std::to_string(level));
}

void TheAresListCell::setLevel(const std::string& level) {
    if (m_pLevel) m_pLevel->setString(level.c_str());
}

void TheAresListCell::setName(const std::string& name) {
    if (m_pName) m_pName->setString(name.c_str());
}

void TheAresListCell::setGroup(const std::string& group) {
    // A temporary string made in this statement lives until the statement ends, so its c_str()
    // stays valid during setString.
    if (m_pGroup) m_pGroup->setString(group.empty() ? panelText("nothing").c_str() : group.c_str());
}

void TheAresListCell::setHonor(int honour) {
    setHonor(std::to_string(honour));
}

void TheAresListCell::setHonor(const std::string& honour) {
    if (m_pHonor) m_pHonor->setString(honour.c_str());
}

void TheAresListCell::setRanking(int rank) {
    setRanking(std::to_string(rank));
}

void TheAresListCell::setRanking(const std::string& rank) {
    if (m_pRanking) m_pRanking->setString(rank.c_str());
}
