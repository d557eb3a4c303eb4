// SPDX-License-Identifier: GPL-3.0-or-later
#include "ical_import.h"

#include "core/note_text.h"
#include "ical_support.h"
#include "ical_time_zones.h"
#include "ui/note_limit.h"

#include <QCoreApplication>
#ifdef _WIN32
#include <QTimeZone>
#endif

#include <libical/ical.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <set>

namespace tolve {

namespace {

using namespace std::chrono;

// What a hostile or broken file may cost at most. A mark table holds 100 days, so these
// are far beyond any real import; what they leave out is counted, never dropped silently.
constexpr std::size_t most_days = 400'000;                              // days of one text
constexpr std::size_t most_text_bytes = std::size_t{64} * 1024 * 1024;  // summaries and descriptions kept
constexpr std::size_t longest_kept_text = 8 * 1024;    // of one summary or description: far over 200 characters
constexpr long most_steps_per_rule = 100'000;          // occurrences libical is asked for, per rule
constexpr long most_steps = 2'000'000;                 // the same, for the whole text
constexpr std::int64_t most_periods = 200'000;         // periods libical may search through, per rule
constexpr std::int64_t most_all_periods = 40'000'000;  // the same, for the whole text
constexpr std::size_t most_occurrences = 100'000;      // of one series inside the window
constexpr int most_components = 100'000;               // events, to-dos and journal entries libical holds at once

// The last year libical's recurrence iterator reaches.
constexpr int libical_last_year = 2582;

// The reasons an event or an occurrence is left out, in English; the report translates them.
const char* const why_todo = QT_TRANSLATE_NOOP("Import", "to-dos");
const char* const why_journal = QT_TRANSLATE_NOOP("Import", "journal entries");
const char* const why_out_of_range = QT_TRANSLATE_NOOP("Import", "events outside the years 100 to 9999");
const char* const why_no_start = QT_TRANSLATE_NOOP("Import", "events without a start");
const char* const why_cancelled = QT_TRANSLATE_NOOP("Import", "cancelled events and occurrences");
const char* const why_too_many = QT_TRANSLATE_NOOP("Import", "occurrences beyond what one import works out");
const char* const why_too_many_events = QT_TRANSLATE_NOOP("Import", "events beyond the 100000 one import reads");
const char* const why_after_2582 = QT_TRANSLATE_NOOP("Import",
                                                     "recurring events after the year 2582, where libical stops");
const char* const why_rule = QT_TRANSLATE_NOOP("Import", "recurrence rules libical cannot follow");

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Seconds since 1970 of a time's fields, read as if they were UTC.
std::int64_t field_seconds(const icaltimetype& t)
{
    const sys_days day{year{t.year} / t.month / t.day};
    const int h = t.is_date ? 0 : t.hour;
    const int m = t.is_date ? 0 : t.minute;
    const int s = t.is_date ? 0 : t.second;
    return (sys_seconds{day} + hours{h} + minutes{m} + seconds{s}).time_since_epoch().count();
}

icaltimetype from_field_seconds(std::int64_t value, const icaltimetype& like)
{
    const sys_seconds moment{seconds{value}};
    const sys_days day = floor<days>(moment);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{moment - day};
    icaltimetype t = like;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    if (!t.is_date) {
        t.hour = static_cast<int>(time.hours().count());
        t.minute = static_cast<int>(time.minutes().count());
        t.second = static_cast<int>(time.seconds().count());
    }
    return t;
}

Date date_of(const icaltimetype& t)
{
    return sys_days{year{t.year} / t.month / t.day};
}

bool fields_valid(const icaltimetype& t)
{
    return !icaltime_is_null_time(t) && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           year_month_day{year{t.year} / t.month / t.day}.ok();
}

bool floating(const icaltimetype& t)
{
    return !t.is_date && t.zone == nullptr;
}

// The time's moment in UTC seconds; floating times and dates are their fields.
std::int64_t absolute_seconds(icaltimetype t)
{
    if (t.is_date || t.zone == nullptr)
        return field_seconds(t);
    icaltimezone* utc = icaltimezone_get_utc_timezone();
    if (t.zone != utc)
        icaltimezone_convert_time(&t, const_cast<icaltimezone*>(t.zone), utc);
    return field_seconds(t);
}

#ifdef _WIN32
// Windows' C library knows neither the zones' names nor their past rules: the machine's zone
// is the one TZ names (as that library reads TZ too), else the system's, both from the zones
// beside the program; the library itself only for a zone they do not hold.
const icaltimezone* machine_zone()
{
    QByteArray name = qgetenv("TZ");
    if (name.isEmpty())
        name = QTimeZone::systemTimeZoneId();
    return name.isEmpty() ? nullptr : icaltimezone_get_builtin_timezone(name.constData());
}

bool local_fields(std::int64_t utc, std::tm& fields)
{
    if (const icaltimezone* zone = machine_zone()) {
        icaltimetype t = from_field_seconds(utc, icaltime_null_time());
        t.zone = icaltimezone_get_utc_timezone();
        icaltimezone_convert_time(&t, icaltimezone_get_utc_timezone(), const_cast<icaltimezone*>(zone));
        fields = std::tm{};
        fields.tm_year = t.year - 1900;
        fields.tm_mon = t.month - 1;
        fields.tm_mday = t.day;
        fields.tm_hour = t.hour;
        fields.tm_min = t.minute;
        fields.tm_sec = t.second;
        return true;
    }
    const auto moment = static_cast<std::time_t>(utc);
    return localtime_s(&fields, &moment) == 0;
}
#else
bool local_fields(std::int64_t utc, std::tm& fields)
{
    const auto moment = static_cast<std::time_t>(utc);
    return localtime_r(&moment, &fields) != nullptr;
}
#endif

// The moment in the machine's own time zone (the process's TZ); floating is local already.
std::optional<LocalMoment> local_moment(const icaltimetype& t)
{
    if (t.is_date || floating(t))
        return LocalMoment{date_of(t), seconds{t.hour * 3600 + t.minute * 60 + t.second}};
    std::tm fields{};
    if (!local_fields(absolute_seconds(t), fields))
        return std::nullopt;
    const year_month_day ymd{year{fields.tm_year + 1900} / (fields.tm_mon + 1) / fields.tm_mday};
    if (!ymd.ok())
        return std::nullopt;
    return LocalMoment{sys_days{ymd}, seconds{fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec}};
}

// Whether a calendar's VTIMEZONE is a piece of the system's zone of the same name: every
// change of offset it defines is the system's too. Programs such as khal write only the
// changes around an event's first occurrence, and a series read by that piece alone would
// keep the last offset for ever and drift onto other days.
bool part_of(icaltimezone* own, icaltimezone* system)
{
    constexpr int most_observances = 32;  // more are no copy of a few changes; keep the file's
    icalcomponent* definition = icaltimezone_get_component(own);
    if (!definition)
        return false;
    icaltimezone* utc = icaltimezone_get_utc_timezone();
    int seen = 0;
    for (const icalcomponent_kind kind : {ICAL_XSTANDARD_COMPONENT, ICAL_XDAYLIGHT_COMPONENT}) {
        for (icalcomponent* observance = icalcomponent_get_first_component(definition, kind); observance;
             observance = icalcomponent_get_next_component(definition, kind)) {
            if (++seen > most_observances)
                return false;
            icalproperty* from = icalcomponent_get_first_property(observance, ICAL_TZOFFSETFROM_PROPERTY);
            icalproperty* to = icalcomponent_get_first_property(observance, ICAL_TZOFFSETTO_PROPERTY);
            const icaltimetype onset = icalcomponent_get_dtstart(observance);
            if (!from || !to || !fields_valid(onset))
                return false;
            // The system's offsets some hours either side of the change: programs differ in
            // whether they give its moment in the old offset or the new one.
            const std::int64_t change = field_seconds(onset) - icalproperty_get_tzoffsetfrom(from);
            const auto offset_at = [&](std::int64_t moment) {
                icaltimetype t = from_field_seconds(moment, icaltime_null_time());
                t.zone = utc;
                return icaltimezone_get_utc_offset_of_utc_time(system, &t, nullptr);
            };
            constexpr std::int64_t six_hours = 6 * 3600;
            if (offset_at(change - six_hours) != icalproperty_get_tzoffsetfrom(from) ||
                offset_at(change + six_hours) != icalproperty_get_tzoffsetto(to))
                return false;
        }
    }
    return seen > 0;
}

// The zone a property's TZID names: the calendar's own VTIMEZONE, else the system's; the
// system's as well where the calendar's is only a piece of it.
const icaltimezone* zone_named(icalproperty* property, icalcomponent* calendar)
{
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char* tzid = parameter ? icalparameter_get_tzid(parameter) : nullptr;
    if (!tzid || !*tzid)
        return nullptr;
    icaltimezone* system = icaltimezone_get_builtin_timezone(tzid);
    if (icaltimezone* own = icalcomponent_get_timezone(calendar, tzid))
        return system && part_of(own, system) ? system : own;
    if (system)
        return system;
    return icaltimezone_get_builtin_timezone_from_tzid(tzid);
}

// A time with the zone its property names; an unknown TZID leaves it floating.
icaltimetype zoned(icaltimetype t, icalproperty* property, icalcomponent* calendar)
{
    if (t.is_date) {
        t.zone = nullptr;
        return t;
    }
    if (t.zone == icaltimezone_get_utc_timezone())
        return t;
    t.zone = zone_named(property, calendar);
    return t;
}

std::optional<icaltimetype> time_property(icalcomponent* event, icalproperty_kind kind, icalcomponent* calendar)
{
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    if (!property)
        return std::nullopt;
    icalvalue* value = icalproperty_get_value(property);
    if (!value)
        return std::nullopt;
    const icalvalue_kind value_kind = icalvalue_isa(value);
    if (value_kind != ICAL_DATE_VALUE && value_kind != ICAL_DATETIME_VALUE)
        return std::nullopt;
    const icaltimetype t = zoned(icalvalue_get_datetime(value), property, calendar);
    if (!fields_valid(t))
        return std::nullopt;
    return t;
}

bool named(std::string_view line, std::string_view word)
{
    return line.size() >= word.size() && std::equal(word.begin(), word.end(), line.begin(), [](char a, char b) {
               return a == (b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : b);
           });
}

// libical drops the blanks at both ends of a value, and a note may begin or end with
// spaces. Before the text is parsed, those of SUMMARY and DESCRIPTION become noncharacters
// that no exchanged text holds (U+FDD0 for a space, U+FDD1 for a tab), turned back after.
constexpr std::string_view kept_space = "\xEF\xB7\x90";
constexpr std::string_view kept_tab = "\xEF\xB7\x91";

std::string blanks_marked(std::string_view blanks)
{
    std::string out;
    for (const char c : blanks)
        out += c == '\t' ? kept_tab : kept_space;
    return out;
}

std::string blanks_kept(std::string_view value)
{
    const std::size_t first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return blanks_marked(value);
    const std::size_t last = value.find_last_not_of(" \t") + 1;
    return blanks_marked(value.substr(0, first)) + std::string(value.substr(first, last - first)) +
           blanks_marked(value.substr(last));
}

std::string blanks_restored(std::string text)
{
    std::string front;
    std::size_t at = 0;
    for (;; at += kept_space.size()) {
        if (text.compare(at, kept_space.size(), kept_space) == 0)
            front += ' ';
        else if (text.compare(at, kept_tab.size(), kept_tab) == 0)
            front += '\t';
        else
            break;
    }
    std::string back;
    std::size_t end = text.size();
    while (end >= at + kept_space.size()) {
        const std::string_view tail = std::string_view(text).substr(end - kept_space.size(), kept_space.size());
        if (tail == kept_space)
            back.insert(back.begin(), ' ');
        else if (tail == kept_tab)
            back.insert(back.begin(), '\t');
        else
            break;
        end -= kept_space.size();
    }
    return front + text.substr(at, end - at) + back;
}

// A content line of SUMMARY or DESCRIPTION, whose value is text a note may come from.
bool text_property(std::string_view line)
{
    for (const std::string_view name : {std::string_view("SUMMARY"), std::string_view("DESCRIPTION")})
        if (named(line, name) && line.size() > name.size() &&
            (line[name.size()] == ':' || line[name.size()] == ';'))
            return true;
    return false;
}

// Where a content line's value starts: after the first colon outside a quoted parameter.
std::size_t value_start(std::string_view line)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i + 1;
    }
    return std::string_view::npos;
}

