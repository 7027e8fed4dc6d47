/*
 * Carries the shared part of a registration form from layout to submit. buildForm creates the
 * account model, registers this form as its observer and fills the place and icon pointers, which
 * addAgreement and createEditBox then use to position their widgets. When a field loses focus, its
 * check passes the current texts to the model and the icons are redrawn from the model's marks.
 * Submitting hands the agreement state and the three texts to the model, whose reply arrives in
 * postBack.
 */
#include "login/RegisterForm.h"

#include "bridge/WebView.h"
#include "core/Global.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "login/GameController.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/xCheckBox.h"
#include "widgets/xLineLabel.h"

#include <iterator>
#include <utility>

using namespace engine;
using Mark = AccountRules::Mark;

namespace {
constexpr DEFCOLOR kCaptionColour = 26;

// shown: whether the icon is up; a Hidden mark on a shown icon keeps the frame it has.
void showMark(Sprite* icon, Mark mark, bool shown) {
    // An icon the layout did not supply is null; the check itself still counts, it just has no
    // picture.
    if (!icon) return;
    if (!shown) {
        icon->setVisible(false);
        return;
    }
    if (mark != Mark::Hidden)
        icon->initWithSpriteFrameName(mark == Mark::Tick ? "icon_zhengque.png" : "icon_cuowu.png");
    icon->setVisible(true);
}

void showMark(Sprite* icon, Mark mark) {
    showMark(icon, mark, mark != Mark::Hidden);
}
} // namespace

