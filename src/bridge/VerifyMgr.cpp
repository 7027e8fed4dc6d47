#include "bridge/VerifyMgr.h"

#include "bridge/HostFlags.h"
#include "bridge/PasswordSeal.h"
#include "bridge/UnZipResMgr.h"
#include "bridge/UpdateHost.h"
#include "core/base/ScrambleKeys.h"
#include "core/base/SingletonRegistry.h"
#include "core/base/StringUtils.h"
#include "core/base/XmlText.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <rapidxml.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

VerifyMgr* VerifyMgr::m_pMyself = nullptr;
VerifyMgr::Fields VerifyMgr::s;
std::string VerifyMgr::m_strSaveUserInfoFilePath;
bool VerifyMgr::m_bIsFirstTimeStartGame = true;
std::atomic<bool> VerifyMgr::m_bIsBackGroundState{false};
std::atomic<bool> VerifyMgr::m_bIsDownloadingRes{false};
bool VerifyMgr::m_bIsMixingRes = false;
int VerifyMgr::m_nUpResAimNum = 0;

namespace {

constexpr const char kMarker[] = "VENC";
constexpr std::size_t kMaxFile = 1024 * 1024;

struct Slot {
    const char* group;
    const char* name;
    std::string VerifyMgr::Fields::*field;
};

const Slot kSlots[] = {
    {"UserInfo", "CurrentVersionNum", &VerifyMgr::Fields::currentVerNum},
    {"UserInfo", "UserName", &VerifyMgr::Fields::userName},
    {"UserInfo", "Password", &VerifyMgr::Fields::pwd},
    {"UserInfo", "Identification", &VerifyMgr::Fields::identification},
    {"UserInfo", "ConfrimFlag", &VerifyMgr::Fields::confirmFlag},
    {"UserInfo", "ActiveFlag", &VerifyMgr::Fields::activeFlag},
    {"UserInfo", "1stChannel", &VerifyMgr::Fields::firstChannel},
    {"UserInfo", "2ndChannel", &VerifyMgr::Fields::secondChannel},
    {"102", "CurrentUpResAimNum", &VerifyMgr::Fields::currentUpResAimNum},
    {"102", "IsTrainingFinishedFlag", &VerifyMgr::Fields::isFinishTrainingFlag},
    {"102", "IsPkgCompleteFlag", &VerifyMgr::Fields::isPkgCompleteFlag},
};

// What the settings file holds as far as this process knows: the fields it was last written with (a
// password that could not be sealed counted as the empty one the file got) or read as from a file exactly
// in the written form, and its stamp then. A setter that leaves every field as the file holds them, while
// the file's stamp is still that one, has nothing to write. Empty when unknown.
struct OnDisk {
    VerifyMgr::Fields fields;
    engine::FileUtils::FileStamp stamp;
};
std::optional<OnDisk> onDisk;

bool sameFields(const VerifyMgr::Fields& a, const VerifyMgr::Fields& b) {
    return std::all_of(std::begin(kSlots), std::end(kSlots),
                       [&](const Slot& slot) { return a.*(slot.field) == b.*(slot.field); });
}

std::optional<engine::FileUtils::FileStamp> stampOf(const std::string& path) {
    return engine::FileUtils::sharedFileUtils()->fileStamp(path);
}

void noteOnDisk(const std::string& path, const VerifyMgr::Fields& fields) {
    // The stamp taken now is the written file's unless another writer replaced it meanwhile; then the
    // file holds that writer's values, as it would had that write come just after this one.
    const std::optional<engine::FileUtils::FileStamp> stamp = stampOf(path);
    if (stamp)
        onDisk = OnDisk{fields, *stamp};
    else
        onDisk.reset();
}

void scramble(unsigned char* bytes, std::size_t n, bool encode) {
    const std::string key = ScrambleKeys::settingsFileKey();
    if (encode) {
        StringUtils::unsignedCharEncode(bytes, n, key.c_str());
    } else {
        StringUtils::unsignedCharDecode(bytes, n, key.c_str());
    }
}

// The text of an element, its references decoded; false for a bad character reference.
bool textOf(rapidxml::xml_node<>* node, std::string& out) {
    return XmlText::decode(std::string_view(node->value(), node->value_size()), out);
}

} // namespace

