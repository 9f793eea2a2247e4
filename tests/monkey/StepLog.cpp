/*
 * Keeps the latest steps as finished lines in a ring of fixed size and has a dying process write
 * them to standard error. The constructor publishes the log through a file-wide pointer and
 * installs the handlers, and the destructor takes both back, so one log at a time can be watched.
 */
#include "StepLog.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces its sanitizers with the macros tested above, Clang through __has_feature. That
// question needs an #if of its own, since a compiler without it could not parse the line.
#define ZELVO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZELVO_SANITIZED 1
#endif
#endif

#ifdef ZELVO_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {
namespace {

// A signal handler is given nothing but the signal's number, so it finds the log here. Null
// outside a run.
const StepLog* running = nullptr;

void writeRunning()
{
    if (running)
        running->writeToStandardError();
}

void onFatalSignal(int signal)
{
    writeRunning();
    // With the default action back, raising the signal again ends the process by that same signal,
    // as whoever started it expects to see.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The sanitizers catch faults and report them on their own: they only need to be told to print the run too.
// Without them the fatal signals are caught here.
void watchForCrashes(bool on)
{
#ifdef ZELVO_SANITIZED
    __sanitizer_set_death_callback(on ? writeRunning : nullptr);
    // Sanitizers leave abort() alone by default, so it is caught here in this build too.
    constexpr std::array fatal{SIGABRT};
#else
    constexpr std::array fatal{SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif
    for (int signal : fatal)
        std::signal(signal, on ? onFatalSignal : SIG_DFL);
}

void put(const char* text)
{
    // Uses write() because the interrupted code may hold the locks of stdio. A call may take only
    // part of the text, so the rest is tried again; an error ends it.
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

} // namespace

StepLog::StepLog(std::uint64_t seed) : seed_(seed)
{
    // Set before the handlers go in, and cleared after they are gone, so that a handler in place
    // finds a log.
    running = this;
    watchForCrashes(true);
}

StepLog::~StepLog()
{
    watchForCrashes(false);
    running = nullptr;
}

void StepLog::record(int step, const std::string& what)
{
    Line& line = lines_[static_cast<std::size_t>(next_)];
    // Formatted now, so that the lines are ready when the process dies. A text too long for the
    // line is cut.
    std::snprintf(line.data(), line.size(), "%6d %s\n", step, what.c_str());
    next_ = (next_ + 1) % Kept;
    count_ = count_ < Kept ? count_ + 1 : Kept;
}

std::string StepLog::text() const
{
    char head[160];
    std::snprintf(head, sizeof head, "Monkey seed %llu (replay with ZELVO_MONKEY_SEED=%llu); the latest steps:\n",
                  static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(seed_));
    std::string text = head;
    // Adding Kept keeps the index from going negative. After 45 steps next_ is 5 and count_ 40:
    // the first slot is 5, holding step 6, and the last is 44 % 40 = 4, holding step 45.
    for (int index = 0; index < count_; ++index)
        text += lines_[static_cast<std::size_t>((next_ - count_ + index + Kept) % Kept)].data();
    return text;
}

void StepLog::writeToStandardError() const
{
    char head[160];
    std::snprintf(head, sizeof head, "\nMonkey seed %llu (replay with ZELVO_MONKEY_SEED=%llu); the latest steps:\n",
                  static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(seed_));
    put(head);
    for (int index = 0; index < count_; ++index)
        put(lines_[static_cast<std::size_t>((next_ - count_ + index + Kept) % Kept)].data());
}

} // namespace monkey
