#include "login/VersionUpgradeInfo.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "login/NoticeBuild.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XScrollLabel.h"

namespace {
LanguageManager* language() {
    return Singleton<LanguageManager>::instance();
}
} // namespace

VersionUpgradeInfo* VersionUpgradeInfo::create(const std::string& description, bool skippable) {
    return engine::create<VersionUpgradeInfo>(&VersionUpgradeInfo::initView, description, skippable);
}

bool VersionUpgradeInfo::initView(const std::string& description, bool skippable) {
    if (!Layer::init()) return false;
    engine::Node* layout =
        Singleton<PopUpViewManager>::instance()->openCCBIFile("versionUpgradeInfo.ccbi", nullptr);
    if (!layout) return false;
    m_pRoot = layout->getChildByTag(0);
    if (!m_pRoot) return false;
    auto* title = dynamic_cast<engine::LabelTTF*>(m_pRoot->getChildByTag(0));
    NoticeBuild::styleTitle(title);
    if (title) title->setString(language()->getLanguageByKey("versionUpdataLable", nullptr, nullptr).c_str());
    m_pVersionLabel = dynamic_cast<engine::LabelTTF*>(m_pRoot->getChildByTag(1));
    if (m_pVersionLabel) {
        SystemStyle* style = Singleton<SystemStyle>::instance();
        style->setDefaultFont(m_pVersionLabel, static_cast<float>(style->getFontSize20()), 41,
                              style->getDefFontName().c_str());
        m_pVersionLabel->enableStroke(engine::Color3B(3, 36, 49), 3);
        m_pVersionLabel->enableShadow(engine::Size(0, -2), 255, 3);
    }
    if (XScrollLabel* text = NoticeBuild::addScrollText(m_pRoot, m_pRoot->getChildByTag(2), description))
        text->setColor(28);

    const int buttonPriority = NoticeBuild::menuPriority() - 151;
    m_pUpdateButton =
        NoticeBuild::addButton(m_pRoot, m_pRoot->getChildByTag(3),
                               language()->getLanguageByKeyReplaceArray("updataBtnLable", nullptr), this,
                               callfunc_selector(VersionUpgradeInfo::toTouchUpdata), 0, 0, buttonPriority);
    if (skippable) {
        m_pSkipButton =
            NoticeBuild::addButton(m_pRoot, m_pRoot->getChildByTag(4),
                                   language()->getLanguageByKeyReplaceArray("skipBtnLable", nullptr), this,
                                   callfunc_selector(VersionUpgradeInfo::toTouchSkip), 0, 0, buttonPriority);
    } else if (m_pUpdateButton) {
        m_pUpdateButton->setPositionX(m_pRoot->getContentSize().width / 2);
    }
    setContentSize(layout->getContentSize());
    addChild(layout);
    setTouchEnabled(true);
    return true;
}

void VersionUpgradeInfo::setVersionString(const std::string& version) {
    if (!m_pVersionLabel) return;
    engine::Array* values = engine::Array::create();
    values->addObject(engine::String::create(version));
    m_pVersionLabel->setString(language()->getLanguageByKeyReplaceArray("checkedVersion", values).c_str());
}

void VersionUpgradeInfo::setSkipCallBack(engine::Object* target, engine::SEL_CallFuncO selector,
                                         engine::Object* object) {
    m_skip = engine::CallFuncO(target, selector);
    m_skipObject = object;
}

void VersionUpgradeInfo::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, NoticeBuild::menuPriority() - 149,
                                                                     true);
}

bool VersionUpgradeInfo::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void VersionUpgradeInfo::toTouchUpdata() {
    NoticeBuild::openLink(m_upgradeUrl);
}

void VersionUpgradeInfo::toTouchSkip() {
    Singleton<Global>::instance()->setSkipUpdataInfo(true);
    engine::RefPtr<VersionUpgradeInfo> hold(this);
    removeFromParentAndCleanup(true);
    engine::CallFuncO skip = m_skip;
    engine::RefPtr<engine::Object> object = m_skipObject;
    m_skip = engine::CallFuncO();
    m_skipObject = nullptr;
    skip.invoke(object.get());
}