VerifyMgr* VerifyMgr::sharedVerifyMgr() {
    if (!m_pMyself) {
        m_pMyself = new VerifyMgr();
        m_pMyself->init();
        SingletonRegistry::add(&VerifyMgr::resetForTests);
    }
    return m_pMyself;
}

void VerifyMgr::releaseSelf() {
    delete m_pMyself;
    m_pMyself = nullptr;
}

bool VerifyMgr::init() {
    const UpdateHost host = updateHost();
    const std::string pkg = host.appPackageName ? host.appPackageName() : std::string();
    m_strSaveUserInfoFilePath =
        engine::FileUtils::sharedFileUtils()->getStorePath() + pkg + "/" + "UserInfo.config";
    engine::FileUtils::removeStaleTemporaries(m_strSaveUserInfoFilePath);
    s.confirmFlag = "0";
    s.activeFlag = "false";
    m_bIsBackGroundState.store(false);
    initIsFirstTimeStartGame();
    publishInstallState();
    return true;
}

void VerifyMgr::resetForTests() {
    SingletonRegistry::remove(&VerifyMgr::resetForTests);
    releaseSelf();
    HostFlags::resetForTests();
    s = Fields();
    onDisk.reset();
    m_strSaveUserInfoFilePath.clear();
    m_bIsFirstTimeStartGame = true;
    m_bIsBackGroundState.store(false);
    m_bIsDownloadingRes.store(false);
    m_bIsMixingRes = false;
    m_nUpResAimNum = 0;
}

int VerifyMgr::integerValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

std::string VerifyMgr::encodeFile(const Fields& f, const std::string& passwordText) {
    // RapidXML's printed form: tab indents, an empty element as "<Name/>", a blank line at the end.
    std::string text = "<Config>\n";
    const char* group = nullptr;
    for (const Slot& slot : kSlots) {
        if (!group || std::strcmp(group, slot.group) != 0) {
            if (group) text += "\t</" + std::string(group) + ">\n";
            group = slot.group;
            text += "\t<" + std::string(group) + ">\n";
        }
        const std::string& v = slot.field == &Fields::pwd ? passwordText : f.*(slot.field);
        const std::string value = XmlText::escaped(v);
        text += "\t\t<" + std::string(slot.name);
        text += value.empty() ? "/>\n" : ">" + value + "</" + slot.name + ">\n";
    }
    text += "\t</" + std::string(group) + ">\n</Config>\n\n";
    scramble(reinterpret_cast<unsigned char*>(text.data()), text.size(), true);
    return std::string(kMarker) + text;
}

bool VerifyMgr::IsEncode(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= 4 && std::equal(kMarker, kMarker + 4, bytes.begin());
}

bool VerifyMgr::decodeFile(const std::vector<unsigned char>& bytes, Fields& f) {
    if (bytes.empty() || bytes.size() > kMaxFile) return false;
    std::vector<char> text;
    if (IsEncode(bytes)) {
        if (bytes.size() - 4 < 4) return false;
        text.assign(bytes.begin() + 4, bytes.end());
        scramble(reinterpret_cast<unsigned char*>(text.data()), text.size(), false);
    } else {
        text.assign(bytes.begin(), bytes.end());
    }
    text.push_back('\0');
    rapidxml::xml_document<> doc;
    try {
        // References are decoded by textOf, strictly.
        doc.parse<rapidxml::parse_no_entity_translation>(text.data());
    } catch (const rapidxml::parse_error&) {
        engine::log("VerifyMgr: the settings file does not read; no value taken from it");
        return false;
    }
    rapidxml::xml_node<>* root = doc.first_node();
    if (!root) return false;
    Fields out = f;
    for (const Slot& slot : kSlots) {
        rapidxml::xml_node<>* group = root->first_node(slot.group);
        if (!group) continue;
        rapidxml::xml_node<>* node = group->first_node(slot.name);
        if (node && !textOf(node, out.*(slot.field))) {
            engine::log(
                "VerifyMgr: the settings file holds a bad character reference; no value taken from it");
            return false;
        }
    }
    f = out;
    return true;
}

