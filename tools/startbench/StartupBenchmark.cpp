// Times the game's start-up, idle and exit against a bare SDL 1.2 + OpenGL
// window on the same display, in alternating runs:
//   exec to the window mapped, to the first drawn frame (the first picture
//   of more than one colour) and to the main menu fully drawn (the last frame
//   before the window stays unchanged for a while); the CPU used over the
//   idle time at the main menu, in all and in the stretches where nothing
//   was drawn; the frames drawn meanwhile, and how many of them stood
//   alone (a redraw of a still picture rather than a step of an
//   animation); the resident memory, shared libraries and threads; then,
//   after a click on the main menu's start picture, the CPU used in play
//   with the pointer still, aiming (the pointer moving every 20 ms) and
//   firing (a click every 2 s); SIGTERM to exit. The bare window gets the
//   same clicks and motion: its figures are the floor of a window that
//   only takes the events.
// Each round runs both programs (in turn first); the summary gives the
// medians of each figure and of the per-round ratios to the bare window.
//
//   startup_benchmark [--rounds N] [--idle SECONDS] [--play SECONDS] [--game PROGRAM] [--bare PROGRAM]
//
// --play 0 leaves out the figures in play.
//
// Run it under a display of its own, as scripts/with-display.sh gives:
// Xvfb, Mesa's software renderer, OpenAL's silent output.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The window counts as unchanged once nothing was drawn for this long; the
// main menu's first animation starts a second after it appears.
const double SETTLE_MS = 600.0;
// CPU use is sampled this often, and a sample counts as "between frames"
// when no frame was drawn within one sample of it.
const double SAMPLE_MS = 100.0;
const double START_DEADLINE_MS = 30000.0;
const double EXIT_DEADLINE_MS = 10000.0;
// The main menu's start picture, in the game area below the menu strip.
const int START_X = 400;
const int START_Y = 270;
const int STRIP = 22;
// The game's screen loads within this after the click; the figures in
// play are taken after it.
const double GAME_LOAD_MS = 3000.0;
const double AIM_STEP_MS = 20.0;
const double FIRE_EVERY_MS = 2000.0;

double NowMs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

struct Figures {
    double mapped = NAN;
    double firstFrame = NAN;
    double menuDrawn = NAN;
    double idleCpu = NAN;      // percent of one core over the idle time
    double quietCpu = NAN;     // the same, in the samples with no frame near
    double idleFrames = NAN;   // frames drawn over the idle time
    double loneFrames = NAN;   // of those, frames no animation around them explains
    double exitMs = NAN;
    double rssMb = NAN;
    double libraries = NAN;
    double threads = NAN;
    double stillCpu = NAN;   // percent of one core in play, the pointer still
    double aimingCpu = NAN;  // the pointer moving
    double firingCpu = NAN;  // a launch every two seconds
    int exitStatus = -1;
};

// Nanoseconds the process's threads have run, from the scheduler: the
// threads running now, and those seen earlier that have ended since (as
// the sound device's mixer does when it pauses) with their last figure.
long long CpuNs(pid_t pid, std::map<long, long long>* seen)
{
    std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(folder.c_str());
    if (tasks == nullptr) {
        return -1;
    }
    while (dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') {
            continue;
        }
        std::ifstream stat(folder + "/" + task->d_name + "/schedstat");
        long long ran = 0;
        if (stat >> ran) {
            (*seen)[std::atol(task->d_name)] = ran;
        }
    }
    closedir(tasks);
    long long total = 0;
    for (const auto& thread : *seen) {
        total += thread.second;
    }
    return total;
}

// A "Name:  value kB" line of /proc/<pid>/status.
double StatusValue(pid_t pid, const std::string& name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, name.size() + 1, name + ":") == 0) {
            return std::atof(line.c_str() + name.size() + 1);
        }
    }
    return NAN;
}

int SharedLibraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) {
            libraries.insert(line.substr(slash));
        }
    }
    return static_cast<int>(libraries.size());
}

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;  // the window may go between an event and our look at it
}