std::string_view without_break(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// A text cut to what the import keeps, never inside a UTF-8 sequence.
std::string kept_text(const char* text)
{
    std::string out = blanks_restored(text ? text : "");
    if (out.size() > longest_kept_text) {
        std::size_t end = longest_kept_text;
        while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80)
            --end;
        out.resize(end);
    }
    return out;
}

// The kind a "Mark N" category names; 0 when none does.
MarkKind category_kind(icalcomponent* event)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        const char* value = icalproperty_get_categories(p);
        std::string_view rest = value ? value : "";
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            std::string_view item = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            while (!item.empty() && item.front() == ' ')
                item.remove_prefix(1);
            while (!item.empty() && item.back() == ' ')
                item.remove_suffix(1);
            for (MarkKind kind = 1; kind <= 3; ++kind)
                if (item == "Mark " + std::to_string(kind))
                    return kind;
        }
    }
    return 0;
}

bool cancelled(icalcomponent* event)
{
    return icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY) &&
           icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

// How long each occurrence lasts: whole days for an all-day event, else seconds, nominal
// (wall clock) when start and end share a zone, as RFC 5545 counts a DURATION in days.
struct Length {
    bool given = false;               // DTEND or DURATION
    std::int64_t seconds = 0;         // from the start's fields to the end's
    bool absolute = false;            // start and end in different zones: `seconds` is elapsed time
    std::optional<icaltimetype> end;  // DTEND as written, for the event itself
};