// The caller's rows are appended to the common ones, so one build call fills both the shared
// members and the caller's own pointers. On false the callers stop before using m_pLayout or a
// place.
bool RegisterForm::buildForm(const char* layout, int fontSize, std::vector<PanelRow> rows) {
    m_fontSize = fontSize;
    m_pModel = RefPtr<RegisterAccountModel>(RegisterAccountModel::create());
    m_pModel->setMarkObserver(this, callfunc_selector(RegisterForm::refreshMarks));
    m_pModel->setReplyObserver(this, callfuncO_selector(RegisterForm::postBack));
    LabelTTF* captions[3] = {};
    std::vector<PanelRow> all = {
        node(m_pSubmitPlace, "4"),  node(m_pAccountPlace, "5"),    node(m_pPasswordPlace, "6"),
        node(m_pConfirmPlace, "7"), node(m_pConfirmIcon, "8"),     node(m_pPasswordIcon, "9"),
        node(m_pAccountIcon, "10"), node(m_pAgreementPlace, "20"), node(m_pPrivacyPlace, "21"),
        labels(captions, "", 1),
    };
    all.insert(all.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    m_pLayout = build({"RegisterForm", layout, std::move(all)});
    if (!m_pLayout) return false;
    Singleton<GameController>::instance()->setFormSwitch(false);
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("icon.plist");
    // A sheet that fails to load is logged and the form is still built.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet))
        engine::log("icon.plist 加载有问题");
    // The captions take the form's own font size, in device points.
    SystemStyle* style = ::style();
    const char* keys[] = {"loginshuruzhanghao", "loginshurumima", "loginquerenmima"};
    for (int i = 0; i < 3; ++i) {
        if (!captions[i]) continue;
        style->setDefaultFont(captions[i], static_cast<float>(fontSize), kCaptionColour,
                              style->getDefFontName().c_str());
        captions[i]->setString(text(keys[i]).c_str());
    }
    // No field has been checked yet, so the icons start hidden until a mark brings them up.
    for (Sprite* icon : {m_pAccountIcon, m_pPasswordIcon, m_pConfirmIcon})
        if (icon) icon->setVisible(false);
    return true;
}

// Copies the place's coordinates without converting them: a place at (120, 80) puts the child at
// (120, 80) in parent's own space. A null child is skipped; with a null place the child is still
// added, at its default position.
void RegisterForm::placeOn(Node* parent, Node* child, Node* place) {
    if (!child) return;
    parent->addChild(child);
    if (place) child->setPosition(place->getPosition());
}

void RegisterForm::addAgreement() {
    m_pAgreementBox = xCheckBox::create();
    if (m_pAgreementBox) {
        placeOn(this, m_pAgreementBox, m_pAgreementPlace);
        m_pAgreementBox->setText("");
        // Starts ticked, so logion passes agreed as true unless the player clears the box.
        m_pAgreementBox->setSelected(true);
    }
    m_pPrivacyLink = xLineLabel::create();
    if (m_pPrivacyLink) {
        placeOn(this, m_pPrivacyLink, m_pPrivacyPlace);
        m_pPrivacyLink->setStr(texts()->getLanguageByKey("dlYYDBTYYMZC", nullptr, nullptr), true);
        m_pPrivacyLink->setClickFun(this, callfunc_selector(RegisterForm::gotoYinShi));
    }
}

// Each row ties a member to its placeholder key, place, input type and focus-out check. A second
// call skips the fields that exist and creates those still missing.
void RegisterForm::createEditBox() {
    struct Row {
        // A reference to the member pointer, so assigning row.field in the loop sets the form's
        // own member although the row is const.
        xTextField*& field;
        const char* placeholder;
        Node* place;
        int inputType;
        SEL_CallFuncO focusOut;
    };
    const Row rows[] = {
        {m_pAccountField, "loginQSRZH", m_pAccountPlace, kInputTypeAccount,
         callfuncO_selector(RegisterForm::checkAccount)},
        {m_pPasswordField, "loginQSRMM", m_pPasswordPlace, kInputTypePassword,
         callfuncO_selector(RegisterForm::checkPassWard)},
        {m_pConfirmField, "loginQQRMM", m_pConfirmPlace, kInputTypePassword,
         callfuncO_selector(RegisterForm::checkConfirmPassWard)},
    };
    for (const Row& row : rows) {
        // Without a place there is neither a size nor a position for the field.
        if (row.field || !row.place) continue;
        row.field = xTextField::create(getLanguage(row.placeholder, nullptr, nullptr).c_str(),
                                       row.place->getContentSize(), kTextAlignmentLeft,
                                       style()->getDefaultFont(), static_cast<float>(m_fontSize), true);
        if (!row.field) continue;
        row.field->getInput()->setKeyboardType(xTextInput::kKeyBoardASCIICapable);
        placeOn(fieldParent(), row.field, row.place);
        row.field->setInputType(row.inputType);
        row.field->setFocusOutCallBack(this, row.focusOut);
        row.field->setMaxChar(kMaxChars);
    }
}

namespace {
// A field that has not been created reads as empty text, so the checks and the submit can run
// without createEditBox.
std::string contentOf(xTextField* field) {
    return field ? field->getContentText() : "";
}
} // namespace

// The account icon has its own shown flag because it can stay up while its mark is Hidden; the
// other two are shown exactly when their mark is not Hidden.
void RegisterForm::refreshMarks() {
    showMark(m_pAccountIcon, m_pModel->getAccountMark(), m_pModel->isAccountIconShown());
    showMark(m_pPasswordIcon, m_pModel->getPasswordMark());
    showMark(m_pConfirmIcon, m_pModel->getConfirmMark());
}

void RegisterForm::checkAccount(Object*) {
    m_pModel->checkAccount(contentOf(m_pAccountField));
    refreshMarks();
}

void RegisterForm::checkPassWard(Object*) {
    m_pModel->checkPassWard(contentOf(m_pPasswordField), contentOf(m_pConfirmField));
    refreshMarks();
}

void RegisterForm::checkConfirmPassWard(Object*) {
    m_pModel->checkConfirmPassWard(contentOf(m_pPasswordField), contentOf(m_pConfirmField));
    refreshMarks();
}

void RegisterForm::checkUserNameBack(Node* sender, HttpResponse* response) {
    m_pModel->checkUserNameBack(sender, response);
    refreshMarks();
}

void RegisterForm::logion() {
    engine::log("确定注册");
    // A missing box counts as not agreed.
    const bool agreed = m_pAgreementBox && m_pAgreementBox->isSelected();
    m_pModel->logion(agreed, contentOf(m_pAccountField), contentOf(m_pPasswordField),
                     contentOf(m_pConfirmField));
}

std::string RegisterForm::privacyUrl() {
    std::string url = UserDefault::sharedUserDefault()->getStringForKey("privacyUrl");
    if (url.empty()) {
        const std::string platform = global()->getPlatform();
        // The two parts are joined without a separator, so the platform text has to bring its own
        // closing slash. With neither setting nor platform the result is empty.
        if (!platform.empty()) url = platform + "privacy.html";
    }
    return url;
}

void RegisterForm::gotoYinShi() {
    const Size size = global()->getCurWinSize();
    Singleton<WebView>::instance()->callWeb(privacyUrl(), 0, 0, static_cast<int>(size.width),
                                            static_cast<int>(size.height));
}
