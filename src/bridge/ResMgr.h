// ResMgr: the resource map "ResPath.map" (store path + resource package name + "/") and the picture
// mixing. Recording notes, for every alpha part reported while resources are written, the whole
// picture it belongs to; endRecordResMapFile writes the record file (RapidXML's printed form, its texts
// escaped and decoded by XmlText, so that every record file that reads is written back the same; through
// FileUtils::writeFileAtomically). The mixing pass reads it back, has PngFileMgr rebuild each picture,
// deletes the two parts of every picture rebuilt, and reports the count and each record (1 to count)
// to the delegate. Only records inside the package directory's "Resources/" are mixed; a record
// outside it, or with a ".." step, is skipped and logged. A damaged record file mixes nothing.
// Main thread (the delegates are screens); recording and mixing never overlap.
#pragma once

#include "engine/Object.h"

#include <string>
#include <vector>

class UnZipResProcessDelegate;

class ResMgr : public engine::Object {
public:
    static ResMgr* shareMyself();
    // Destroys the shared instance (tests).
    static void resetForTests();
    bool init();

    bool InitRecordResMapFile();
    void recordResPathIntoResMapFile(const std::string& path);
    bool endRecordResMapFile();
    bool removeResMapFile(const std::string& path);
    bool unCompressPngRes();
    void setDelegate(UnZipResProcessDelegate* d) { m_pDelegate = d; }
    void killThread() {}
    bool IsAimPngPath(const std::string&) const { return true; }
    const std::string& resMapFilePath() const { return m_strResMapFilePath; }

    // The record file's text for these records.
    static std::string printRecords(const std::vector<std::string>& paths, int count);
    // Reads a record file: false (nothing read) for one that does not read, a bad character reference
    // ("&#;", "&#0;") in it too; count 0 when the attribute is missing.
    static bool readRecords(const std::vector<unsigned char>& bytes, int& count,
                            std::vector<std::string>& paths);
    // Whether a record may be mixed: inside root, no ".." step.
    static bool isInside(const std::string& path, const std::string& root);

private:
    void mixResOnOtherThread();

    static ResMgr* m_pMyself;
    std::string m_strResMapFilePath;
    std::vector<std::string> m_records;
    int m_nFilePathCount = 0;
    bool m_bRecording = false;
    UnZipResProcessDelegate* m_pDelegate = nullptr;
};
