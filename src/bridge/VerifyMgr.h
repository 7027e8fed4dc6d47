// VerifyMgr: the values that belong to this installation, mirrored into the local settings file
// "UserInfo.config" (store path + application package name + "/"), and the install-state flags.
//
// The file is "VENC" followed by the XML document (RapidXML's printed form) scrambled with the
// settings-file key (ScrambleKeys::settingsFileKey). What the reader takes, the writer writes so that it
// reads back the same: values are escaped and decoded by XmlText (a malformed character reference, or one
// naming no XML character, makes the file damaged). Every change of a
// stored value rewrites the whole file (a setter that changes nothing the file holds, while the file is
// still the one last written, or read in the written form, writes nothing), through a temporary file renamed
// into place (what a crash left of one goes at init), after making its directory; a failed write returns
// false and leaves the old file. The reader takes "VENC" files and plain XML; a damaged file (short payload,
// bad XML, a refused reference) changes no field. The password is kept only in its sealed form (PasswordSeal,
// under the credential store's key): a plain legacy text is taken as the password and sealed at the next
// write, a sealed text that does not open reads empty; without a key no password is written. Neither the
// document nor any value is ever logged. Whether the file exists and the first-start flag are published
// for the host's install-state query (HostFlags) whenever either changes.
//
// Main thread, except getCurrentVerNum and IsEnterBackGroundState, which the first-start worker reads
// (the background flag is atomic).
#pragma once

#include <atomic>
#include <string>
#include <vector>

class VerifyMgr {
public:
    // The resource version code of this build.
    static constexpr const char* kResVersion = "102";
    static constexpr int kResVersionNum = 102;

    // The stored fields, in the file's order.
    struct Fields {
        std::string currentVerNum = "0";
        std::string userName;
        std::string pwd;
        std::string identification;
        std::string confirmFlag;
        std::string activeFlag;
        std::string firstChannel;
        std::string secondChannel;
        std::string currentUpResAimNum;
        std::string isFinishTrainingFlag = "0";
        std::string isPkgCompleteFlag = "0";
    };

    static VerifyMgr* sharedVerifyMgr();
    static void releaseSelf();
    bool init();

    // The file's bytes for these fields (passwordText is written as it stands).
    static std::string encodeFile(const Fields& f, const std::string& passwordText);
    // Applies a file's values onto f (password text as stored); false for a damaged file, f unchanged.
    static bool decodeFile(const std::vector<unsigned char>& bytes, Fields& f);
    // The integer value of a text: leading white space, a sign, digits; 0 when none; clamped to int.
    static int integerValue(const std::string& text);

    static bool writeIntoConfigFile();
    static void decodeUserInfoFile();
    static bool IsEncode(const std::vector<unsigned char>& bytes);
    static bool IsUserInfoFileExist();
    static bool createUserInfoFile();
    static std::string userInfoFilePath() { return m_strSaveUserInfoFilePath; }

    static std::string getIdentification() { return s.identification; }
    static bool saveIdentification(const std::string& v);
    static std::string getUserName() { return s.userName; }
    static bool saveUserName(const std::string& v);
    static std::string getPwd() { return s.pwd; }
    static bool savePwd(const std::string& v);
    static bool getConfirmFlag() { return integerValue(s.confirmFlag) > 0; }
    static bool setConfirmFlag(bool on);
    static bool getActiveFlag() { return s.activeFlag == "true"; }
    static bool setActiveFlag();
    static std::string get1stChannel() { return s.firstChannel; }
    static bool set1stChannel(const std::string& v);
    static std::string get2ndChannel() { return s.secondChannel; }
    static bool set2ndChannel(const std::string& v);
    static std::string getCurrentUpResAimNum() { return s.currentUpResAimNum; }
    static bool setCurrentUpResAimNum(const std::string& v);
    static bool IsFinishTraining() { return s.isFinishTrainingFlag == "1"; }
    static bool setFinishedTrainingFlag();
    static bool getIsPkgCompleteFlag() { return s.isPkgCompleteFlag == "1"; }
    static bool setPkgCompleteFlag();
    static std::string getCurrentVerNum() { return s.currentVerNum; }
    static bool setCurrentVerNum(const std::string& v);

    static bool IsFirstTimeStartGame() { return m_bIsFirstTimeStartGame; }
    static void endIsFirstTimeStartGame();
    // What the launch check decided.
    enum class Launch { Install, Intro };
    static Launch checkUserInfoFile();
    static void checkResIsUnZiped();
    static bool createDirByPkgNameOnSDcard();
    static bool createDirectory(const std::string& path);

    static void enterBackGroundState() { m_bIsBackGroundState.store(true); }
    static void exitBackGroundState() { m_bIsBackGroundState.store(false); }
    static bool IsEnterBackGroundState() { return m_bIsBackGroundState.load(); }
    static void setIsDownloadingRes(bool on) { m_bIsDownloadingRes.store(on); }
    static bool IsDownloadingRes() { return m_bIsDownloadingRes.load(); }
    static void setIsMixingRes(bool on) { m_bIsMixingRes = on; }
    static bool IsMixingRes() { return m_bIsMixingRes; }
    static void setUpResAimNum(int n) { m_nUpResAimNum = n; }
    static int getUpResAimNum() { return m_nUpResAimNum; }

    // Back to the load values, no instance (tests; the singleton registry runs it too).
    static void resetForTests();

private:
    static bool store(std::string& field, const std::string& v);
    static void initIsFirstTimeStartGame();
    // What ndkGetUnzipResState answers on the host's thread: whether the file exists, and the flag.
    static void publishInstallState();

    static VerifyMgr* m_pMyself;
    static Fields s;
    static std::string m_strSaveUserInfoFilePath;
    static bool m_bIsFirstTimeStartGame;
    static std::atomic<bool> m_bIsBackGroundState;
    static std::atomic<bool> m_bIsDownloadingRes;
    static bool m_bIsMixingRes;
    static int m_nUpResAimNum;
};
