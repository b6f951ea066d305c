/*
 * Holds a plain record of application and device facts, with a getter and a setter for each and
 * defaults that stand until a setter is called. Platform has an effect beyond its own getter,
 * because IsMobile and AndroidSdkLevel are worked out from it on each call.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine::device {

enum class RuntimePlatform { Android, IOS, Desktop };

std::string_view RuntimePlatformName(RuntimePlatform platform);

// What the application knows of itself and of the device. Headless: fixed values that tests set,
// so a run gives the same result on every machine.
class Application {
public:
    const std::string& Version() const { return version_; }
    int VersionCode() const { return versionCode_; }
    const std::string& EngineVersion() const { return engineVersion_; }
    RuntimePlatform Platform() const { return platform_; }
    // Anything other than Desktop counts as mobile, so a platform added to the enumeration would
    // count too.
    bool IsMobile() const { return platform_ != RuntimePlatform::Desktop; }
    // 0 off Android.
    int AndroidSdkLevel() const { return platform_ == RuntimePlatform::Android ? androidSdkLevel_ : 0; }
    const std::string& GraphicsDeviceName() const { return graphicsDeviceName_; }
    const std::string& DeviceName() const { return deviceName_; }
    int SystemMemoryMB() const { return systemMemoryMB_; }
    int ProcessorCount() const { return processorCount_; }
    const std::string& SystemLanguage() const { return systemLanguage_; }

    // Asks the application to end; the headless driver reads the request and stops its loop.
    void Quit() { quitRequested_ = true; }
    // Once set, the request stays set, as no method here clears it.
    bool QuitRequested() const { return quitRequested_; }

    void SetVersion(std::string version) { version_ = std::move(version); }
    void SetVersionCode(int code) { versionCode_ = code; }
    void SetEngineVersion(std::string version) { engineVersion_ = std::move(version); }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
    // Stored whatever the platform is. A level set to 30 under IOS reads as 0, then as 30 once the
    // platform becomes Android.
    void SetAndroidSdkLevel(int level) { androidSdkLevel_ = level; }
    void SetGraphicsDeviceName(std::string name) { graphicsDeviceName_ = std::move(name); }
    void SetDeviceName(std::string name) { deviceName_ = std::move(name); }
    void SetSystemMemoryMB(int mb) { systemMemoryMB_ = mb; }
    void SetProcessorCount(int count) { processorCount_ = count; }
    void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }

private:
    std::string version_ = "1.0.0";
    int versionCode_ = 1;
    std::string engineVersion_ = "1.0.0";
    // An untouched object therefore reports itself as mobile, with the SDK level below.
    RuntimePlatform platform_ = RuntimePlatform::Android;
    int androidSdkLevel_ = 33;
    std::string graphicsDeviceName_ = "Headless";
    std::string deviceName_ = "Headless";
    int systemMemoryMB_ = 4096;
    int processorCount_ = 4;
    std::string systemLanguage_ = "English";
    bool quitRequested_ = false;
};

}  // namespace engine::device
