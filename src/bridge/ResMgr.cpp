#include "bridge/ResMgr.h"

#include "bridge/CommonUserMgr.h"
#include "bridge/UnZipResProcessDelegate.h"
#include "bridge/VerifyMgr.h"
#include "core/base/SingletonRegistry.h"
#include "core/base/XmlText.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "resources/PngFileMgr.h"

#include <rapidxml.hpp>

#include <string_view>
#include <utility>

ResMgr* ResMgr::m_pMyself = nullptr;

namespace {
constexpr std::size_t kMaxMapFile = 16 * 1024 * 1024;
}

ResMgr* ResMgr::shareMyself() {
    if (!m_pMyself) {
        m_pMyself = new ResMgr();
        // Registered so that a test's release of every singleton releases this instance too.
        SingletonRegistry::add(&ResMgr::resetForTests);
        m_pMyself->init();
    }
    return m_pMyself;
}

void ResMgr::resetForTests() {
    SingletonRegistry::remove(&ResMgr::resetForTests);
    if (m_pMyself) m_pMyself->release();
    m_pMyself = nullptr;
}

bool ResMgr::init() {
    auto* fu = engine::FileUtils::sharedFileUtils();
    m_strResMapFilePath = fu->getStorePath() + fu->getResPkgName() + "/" + "ResPath.map";
    engine::log("ResMgr::init m_strResMapFilePath=%s", m_strResMapFilePath.c_str());
    return true;
}

bool ResMgr::InitRecordResMapFile() {
    engine::log("ResMgr::InitRecordResMapFile start");
    removeResMapFile(m_strResMapFilePath);
    // The file is made now, so a place that cannot be written shows before anything is recorded.
    m_bRecording = engine::FileUtils::writeFileAtomically(m_strResMapFilePath, "");
    engine::log("ResMgr::InitRecordResMapFile end");
    return true;
}

void ResMgr::recordResPathIntoResMapFile(const std::string& path) {
    if (!m_bRecording) {
        engine::log("ResMgr::recordResPathIntoResMapFile failed");
        return;
    }
    engine::log("ResMgr::recordResPathIntoResMapFile start");
    const int mode = PngFileMgr::isHasAimPngMode(path);
    if (mode < 0) return;
    const std::string target = PngFileMgr::getFileNameByAlphaPicPath(path, mode);
    engine::log("ResMgr::recordResPathIntoResMapFile strSavePath=%s", target.c_str());
    m_records.push_back(target);
    ++m_nFilePathCount;
    engine::log("ResMgr::recordResPathIntoResMapFile end");
}

std::string ResMgr::printRecords(const std::vector<std::string>& paths, int count) {
    // RapidXML's printed form: tab indents, an empty element as "<Name/>", a blank line at the end.
    std::string text = "<ResMap FilePathCount=\"" + std::to_string(count) + "\"";
    if (paths.empty()) return text + "/>\n\n";
    text += ">\n";
    for (const std::string& p : paths) {
        const std::string value = XmlText::escaped(p);
        text += value.empty() ? "\t<FilePath/>\n" : "\t<FilePath>" + value + "</FilePath>\n";
    }
    return text + "</ResMap>\n\n";
}

bool ResMgr::endRecordResMapFile() {
    if (!m_bRecording) {
        engine::log("ResMgr::endRecordResMapFile failed");
        return false;
    }
    engine::log("ResMgr::endRecordResMapFile start");
    const bool ok = engine::FileUtils::writeFileAtomically(m_strResMapFilePath,
                                                           printRecords(m_records, m_nFilePathCount));
    m_bRecording = false;
    m_records.clear();
    engine::log("ResMgr::endRecordResMapFile end");
    return ok;
}

bool ResMgr::removeResMapFile(const std::string& path) {
    const bool ok = CommonUserMgr::removeFile(path);
    engine::log(ok ? "ResMgr::removeResMapFile delete strResMapPathParam=%s Success"
                   : "ResMgr::removeResMapFile delete strResMapPathParam=%s Failed",
                path.c_str());
    return ok;
}

