#include "platform/device/Clipboard.h"
#include "platform/device/Gallery.h"
#include "platform/device/Haptics.h"
#include "platform/device/Image.h"
#include "platform/device/ImageCropper.h"
#include "platform/device/LocalNotifications.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace engine::device {
namespace {

using system::DateTime;
using system::DateTimeKind;

constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";

// Reminders from here differ only in title and hour, so a test can tell them apart by those two.
Notification Reminder(std::string title, int hour) {
    Notification n;
    n.title = std::move(title);
    n.body = "Claim your gems";
    n.fireTime = DateTime(2030, 5, 1, hour, 0, 0, DateTimeKind::Local);
    n.showInForeground = true;
    n.badge = 1;
    n.group = "category_a";
    return n;
}

TEST(LocalNotificationsTest, ScheduleListsAndCancelRemoves) {
    LocalNotifications notifications;
    notifications.RegisterChannel({"channel_a", "Default Channel", "Generic notifications", 3});
    const int first = notifications.Send(Reminder("Free Gems", 10), "channel_a");
    const int second = notifications.Send(Reminder("Chest ready", 12), "channel_a");
    EXPECT_NE(first, second);
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    const ScheduledNotification* found = notifications.Find(second);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->notification.title, "Chest ready");
    EXPECT_EQ(found->notification.group, "category_a");
    EXPECT_EQ(found->notification.fireTime, DateTime(2030, 5, 1, 12, 0, 0));
    EXPECT_EQ(found->channel, "channel_a");

    EXPECT_TRUE(notifications.Cancel(first));
    EXPECT_FALSE(notifications.Cancel(first)) << "already gone";
    EXPECT_FALSE(notifications.Cancel(-1)) << "the id of a notification never scheduled";
    ASSERT_EQ(notifications.Scheduled().size(), 1u);
    EXPECT_EQ(notifications.Scheduled()[0].id, second);

    notifications.CancelAll();
    EXPECT_TRUE(notifications.Scheduled().empty());
    // One entry per cancel call, failed ones included: the first id found, the same id not found,
    // -1 not found, then CancelAll, which carries -1 in place of an id.
    ASSERT_EQ(notifications.CancelResults().size(), 4u);
    EXPECT_TRUE(notifications.CancelResults()[0].found);
    EXPECT_FALSE(notifications.CancelResults()[1].found);
    EXPECT_EQ(notifications.CancelResults()[3].id, -1);
}

TEST(LocalNotificationsTest, UnknownChannelIsRefusedAndLogged) {
    LogCapture capture;
    LocalNotifications notifications;
    // A refused notification returns -1 and leaves the schedule empty, so callers can tell it from
    // a real id.
    EXPECT_EQ(notifications.Send(Reminder("Lost", 9), "nowhere"), -1);
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Notification channel \"nowhere\" is not registered"));
}

TEST(LocalNotificationsTest, PermissionIsAnsweredLaterByTheTest) {
    LocalNotifications notifications;
    EXPECT_FALSE(notifications.HasPermission(kPermission));
    std::vector<bool> answers;
    // The callback keeps a reference to the answers vector, which must therefore live until the
    // request is answered.
    notifications.RequestPermission(kPermission, [&](bool granted) { answers.push_back(granted); });
    EXPECT_TRUE(answers.empty()) << "the system dialog answers later";
    EXPECT_FALSE(notifications.HasPermission(kPermission));
    notifications.AnswerPermissionRequests(true);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_TRUE(notifications.HasPermission(kPermission));
    EXPECT_TRUE(notifications.PendingPermissionRequests().empty());

    // A permission already granted can be asked for again. The new answer replaces the old one, so
    // a refusal here takes the permission away.
    notifications.RequestPermission(kPermission, [&](bool granted) { answers.push_back(granted); });
    notifications.AnswerPermissionRequests(false);
    EXPECT_FALSE(notifications.HasPermission(kPermission));
    EXPECT_EQ(answers.back(), false);

    EXPECT_FALSE(notifications.OpenedById().has_value());
    notifications.SetOpenedById(7);
    EXPECT_EQ(notifications.OpenedById(), 7);
}

TEST(HapticsTest, EveryCallIsRecordedInOrder) {
    Haptics haptics;
    haptics.Haptic(HapticType::Success);
    haptics.Haptic(HapticType::HeavyImpact, true);
    haptics.Haptic(HapticType::None);
    haptics.StartContinuous();
    EXPECT_TRUE(haptics.IsContinuousRunning());
    haptics.StopContinuous();
    haptics.Vibrate();
    // The calls sit at indices 0 to 5: Success, HeavyImpact with fallback, None, start, stop,
    // plain. HapticType::None is recorded like the others, and stopping adds an entry of its own.
    ASSERT_EQ(haptics.Calls().size(), 6u);
    EXPECT_TRUE(haptics.Calls()[1].fallbackToPlain);
    EXPECT_EQ(haptics.Calls()[3].kind, VibrationCall::Kind::ContinuousStart);
    EXPECT_EQ(haptics.Calls()[5].kind, VibrationCall::Kind::Plain);
    EXPECT_EQ(haptics.Count(HapticType::Success), 1);
    EXPECT_EQ(HapticTypeName(HapticType::MediumImpact), "MediumImpact");
    EXPECT_FALSE(haptics.IsContinuousRunning());
}