// True when the window shows more than one colour.
bool HasPicture(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) {
        return false;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool picture = false;
    unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < image->height && !picture; y += 2) {
        for (int x = 0; x < image->width; x += 2) {
            if (XGetPixel(image, x, y) != first) {
                picture = true;
                break;
            }
        }
    }
    XDestroyImage(image);
    return picture;
}

class Benchmark {
public:
    Benchmark(Display* display, double idleMs, double playMs)
        : m_display(display), m_idleMs(idleMs), m_playMs(playMs)
    {
        int error = 0;
        if (!XDamageQueryExtension(display, &m_damageEvent, &error)) {
            std::fprintf(stderr, "the display has no DAMAGE extension\n");
            std::exit(1);
        }
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    }

    ~Benchmark()
    {
        for (const auto& folder : m_folders) {
            std::error_code error;
            std::filesystem::remove_all(folder.second, error);
        }
    }

    // One run of the program; false when it did not reach its idle state or
    // did not end cleanly (the reason is printed). Each program keeps one
    // per-user folder over all its runs, as a player's runs do: the first
    // run writes the data files that the later ones read.
    bool Run(const std::string& program, Figures* figures)
    {
        if (m_folders.count(program) == 0) {
            char folder[] = "/tmp/startup-benchmark.XXXXXX";
            if (mkdtemp(folder) == nullptr) {
                std::perror("mkdtemp");
                return false;
            }
            m_folders[program] = folder;
        }
        m_folder = m_folders[program];
        bool ok = Measure(program, figures);
        if (!ok) {
            std::ifstream errors(m_folder + "/stderr");
            std::string text((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
            std::fprintf(stderr, "%s: %s", program.c_str(), text.c_str());
        }
        return ok;
    }

private:
    bool Measure(const std::string& program, Figures* figures)
    {
        XSync(m_display, True);  // drop what earlier runs left
        double start = NowMs();
        pid_t pid = fork();
        if (pid == 0) {
            setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
            int out = open("/dev/null", O_WRONLY);
            int err = open((m_folder + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            dup2(err, 2);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid < 0) {
            std::perror("fork");
            return false;
        }
        m_pid = pid;
        bool ok = WatchStart(start, figures) && WatchIdle(figures);
        if (ok) {
            figures->rssMb = StatusValue(pid, "VmRSS") / 1024.0;
            figures->threads = StatusValue(pid, "Threads");
            figures->libraries = SharedLibraries(pid);
        }
        if (ok && m_playMs > 0) {
            ok = Play(figures);
        }
        double stop = NowMs();
        kill(pid, SIGTERM);
        int status = WaitForExit(EXIT_DEADLINE_MS);
        figures->exitMs = NowMs() - stop;
        figures->exitStatus = status;
        if (m_damage != 0) {
            XDamageDestroy(m_display, m_damage);
            m_damage = 0;
        }
        XSync(m_display, False);
        if (ok && status != 0) {
            std::fprintf(stderr, "%s ended with status %d after SIGTERM\n", program.c_str(), status);
        }
        return ok && status == 0;
    }

    // The exit status, 128 + signal, or -1 when it had to be killed.
    int WaitForExit(double deadlineMs)
    {
        int pidfd = static_cast<int>(syscall(SYS_pidfd_open, m_pid, 0));
        pollfd exited{pidfd, POLLIN, 0};
        if (pidfd < 0 || poll(&exited, 1, static_cast<int>(deadlineMs)) != 1) {
            kill(m_pid, SIGKILL);
        }
        if (pidfd >= 0) {
            close(pidfd);
        }
        int status = 0;
        waitpid(m_pid, &status, 0);
        if (WIFEXITED(status)) {
            return WEXITSTATUS(status);
        }
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }

    bool Exited()
    {
        int status = 0;
        return waitpid(m_pid, &status, WNOHANG) == m_pid;
    }

    // Handles the events that are there; the time of each frame drawn is
    // added to `frames`.
    void DrainEvents(std::vector<double>* frames)
    {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            double now = NowMs();
            if (event.type == MapNotify && m_window == 0 && event.xmap.event == DefaultRootWindow(m_display) &&
                !event.xmap.override_redirect) {
                m_window = event.xmap.window;
                m_mappedAt = now;
                m_damage = XDamageCreate(m_display, m_window, XDamageReportNonEmpty);
            } else if (event.type == m_damageEvent + XDamageNotify) {
                XDamageSubtract(m_display, m_damage, None, None);
                frames->push_back(now);
            }
        }
    }

    void WaitForEvents(double untilMs)
    {
        XFlush(m_display);
        if (XPending(m_display) > 0) {
            return;
        }
        pollfd x{ConnectionNumber(m_display), POLLIN, 0};
        double wait = untilMs - NowMs();
        poll(&x, 1, wait > 0 ? static_cast<int>(std::ceil(wait)) : 0);
    }

    bool WatchStart(double start, Figures* figures)
    {
        m_window = 0;
        m_damage = 0;
        std::vector<double> frames;
        double lastFrame = NAN;
        for (;;) {
            double now = NowMs();
            if (now - start > START_DEADLINE_MS) {
                std::fprintf(stderr, "no settled window within %.0f s\n", START_DEADLINE_MS / 1000);
                return false;
            }
            if (Exited()) {
                std::fprintf(stderr, "the program ended during its start\n");
                m_pid = -1;
                return false;
            }
            WaitForEvents(std::isnan(lastFrame) ? now + 50 : lastFrame + SETTLE_MS);
            size_t before = frames.size();
            DrainEvents(&frames);
            if (m_window != 0 && std::isnan(figures->mapped)) {
                figures->mapped = m_mappedAt - start;
            }
            if (frames.size() > before) {
                lastFrame = frames.back();
                if (std::isnan(figures->firstFrame) && HasPicture(m_display, m_window)) {
                    figures->firstFrame = lastFrame - start;
                }
            }
            if (!std::isnan(figures->firstFrame) && NowMs() - lastFrame >= SETTLE_MS) {
                figures->menuDrawn = lastFrame - start;
                return true;
            }
        }
    }

    bool WatchIdle(Figures* figures)
    {
        std::vector<double> frames;
        std::vector<std::pair<double, long long>> samples;  // time, CPU ns
        std::map<long, long long> threads;
        double start = NowMs();
        samples.emplace_back(start, CpuNs(m_pid, &threads));
        while (samples.back().first - start < m_idleMs) {
            double next = samples.back().first + SAMPLE_MS;
            while (NowMs() < next) {
                WaitForEvents(next);
                DrainEvents(&frames);
            }
            samples.emplace_back(NowMs(), CpuNs(m_pid, &threads));
            if (Exited()) {
                std::fprintf(stderr, "the program ended while idle\n");
                m_pid = -1;
                return false;
            }
        }
        double wall = samples.back().first - start;
        figures->idleCpu = (samples.back().second - samples.front().second) / 1e6 / wall * 100.0;
        figures->idleFrames = static_cast<double>(frames.size());
        // A frame with no other within a fifth of a second is a redraw of a
        // still picture, not a step of an animation.
        figures->loneFrames = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            bool before = i > 0 && frames[i] - frames[i - 1] < 200;
            bool after = i + 1 < frames.size() && frames[i + 1] - frames[i] < 200;
            if (!before && !after) {
                figures->loneFrames += 1;
            }
        }
        double quietWall = 0;
        double quietCpu = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            double from = samples[i - 1].first - SAMPLE_MS;
            double to = samples[i].first + SAMPLE_MS;
            bool drawn = std::any_of(frames.begin(), frames.end(),
                                     [from, to](double t) { return t >= from && t <= to; });
            if (!drawn) {
                quietWall += samples[i].first - samples[i - 1].first;
                quietCpu += (samples[i].second - samples[i - 1].second) / 1e6;
            }
        }
        figures->quietCpu = quietWall > 0 ? quietCpu / quietWall * 100.0 : NAN;
        return true;
    }

    // The game area's point (x, y) on the screen.
    void PointAt(int x, int y)
    {
        int screenX = 0;
        int screenY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), x, y + STRIP, &screenX, &screenY,
                              &child);
        XTestFakeMotionEvent(m_display, -1, screenX, screenY, CurrentTime);
    }

    void Press(bool down) { XTestFakeButtonEvent(m_display, 1, down ? True : False, CurrentTime); }

    // Percent of a core over `ms`, calling `input` with the time into the
    // stretch every AIM_STEP_MS.
    bool MeasureCpu(double ms, double* cpu, const std::function<void(double)>& input)
    {
        std::vector<double> frames;
        std::map<long, long long> threads;
        double start = NowMs();
        long long before = CpuNs(m_pid, &threads);
        for (double next = start; NowMs() - start < ms; next += AIM_STEP_MS) {
            input(NowMs() - start);
            XFlush(m_display);
            while (NowMs() < next + AIM_STEP_MS) {
                WaitForEvents(next + AIM_STEP_MS);
                DrainEvents(&frames);
            }
            if (Exited()) {
                std::fprintf(stderr, "the program ended in play\n");
                m_pid = -1;
                return false;
            }
        }
        double wall = NowMs() - start;
        *cpu = (CpuNs(m_pid, &threads) - before) / 1e6 / wall * 100.0;
        return true;
    }

    bool Play(Figures* figures)
    {
        PointAt(START_X, START_Y);
        Press(true);
        Press(false);
        double loaded = 0;
        auto nothing = [](double) {};
        if (!MeasureCpu(GAME_LOAD_MS, &loaded, nothing) || !MeasureCpu(m_playMs, &figures->stillCpu, nothing)) {
            return false;
        }
        // The aim sweeps to one side and back, a second each way; the game
        // holds the pointer, so it goes by steps rather than to places.
        auto aim = [this](double t) {
            int step = static_cast<long>(t / 1000.0) % 2 == 0 ? 6 : -6;
            XTestFakeRelativeMotionEvent(m_display, step, 0, CurrentTime);
        };
        if (!MeasureCpu(m_playMs, &figures->aimingCpu, aim)) {
            return false;
        }
        double lastShot = -FIRE_EVERY_MS;
        auto fire = [this, &lastShot](double t) {
            if (t - lastShot >= FIRE_EVERY_MS) {
                lastShot = t;
                Press(true);
                Press(false);
            }
        };
        return MeasureCpu(m_playMs, &figures->firingCpu, fire);
    }

    Display* m_display;
    double m_idleMs;
    double m_playMs;
    int m_damageEvent = 0;
    std::map<std::string, std::string> m_folders;  // by program
    std::string m_folder;
    pid_t m_pid = -1;
    Window m_window = 0;
    double m_mappedAt = 0;
    Damage m_damage = 0;
};