Length length_of(icalcomponent* event, const icaltimetype& start, icalcomponent* calendar)
{
    Length length;
    if (const std::optional<icaltimetype> end = time_property(event, ICAL_DTEND_PROPERTY, calendar)) {
        length.given = true;
        length.end = end;
        if (start.is_date || end->is_date) {
            length.seconds = (field_seconds(*end) / 86400 - field_seconds(start) / 86400) * 86400;
        } else if (end->zone == start.zone) {
            length.seconds = field_seconds(*end) - field_seconds(start);
        } else {
            length.seconds = absolute_seconds(*end) - absolute_seconds(start);
            length.absolute = true;
        }
    } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(duration);
        if (!icaldurationtype_is_bad_duration(d) && !d.is_neg) {
            length.given = true;
            length.seconds = ((static_cast<std::int64_t>(d.weeks) * 7 + d.days) * 24 + d.hours) * 3600 +
                             static_cast<std::int64_t>(d.minutes) * 60 + d.seconds;
        }
    }
    return length;
}

// How far apart a rule's periods are, at least: the step libical searches by.
std::int64_t period_seconds(const icalrecurrencetype& rule)
{
    std::int64_t unit = 86400;
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE: unit = 1; break;
    case ICAL_MINUTELY_RECURRENCE: unit = 60; break;
    case ICAL_HOURLY_RECURRENCE: unit = 3600; break;
    case ICAL_WEEKLY_RECURRENCE: unit = 7 * 86400; break;
    case ICAL_MONTHLY_RECURRENCE: unit = 28 * 86400; break;
    case ICAL_YEARLY_RECURRENCE: unit = 365 * 86400; break;
    default: break;
    }
    return unit * std::max<std::int64_t>(1, rule.interval);
}

