// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Starts a program and measures the time until its first window is mapped and painted: every top-
// level window gets a DAMAGE object as soon as it is created, and the first damage reported on a
// mapped window ends the measurement. Prints the milliseconds and the program's peak resident
// memory (VmHWM) at that moment, then kills it; with --callgrind it first asks callgrind (the
// program runs under it) to dump its counts, so that they end at the same moment.
// Usage: startup_probe [--callgrind] PROGRAM [ARGUMENTS...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

long peakResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "startup_probe: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    const bool callgrind = argc > 1 && std::strcmp(argv[1], "--callgrind") == 0;
    if (callgrind)
        ++first;
    if (first >= argc)
        fail("usage: startup_probe [--callgrind] PROGRAM [ARGUMENTS...]");

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot connect to the X server");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the X server has no DAMAGE extension");
    xcb_discard_reply(connection, xcb_damage_query_version(connection, 1, 1).sequence);
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); // the server has our selection

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    std::set<xcb_window_t> mapped;
    double milliseconds = -1;
    while (milliseconds < 0) {
        xcb_generic_event_t *event = xcb_wait_for_event(connection);
        if (!event)
            fail("the X connection broke");
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            mapped.insert(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            if (mapped.count(reinterpret_cast<xcb_damage_notify_event_t *>(event)->drawable))
                milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        free(event);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail("the program ended before it painted");
    }
    const long peak = peakResidentKilobytes(pid);
    if (callgrind) {
        const std::string dump = "callgrind_control --dump " + std::to_string(pid) + " >/dev/null";
        if (std::system(dump.c_str()) != 0)
            fail("callgrind_control could not dump");
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("%.3f %ld\n", milliseconds, peak);
    xcb_disconnect(connection);
    return 0;
}
