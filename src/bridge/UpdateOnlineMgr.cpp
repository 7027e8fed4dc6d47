#include "bridge/UpdateOnlineMgr.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

UpdateOnlineMgr::UpdateOnlineMgr() = default;

UpdateOnlineMgr::~UpdateOnlineMgr() = default;

bool UpdateOnlineMgr::checkUpdate() {
    if (!m_urlMap.empty()) return true;
    engine::log("there is no anything need to update.");
    return false;
}

bool UpdateOnlineMgr::updateVerPkg(const std::string& version) {
    if (version.empty()) {
        engine::log("updateVerPkg func : current version number is null.");
        return false;
    }
    return update(version);
}

bool UpdateOnlineMgr::updateResPkg() {
    return update("");
}

bool UpdateOnlineMgr::update(const std::string& version) {
    if (m_pAssetsManager && m_pAssetsManager->workerRunning()) {
        engine::log("can not init _tid");
        return false;
    }
    const std::string storage = engine::FileUtils::sharedFileUtils()->getSDcardPkgNameDir();
    engine::log("storagePath =%s", storage.c_str());
    m_pAssetsManager = std::make_unique<AssetsDownloader>(storage);
    m_pAssetsManager->setDelegate(m_pBar);
    if (!m_pAssetsManager->updateZipByUrlDict(m_urlMap, version)) {
        engine::log("update res pkg or update version pkg failed !");
        return false;
    }
    return true;
}