// An UNTIL read as the series' start reads: in UTC when it says so, else in its zone.
icaltimetype zoned_like(icaltimetype until, const icaltimetype& start)
{
    if (until.zone == nullptr && !until.is_date && !start.is_date)
        until.zone = start.zone;
    if (until.is_date && !start.is_date) {
        until.is_date = 0;
        until.hour = 23;
        until.minute = 59;
        until.second = 59;
        until.zone = start.zone;
    }
    return until;
}

// One occurrence: its start, and its end when other than the length gives.
struct Occurrence {
    icaltimetype start;
    std::optional<icaltimetype> end;
};

// What one text's reading keeps count of while it works.
class Reader {
public:
    Reader(const ImportOptions& options, IcalReading& reading) : options_(options), reading_(reading) {}

    void calendar(icalcomponent* calendar);

private:
    void skip(const char* why, int count = 1)
    {
        for (IcalReading::Skipped& s : reading_.skipped)
            if (s.why == why) {
                s.count += count;
                return;
            }
        reading_.skipped.push_back({why, count});
    }
    void event(icalcomponent* event, icalcomponent* calendar,
               const std::multimap<std::string, icalcomponent*>& overrides);
    void series(icalcomponent* event, const icaltimetype& start, const Length& length, icalcomponent* calendar,
                const std::vector<icalcomponent*>& moved);
    bool in_window(const icaltimetype& start) const;
    // The days of one occurrence, added to the reading unless the limits stop it.
    // `seen`: the days the series gave already, which another occurrence does not repeat.
    void add_days(icalcomponent* event, const icaltimetype& start, const Length& length,
                  const std::optional<icaltimetype>& end, std::set<Date>* seen = nullptr);

    const ImportOptions& options_;
    IcalReading& reading_;
    std::size_t text_bytes_ = 0;
    long steps_ = 0;
    std::int64_t periods_ = 0;
};

bool Reader::in_window(const icaltimetype& start) const
{
    const std::optional<LocalMoment> local = local_moment(start);
    return local && local->day >= options_.from && local->day <= options_.to;
}

void Reader::add_days(icalcomponent* event, const icaltimetype& start, const Length& length,
                      const std::optional<icaltimetype>& end, std::set<Date>* seen)
{
    std::vector<Date> days_of;
    if (start.is_date) {
        std::optional<Date> last;
        if (end && fields_valid(*end)) {
            last = date_of(*end);
        } else if (length.given) {
            // A length with hours on an all-day event still ends in a whole day.
            const std::int64_t whole = (length.seconds + 86399) / 86400;
            last = date_of(start) + days{whole};
        }
        const std::int64_t count = last ? (*last - date_of(start)).count() : 1;
        if (count > 0 && reading_.days.size() + static_cast<std::size_t>(count) > most_days) {
            skip(why_too_many);
            return;
        }
        days_of = all_day_days(date_of(start), last);
    } else {
        icaltimetype finish = start;
        if (end && fields_valid(*end)) {
            finish = *end;
        } else if (length.absolute) {
            finish = from_field_seconds(absolute_seconds(start) + length.seconds, start);
            finish.zone = icaltimezone_get_utc_timezone();
        } else if (length.given) {
            finish = from_field_seconds(field_seconds(start) + length.seconds, start);
        }
        const std::optional<LocalMoment> from = local_moment(start);
        const std::optional<LocalMoment> to = local_moment(finish);
        if (!from || !to) {
            skip(why_out_of_range);
            return;
        }
        const std::int64_t count = (to->day - from->day).count() + 1;
        if (count > 0 && reading_.days.size() + static_cast<std::size_t>(count) > most_days) {
            skip(why_too_many);
            return;
        }
        days_of = timed_days(*from, *to);
    }

    // One event on one day is one mark's worth, however often it recurs that day.
    if (seen) {
        std::erase_if(days_of, [seen](Date day) { return !seen->insert(day).second; });
        if (days_of.empty())
            return;
    }
    const std::string summary = kept_text(icalcomponent_get_summary(event));
    const bool own = std::string_view(icalcomponent_get_uid(event) ? icalcomponent_get_uid(event) : "")
                         .starts_with(tolve_uid_prefix);
    const std::string description = own ? kept_text(icalcomponent_get_description(event)) : std::string();
    const std::size_t bytes = (summary.size() + description.size()) * days_of.size();
    if (text_bytes_ + bytes > most_text_bytes) {
        skip(why_too_many);
        return;
    }
    text_bytes_ += bytes;
    const MarkKind kind = options_.kind ? *options_.kind : category_kind(event);
    for (const Date day : days_of)
        reading_.days.push_back({day, summary, description, kind, own});
}

