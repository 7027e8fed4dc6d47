/*
 * Shows a general's portrait, name and talk line on the dialog layer, plays his sound and calls
 * the target back when the player is through. create puts the dialog up and initView fills it
 * through setGeneralInfo, which also stores the value for the callback. From then on touches drive
 * it: one inside the root either completes the line or ends the dialog.
 */
#include "guide/GeneralDialog.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"

#include <cstdlib>
#include <string>

namespace {
constexpr int kFallbackCityText = 14;
} // namespace

GeneralDialog* GeneralDialog::create(engine::Object* target, engine::SEL_CallFuncO selector, int generalType,
                                     int callbackValue) {
    engine::Layer* layer = global()->getDialogLayer();
    if (!layer) return nullptr;
    // Must run before addChild, because the new dialog goes in under this same tag.
    replaceOn(layer, kDialogTag);
    cityPort().removeAllButtomMenuItem();
    GeneralDialog* dialog =
        engine::create<GeneralDialog>(&GeneralDialog::initView, target, selector, generalType, callbackValue);
    if (!dialog) return nullptr;
    layer->addChild(dialog, 0, kDialogTag);
    return dialog;
}

bool GeneralDialog::initView(engine::Object* target, engine::SEL_CallFuncO selector, int generalType,
                             int callbackValue) {
    // The portrait and labels come from the layout, so it has to be built before setGeneralInfo
    // fills them.
    if (!initDialogue() || !buildAdviserLayout("GeneralDialog")) return false;
    m_end = engine::CallFuncO(target, selector);
    setGeneralInfo(generalType, callbackValue);
    return true;
}

void GeneralDialog::setGeneralInfo(int generalType, int callbackValue) {
    m_callbackValue = callbackValue;
    LanguageManager* texts = ::texts();
    showPicture(m_pPortrait, Singleton<PathManager>::instance()->getGeneralTalkLogo(generalType));
    // The talk text by the general's portrait id; a general without one says city text 14.
    GeneralConfig* speaker = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    std::string line = speaker ? texts->optionalText("general_dialog_cn",
                                                     "generalDialog" + std::to_string(speaker->getHeadId()))
                               : "";
    // Catches both cases, an unknown general and a general whose text comes back empty.
    if (line.empty()) line = texts->getNewcityLanguageByKey(kFallbackCityText);
    setLine(line);
    // Read once and kept for later calls. If the file does not exist the pointer stays null, the
    // dialog is silent and the next call looks again.
    if (!m_pSounds) {
        const std::string file = Singleton<PathManager>::instance()->getgeneralMusic();
        if (engine::FileUtils::sharedFileUtils()->isFileExist(file))
            m_pSounds = engine::PropertyList::dictionaryFromFile(file);
    }
    if (GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType)) {
        // Portrait id 12 looks up "generalSound12". The entry is a number written as text, so
        // "205" plays effect 205; a missing entry plays nothing.
        const std::string key = "generalSound" + std::to_string(general->getHeadId());
        if (m_pSounds)
            if (auto* sound = dynamic_cast<engine::String*>(m_pSounds->objectForKey(key)))
                Singleton<MusicController>::instance()->playEffect(std::atoi(sound->getCString()));
    }
    if (m_pTitle) m_pTitle->setString(texts->getGeneralNameByType(generalType).c_str());
    m_charIndex = 0;
    hideAdviserNodes();
    slideIn({m_pSide, m_pExtra}, {static_cast<engine::Node*>(m_pTitle), m_pPortrait});
    if (m_pTextLabel) m_pTextLabel->setVisible(true);
}

void GeneralDialog::registerWithTouchDispatcher() {
    GuideDialogue::registerWithTouchDispatcher();
}

// Each touch is claimed, but one outside the root does nothing more. While the line is unfinished
// and m_lineCounter is 1, a touch shows the whole line and sets the counter to 2; the next touch
// finds 2 and ends the dialog. If m_finished is already 1, the first touch ends it.
bool GeneralDialog::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!insideRoot(touch)) return true;
    stopTyping();
    if (m_lineCounter != 1 || m_finished == 1) {
        // endWith closes the conversation, so no member is used after it.
        endWith(m_callbackValue);
        return true;
    }
    showWholeLine();
    m_lineCounter = 2;
    return true;
}

// Runs for touches outside the root as well, since ccTouchBegan claimed them.
void GeneralDialog::ccTouchEnded(engine::Touch*, engine::Event*) {
    clearBottomMenus(true);
}
