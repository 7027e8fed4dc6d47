/*
 * Ends an install on screen: each outcome is logged, shown in the two labels and followed by the
 * screen's release callback. The labels are borrowed pointers, so the screen must keep them alive
 * as long as this object is used. On success the user file decides whether the game restarts or
 * the reason is shown.
 */
#include "bridge/UnZipOutcome.h"

#include "bridge/VerifyMgr.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "net/LoginPort.h"
#include "resources/LanguageManager.h"

#include <utility>

namespace {
std::string lang(const char* key) {
    return LanguageManager::instance()->getLanguageByKey(key, nullptr, nullptr);
}
} // namespace

// The texts are set before the sizes are read, because the position depends on them. With the
// description at y 320 and heights of 40 and 20, the percentage stands at 320 - 20 - 10 = 290.
void UnZipOutcome::placeTexts(engine::Node* screen, engine::LabelTTF* desc, engine::LabelTTF* percent) {
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    desc->setString(lang("initDataUnZipDescr").c_str());
    desc->setPosition(win.width / 2, win.height / 2);
    percent->setString("0%");
    percent->setPosition(win.width / 2, desc->getPosition().y - desc->getContentSize().height / 2 -
                                            percent->getContentSize().height / 2);
    screen->addChild(desc);
    screen->addChild(percent);
}

UnZipOutcome::UnZipOutcome(const char* screen, engine::LabelTTF* desc, engine::LabelTTF* percent,
                           std::function<void()> release)
    : m_screen(screen), m_pDescLabel(desc), m_pPercentLabel(percent), m_release(std::move(release)) {}

void UnZipOutcome::error(const std::string& text) const {
    engine::log("%s::unZipError strError=%s", m_screen, text.c_str());
    m_pDescLabel->setString(lang("errorInUnZiping").c_str());
    m_release();
}

void UnZipOutcome::failed(const std::string& text) const {
    engine::log("%s::unZipFailed strFailed=%s", m_screen, text.c_str());
    m_pDescLabel->setString(text.c_str());
    m_pPercentLabel->setString("");
    m_release();
}

bool UnZipOutcome::success(const std::string& text) const {
    engine::log("%s::unZipSuccess strSuccess=%s", m_screen, text.c_str());
    const bool created = VerifyMgr::createUserInfoFile();
    // Runs once whether or not the file was made. The labels are written to afterwards, so the
    // callback must not free them.
    m_release();
    if (!created) {
        engine::log("VerifyMgr::checkUserInfoFile Create UserInfo File failed!");
        m_pDescLabel->setString(lang("errorCreateUserInfoConfig").c_str());
        return false;
    }
    // Reached only with a user file in place; a failed creation leaves the version and first-start
    // records untouched, before any restart.
    VerifyMgr::decodeUserInfoFile();
    VerifyMgr::setCurrentVerNum(VerifyMgr::kResVersion);
    VerifyMgr::endIsFirstTimeStartGame();
    m_pPercentLabel->setString("100%");
    // The intro replaces the install screen; nothing of the screen is touched after this.
    loginPort().restartGame();
    engine::log("VerifyMgr::checkUserInfoFile Create UserInfo File success!");
    return true;
}
