// SPDX-License-Identifier: GPL-3.0-or-later
// The time zones libical gives for a TZID that a calendar names without defining it: the
// system's on Linux, those shipped beside the program on Windows. An event in such a zone is
// read on the day its zone's offset gives.

#include "app/ical/ical_time_zones.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

namespace tolve {
namespace {

struct ZoneCase {
    const char* name;
    const char* zone;
    int year, month, day, hour, minute;  // in UTC
    int offset_minutes;                  // east of UTC
    bool daylight;
};

void PrintTo(const ZoneCase& c, std::ostream* out)
{
    *out << c.name;
}

class IcalTimeZone : public ::testing::TestWithParam<ZoneCase> {
protected:
    void SetUp() override { use_time_zones_beside_program(); }
};

TEST_P(IcalTimeZone, GivesTheZonesOffsetAtAMoment)
{
    const ZoneCase& c = GetParam();
    icaltimezone* zone = icaltimezone_get_builtin_timezone(c.zone);
    ASSERT_NE(zone, nullptr) << c.zone << " is not known";
    icaltimetype moment = icaltime_null_time();
    moment.year = c.year;
    moment.month = c.month;
    moment.day = c.day;
    moment.hour = c.hour;
    moment.minute = c.minute;
    moment.zone = icaltimezone_get_utc_timezone();
    int daylight = -1;
    const int offset = icaltimezone_get_utc_offset_of_utc_time(zone, &moment, &daylight);
    EXPECT_EQ(offset, c.offset_minutes * 60);
    EXPECT_EQ(daylight != 0, c.daylight);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, IcalTimeZone,
    ::testing::Values(
        ZoneCase{"AucklandInItsSummer", "Pacific/Auckland", 2027, 1, 15, 12, 0, 13 * 60, true},
        ZoneCase{"AucklandInItsWinter", "Pacific/Auckland", 2027, 7, 15, 12, 0, 12 * 60, false},
        // Summer time ends at 03:00 on the first Sunday of April, 14:00 UTC the day before.
        ZoneCase{"AucklandJustBeforeTheChange", "Pacific/Auckland", 2027, 4, 3, 13, 59, 13 * 60, true},
        ZoneCase{"AucklandAtTheChange", "Pacific/Auckland", 2027, 4, 3, 14, 0, 12 * 60, false},
        ZoneCase{"BerlinInWinter", "Europe/Berlin", 2027, 1, 15, 12, 0, 60, false},
        ZoneCase{"BerlinInSummer", "Europe/Berlin", 2027, 7, 15, 12, 0, 120, true},
        // Summer time starts on the last Sunday of March, at 01:00 UTC.
        ZoneCase{"BerlinJustBeforeTheChange", "Europe/Berlin", 2027, 3, 28, 0, 59, 60, false},
        ZoneCase{"BerlinAtTheChange", "Europe/Berlin", 2027, 3, 28, 1, 0, 120, true},
        ZoneCase{"NewYorkInWinter", "America/New_York", 2027, 1, 15, 12, 0, -5 * 60, false},
        ZoneCase{"KolkataHalfAnHour", "Asia/Kolkata", 2027, 1, 15, 12, 0, 5 * 60 + 30, false},
        // Mexico gave up summer time in 2022: a zone's rules are as of today.
        ZoneCase{"MexicoCityWithoutSummerTime", "America/Mexico_City", 2027, 7, 15, 12, 0, -6 * 60, false},
        // The rules of a year when they were other than today's.
        ZoneCase{"BerlinInTheSummerOf1978", "Europe/Berlin", 1978, 7, 15, 12, 0, 60, false},
        // An old name that calendars still use.
        ZoneCase{"AnOldName", "US/Eastern", 2027, 7, 15, 12, 0, -4 * 60, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IcalTimeZones, ANameThatIsNoZoneGivesNone)
{
    use_time_zones_beside_program();
    EXPECT_EQ(icaltimezone_get_builtin_timezone("Mars/Olympus_Mons"), nullptr);
    EXPECT_EQ(icaltimezone_get_builtin_timezone(""), nullptr);
}

}  // namespace
}  // namespace tolve