bool ResMgr::readRecords(const std::vector<unsigned char>& bytes, int& count,
                         std::vector<std::string>& paths) {
    count = 0;
    paths.clear();
    if (bytes.empty() || bytes.size() > kMaxMapFile) return false;
    std::vector<char> text(bytes.begin(), bytes.end());
    text.push_back('\0');
    rapidxml::xml_document<> doc;
    try {
        // References are decoded by XmlText, strictly.
        doc.parse<rapidxml::parse_no_entity_translation>(text.data());
    } catch (const rapidxml::parse_error&) {
        return false;
    }
    rapidxml::xml_node<>* map = doc.first_node("ResMap");
    if (!map) return true;
    int n = 0;
    std::vector<std::string> read;
    std::string value;
    if (rapidxml::xml_attribute<>* a = map->first_attribute("FilePathCount")) {
        if (!XmlText::decode(std::string_view(a->value(), a->value_size()), value)) return false;
        n = VerifyMgr::integerValue(value);
    }
    for (rapidxml::xml_node<>* e = map->first_node(); e; e = e->next_sibling()) {
        if (e->type() != rapidxml::node_element) continue;
        if (!XmlText::decode(std::string_view(e->value(), e->value_size()), value)) return false;
        read.push_back(value);
    }
    count = n;
    paths = std::move(read);
    return true;
}

bool ResMgr::isInside(const std::string& path, const std::string& root) {
    if (root.empty() || path.size() <= root.size() || path.compare(0, root.size(), root) != 0) return false;
    const std::string rest = path.substr(root.size());
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        if (rest.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return rest.find('\\') == std::string::npos;
}

bool ResMgr::unCompressPngRes() {
    engine::log("ResMgr::unCompressPngRes start");
    mixResOnOtherThread();
    engine::log("ResMgr::unCompressPngRes end");
    return false;
}

void ResMgr::mixResOnOtherThread() {
    std::vector<unsigned char> bytes;
    if (!engine::FileUtils::sharedFileUtils()->getFileData(m_strResMapFilePath, bytes) || bytes.empty()) {
        engine::log("ResMgr::unCompressPngRes pReaderFILE Failed!");
        return;
    }
    int count = 0;
    std::vector<std::string> paths;
    if (!readRecords(bytes, count, paths)) {
        engine::log("ResMgr::unCompressPngRes: the record file does not read");
        return;
    }
    if (m_pDelegate) m_pDelegate->setTotalFilesCount(count);
    const std::string root = engine::FileUtils::sharedFileUtils()->getSDcardPkgNameDir() + "Resources/";
    int i = 0;
    for (const std::string& target : paths) {
        ++i;
        if (m_pDelegate) m_pDelegate->updateUnzipProcessByStr(i);
        if (!isInside(target, root)) {
            engine::log("ResMgr::unCompressPngRes skips a record outside the resources");
            continue;
        }
        if (PngFileMgr::mixJpgsIntoPng(target, "", "")) {
            const std::string rgb = PngFileMgr::getRGB_JpgPath(target);
            engine::log("1 PngFileMgr_mixResOnOtherThread strDelPath=%s", rgb.c_str());
            if (!CommonUserMgr::removeFile(rgb))
                engine::log("PngFileMgr_mixResOnOtherThread delete strDelPath=%s failed!", rgb.c_str());
            const std::string alpha = PngFileMgr::getAlpha_JpgPath(target);
            engine::log("2 PngFileMgr_mixResOnOtherThread strDelPath=%s", alpha.c_str());
            if (!CommonUserMgr::removeFile(alpha))
                engine::log("PngFileMgr::mixJpegsIntoPng_Delegate delete strDelPath=%s failed!",
                            alpha.c_str());
        }
        engine::log("ResMgr::unCompressPngRes filePath=%s", target.c_str());
    }
}
