/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The time zones of the Windows build, made on the build machine by its own libical from its
 * own time zone database, as libical on Linux makes them at run time: each name read from
 * standard input becomes FOLDER/NAME.ics, and is printed when written.
 *
 *     ical_zoneinfo FOLDER < names
 */
#include <libical/ical.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fputs("usage: ical_zoneinfo FOLDER < names\n", stderr);
        return 2;
    }
    char name[512];
    int failures = 0;
    while (fgets(name, sizeof name, stdin)) {
        name[strcspn(name, "\n")] = '\0';
        if (!name[0])
            continue;
        icalcomponent* zone = icaltzutil_fetch_timezone(name);
        if (!zone) {
            fprintf(stderr, "ical_zoneinfo: no time zone %s\n", name);
            ++failures;
            continue;
        }
        icalcomponent* calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
        icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
        icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Tolve//time zones//EN"));
        icalcomponent_add_component(calendar, zone);
        char path[1024];
        snprintf(path, sizeof path, "%s/%s.ics", argv[1], name);
        FILE* out = fopen(path, "w");
        const char* text = icalcomponent_as_ical_string(calendar);
        if (!out || fputs(text, out) < 0 || fclose(out) != 0) {
            fprintf(stderr, "ical_zoneinfo: cannot write %s\n", path);
            return 1;
        }
        icalcomponent_free(calendar);
        puts(name);
    }
    return failures ? 1 : 0;
}
