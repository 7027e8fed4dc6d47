// UnZipResProcessDelegate: the listener of the first-start install and of the picture mixing; every
// operation does nothing here. Text operations take a printf-style format and its arguments (the
// install always passes "%s" and its text); receivers format into 1024 bytes. Main thread.
#pragma once

#include <cstdarg>
#include <string>

class UnZipResProcessDelegate {
public:
    virtual ~UnZipResProcessDelegate() = default;
    virtual void setTotalFilesCount(int count) { (void)count; }
    virtual void updateUnzipProcessByStr(int index) { (void)index; }
    virtual void unZipError(const char* format, ...) __attribute__((format(printf, 2, 3))) { (void)format; }
    virtual void unZipFailed(const char* format, ...) __attribute__((format(printf, 2, 3))) { (void)format; }
    virtual void unZipSuccess(const char* format, ...) __attribute__((format(printf, 2, 3))) { (void)format; }
    virtual void startMixRes(const char* format, ...) __attribute__((format(printf, 2, 3))) { (void)format; }
    virtual void endMixRes(const char* format, ...) __attribute__((format(printf, 2, 3))) { (void)format; }

    // The text of a format and its arguments, cut to 1023 bytes.
    static std::string formatText(const char* format, va_list args);
};