bool VerifyMgr::writeIntoConfigFile() {
    std::string passwordText;
    if (!s.pwd.empty()) {
        const UpdateHost host = updateHost();
        const std::string key = host.credentialKey ? host.credentialKey() : std::string();
        if (!PasswordSeal::seal(s.pwd, key, passwordText))
            engine::log("VerifyMgr: no credential key; the password is not stored");
    }
    const std::string bytes = encodeFile(s, passwordText);
    const std::string& path = m_strSaveUserInfoFilePath;
    auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        // The directory is made with its parents; one that cannot be made fails the write below.
        std::string dir = path.substr(0, slash);
        for (std::size_t p = dir.find('/', 1); p != std::string::npos; p = dir.find('/', p + 1))
            ::mkdir(dir.substr(0, p).c_str(), 0777);
        ::mkdir(dir.c_str(), 0777);
    }
    onDisk.reset();
    if (path.empty() || !engine::FileUtils::writeFileAtomically(path, bytes)) {
        engine::log("VerifyMgr: the settings file cannot be written");
        return false;
    }
    Fields written = s;
    if (passwordText.empty()) written.pwd.clear();
    noteOnDisk(m_strSaveUserInfoFilePath, written);
    publishInstallState();
    return true;
}

void VerifyMgr::decodeUserInfoFile() {
    if (m_strSaveUserInfoFilePath.empty()) return;
    std::vector<unsigned char> bytes;
    auto* fu = engine::FileUtils::sharedFileUtils();
    onDisk.reset();
    std::optional<engine::FileUtils::FileStamp> stamp;
    if (!fu->getFileData(fu->fullPathForFilename(m_strSaveUserInfoFilePath), bytes, stamp) || bytes.empty())
        return;
    Fields read = s;
    if (!decodeFile(bytes, read)) return;
    // Whether a write of the values read gives these very bytes: a file in another form (plain XML, other
    // elements, a plain or unopenable password) is rewritten by the next setter even when its values stay.
    bool exact =
        stamp && IsEncode(bytes) && encodeFile(read, read.pwd) == std::string(bytes.begin(), bytes.end());
    if (PasswordSeal::isSealed(read.pwd)) {
        const UpdateHost host = updateHost();
        const std::string key = host.credentialKey ? host.credentialKey() : std::string();
        std::string plain;
        exact = PasswordSeal::open(read.pwd, key, plain) && exact;
        read.pwd = plain; // empty when it does not open
    } else {
        exact = exact && read.pwd.empty();
    }
    s = read;
    if (exact && stampOf(m_strSaveUserInfoFilePath) == stamp) onDisk = OnDisk{read, *stamp};
}

bool VerifyMgr::IsUserInfoFileExist() {
    return !m_strSaveUserInfoFilePath.empty() &&
           engine::FileUtils::sharedFileUtils()->isFileExist(m_strSaveUserInfoFilePath);
}

