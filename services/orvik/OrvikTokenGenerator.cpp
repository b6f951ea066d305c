/*
 * Collects app, session and ad statistics from the kit's hub events and renders them as one JSON
 * object of extras for the ad network plug-in. Start builds the app part and the ads part, which
 * load what earlier launches stored, then subscribes the handlers and sends the first object.
 * Later events change those two parts, and a load request or a loaded ad also triggers a full
 * rebuild and resend through OrvikSdk. Ad lists, revenue totals, click counts and attribution go
 * back to the key-value store as they change or when an ad closes, so the next launch continues
 * from them. The ad lists and the revenue total are guarded by one mutex, which the private update
 * helpers expect to be held already.
 */
#include "services/orvik/OrvikTokenGenerator.h"

#include <algorithm>
#include <exception>

#include "core/kit/KelmorTarvo.h"
#include "platform/device/Application.h"
#include "platform/kit/KitExtensions.h"
#include "platform/kit/Privacy.h"
#include "platform/runtime/World.h"
#include "platform/storage/KeyValueStore.h"
#include "services/orvik/OrvikSdk.h"

namespace Kelmor::ORVIK::Internal {

using engine::kit::KitExtensions;
using engine::system::DateTime;
using Store = engine::storage::KeyValueStore;
using Constants = OrvikTokenConstants;

namespace {

constexpr std::string_view AdsModule = "Ads";

engine::kit::AnalyticsCounters& Counters() { return KelmorTarvo::Kit().Counters(); }

// UTC, so dates stored by different launches compare regardless of the device's time zone.
std::string NowIso() { return KitExtensions::ToIsoFormat(DateTime::UtcNow()); }

// Turns the kit's empty strings into "no value". This matters to OrvikAdData::Update, which fills
// only absent fields: an empty string kept as a value would block a later real one.
std::optional<std::string> Text(const std::string& value) {
    return value.empty() ? std::nullopt : std::optional<std::string>(value);
}

void LogHelperError(std::string_view operation, const std::string& message) {
    KelmorTarvo::Kit().Logger().Error(AdsModule, "OrvikTokenHelper",
                                      "OrvikTokenHelper " + std::string(operation) + " error: " + message);
}

// Reads a stored JSON text into `out`; false (nothing changed) when absent or empty.
template <class T>
bool ReadStored(std::string_view operation, std::string_view key, T& out) {
    const std::string text = Store::GetString(key);
    if (text.empty()) return false;
    const engine::json::DocumentResult parsed = engine::json::Json::Parse(text);
    if (!parsed.ok) {
        LogHelperError(operation, parsed.message);
        return false;
    }
    // Text that parses may still have the wrong shape for T, and get then throws. The assignment
    // happens after a successful conversion, so `out` keeps its defaults on failure.
    try {
        out = parsed.value.get<T>();
        return true;
    } catch (const std::exception& error) {
        LogHelperError(operation, error.what());
        return false;
    }
}

// A text entry, left out when empty.
void AddText(Dictionary& table, const std::string& key, const std::string& value) {
    KitExtensions::AddIfNotNull(table, key, std::string_view(value));
}

// Identity for merging: the loaded and the closed event of one ad carry the same impression id and
// must end up in one record.
bool SameId(const OrvikAdData& a, const OrvikAdData& b) { return a.Id == b.Id; }

// Everything other than "fs" is handled as rewarded video by the callers, so a third placement
// value would be counted there.
bool IsInterstitial(std::string_view placement) { return placement == Constants::Interstitial; }

// Both keys are present even at 0.0, unlike the optional fields elsewhere in the extras.
Dictionary Pair(double fs, double rv) {
    Dictionary pair = Dictionary::object();
    pair["fs"] = fs;
    pair["rv"] = rv;
    return pair;
}

}  // namespace

// ---- OrvikAdData ----

void OrvikAdData::Update(const OrvikAdData& newer) {
    // The first known value wins. A record loaded with Cpm 4.0 and closed with 6.5 stays at 4.0,
    // while Duration, IsClicked and IsSkipped, still absent after loading, are taken from the
    // closed record.
    if (!AdNetwork) AdNetwork = newer.AdNetwork;
    if (!Cpm) Cpm = newer.Cpm;
    if (!CreativeId) CreativeId = newer.CreativeId;
    if (!ReviewCreativeId) ReviewCreativeId = newer.ReviewCreativeId;
    if (!IsClicked) IsClicked = newer.IsClicked;
    if (!Duration) Duration = newer.Duration;
    if (!IsSkipped) IsSkipped = newer.IsSkipped;
    // These two are overwritten without a check because they describe the latest state: the ad
    // goes from loaded at one time to shown at a later one.
    Date = newer.Date;
    IsShown = newer.IsShown;
}

// The form sent to the network. It leaves out Id, so it cannot serve as the stored form, which
// needs the id to merge later events. Absent values are omitted rather than sent as null; an ad
// that is loaded but not yet closed has no duration, for example.
Dictionary OrvikAdData::ToDictionary() const {
    Dictionary ad = Dictionary::object();
    ad["placement"] = Placement;
    KitExtensions::AddIfNotNull(ad, "crea_id", CreativeId);
    KitExtensions::AddIfNotNull(ad, "review_crea_id", ReviewCreativeId);
    KitExtensions::AddIfNotNull(ad, "ad_network", AdNetwork);
    KitExtensions::AddIfNotNull(ad, "cpm", Cpm);
    KitExtensions::AddIfNotNull(ad, "date", Date);
    KitExtensions::AddIfNotNull(ad, "duration", Duration);
    ad["is_shown"] = KitExtensions::ToInt(IsShown);
    KitExtensions::AddIfNotNull(ad, "is_clicked", KitExtensions::ToInt(IsClicked));
    KitExtensions::AddIfNotNull(ad, "is_skipped", KitExtensions::ToInt(IsSkipped));
    return ad;
}

// ---- OrvikTokenHelper ----

std::vector<OrvikAdData> OrvikTokenHelper::GetAdsSession(std::string_view key) {
    std::vector<OrvikAdData> ads;
    if (!ReadStored("GetAdsSession", key, ads)) return {};
    return ads;
}

// Gives zero amounts when nothing usable is stored, so the total starts again from 0.0.
OrvikAdsAmount OrvikTokenHelper::GetAdsRevenue(std::string_view key) {
    OrvikAdsAmount amount;
    if (!ReadStored("GetAdsRevenue", key, amount)) return {};
    return amount;
}

int OrvikTokenHelper::GetAdsCount(std::string_view key) { return Store::GetInt(key, 0); }

OrvikAttributionData OrvikTokenHelper::GetAttributionData(std::string_view key) {
    OrvikAttributionData data;
    if (!ReadStored("GetAttributionData", key, data)) return {};
    return data;
}

std::optional<std::string> OrvikTokenHelper::GetAndUpdateSessionDate(std::string_view key, const std::string& date) {
    std::optional<std::string> previous;
    // The old date has to be read before the write below replaces it. HasKey separates a first
    // launch, which returns no value, from a stored text.
    if (Store::HasKey(key)) previous = Store::GetString(key);
    Store::SetString(key, date);
    return previous;
}

void OrvikTokenHelper::SaveAdsSession(std::string_view key, const std::vector<OrvikAdData>& list) {
    // Uses the record's own JSON conversion, which GetAdsSession reads back, and not ToDictionary.
    Store::SetString(key, engine::json::Json::Dump(Dictionary(list)));
}

void OrvikTokenHelper::SaveAdsRevenue(std::string_view key, const OrvikAdsAmount& amount) {
    Store::SetString(key, engine::json::Json::ToJson(amount));
}

void OrvikTokenHelper::SaveAdsCount(std::string_view key, int count) { Store::SetInt(key, count); }

void OrvikTokenHelper::SaveAttributionData(std::string_view key, const OrvikAttributionData& data) {
    Store::SetString(key, engine::json::Json::ToJson(data));
}

// Gives an empty array, not null, when there are no ads.
Dictionary OrvikTokenHelper::ToDictionaryList(const std::vector<OrvikAdData>& ads) {
    Dictionary list = Dictionary::array();
    for (const OrvikAdData& ad : ads) list.push_back(ad.ToDictionary());
    return list;
}

// ---- OrvikTokenAppInfo ----

OrvikTokenAppInfo::OrvikTokenAppInfo() : _startTime(DateTime::UtcNow()) {
    // Attribution from an earlier launch is used until the kit reports a new one, so the first
    // extras of this launch can already contain it.
    _attributionData = OrvikTokenHelper::GetAttributionData(Constants::AttributionDataKey);
    const engine::kit::AnalyticsCounters& counters = Counters();
    if (const auto first = counters.GetFirstAppLaunchDate()) FirstAppLaunchDate = KitExtensions::ToIsoFormat(*first);
    SessionStartDate = KitExtensions::ToIsoFormat(_startTime);
    // Stores this launch's start and takes the previous one in the same step. On a first launch
    // the result is empty, and BuildExtras then leaves the entry out.
    PreviousSessionStartDate =
        OrvikTokenHelper::GetAndUpdateSessionDate(Constants::SessionStartDateKey, SessionStartDate).value_or("");
    AppOpenCountSinceInstall = counters.GetAppLaunchCount();
    // Baseline for the games of this launch; GameCount subtracts it from the running total.
    _initialGameCount = counters.GetGameCount();
    // With no current world the version stays empty and is left out of the extras.
    if (engine::World* world = engine::World::Current())
        EngineVersion = world->Service<engine::device::Application>().EngineVersion();
    KtVersion = KelmorTarvo::Kit().Version();
    QuonUserId = counters.GetUserId();
    // On other platforms the optional stays unset, so "appstore_id" is missing there.
    if (KelmorTarvo::IsIos()) AppStoreId = KelmorTarvo::Kit().Settings().analyticsStoreId;
}

const engine::kit::SessionInfo& OrvikTokenAppInfo::Session() const { return Counters().Session(); }

int OrvikTokenAppInfo::TimeSinceStartup() const {
    // The difference can be negative if the system clock is set back after the start; such a
    // result is reported as 0. A difference of 12.9 seconds gives 12.
    const double seconds = (DateTime::UtcNow() - _startTime).TotalSeconds();
    return seconds > 0.0 ? static_cast<int>(seconds) : 0;
}

OrvikGameCount OrvikTokenAppInfo::GameCount() const {
    const int now = Counters().GetGameCount();
    // With 40 games counted at construction and 43 now, this returns 43 in total and 3 for the
    // session.
    return {now, now - _initialGameCount};
}

Dictionary OrvikTokenAppInfo::PerfMetrics() const {
    Dictionary metrics = Dictionary::object();
    metrics["bad_frames"] = _perfMetrics.BadFrames;
    metrics["terrible_frames"] = _perfMetrics.TerribleFrames;
    return metrics;
}

// Without attribution this is an empty object, and BuildExtras still adds it under "attribution".
Dictionary OrvikTokenAppInfo::AttributionData() const {
    Dictionary data = Dictionary::object();
    KitExtensions::AddIfNotNull(data, "network", _attributionData.Network);
    KitExtensions::AddIfNotNull(data, "campaign", _attributionData.Campaign);
    KitExtensions::AddIfNotNull(data, "cost_type", _attributionData.CostType);
    KitExtensions::AddIfNotNull(data, "cost_amount", _attributionData.CostAmount);
    KitExtensions::AddIfNotNull(data, "cost_currency", _attributionData.CostCurrency);
    return data;
}

const std::string& OrvikTokenAppInfo::AttributionUserId() {
    // The id may become known some time after the start, so the kit is asked again on each call
    // while the cache is empty. Once a non-empty id has been found it is kept for the life of this
    // object.
    if (_attributionUserId.empty())
        if (const auto& attribution = Counters().GetAttributionData()) _attributionUserId = attribution->UserId;
    return _attributionUserId;
}

void OrvikTokenAppInfo::UpdateInfo(const engine::kit::GameFinishedParameters& game) {
    if (game.status) ++GameWonCount;
    // The fraction of a second is dropped for each game before adding: two games of 1999 ms add 1
    // second each, so 2 in total.
    PlayTime += static_cast<int>(game.gameDuration / Constants::MILLIS_PER_SECOND);
}

void OrvikTokenAppInfo::UpdateInfo(const engine::kit::PerformanceMetrics& metrics) {
    // The latest report replaces the former one; frames are not summed here.
    _perfMetrics = {metrics.BadFrames, metrics.TerribleFrames};
}

void OrvikTokenAppInfo::UpdateAttributionInfo(const engine::kit::AttributionInfo& info) {
    // Replaces the whole record. A text that is empty in the new report becomes absent, even if
    // the former report had it.
    _attributionData = {Text(info.Network), Text(info.Campaign), Text(info.CostType), info.CostAmount,
                        Text(info.CostCurrency)};
    // The task captures a copy, so it depends neither on the lifetime of this object nor on later
    // changes to _attributionData.
    const OrvikAttributionData stored = _attributionData;
    engine::kit::PublisherKit::Execute(
        [stored] { OrvikTokenHelper::SaveAttributionData(Constants::AttributionDataKey, stored); });
}

// ---- OrvikTokenAdsInfo ----

OrvikTokenAdsInfo::OrvikTokenAdsInfo() {
    const std::lock_guard lock(_syncRoot);
    _firstSessionAdsList = OrvikTokenHelper::GetAdsSession(Constants::FirstAdSessionsKey);
    // Has to be read before the first ad event: UpdateActiveSessionAds writes this launch's ads
    // under the same key. The result is kept in memory, already in the form to send. A launch
    // without ad records leaves the key untouched, so the list then comes from the last launch
    // that had some.
    _prevSessionAdsList = OrvikTokenHelper::ToDictionaryList(OrvikTokenHelper::GetAdsSession(Constants::PrevAdSessionKey));
    _totalRevenue = OrvikTokenHelper::GetAdsRevenue(Constants::TotalAdsRevenueKey);
    _adClickCount.FsCount = OrvikTokenHelper::GetAdsCount(Constants::FsClickCountKey);
    _adClickCount.RvCount = OrvikTokenHelper::GetAdsCount(Constants::RvClickCountKey);
}

Dictionary OrvikTokenAdsInfo::FirstSessionsAds() {
    // Copies under the lock and converts after releasing it, so ad events wait for the copy and
    // not for the building of the JSON.
    std::vector<OrvikAdData> copy;
    {
        const std::lock_guard lock(_syncRoot);
        copy = _firstSessionAdsList;
    }
    return OrvikTokenHelper::ToDictionaryList(copy);
}

Dictionary OrvikTokenAdsInfo::ActiveSessionAds() {
    std::vector<OrvikAdData> copy;
    {
        const std::lock_guard lock(_syncRoot);
        copy.assign(_activeSessionAdsQueue.begin(), _activeSessionAdsQueue.end());
    }
    return OrvikTokenHelper::ToDictionaryList(copy);
}

Dictionary OrvikTokenAdsInfo::PreviousSessionAds() {
    const std::lock_guard lock(_syncRoot);
    // Returned by value, so the caller holds its own copy after the lock is released.
    return _prevSessionAdsList;
}

int OrvikTokenAdsInfo::InterstitialCountSinceInstall() { return Counters().GetShowInterstitialCount(); }
int OrvikTokenAdsInfo::RewardedVideoCountSinceInstall() { return Counters().GetShowRewardedVideoCount(); }
int OrvikTokenAdsInfo::AdsConsent() { return KitExtensions::ToInt(KelmorTarvo::Kit().GetPrivacy().HasAdsConsent()); }

std::string OrvikTokenAdsInfo::AdsAuthorizationStatus() {
    return std::string(engine::kit::AuthorizationStatusName(KelmorTarvo::Kit().GetPrivacy().GetAuthorizationStatus()));
}

// The flags refer to the ad of each format shown last, because UpdateAdShownInfo resets them at
// the next show.
Dictionary OrvikTokenAdsInfo::AdsClick() const {
    Dictionary click = Dictionary::object();
    click["fs"] = KitExtensions::ToInt(_adClick.IsFsClicked);
    click["rv"] = KitExtensions::ToInt(_adClick.IsRvClicked);
    return click;
}

Dictionary OrvikTokenAdsInfo::AdsSessionRevenue() const { return Pair(_sessionRevenue.FsAmount, _sessionRevenue.RvAmount); }

Dictionary OrvikTokenAdsInfo::AdsRevenueSinceInstall() {
    // Takes the lock, which is not recursive, so this must not be called from code that already
    // holds _syncRoot.
    const std::lock_guard lock(_syncRoot);
    return Pair(_totalRevenue.FsAmount, _totalRevenue.RvAmount);
}

void OrvikTokenAdsInfo::UpdateAdImpressionInfo(const engine::kit::ImpressionInfo& info) {
    // An impression without a revenue or a format changes nothing, and so does one of a format
    // other than the two below. The amount of the earlier impression then remains.
    if (!info.Revenue || !info.Format) return;
    if (*info.Format == engine::kit::AdUnitFormat::Interstitial) _lastCpm.FsAmount = *info.Revenue;
    else if (*info.Format == engine::kit::AdUnitFormat::RewardedVideo) _lastCpm.RvAmount = *info.Revenue;
}

void OrvikTokenAdsInfo::UpdateLoadRequestInfo(std::string_view placement, const engine::kit::AdInfo& info) {
    ++LoadRequestCount;
    // The latest request of either format, kept beside the latest of each format. After an
    // interstitial "a" and then a rewarded video "b", the current id is "b", FsId is "a" and RvId
    // is "b".
    AdImpressionIds.CurrentAdId = info.ImpressionId;
    (IsInterstitial(placement) ? AdImpressionIds.FsId : AdImpressionIds.RvId) = info.ImpressionId;
}

void OrvikTokenAdsInfo::UpdateAdLoadedInfo(std::string_view placement, const engine::kit::AdLoadedInfo& info) {
    try {
        // Clicked, skipped, duration and review creative stay unset on purpose: Update can then
        // fill them from the record built when the ad closes.
        OrvikAdData ad;
        ad.Id = info.ImpressionId;
        ad.Placement = std::string(placement);
        ad.AdNetwork = Text(info.AdNetworkName);
        ad.CreativeId = Text(info.Creative);
        ad.IsShown = false;
        ad.Date = NowIso();
        ad.Cpm = IsInterstitial(placement) ? info.InterstitialCpm : info.RewardedVideoCpm;
        {
            // Both lists change under one lock, so a reader cannot take one between the two
            // updates. The block ends before the index moves on.
            const std::lock_guard lock(_syncRoot);
            UpdateActiveSessionAds(ad);
            UpdateFirstSessionAds(ad);
        }
        // Last step of the try block: if recording the ad throws, its load index does not advance.
        ++(IsInterstitial(placement) ? AdLoadedIndex.FsIndex : AdLoadedIndex.RvIndex);
    } catch (...) {
        // The statistics of this ad are lost; the record goes on.
    }
}

// Starts a clean slate for the ad now on screen. UpdateAdCloseInfo reads these fields, so without
// the reset an ad nobody clicked would inherit the click or review creative of the one before it.
// A click or review reported after this point belongs to this ad.
void OrvikTokenAdsInfo::UpdateAdShownInfo(std::string_view placement) {
    if (IsInterstitial(placement)) {
        _adClick.IsFsClicked = false;
        _fsReviewCreativeId.clear();
    } else {
        _adClick.IsRvClicked = false;
        _rvReviewCreativeId.clear();
        _isRvSkipped = false;
    }
}

void OrvikTokenAdsInfo::UpdateAdClickInfo(std::string_view placement) {
    if (IsInterstitial(placement)) {
        _adClick.IsFsClicked = true;
        // Counts every click event, while the flag above only tells whether there was one. The new
        // count is stored when the ad closes.
        ++_adClickCount.FsCount;
    } else {
        _adClick.IsRvClicked = true;
        ++_adClickCount.RvCount;
    }
}

void OrvikTokenAdsInfo::UpdateAdCloseInfo(std::string_view placement, const engine::kit::AdClosedInfo& info) {
    try {
        _isRvSkipped = !info.AdReward.value_or(false);
        OrvikAdData ad;
        ad.Id = info.ImpressionId;
        ad.Placement = std::string(placement);
        ad.AdNetwork = Text(info.AdNetworkName);
        ad.CreativeId = Text(info.Creative);
        ad.IsShown = true;
        // Whole seconds, the fraction dropped: 30500 ms gives 30.
        ad.Duration = static_cast<int>(info.AdDuration / Constants::MILLIS_PER_SECOND);
        ad.Date = NowIso();
        const bool fs = IsInterstitial(placement);
        // The revenue of the last tracked impression of this format, saved by
        // UpdateAdImpressionInfo. It is 0.0 if this launch has had none, so the impression event
        // has to come before the close to be counted.
        const double amount = fs ? _lastCpm.FsAmount : _lastCpm.RvAmount;
        // An interstitial is recorded as not skipped; the skip state applies to rewarded video.
        ad.IsSkipped = fs ? false : _isRvSkipped;
        ad.IsClicked = fs ? _adClick.IsFsClicked : _adClick.IsRvClicked;
        ad.Cpm = amount;
        ad.ReviewCreativeId = Text(fs ? _fsReviewCreativeId : _rvReviewCreativeId);
        (fs ? _sessionRevenue.FsAmount : _sessionRevenue.RvAmount) += amount;
        // Held to the end of the try block, covering the total, both lists and the writes to the
        // store. The helpers called below rely on it and do not lock themselves.
        const std::lock_guard lock(_syncRoot);
        (fs ? _totalRevenue.FsAmount : _totalRevenue.RvAmount) += amount;
        UpdateActiveSessionAds(ad);
        UpdateFirstSessionAds(ad);
        // Written at every close, so the total survives the app being killed without an orderly
        // shutdown.
        SaveTotalAdsRevenue();
        SaveAdsClicks(placement);
    } catch (...) {
        // The statistics of this ad are lost; the record goes on.
    }
}

// The id is parked here until the ad closes, when it is copied into the ad's record. An empty id
// then counts as absent.
void OrvikTokenAdsInfo::UpdateAdReviewInfo(std::string_view placement, const engine::kit::AdReviewInfo& info) {
    (IsInterstitial(placement) ? _fsReviewCreativeId : _rvReviewCreativeId) = info.AdReviewCreativeId;
}

// Call with _syncRoot held. Keeps the most recent ads of this launch, merging by id.
void OrvikTokenAdsInfo::UpdateActiveSessionAds(const OrvikAdData& ad) {
    const auto found = std::find_if(_activeSessionAdsQueue.begin(), _activeSessionAdsQueue.end(),
                                    [&](const OrvikAdData& other) { return SameId(other, ad); });
    if (found != _activeSessionAdsQueue.end()) {
        found->Update(ad);
    } else {
        // When full, the oldest ad makes room: with 20 ads queued, the 21st pushes out the first.
        if (_activeSessionAdsQueue.size() >= Constants::SESSION_CAPACITY) _activeSessionAdsQueue.pop_front();
        _activeSessionAdsQueue.push_back(ad);
    }
    // Saved under the key of the previous session, since that is what this launch will be to the
    // next one. The whole queue is rewritten on each change, so no step at shutdown is needed.
    OrvikTokenHelper::SaveAdsSession(Constants::PrevAdSessionKey,
                                     {_activeSessionAdsQueue.begin(), _activeSessionAdsQueue.end()});
}

// Call with _syncRoot held. Unlike the active queue, this list continues across launches and keeps
// the earliest ads instead of the latest.
void OrvikTokenAdsInfo::UpdateFirstSessionAds(const OrvikAdData& ad) {
    const auto found = std::find_if(_firstSessionAdsList.begin(), _firstSessionAdsList.end(),
                                    [&](const OrvikAdData& other) { return SameId(other, ad); });
    if (found != _firstSessionAdsList.end()) {
        found->Update(ad);
    } else {
        // Once 20 ads are held, new ones are ignored and nothing is written. Ads already in the
        // list are still updated through the branch above.
        if (_firstSessionAdsList.size() >= Constants::SESSION_CAPACITY) return;
        _firstSessionAdsList.push_back(ad);
    }
    OrvikTokenHelper::SaveAdsSession(Constants::FirstAdSessionsKey, _firstSessionAdsList);
}

void OrvikTokenAdsInfo::SaveTotalAdsRevenue() {
    OrvikTokenHelper::SaveAdsRevenue(Constants::TotalAdsRevenueKey, _totalRevenue);
}

void OrvikTokenAdsInfo::SaveAdsClicks(std::string_view placement) {
    // Stores the counter of the format that has just closed; the other format's counter is stored
    // when one of its own ads closes.
    if (IsInterstitial(placement)) OrvikTokenHelper::SaveAdsCount(Constants::FsClickCountKey, _adClickCount.FsCount);
    else OrvikTokenHelper::SaveAdsCount(Constants::RvClickCountKey, _adClickCount.RvCount);
}

// ---- OrvikTokenGenerator ----

OrvikTokenGenerator::OrvikTokenGenerator() = default;
OrvikTokenGenerator::~OrvikTokenGenerator() = default;

// Meant to run once per object: the handlers keep references to the two parts created here, and a
// second run would replace those parts beneath them. A standard exception is logged and not passed
// on.
void OrvikTokenGenerator::Start() {
    try {
        _appInfo = std::make_unique<OrvikTokenAppInfo>();
        _adsInfo = std::make_unique<OrvikTokenAdsInfo>();
        // Both parts must exist before this, as RegisterEvents dereferences them. The first send
        // comes last and reports the state loaded from the store.
        RegisterEvents();
        SendSdkExtrasParameters();
    } catch (const std::exception& error) {
        KelmorTarvo::Kit().Logger().Error(AdsModule, Tag,
                                          std::string("OrvikAnalyticsProvider initialization error: ") + error.what());
        KelmorTarvo::LogException(error);
    }
}

void OrvikTokenGenerator::RegisterEvents() {
    engine::kit::AnalyticsHub& hub = KelmorTarvo::Kit().Hub();
    OrvikTokenAppInfo& app = *_appInfo;
    OrvikTokenAdsInfo& ads = *_adsInfo;
    // Static, so the handlers below can use the two names without capturing them and nothing
    // refers to this function's stack.
    static constexpr std::string_view fs = Constants::Interstitial;
    static constexpr std::string_view rv = Constants::RewardedVideo;
    // The handles are kept in a member, so they live as long as the generator.
    auto add = [this](engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); };
    add(hub.OnGameFinishedEvent.Subscribe([&app](const engine::kit::GameFinishedParameters& p) { app.UpdateInfo(p); }));
    add(hub.OnImpressionTrackedEvent.Subscribe(
        [&ads](const engine::kit::ImpressionInfo& info) { ads.UpdateAdImpressionInfo(info); }));
    add(hub.OnInterstitialLoadRequestEvent.Subscribe([this, &ads](const engine::kit::AdInfo& info) {
        // The update comes before the send, so that the extras going out already contain this
        // request's id and count.
        ads.UpdateLoadRequestInfo(fs, info);
        SendSdkExtrasParameters();
    }));
    add(hub.OnInterstitialLoadedEvent.Subscribe([this, &ads](const engine::kit::AdLoadedInfo& info) {
        ads.UpdateAdLoadedInfo(fs, info);
        SendSdkExtrasParameters();
    }));
    // The shown and clicked events pass a pointer that may be null; such an event is ignored.
    add(hub.OnInterstitialShownEvent.Subscribe([&ads](const engine::kit::AdInfo* info) {
        if (info) ads.UpdateAdShownInfo(fs);
    }));
    add(hub.OnInterstitialClickedEvent.Subscribe([&ads](const engine::kit::AdInfo* info) {
        if (info) ads.UpdateAdClickInfo(fs);
    }));
    // Closing changes the lists and totals but sends nothing. The network gets the new values with
    // the next load request or loaded ad.
    add(hub.OnInterstitialDismissedEvent.Subscribe(
        [&ads](const engine::kit::AdClosedInfo& info) { ads.UpdateAdCloseInfo(fs, info); }));
    add(hub.OnRewardedVideoShownEvent.Subscribe([&ads](const engine::kit::AdInfo* info) {
        if (info) ads.UpdateAdShownInfo(rv);
    }));
    add(hub.OnRewardedVideoClickedEvent.Subscribe([&ads](const engine::kit::AdInfo* info) {
        if (info) ads.UpdateAdClickInfo(rv);
    }));
    add(hub.OnRewardedVideoClosedEvent.Subscribe(
        [&ads](const engine::kit::AdClosedInfo& info) { ads.UpdateAdCloseInfo(rv, info); }));
    add(hub.OnTrackPerformanceMetricsEvent.Subscribe(
        [&app](const engine::kit::PerformanceMetrics& metrics) { app.UpdateInfo(metrics); }));
    add(hub.OnRewardedVideoLoadRequestEvent.Subscribe([this, &ads](const engine::kit::AdInfo& info) {
        ads.UpdateLoadRequestInfo(rv, info);
        SendSdkExtrasParameters();
    }));
    add(hub.OnRewardedVideoLoadedEvent.Subscribe([this, &ads](const engine::kit::AdLoadedInfo& info) {
        ads.UpdateAdLoadedInfo(rv, info);
        SendSdkExtrasParameters();
    }));
    // Updates and stores the attribution without a send of its own.
    add(hub.OnAttributionChangedEvent.Subscribe(
        [&app](const engine::kit::AttributionInfo& info) { app.UpdateAttributionInfo(info); }));
    add(hub.OnInterstitialAdReviewEvent.Subscribe(
        [&ads](const engine::kit::AdReviewInfo& info) { ads.UpdateAdReviewInfo(fs, info); }));
    add(hub.OnRewardedVideoAdReviewEvent.Subscribe(
        [&ads](const engine::kit::AdReviewInfo& info) { ads.UpdateAdReviewInfo(rv, info); }));
}