void Reader::series(icalcomponent* event, const icaltimetype& start, const Length& length, icalcomponent* calendar,
                    const std::vector<icalcomponent*>& moved)
{
    // The occurrences an override or an EXDATE takes out, by their moment.
    std::set<std::int64_t> taken_out;
    std::set<Date> taken_out_days;  // an EXDATE given as a date, for a timed series
    for (icalcomponent* override_event : moved)
        if (const auto id = time_property(override_event, ICAL_RECURRENCEID_PROPERTY, calendar))
            taken_out.insert(absolute_seconds(*id));
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = zoned(icalproperty_get_exdate(p), p, calendar);
        if (!fields_valid(t))
            continue;
        if (t.is_date && !start.is_date)
            taken_out_days.insert(date_of(t));
        else
            taken_out.insert(absolute_seconds(t));
    }

    std::map<std::int64_t, Occurrence> occurrences;
    const auto consider = [&](const icaltimetype& t, const std::optional<icaltimetype>& end) {
        if (!in_window(t))
            return;
        const std::int64_t key = absolute_seconds(t);
        if (taken_out.contains(key) || (!start.is_date && taken_out_days.contains(date_of(t))))
            return;
        if (occurrences.size() >= most_occurrences) {
            skip(why_too_many);
            return;
        }
        occurrences.emplace(key, Occurrence{t, end});
    };

    // The window in the series' own zone, a day wider on each side for the zones between.
    const Date first_day = options_.from - days{2};
    const Date last_day = options_.to + days{2};
    bool stopped = false;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype rule = icalproperty_get_rrule(p);
        icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
        if (!it) {
            skip(why_rule);
            continue;
        }
        // Without a COUNT, libical can start at the window instead of the series' start.
        std::int64_t begin = field_seconds(start);
        if (rule.count == 0 && date_of(start) < first_day) {
            icaltimetype from = from_field_seconds(sys_seconds{first_day}.time_since_epoch().count(), start);
            from.hour = start.hour;
            from.minute = start.minute;
            from.second = start.second;
            if (icalrecur_iterator_set_start(it, from))
                begin = field_seconds(from);
        }
        icalrecur_iterator_free(it);
        // libical looks for the next occurrence one period at a time, however long it takes:
        // a rule that never matches (FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30) would search
        // for ever. An UNTIL at the window's end, or after most_periods periods, bounds it.
        const std::int64_t period = period_seconds(rule);
        std::int64_t end = sys_seconds{last_day + days{1}}.time_since_epoch().count();
        bool cut_short = false;
        if ((end - begin) / period > most_periods) {
            end = begin + most_periods * period;
            cut_short = true;
        }
        const std::int64_t searched = std::max<std::int64_t>(0, (end - begin) / period);
        if (periods_ + searched > most_all_periods) {
            stopped = true;
            continue;
        }
        periods_ += searched;
        const icaltimetype until = from_field_seconds(end, start);
        const icaltimetype own_until = rule.until;
        if (icaltime_is_null_time(rule.until) ||
            absolute_seconds(zoned_like(rule.until, start)) > absolute_seconds(until))
            rule.until = until;
        else
            cut_short = false;
        it = icalrecur_iterator_new(rule, start);
        if (!it) {
            skip(why_rule);
            continue;
        }
        if (begin != field_seconds(start))
            icalrecur_iterator_set_start(it, from_field_seconds(begin, start));
        bool ended = false;
        long rule_steps = 0;
        for (;;) {
            if (rule_steps >= most_steps_per_rule || steps_ >= most_steps) {
                stopped = true;
                break;
            }
            ++rule_steps;
            ++steps_;
            icaltimetype next = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(next) || !fields_valid(next)) {
                ended = true;
                break;
            }
            next.zone = start.zone;
            next.is_date = start.is_date;
            const Date day = date_of(next);
            if (day > last_day || day > last_supported_date)
                break;
            if (day >= first_day)
                consider(next, std::nullopt);
        }
        icalrecur_iterator_free(it);
        // Ended at the bound rather than at the window's end: the rest was not looked at.
        const bool counted_out = rule.count > 0 && rule_steps - 1 >= rule.count;
        if (ended && cut_short && !counted_out)
            stopped = true;
        // libical gives no occurrence after 2582; a series that goes on beyond is told.
        const bool goes_on = rule.count > 0
                                 ? !counted_out
                                 : icaltime_is_null_time(own_until) || own_until.year > libical_last_year;
        if (ended && !cut_short && goes_on &&
            static_cast<int>(year_month_day{last_day}.year()) > libical_last_year)
            skip(why_after_2582);
    }
    if (stopped)
        skip(why_too_many);

    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
        if (!icaltime_is_null_time(rdate.time)) {
            const icaltimetype t = zoned(rdate.time, p, calendar);
            if (fields_valid(t))
                consider(t, std::nullopt);
        } else if (!icaltime_is_null_time(rdate.period.start)) {
            const icaltimetype t = zoned(rdate.period.start, p, calendar);
            if (!fields_valid(t))
                continue;
            std::optional<icaltimetype> end;
            if (!icaltime_is_null_time(rdate.period.end)) {
                end = zoned(rdate.period.end, p, calendar);
            } else {
                const icaldurationtype d = rdate.period.duration;
                const std::int64_t length_seconds = ((static_cast<std::int64_t>(d.weeks) * 7 + d.days) * 24 +
                                                     d.hours) *
                                                        3600 +
                                                    static_cast<std::int64_t>(d.minutes) * 60 + d.seconds;
                end = from_field_seconds(field_seconds(t) + length_seconds, t);
            }
            consider(t, end);
        }
    }

    std::size_t left = occurrences.size();
    std::set<Date> seen;
    for (const auto& [key, occurrence] : occurrences) {
        if (reading_.days.size() >= most_days) {
            skip(why_too_many, static_cast<int>(std::min<std::size_t>(left, 1'000'000'000)));
            break;
        }
        add_days(event, occurrence.start, length, occurrence.end, &seen);
        --left;
    }
}

void Reader::event(icalcomponent* event, icalcomponent* calendar,
                   const std::multimap<std::string, icalcomponent*>& overrides)
{
    const std::optional<icaltimetype> start = time_property(event, ICAL_DTSTART_PROPERTY, calendar);
    if (!start) {
        skip(why_no_start);
        return;
    }
    if (start->year < 100 || start->year > 9999) {
        skip(why_out_of_range);
        return;
    }
    if (cancelled(event)) {
        skip(why_cancelled);
        return;
    }
    const Length length = length_of(event, *start, calendar);
    const bool recurs = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
                        icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
    if (!recurs) {
        add_days(event, *start, length, length.end);
        return;
    }
    std::vector<icalcomponent*> moved;
    const char* uid = icalcomponent_get_uid(event);
    if (uid) {
        const auto [first, last] = overrides.equal_range(uid);
        for (auto it = first; it != last; ++it)
            moved.push_back(it->second);
    }
    // The start of each occurrence; the length of the first is that of every one.
    Length each = length;
    each.end.reset();
    series(event, *start, each, calendar, moved);
}

void Reader::calendar(icalcomponent* calendar)
{
    // The overrides of single occurrences, by the UID of their series.
    std::multimap<std::string, icalcomponent*> overrides;
    std::set<std::string> series_uids;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const char* uid = icalcomponent_get_uid(c);
        if (!uid)
            continue;
        if (icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            overrides.emplace(uid, c);
        else if (icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY) ||
                 icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY))
            series_uids.insert(uid);
    }

    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        switch (icalcomponent_isa(c)) {
        case ICAL_VTODO_COMPONENT: skip(why_todo); break;
        case ICAL_VJOURNAL_COMPONENT: skip(why_journal); break;
        case ICAL_VEVENT_COMPONENT: {
            const char* uid = icalcomponent_get_uid(c);
            const bool is_override = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY) != nullptr;
            if (is_override && uid && series_uids.contains(uid)) {
                // A moved occurrence stands in for the one its series had; it is taken
                // when it starts inside the window, as the series' own are.
                const std::optional<icaltimetype> start = time_property(c, ICAL_DTSTART_PROPERTY, calendar);
                if (!start) {
                    skip(why_no_start);
                } else if (start->year < 100 || start->year > 9999) {
                    skip(why_out_of_range);
                } else if (cancelled(c)) {
                    skip(why_cancelled);
                } else if (in_window(*start)) {
                    const Length length = length_of(c, *start, calendar);
                    add_days(c, *start, length, length.end);
                }
            } else {
                event(c, calendar, overrides);
            }
            break;
        }
        default: break;
        }
    }
}