TEST(ClipboardTest, KeepsTheLastTextAndHistory) {
    Clipboard clipboard;
    clipboard.SetText("debug info");
    clipboard.SetText("second");
    EXPECT_EQ(clipboard.GetText(), "second");
    EXPECT_EQ(clipboard.History().size(), 2u);
}

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests of this fixture that run at the same
        // time do not share or delete each other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("splashdown_device_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // 4 x 2: the left half red, the right half blue, the bottom-right pixel green.
    static Image Sample() {
        Image image;
        image.width = 4;
        image.height = 2;
        // Four bytes per pixel in the order red, green, blue, alpha, 32 in total. resize fills
        // them with zero, which is why the loop never sets green.
        image.pixels.resize(4 * 2 * 4);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Rows follow each other without padding. Pixel (3, 1) starts at byte (1 * 4 + 3)
                // * 4 = 28.
                std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * 4 + x) * 4)];
                p[0] = x < 2 ? 255 : 0;
                p[2] = x < 2 ? 0 : 255;
                p[3] = 255;
            }
        }
        // Overwrites the blue pixel the loop has just written; its alpha of 255 stays as it is.
        std::uint8_t* last = &image.pixels[(1 * 4 + 3) * 4];
        last[0] = 0;
        last[1] = 255;
        last[2] = 0;
        return image;
    }

    std::filesystem::path folder_;
};

TEST_F(ImageFiles, PickLoadAndCropAPng) {
    ASSERT_TRUE(Sample().SavePng(Path("avatar.png")));

    Gallery gallery;
    std::optional<std::string> picked;
    // Only opens the pick. The callback runs inside AnswerPick, so picked is still empty until
    // then.
    ASSERT_TRUE(gallery.PickImage("Select a picture", "image/png", [&](std::optional<std::string> path) { picked = path; }));
    EXPECT_TRUE(gallery.IsBusy());
    EXPECT_FALSE(gallery.PickImage("again", "image/png", {})) << "one pick at a time";
    ASSERT_TRUE(gallery.AnswerPick(Path("avatar.png")));
    EXPECT_FALSE(gallery.IsBusy());
    ASSERT_TRUE(picked.has_value());

    auto image = gallery.LoadImageAtPath(*picked);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 4);
    // Pixel packs the bytes as 0xRRGGBBAA, so opaque red reads FF 00 00 FF.
    EXPECT_EQ(image->Pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(image->Pixel(3, 1), 0x00FF00FFu);

    // The longer side shrinks from 4 to 2, a factor of one half, which makes the height 1. Pixel
    // (1, 0) stands for the right 2 by 2 block. Pure blue is expected although that block holds
    // the green pixel, so the colours must not be averaged.
    auto small = gallery.LoadImageAtPath(*picked, 2);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->width, 2) << "scaled down to fit the maximum size, proportions kept";
    EXPECT_EQ(small->height, 1);
    EXPECT_EQ(small->Pixel(1, 0), 0x0000FFFFu);

    ImageCropper cropper;
    std::optional<Image> cropped;
    ASSERT_TRUE(cropper.Show(*image, CropOptions{1.0f, true}, [&](bool ok, const Image* result) {
        // Copies the picture instead of keeping the pointer, so the checks below do not depend on
        // how long the cropper's result lives.
        if (ok) cropped = *result;
    }));
    EXPECT_TRUE(cropper.IsOpen());
    EXPECT_TRUE(cropper.Options().ovalSelection);
    // Arguments are x, y, width and height. Starting at x = 2, only 2 columns and 2 rows of the 4
    // by 2 picture remain of the 5 by 5 asked for. Source pixel (2, 0) becomes (0, 0) and the
    // green (3, 1) becomes (1, 1).
    ASSERT_TRUE(cropper.Finish(2, 0, 5, 5)) << "the rectangle is clipped to the picture";
    ASSERT_TRUE(cropped.has_value());
    EXPECT_EQ(cropped->width, 2);
    EXPECT_EQ(cropped->height, 2);
    EXPECT_EQ(cropped->Pixel(0, 0), 0x0000FFFFu);
    EXPECT_EQ(cropped->Pixel(1, 1), 0x00FF00FFu);
    EXPECT_FALSE(cropper.IsOpen());
}

TEST_F(ImageFiles, CancelledPickAndCropGiveNothing) {
    Gallery gallery;
    bool called = false;
    // Starts with a value, so finding it empty later proves that the callback was given no path.
    std::optional<std::string> picked = "unchanged";
    gallery.PickImage("Select", "image/*", [&](std::optional<std::string> path) {
        called = true;
        picked = path;
    });
    gallery.AnswerPick(std::nullopt);
    EXPECT_TRUE(called);
    EXPECT_FALSE(picked.has_value());
    EXPECT_FALSE(gallery.AnswerPick("late")) << "no pick open";

    ImageCropper cropper;
    int finished = 0;
    bool result = true;
    cropper.Show(Sample(), {}, [&](bool ok, const Image* image) {
        ++finished;
        // Turns false only when ok is false and the image is null, so one check covers both. It
        // starts as true to show that the callback really ran.
        result = ok || image != nullptr;
    });
    EXPECT_TRUE(cropper.Cancel());
    // The first Cancel closed the cropper, so this one returns false and the callback count stays
    // at 1.
    EXPECT_FALSE(cropper.Cancel());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(result);
}

TEST_F(ImageFiles, BrokenOrMissingFilesAreLoggedErrors) {
    LogCapture capture;
    {
        std::ofstream out(Path("broken.png"), std::ios::binary);
        // The text opens with the eight-byte PNG signature, so the file looks like a PNG at first
        // and fails only in what follows.
        out << "\x89PNG\r\n\x1a\n not really";
    }
    Gallery gallery;
    EXPECT_FALSE(gallery.LoadImageAtPath(Path("broken.png")).has_value());
    EXPECT_FALSE(gallery.LoadImageAtPath(Path("missing.png")).has_value());
    // Each failed load logs exactly one error: one for the broken file and one for the missing
    // file.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine::device
