/*
 * Keeps the end of the ads-free period in the key-value store and mirrors it in memory with an
 * active flag. A grant writes the store and then activates the period; load, resume and a poll in
 * Update read the store again and decide whether the period goes on. Every ending goes through
 * EndPeriod except a load or resume that finds neither a key nor an active period. _adsOffByPeriod
 * links the two sides: it is set when ads go off for a period and consulted before they come back.
 */
#include "shop/AdsFreePeriodManager.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Format.h"

using engine::system::DateTime;
using engine::system::Format;
using Store = engine::storage::KeyValueStore;

// The caller may use end only after Readable; for the other two answers it holds no stored time.
AdsFreePeriodManager::StoredEnd AdsFreePeriodManager::ReadStoredEnd(DateTime& end) {
    if (!Store::HasKey(AdsFreeEndTimeKey)) return StoredEnd::Absent;
    const std::string text = Store::GetString(AdsFreeEndTimeKey);
    std::int64_t binary = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be one number: "123abc" parses as 123 but leaves "abc" unread, so it
    // counts as unreadable, as do empty text and values beyond 64 bits.
    if (error != std::errc() || rest != text.data() + text.size()) return StoredEnd::Unreadable;
    if (!DateTime::TryFromBinary(binary, end)) return StoredEnd::Unreadable;
    return StoredEnd::Readable;
}

void AdsFreePeriodManager::StartAdsFreePeriod(int additionalDurationSeconds) {
    // Refusing zero and negative values means a grant can never shorten a running period.
    if (additionalDurationSeconds <= 0) {
        engine::Log::Warning("Ads-free duration to add must be positive.");
        return;
    }
    const DateTime now = DateTime::UtcNow();
    DateTime end;
    DateTime newEnd;
    switch (ReadStoredEnd(end)) {
        case StoredEnd::Readable:
            // At 12:00 with a stored end of 12:10, a grant of 600 seconds gives 12:20. Had the
            // stored end been 11:50, the new end would be 12:10, counted from now.
            if (end > now) {
                newEnd = end.AddSeconds(additionalDurationSeconds);
                engine::Log::Info(Format(
                    "Existing ads-free period found and active. Extending. Previous end time: {0}, Added duration: "
                    "{1}s, New end time: {2}",
                    end.ToString(), additionalDurationSeconds, newEnd.ToString()));
            } else {
                newEnd = now.AddSeconds(additionalDurationSeconds);
                engine::Log::Info(
                    Format("Existing ads-free period found but expired. Starting new period for {0}s. New end time: {1}",
                           additionalDurationSeconds, newEnd.ToString()));
            }
            break;
        case StoredEnd::Unreadable:
            newEnd = now.AddSeconds(additionalDurationSeconds);
            engine::Log::Warning("The stored ads-free end time could not be read; a new period starts now.");
            break;
        case StoredEnd::Absent:
            newEnd = now.AddSeconds(additionalDurationSeconds);
            engine::Log::Info(Format("No active ads-free period. Starting new period for {0}s. New end time: {1}",
                                     additionalDurationSeconds, newEnd.ToString()));
            break;
    }
    // Written before Activate, so handlers of PeriodStartEvent already find the new end in the
    // store.
    Store::SetString(AdsFreeEndTimeKey, std::to_string(newEnd.ToBinary()));
    Store::Save();
    Activate(newEnd);
    engine::Log::Info(Format("Ads-free period is now active. Effective end time: {0}", newEnd.ToString()));
}

double AdsFreePeriodManager::TimeRemainingInSeconds() const {
    // The flag drops only when a check runs, so between the end and that check the result can be
    // slightly negative, for example -0.4.
    if (!_isAdsFreePeriodActive) return -1.0;
    return static_cast<float>((_newEndTime - DateTime::UtcNow()).TotalSeconds());
}

void AdsFreePeriodManager::Awake() { CheckOnLoadOrResume(); }

void AdsFreePeriodManager::OnApplicationPause(bool paused) {
    if (!paused) CheckOnLoadOrResume();
}

void AdsFreePeriodManager::Update() {
    if (!_isAdsFreePeriodActive || engine::Time::time() < _nextCheckTime) return;
    CheckExpiry();
    // Scheduled again only if the check left the period running; a later grant sets its own time
    // in Activate.
    if (_isAdsFreePeriodActive) _nextCheckTime = engine::Time::time() + ExpirationCheckIntervalSeconds;
}