// The text with at most most_components events, to-dos and journal entries for libical to
// hold at once (each costs it about a kilobyte); how many were left out in `left_out`.
std::string bounded_text(std::string_view text, int& left_out)
{
    std::string out;
    out.reserve(text.size());
    int depth = 0;
    int components = 0;
    int skipping_from = -1;  // the depth of the component being left out
    left_out = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end);
        const bool begins = named(line, "BEGIN:");
        const bool ends = named(line, "END:");
        if (begins) {
            if (depth == 1 && skipping_from < 0 && !named(line, "BEGIN:VTIMEZONE") &&
                ++components > most_components) {
                skipping_from = depth;
                ++left_out;
            }
            ++depth;
        }
        if (skipping_from < 0 && text_property(line)) {
            // The whole value on one line, its blanks at both ends kept.
            std::string logical(without_break(line));
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
                std::size_t next = text.find('\n');
                next = next == std::string_view::npos ? text.size() : next + 1;
                logical.append(without_break(text.substr(1, next - 1)));
                text.remove_prefix(next);
            }
            const std::size_t start = value_start(logical);
            if (start != std::string_view::npos)
                logical = logical.substr(0, start) + blanks_kept(std::string_view(logical).substr(start));
            out.append(logical);
            out.append("\r\n");
        } else if (skipping_from < 0) {
            out.append(line);
        }
        if (ends && depth > 0) {
            --depth;
            if (depth == skipping_from)
                skipping_from = -1;
        }
    }
    return out;
}

