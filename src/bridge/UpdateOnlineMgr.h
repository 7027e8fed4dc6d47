// UpdateOnlineMgr: the online version update before the game-server login: every version package of
// the platform reply, in version order, downloaded and unpacked by an AssetsDownloader, with results
// for the progress bar (its delegate) on the main thread. One update per object; the login layer owns
// it, and deleting it stops and joins the worker. Main thread.
#pragma once

#include "bridge/AssetsDownloader.h"
#include "engine/Object.h"

#include <memory>

class UpdateOnlineMgr : public engine::Object {
public:
    UpdateOnlineMgr();
    ~UpdateOnlineMgr() override;

    virtual bool init() { return true; }
    void setUpdateUrlMap(const AssetsDownloader::UrlMap& map) { m_urlMap = map; }
    void setProcessBar(AssetsDownloaderDelegate* bar) { m_pBar = bar; }
    bool checkUpdate();
    bool updateVerPkg(const std::string& version);
    bool updateResPkg();
    bool update(const std::string& version);
    AssetsDownloader* getAssetsManager() const { return m_pAssetsManager.get(); }

private:
    std::unique_ptr<AssetsDownloader> m_pAssetsManager;
    AssetsDownloader::UrlMap m_urlMap;
    AssetsDownloaderDelegate* m_pBar = nullptr;
};