double Median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }),
                 values.end());
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double LoadAverage()
{
    std::ifstream load("/proc/loadavg");
    double minute = NAN;
    load >> minute;
    return minute;
}

std::string Beside(const std::string& self, const std::string& relative)
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string executable = length > 0 ? std::string(path, static_cast<size_t>(length)) : self;
    return executable.substr(0, executable.rfind('/') + 1) + relative;
}

struct Row {
    const char* name;
    const char* unit;
    double Figures::*field;
    // How the game compares: as a ratio to the bare window, or (CPU) also
    // as the difference in points of a core.
    bool difference;
    const char* target;
};

const Row ROWS[] = {
    {"window mapped", "ms", &Figures::mapped, false, ""},
    {"first drawn frame", "ms", &Figures::firstFrame, false, "<= 1.25 x"},
    {"main menu fully drawn", "ms", &Figures::menuDrawn, false, "<= 2 x"},
    {"idle CPU, all", "%", &Figures::idleCpu, true, ""},
    {"idle CPU, between frames", "%", &Figures::quietCpu, true, "<= bare + 0.3"},
    {"frames drawn while idle", "", &Figures::idleFrames, false, ""},
    {"lone frames while idle", "", &Figures::loneFrames, false, "0"},
    {"in play, pointer still", "%", &Figures::stillCpu, true, ""},
    {"in play, aiming", "%", &Figures::aimingCpu, true, ""},
    {"in play, firing", "%", &Figures::firingCpu, true, ""},
    {"SIGTERM to exit", "ms", &Figures::exitMs, false, "<= 1.1 x"},
    {"resident memory", "MB", &Figures::rssMb, true, ""},
    {"shared libraries", "", &Figures::libraries, true, ""},
    {"threads", "", &Figures::threads, true, ""},
};