std::string failure_text(const char* text)
{
    return QCoreApplication::translate("Import", text).toStdString();
}

// Cuts a note as the note box would: at note_max_characters characters as the user sees
// them, never inside one.
std::string cut_note(std::string_view note, bool& cut)
{
    const QString text = QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size()));
    cut = visible_character_count(text) > note_max_characters;
    if (!cut)
        return std::string(note);
    return first_visible_characters(text, note_max_characters).toStdString();
}

}  // namespace

ImportOptions default_import_options(Date today)
{
    ImportOptions options;
    options.from = today;
    const year_month_day ymd{today};
    year_month_day ahead = ymd + years{1};
    if (!ahead.ok())  // 29 February
        ahead = ahead.year() / ahead.month() / last;
    options.to = std::min(sys_days{ahead}, last_supported_date);
    return options;
}

IcalReading read_ical_days(std::string_view text, const ImportOptions& options)
{
    IcalReading reading;
    if (text.size() > largest_ical_text) {
        reading.failure = failure_text(QT_TRANSLATE_NOOP("Import", "it is larger than 64 MiB"));
        return reading;
    }
    if (text.find('\0') != std::string_view::npos) {
        reading.failure = failure_text(QT_TRANSLATE_NOOP("Import", "it holds binary data, not iCalendar text"));
        return reading;
    }
    // A broken file is told in the reading, never by ending the program.
    icalerror_set_errors_are_fatal(0);
    // The process's time zone may have changed since the last reading.
    tzset();
    use_time_zones_beside_program();
    int left_out = 0;
    const std::string bounded = bounded_text(text, left_out);
    Component root(icalparser_parse_string(bounded.c_str()), icalcomponent_free);
    std::vector<icalcomponent*> calendars;
    if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    if (calendars.empty()) {
        reading.failure = failure_text(QT_TRANSLATE_NOOP("Import", "it holds no iCalendar calendar (VCALENDAR)"));
        return reading;
    }
    reading.read = true;
    if (left_out > 0)
        reading.skipped.push_back({why_too_many_events, left_out});
    Reader reader(options, reading);
    for (icalcomponent* calendar : calendars)
        reader.calendar(calendar);
    return reading;
}

ImportOutcome import_ical_readings(MarkTable& table, const std::vector<IcalReading>& readings,
                                   const ImportOptions& options)
{
    ImportOutcome outcome;
    outcome.dry_run = options.dry_run;
    for (std::size_t i = 0; i < readings.size(); ++i)
        if (!readings[i].read) {
            outcome.failed_text = static_cast<int>(i);
            outcome.failure = QString::fromStdString(readings[i].failure);
            return outcome;
        }
    std::vector<EventDay> all_days;
    for (const IcalReading& reading : readings) {
        all_days.insert(all_days.end(), reading.days.begin(), reading.days.end());
        for (const IcalReading::Skipped& s : reading.skipped) {
            const auto same = std::find_if(outcome.skipped.begin(), outcome.skipped.end(),
                                           [&](const IcalReading::Skipped& o) { return o.why == s.why; });
            if (same == outcome.skipped.end())
                outcome.skipped.push_back(s);
            else
                same->count += s.count;
        }
    }
    MarkTable copy = table;
    outcome.report = import_days(options.dry_run ? copy : table, std::move(all_days), 1, cut_note);
    outcome.ok = true;
    return outcome;
}

