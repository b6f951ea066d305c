/*
 * Keeps the registered cultures in one mutex-guarded map keyed by lower-cased name, beside a
 * pointer to the current one. The built-in cultures are added when the registry is first used, and
 * lookups, registrations and switches of the current culture all pass through it. The lock covers
 * the lookup only; callers read the returned record after it is released.
 */
#include "platform/system/CultureInfo.h"

#include <map>
#include <mutex>

namespace engine::system {
namespace {

void SetEnglishNames(CultureInfo& c) {
    c.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    c.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    c.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}

// Only the names need filling, since separators and patterns keep the defaults declared in the
// class.
CultureInfo MakeInvariant() {
    CultureInfo c;
    SetEnglishNames(c);
    return c;
}

CultureInfo MakeEnUs() {
    CultureInfo c;
    c.name = "en-US";
    SetEnglishNames(c);
    c.shortDatePattern = "M/d/yyyy";
    c.longDatePattern = "dddd, MMMM d, yyyy";
    c.shortTimePattern = "h:mm tt";
    c.longTimePattern = "h:mm:ss tt";
    c.monthDayPattern = "MMMM d";
    c.yearMonthPattern = "MMMM yyyy";
    return c;
}

CultureInfo MakeDeDe() {
    CultureInfo c;
    c.name = "de-DE";
    // The separators swap roles: each is built and moved in, since GCC 12 at -O3 takes a literal
    // assigned over a one-letter string for an overlapping copy (a false -Wrestrict).
    c.decimalSeparator = std::string(",");
    c.groupSeparator = std::string(".");
    c.dateSeparator = std::string(".");
    c.shortDatePattern = "dd.MM.yyyy";
    c.longDatePattern = "dddd, d. MMMM yyyy";
    c.shortTimePattern = "HH:mm";
    c.longTimePattern = "HH:mm:ss";
    c.monthDayPattern = "d. MMMM";
    c.yearMonthPattern = "MMMM yyyy";
    // The order must stay Sunday first, like the English names, because the arrays are read by
    // position.
    c.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    c.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    c.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return c;
}

// Folds ASCII letters only and ignores the C locale, so keys are the same on every device; other
// bytes pass unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

struct Registry {
    std::mutex mutex;
    // Cultures are never removed, so references handed out stay valid; a re-registration
    // replaces the record in place.
    std::map<std::string, std::unique_ptr<CultureInfo>> cultures;
    // Points at a record owned by the map, and is never null once the constructor has run.
    const CultureInfo* current = nullptr;

    Registry() {
        Add(MakeInvariant());
        Add(MakeEnUs());
        Add(MakeDeDe());
        // The key is written in lower case because Add stores it that way; at() would throw if
        // en-US had not been added first.
        current = cultures.at("en-us").get();
    }

    // Takes no lock itself: callers hold the mutex, except the constructor, which runs inside the
    // one-time initialisation of the static. Replacing a record keeps its address, so a reference
    // obtained earlier reads the new contents, and so does the current culture if it is the one
    // replaced.
    const CultureInfo* Add(const CultureInfo& c) {
        auto& slot = cultures[Lower(c.name)];
        if (slot) {
            *slot = c;
        } else {
            slot = std::make_unique<CultureInfo>(c);
        }
        return slot.get();
    }
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

// A separate object from the registry's invariant entry, so registering a culture under that name
// changes what Find returns but not this.
const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant = MakeInvariant();
    return invariant;
}

const CultureInfo* CultureInfo::Find(std::string_view name) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.cultures.find(Lower(name));
    return it == r.cultures.end() ? nullptr : it->second.get();
}

void CultureInfo::Register(const CultureInfo& culture) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.Add(culture);
}

const CultureInfo& CultureInfo::Current() {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    return *r.current;
}

bool CultureInfo::SetCurrent(std::string_view name) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.cultures.find(Lower(name));
    if (it == r.cultures.end()) return false;
    r.current = it->second.get();
    return true;
}

void CultureInfo::SetCurrent(const CultureInfo& culture) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // Also registers the culture, replacing one of the same name. Both steps happen under one
    // lock, so no other caller sees the new record without the switch.
    r.current = r.Add(culture);
}

// The result can be ignored because en-US is added at construction and cultures are never removed.
// If it was registered again, the replaced record becomes current.
void CultureInfo::ResetCurrent() { SetCurrent(std::string_view("en-US")); }

}  // namespace engine::system
