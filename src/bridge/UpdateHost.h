// UpdateHost: what the settings file, the updaters and the first-start install ask of the Android host
// (the engine's Java helper class) and of the credential store, in one place, so that the platform
// bridge wires them once and tests answer them directly.
//
// Each call names the Java method it stands for. A hook left empty, or one that answers nullopt/false
// for "not found", behaves as a missing method does: the caller keeps its value. installJavaHost()
// fills every empty hook with the call to the Java host through the engine's JniHelper (looked up on
// every call); the credential key and the package file are the hosting program's to give. Any thread
// may call; install on the main thread before any worker starts.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct UpdateHost {
    // "ndkIsFirstStartGame" (Ljava/lang/String;)Z with the resource version text.
    std::function<std::optional<bool>(const std::string& version)> isFirstStartGame;
    // "ndkEndIsFirstTimeStartGame" (Ljava/lang/String;)V; false when the host has no such method.
    std::function<bool(const std::string& version)> endFirstStartGame;
    // "getAppPackageName": the application's package name ("" when unknown).
    std::function<std::string()> appPackageName;
    // "ndkIsWifi" ()Z.
    std::function<std::optional<bool>()> isWifi;
    // "ndkOpenDlgToChooseNet" (question, ok, cancel); the host answers through the Wi-Fi choice export.
    // False when the host has no such method.
    std::function<bool(const std::string&, const std::string&, const std::string&)> openNetChoiceDialog;
    // "ndkIsExistSDCard", "ndkGetAvailableSizeOnSDCard", "ndkGetTotalSizeOnSDCard".
    std::function<std::optional<bool>()> isExistSDCard;
    std::function<std::optional<int>()> availableSizeOnSDCard;
    std::function<std::optional<int>()> totalSizeOnSDCard;
    // The credential store's 32-byte key for this application ("" when there is none).
    std::function<std::string()> credentialKey;
    // SDKPlatform::appExitGame on the bridge's instance.
    std::function<void()> exitGame;
    // The application package file (its "assets/" entries are the first-start resources).
    std::function<std::string()> packageFilePath;

    // The Java host's answers for every hook but the credential key and the package file.
    static UpdateHost javaHost();
};

// The hooks in use (a copy; empty hooks until installed).
UpdateHost updateHost();
// Replaces every hook (tests start from nothing again through the singleton registry).
void installUpdateHost(const UpdateHost& host);
// Keeps the hooks already installed and gives the Java host's answer to every other one.
void installJavaHost();