ImportOutcome import_ical(MarkTable& table, const std::vector<std::string>& texts, const ImportOptions& options)
{
    std::vector<IcalReading> readings;
    readings.reserve(texts.size());
    for (const std::string& text : texts) {
        readings.push_back(read_ical_days(text, options));
        if (!readings.back().read)
            break;
    }
    return import_ical_readings(table, readings, options);
}

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Import", text);
}

QString iso(Date day)
{
    return QString::fromStdString(iso_date_text(day));
}

// A summary as one line a terminal shows as text: line breaks become spaces, and control
// characters (a file's escape sequences among them) are left out.
QString one_line(const std::string& text)
{
    QString out;
    for (const QChar c : QString::fromStdString(text)) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            out += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            out += c;
    }
    return out.trimmed();
}

QString dates(const std::vector<Date>& days)
{
    QStringList out;
    for (const Date day : days)
        out << iso(day);
    return out.join(QStringLiteral(", "));
}

void count_line(QString& out, const char* label, const std::vector<Date>& days, bool with_dates)
{
    out += tr(label).arg(days.size()) + QLatin1Char('\n');
    if (with_dates && !days.empty())
        out += QStringLiteral("  ") + dates(days) + QLatin1Char('\n');
}

}  // namespace

QString import_report_text(const ImportOutcome& outcome)
{
    if (!outcome.ok)
        return tr(QT_TRANSLATE_NOOP("Import", "Nothing was imported: %1")).arg(outcome.failure) +
               QLatin1Char('\n');
    const ImportReport& r = outcome.report;
    QString out;
    if (outcome.dry_run)
        out += tr(QT_TRANSLATE_NOOP("Import", "A dry run: nothing was changed. The import would do this:")) +
               QLatin1Char('\n');
    count_line(out, QT_TRANSLATE_NOOP("Import", "Days taken: %1"), r.taken, true);
    count_line(out, QT_TRANSLATE_NOOP("Import", "Days updated: %1"), r.updated, true);
    count_line(out, QT_TRANSLATE_NOOP("Import", "Days already marked, left as they were: %1"), r.already_marked,
               true);
    out += tr(QT_TRANSLATE_NOOP("Import", "Days not taken because the table is full: %1"))
               .arg(r.not_taken.size()) +
           QLatin1Char('\n');
    for (const ImportReport::Left& left : r.not_taken) {
        const QString summary = one_line(left.summary);
        out += QStringLiteral("  ") + iso(left.day) +
               (summary.isEmpty() ? QString() : QStringLiteral("  ") + summary) + QLatin1Char('\n');
    }
    count_line(out, QT_TRANSLATE_NOOP("Import", "Notes cut to 200 characters: %1"), r.cut, true);
    if (r.out_of_range > 0)
        out += tr(QT_TRANSLATE_NOOP("Import", "Days outside the years 100 to 9999, left out: %1"))
                   .arg(r.out_of_range) +
               QLatin1Char('\n');
    if (!outcome.skipped.empty()) {
        out += tr(QT_TRANSLATE_NOOP("Import", "Skipped:")) + QLatin1Char('\n');
        for (const IcalReading::Skipped& s : outcome.skipped)
            out += QStringLiteral("  %1: %2\n").arg(tr(s.why.c_str())).arg(s.count);
    }
    return out;
}

QString import_summary_text(const ImportOutcome& outcome)
{
    if (!outcome.ok)
        return tr(QT_TRANSLATE_NOOP("Import", "Nothing can be imported: %1")).arg(outcome.failure);
    const ImportReport& r = outcome.report;
    QStringList lines;
    lines << tr(QT_TRANSLATE_NOOP("Import", "Days to take: %1")).arg(r.taken.size());
    if (!r.updated.empty())
        lines << tr(QT_TRANSLATE_NOOP("Import", "Days to update: %1")).arg(r.updated.size());
    if (!r.already_marked.empty())
        lines << tr(QT_TRANSLATE_NOOP("Import", "Days already marked, left as they are: %1"))
                     .arg(r.already_marked.size());
    if (!r.not_taken.empty())
        lines << tr(QT_TRANSLATE_NOOP("Import", "Days not taken because the table is full: %1"))
                     .arg(r.not_taken.size());
    if (!r.cut.empty())
        lines << tr(QT_TRANSLATE_NOOP("Import", "Notes cut to 200 characters: %1")).arg(r.cut.size());
    int skipped = r.out_of_range;
    for (const IcalReading::Skipped& s : outcome.skipped)
        skipped += s.count;
    if (skipped > 0)
        lines << tr(QT_TRANSLATE_NOOP("Import", "Events and days skipped: %1")).arg(skipped);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tolve