void AdsFreePeriodManager::CheckOnLoadOrResume() {
    const DateTime now = DateTime::UtcNow();
    DateTime end;
    switch (ReadStoredEnd(end)) {
        case StoredEnd::Absent:
            engine::Log::Info("No active ads-free period found on load/resume.");
            // A period that was active in memory gets the full ending. Otherwise there is no key
            // to delete, and on a fresh load _adsOffByPeriod is still false, so the ads switch
            // stays untouched and only the event is raised.
            if (_isAdsFreePeriodActive) {
                EndPeriod();
            } else {
                SwitchAdsOnAgain();
                PeriodEndEvent();
            }
            return;
        case StoredEnd::Readable:
            // A period ends at its exact end time: now equal to end counts as expired here, just
            // as in CheckExpiry.
            if (now < end) {
                engine::Log::Info(Format("Ads-free period is active (checked on load/resume). Ends at: {0}. Current "
                                         "time: {1}",
                                         end.ToString(), now.ToString()));
                // A period stored by an earlier run switched the ads off then.
                if (!_isAdsFreePeriodActive) _adsOffByPeriod = true;
                Activate(end);
                return;
            }
            engine::Log::Info(Format("Ads-free period found expired on load/resume. Expired at: {0}. Current time: {1}",
                                     end.ToString(), now.ToString()));
            // The flag is not stored and starts false in each run. Without setting it here,
            // SwitchAdsOnAgain would return early and the ads switched off by the earlier run
            // would stay off.
            _adsOffByPeriod = true;
            EndPeriod();
            return;
        case StoredEnd::Unreadable:
            engine::Log::Error("The stored ads-free end time could not be read on load; the key is cleared.");
            _adsOffByPeriod = true;
            EndPeriod();
            return;
    }
}

// Goes by the stored end, not by _newEndTime, so removing the key ends a running period at the
// next check.
void AdsFreePeriodManager::CheckExpiry() {
    const DateTime now = DateTime::UtcNow();
    DateTime end;
    switch (ReadStoredEnd(end)) {
        case StoredEnd::Absent:
            engine::Log::Warning(
                "AdsFreeEndTimeKey missing during active gameplay check, but period was marked active. Ending period.");
            EndPeriod();
            return;
        case StoredEnd::Readable:
            if (now >= end) {
                engine::Log::Info(Format("Ads-free period expired during gameplay. End time: {0}, Current time: {1}",
                                         end.ToString(), now.ToString()));
                EndPeriod();
            }
            return;
        case StoredEnd::Unreadable:
            engine::Log::Error("Failed to parse AdsFreeEndTimeKey during active gameplay check. Clearing invalid key.");
            EndPeriod();
            return;
    }
}

// The end time and flag are set before the event, so its handlers can already query the remaining
// time. Also used for an extension, where it moves the end and raises the event again.
void AdsFreePeriodManager::Activate(DateTime end) {
    _newEndTime = end;
    _isAdsFreePeriodActive = true;
    SwitchAdsOff();
    PeriodStartEvent();
    _nextCheckTime = engine::Time::time() + ExpirationCheckIntervalSeconds;
}

// Clears the flag, the key and the ads switch before raising the event, so a handler that starts a
// new period is not undone by the rest of this method.
void AdsFreePeriodManager::EndPeriod() {
    _isAdsFreePeriodActive = false;
    if (Store::HasKey(AdsFreeEndTimeKey)) {
        Store::DeleteKey(AdsFreeEndTimeKey);
        Store::Save();
    }
    SwitchAdsOnAgain();
    PeriodEndEvent();
    engine::Log::Info("Ads-free period has ended or was cleared. Ads should be enabled.");
}

void AdsFreePeriodManager::SwitchAdsOff() {
    auto& ads = KelmorTarvo::Kit().GetAds();
    // Must be asked before switching off, since afterwards the answer no longer tells who did it.
    // During an extension the ads are already off, so the flag keeps the value it got at the
    // start.
    if (!ads.AreAdsOff()) _adsOffByPeriod = true;
    ads.SwitchAdsOff();
}

void AdsFreePeriodManager::SwitchAdsOnAgain() {
    if (!_adsOffByPeriod) return;
    // Cleared on use, so a second ending cannot switch on ads that something else has turned off
    // since.
    _adsOffByPeriod = false;
    KelmorTarvo::Kit().GetAds().SwitchAdsOn();
}
