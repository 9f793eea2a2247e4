#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace monkey {

/// The seed and the latest steps of a run, kept where a crash handler can still print them: a fault found at
/// random is worth nothing unless it can be replayed.
class StepLog {
public:
    static constexpr int Kept = 40;

    /// Starts a run; while it lasts, a crash or a sanitizer's report prints the seed and the latest steps first.
    explicit StepLog(std::uint64_t seed);
    ~StepLog();
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;

    void record(int step, const std::string& what);
    /// The seed, how to replay it and the latest steps, oldest first.
    std::string text() const;
    /// The same, written with no allocation, for a dying process.
    void writeToStandardError() const;

private:
    using Line = std::array<char, 200>;

    std::uint64_t seed_;
    std::array<Line, Kept> lines_{};
    int next_ = 0;
    int count_ = 0;
};

} // namespace monkey