// Needs both parts, so Start must have created them; SendSdkExtrasParameters checks this before
// calling. Entries added with AddText or AddIfNotNull may be missing from the result, while those
// assigned directly are present even at zero. The key names are what the receiver sees, so
// renaming one changes the output.
Dictionary OrvikTokenGenerator::BuildExtras() {
    OrvikTokenAppInfo& app = *_appInfo;
    OrvikTokenAdsInfo& ads = *_adsInfo;
    Dictionary extras = Dictionary::object();
    AddText(extras, std::string(Constants::EngineVersionKey), app.EngineVersion);
    AddText(extras, "ktarvo_version", app.KtVersion);
    KitExtensions::AddIfNotNull(extras, "plugin_version", OrvikSdk::PluginVersion);
    // The session is read from the kit at each build and not cached, so the id and the count below
    // follow the kit's current session.
    AddText(extras, "session_id", app.Session().id);
    KitExtensions::AddIfNotNull(extras, "install_date", app.FirstAppLaunchDate);
    AddText(extras, "session_start_date", app.SessionStartDate);
    AddText(extras, "prev_session_start_date", app.PreviousSessionStartDate);
    extras["app_open_count_since_install"] = app.AppOpenCountSinceInstall;
    extras["session_count_since_install"] = app.Session().count;
    AddText(extras, "quon_user_id", app.QuonUserId);
    AddText(extras, "mmp_id", app.AttributionUserId());
    // Taken once, so that the total and the session count come from the same reading.
    const OrvikGameCount games = app.GameCount();
    extras["game_count_since_install"] = games.TotalSinceInstall;
    extras["game_count"] = games.SessionCount;
    extras["perf_metrics"] = app.PerfMetrics();
    extras["game_count_success"] = app.GameWonCount;
    extras["play_time"] = app.PlayTime;
    extras["total_time"] = app.TimeSinceStartup();
    KitExtensions::AddIfNotNull(extras, "appstore_id", app.AppStoreId);
    extras["attribution"] = app.AttributionData();
    // The index starts at 1 and grows with each loaded ad, so it is one more than the number of
    // loads recorded in this launch.
    extras["fs_load_index"] = ads.AdLoadedIndex.FsIndex;
    extras["rv_load_index"] = ads.AdLoadedIndex.RvIndex;
    extras["fs_count_since_install"] = OrvikTokenAdsInfo::InterstitialCountSinceInstall();
    extras["rv_count_since_install"] = OrvikTokenAdsInfo::RewardedVideoCountSinceInstall();
    extras["fs_click_count_since_install"] = ads.InterstitialClickCountSinceInstall();
    extras["rv_click_count_since_install"] = ads.RewardedVideoClickCountSinceInstall();
    extras["rev_gen"] = ads.AdsSessionRevenue();
    extras["rev_gen_since_install"] = ads.AdsRevenueSinceInstall();
    AddText(extras, "quon_impression_id", ads.AdImpressionIds.CurrentAdId);
    AddText(extras, "quon_fs_impression_id", ads.AdImpressionIds.FsId);
    AddText(extras, "quon_rv_impression_id", ads.AdImpressionIds.RvId);
    extras["count_req"] = ads.LoadRequestCount;
    extras["has_last_click"] = ads.AdsClick();
    // Three views of the ad history: the latest of this launch, the list left by an earlier
    // launch, and the earliest ones collected across launches.
    extras["last_x_session_desc"] = ads.ActiveSessionAds();
    extras["prev_x_session_desc"] = ads.PreviousSessionAds();
    extras["first_x_session_desc"] = ads.FirstSessionsAds();
    extras["has_skip_prior_rv"] = ads.HaSkippedRv();
    extras["ads_consent_given"] = OrvikTokenAdsInfo::AdsConsent();
    AddText(extras, "idfa_authorization_status", OrvikTokenAdsInfo::AdsAuthorizationStatus());
    return extras;
}

void OrvikTokenGenerator::SendSdkExtrasParameters() {
    try {
        // A part is missing before Start or when its constructor threw; nothing is sent then.
        if (!_appInfo || !_adsInfo) return;
        // Sends the full object each time, not just the changes. An exception from building or
        // sending is logged below and does not reach the hub event that caused the send.
        OrvikSdk::SetExtraParameters(engine::json::Json::Dump(BuildExtras()));
    } catch (const std::exception& error) {
        KelmorTarvo::Kit().Logger().Error(AdsModule, Tag,
                                          std::string("OrvikAnalyticsProvider SetExtrasParameters error: ") + error.what());
        KelmorTarvo::LogException(error);
    }
}

}  // namespace Kelmor::ORVIK::Internal
