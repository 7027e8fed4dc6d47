// UpdateHost: what the settings file, the updaters and the first-start install ask of the Android host
// (the engine's Java helper class) and of the credential store, in one place, so that the platform
// bridge wires them once (installUpdateHost) and tests answer them directly.
//
// Each call names the Java method it stands for. A hook left empty answers as a missing method does:
// "not found", and the caller keeps its value. Any thread may call; install on the main thread before
// any worker starts.
#pragma once

#include <functional>
#include <string>

struct UpdateHost {
    // "ndkIsFirstStartGame" (Ljava/lang/String;)Z with the resource version text.
    std::function<bool(const std::string& version)> isFirstStartGame;
    // "ndkEndIsFirstTimeStartGame" (Ljava/lang/String;)V.
    std::function<void(const std::string& version)> endFirstStartGame;
    // "getAppPackageName": the application's package name ("" when unknown).
    std::function<std::string()> appPackageName;
    // "ndkIsWifi" ()Z.
    std::function<bool()> isWifi;
    // "ndkOpenDlgToChooseNet" (question, ok, cancel); the host answers through the Wi-Fi choice export.
    std::function<void(const std::string&, const std::string&, const std::string&)> openNetChoiceDialog;
    // "ndkIsExistSDCard", "ndkGetAvailableSizeOnSDCard", "ndkGetTotalSizeOnSDCard".
    std::function<bool()> isExistSDCard;
    std::function<int()> availableSizeOnSDCard;
    std::function<int()> totalSizeOnSDCard;
    // The credential store's 32-byte key for this application ("" when there is none).
    std::function<std::string()> credentialKey;
    // SDKPlatform::appExitGame on the bridge's instance.
    std::function<void()> exitGame;
    // The application package file (its "assets/" entries are the first-start resources).
    std::function<std::string()> packageFilePath;
};

// The hooks in use (a copy; empty hooks until installed).
UpdateHost updateHost();
void installUpdateHost(const UpdateHost& host);
