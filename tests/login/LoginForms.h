// Fixture for the login forms: the platform road of PlatformLoginTest on the sample assets (their
// layouts, pictures and texts), with typing into a form's fields through the keyboard dispatcher.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "bridge/GameControllerDelegate.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/IMEDispatcher.h"
#include "engine/Scene.h"
#include "login/GameController.h"
#include "resources/LanguageManager.h"
#include "support/PlatformLoginTest.h"
#include "ui/xTextField.h"

#include <string>

class LoginFormsTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        PlatformLoginTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        runEmptyScene();
    }
    GameController* controller() { return Singleton<GameController>::instance(); }
    engine::Scene* scene() { return engine::Director::sharedDirector()->getRunningScene(); }
    // The text typed into the field through the keyboard (the field's own rules apply).
    static void type(xTextField* field, const std::string& text) {
        xTextInput* input = field->getInput();
        input->attachWithIME();
        engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(),
                                                                      static_cast<int>(text.size()));
        input->detachWithIME();
    }
};