bool VerifyMgr::createUserInfoFile() {
    if (m_strSaveUserInfoFilePath.empty()) return false;
    if (FILE* f = std::fopen(m_strSaveUserInfoFilePath.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    if (!engine::FileUtils::writeFileAtomically(m_strSaveUserInfoFilePath, "")) return false;
    publishInstallState();
    return true;
}

bool VerifyMgr::store(std::string& field, const std::string& v) {
    SingletonRegistry::add(&VerifyMgr::resetForTests); // process-wide values: tests start afresh
    field = v;
    if (onDisk && sameFields(onDisk->fields, s) && stampOf(m_strSaveUserInfoFilePath) == onDisk->stamp) {
        publishInstallState();
        return true;
    }
    return writeIntoConfigFile();
}

bool VerifyMgr::saveIdentification(const std::string& v) {
    return store(s.identification, v);
}
bool VerifyMgr::saveUserName(const std::string& v) {
    return store(s.userName, v);
}
bool VerifyMgr::savePwd(const std::string& v) {
    return store(s.pwd, v);
}
bool VerifyMgr::setConfirmFlag(bool on) {
    return store(s.confirmFlag, on ? std::string("1") : s.confirmFlag);
}
bool VerifyMgr::setActiveFlag() {
    return store(s.activeFlag, "true");
}
bool VerifyMgr::set1stChannel(const std::string& v) {
    return store(s.firstChannel, v);
}
bool VerifyMgr::set2ndChannel(const std::string& v) {
    return store(s.secondChannel, v);
}
bool VerifyMgr::setCurrentUpResAimNum(const std::string& v) {
    return store(s.currentUpResAimNum, v);
}
bool VerifyMgr::setFinishedTrainingFlag() {
    return store(s.isFinishTrainingFlag, "1");
}
bool VerifyMgr::setPkgCompleteFlag() {
    return store(s.isPkgCompleteFlag, "1");
}
bool VerifyMgr::setCurrentVerNum(const std::string& v) {
    return store(s.currentVerNum, v);
}

void VerifyMgr::initIsFirstTimeStartGame() {
    const UpdateHost host = updateHost();
    if (!host.isFirstStartGame) return;
    if (const std::optional<bool> first = host.isFirstStartGame(kResVersion))
        m_bIsFirstTimeStartGame = *first;
}

void VerifyMgr::endIsFirstTimeStartGame() {
    const UpdateHost host = updateHost();
    if (!host.endFirstStartGame || !host.endFirstStartGame(kResVersion)) return;
    m_bIsFirstTimeStartGame = false;
    publishInstallState();
}

void VerifyMgr::publishInstallState() {
    HostFlags::publishInstallState(IsUserInfoFileExist(), m_bIsFirstTimeStartGame);
}

VerifyMgr::Launch VerifyMgr::checkUserInfoFile() {
    sharedVerifyMgr(); // the path and the first-start flag
    Launch launch = Launch::Install;
    if (m_bIsFirstTimeStartGame) {
        if (!IsUserInfoFileExist()) createDirByPkgNameOnSDcard();
    } else if (IsUserInfoFileExist()) {
        decodeUserInfoFile();
        if (integerValue(s.currentVerNum) == kResVersionNum) launch = Launch::Intro;
    } else {
        createDirByPkgNameOnSDcard();
    }
    if (launch == Launch::Intro) {
        SystemGlobal::instance()->init();
    } else {
        UnZipResMgr::sharedUnZipResMgr()->unZipRes();
    }
    return launch;
}

void VerifyMgr::checkResIsUnZiped() {
    if (!m_bIsFirstTimeStartGame) return;
    if (!IsUserInfoFileExist()) createDirByPkgNameOnSDcard();
    const UpdateHost host = updateHost();
    if (host.exitGame) host.exitGame();
}

bool VerifyMgr::createDirByPkgNameOnSDcard() {
    auto* fu = engine::FileUtils::sharedFileUtils();
    const std::string dir = fu->getStorePath() + fu->getResPkgName();
    const UpdateHost host = updateHost();
    const std::string app = host.appPackageName ? host.appPackageName() : std::string();
    if (app != fu->getResPkgName())
        engine::log("VerifyMgr: the resource package name differs from the application's package name");
    // The store folder itself may be missing on a fresh device: its levels are made first.
    const std::string store = fu->getStorePath();
    for (std::size_t p = store.find('/', 1); p != std::string::npos; p = store.find('/', p + 1))
        createDirectory(store.substr(0, p));
    if (!createDirectory(dir)) return false;
    if (!createDirectory(dir + "/" + "Resources"))
        engine::log("VerifyMgr: cannot create %s/Resources", dir.c_str());
    return true;
}

bool VerifyMgr::createDirectory(const std::string& path) {
    // The process's file-mode mask stays: changing it would race with other threads' files.
    struct stat st;
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
