/*
 * Tests the locale-to-language mapping and the process-wide device description, both with the real
 * Linux values and with a fake put in their place. Info hands out a reference to shared state,
 * which SetFake, ClearFake and SetReachability change. The fixture therefore drops the fake after
 * each test.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/util/DeviceInfo.h"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override { Device::ClearFake(); }
};

TEST(LanguageNameForLocale, MapsTheLanguageCodeAndDefaultsToEnglish) {
    // The territory and encoding have no say: "zh_TW.UTF-8" and "zh_CN" both give Chinese. A
    // language outside the table, such as "nl", falls back to English just as "C" and an empty
    // locale do.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"de_DE.UTF-8", "German"},  {"fr_CA", "French"},          {"ja_JP.UTF-8", "Japanese"},
        {"zh_TW.UTF-8", "Chinese"}, {"zh_CN", "Chinese"},         {"ko_KR.UTF-8", "Korean"},
        {"es", "Spanish"},          {"pt_BR@euro", "Portuguese"}, {"ru_RU.KOI8-R", "Russian"},
        {"it_IT", "Italian"},       {"en_GB.UTF-8", "English"},   {"nl_NL.UTF-8", "English"},
        {"C", "English"},           {"POSIX", "English"},         {"", "English"},
        {"dex_XX", "English"},  // only the whole language code counts
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageNameForLocale(locale), language) << '"' << locale << '"';
    }
}

TEST_F(DeviceTest, RealLinuxValuesAreSensible) {
    Device::ClearFake();
    const DeviceInfoData& info = Device::Info();
    EXPECT_EQ(info.platform, RuntimePlatform::LinuxPlayer);
    EXPECT_GT(info.systemMemoryMB, 0);
    EXPECT_GE(info.processorCount, 1);
    // Memory and processor count vary by machine and get only a lower bound, while this rate, the
    // graphics memory and the reachability are fixed values that must match exactly.
    EXPECT_EQ(info.refreshRateHz, 60);
    EXPECT_EQ(info.graphicsMemoryMB, 1024);
    EXPECT_EQ(info.reachability, NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(info.deviceModel.empty());
}

TEST_F(DeviceTest, FakeReplacesEverythingAndReachabilityCanChange) {
    DeviceInfoData fake;
    fake.systemMemoryMB = 2048;
    fake.systemLanguage = "Japanese";
    fake.platform = RuntimePlatform::Android;
    Device::SetFake(fake);

    // Held as a reference across SetReachability on purpose: a copy would keep the old value and
    // fail the check below.
    const DeviceInfoData& info = Device::Info();
    EXPECT_EQ(info.systemMemoryMB, 2048);
    EXPECT_EQ(info.systemLanguage, "Japanese");
    EXPECT_EQ(info.platform, RuntimePlatform::Android);

    Device::SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(info.reachability, NetworkReachability::NotReachable) << "the reference sees the change";
    EXPECT_EQ(info.systemMemoryMB, 2048);
}

TEST_F(DeviceTest, VibrationsAreCountedUntilTheDeviceIsReplaced) {
    Device::ClearFake();
    Device::Vibrate();
    Device::Vibrate();
    EXPECT_EQ(Device::VibrateCount(), 2);
    // Installing even a default fake starts the count again, so it falls from 2 to 0.
    Device::SetFake({});
    EXPECT_EQ(Device::VibrateCount(), 0);
}

}  // namespace
}  // namespace engine