void PrintRun(int round, const char* name, const Figures& f)
{
    std::printf("round %d %-4s mapped %6.1f ms  first frame %6.1f ms  menu %6.1f ms  idle %5.2f %% "
                "(between frames %5.2f %%, %3.0f frames, %2.0f lone)  in play %5.2f / %5.2f / %5.2f %% "
                "(still / aiming / firing)  exit %6.1f ms  RSS %5.1f MB  %3.0f libraries  %3.0f threads\n",
                round, name, f.mapped, f.firstFrame, f.menuDrawn, f.idleCpu, f.quietCpu, f.idleFrames, f.loneFrames,
                f.stillCpu, f.aimingCpu, f.firingCpu, f.exitMs, f.rssMb, f.libraries, f.threads);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 5;
    double idleSeconds = 20;
    double playSeconds = 20;
    std::string game = Beside(argv[0], "../bin/glorp-brixel");
    std::string bare = Beside(argv[0], "bare_sdl_window");
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr,
                         "usage: %s [--rounds N] [--idle SECONDS] [--play SECONDS] [--game PROGRAM] [--bare PROGRAM]\n",
                         argv[0]);
            return 2;
        }
        if (option == "--rounds") {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--idle") {
            idleSeconds = std::max(1.0, std::atof(argv[++i]));
        } else if (option == "--play") {
            playSeconds = std::max(0.0, std::atof(argv[++i]));
        } else if (option == "--game") {
            game = argv[++i];
        } else if (option == "--bare") {
            bare = argv[++i];
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display: run it under scripts/with-display.sh\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    Benchmark benchmark(display, idleSeconds * 1000, playSeconds * 1000);

    // One run of each first, untimed: the shader cache and the page cache
    // then serve both alike.
    Figures warm;
    if (!benchmark.Run(bare, &warm) || !benchmark.Run(game, &warm)) {
        return 1;
    }
    std::vector<Figures> bareRuns;
    std::vector<Figures> gameRuns;
    std::vector<double> loads;
    for (int round = 1; round <= rounds; ++round) {
        loads.push_back(LoadAverage());
        Figures b;
        Figures g;
        bool bareFirst = round % 2 == 1;
        bool ok = bareFirst ? benchmark.Run(bare, &b) && benchmark.Run(game, &g)
                            : benchmark.Run(game, &g) && benchmark.Run(bare, &b);
        if (!ok) {
            return 1;
        }
        PrintRun(round, "bare", b);
        PrintRun(round, "game", g);
        bareRuns.push_back(b);
        gameRuns.push_back(g);
    }
    loads.push_back(LoadAverage());

    std::printf("\n%d rounds, %.0f s idle and %.0f s of each kind of play each; machine load (1-minute average) %.1f to %.1f, median %.1f on %ld "
                "cores\n",
                rounds, idleSeconds, playSeconds, *std::min_element(loads.begin(), loads.end()),
                *std::max_element(loads.begin(), loads.end()), Median(loads), sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%-26s %12s %12s %12s %14s  %s\n", "median of", "bare", "game", "ratio", "difference", "target");
    for (const Row& row : ROWS) {
        std::vector<double> b;
        std::vector<double> g;
        std::vector<double> ratios;
        std::vector<double> differences;
        for (int i = 0; i < rounds; ++i) {
            double bv = bareRuns[static_cast<size_t>(i)].*row.field;
            double gv = gameRuns[static_cast<size_t>(i)].*row.field;
            b.push_back(bv);
            g.push_back(gv);
            ratios.push_back(bv > 0 ? gv / bv : NAN);
            differences.push_back(gv - bv);
        }
        char difference[32] = "";
        if (row.difference) {
            std::snprintf(difference, sizeof(difference), "%+.2f", Median(differences));
        }
        std::printf("%-26s %9.2f %-2s %9.2f %-2s %10.2f x %14s  %s\n", row.name, Median(b), row.unit, Median(g),
                    row.unit, Median(ratios), difference, row.target);
    }
    XCloseDisplay(display);
    return 0;
}
