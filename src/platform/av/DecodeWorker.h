#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

namespace av {

/// A thread that turns queued inputs into outputs, one at a time and in order. It rests while its output queue is
/// full, so a reader that stops taking stops the work, and the input queue alone grows.
template <class In, class Out>
class DecodeWorker {
public:
    /// Marks the end of a stream in the input queue: what the work holds back comes out.
    struct Drain {};

    /// Hands what the stage has made so far on at once, before the input is done with.
    using Publish = std::function<void()>;

    struct Stage {
        std::function<void(In&, std::vector<Out>&, const Publish&)> process;
        std::function<void(std::vector<Out>&)> drain;
        /// Forgets what is in flight, on the worker's thread.
        std::function<void()> flush;
    };

    /// `ready` runs on the worker's thread after outputs were added.
    DecodeWorker(Stage stage, std::size_t capacity, std::function<void()> ready)
        : stage_(std::move(stage)), capacity_(capacity), ready_(std::move(ready)), thread_([this] { run(); })
    {
    }

    ~DecodeWorker()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void put(In input, qsizetype bytes)
    {
        {
            const std::lock_guard lock(mutex_);
            inputs_.push_back({std::move(input), bytes});
            inputBytes_ += bytes;
        }
        wake_.notify_all();
    }

    void putDrain()
    {
        {
            const std::lock_guard lock(mutex_);
            inputs_.push_back({Drain{}, 0});
        }
        wake_.notify_all();
    }

    /// Drops every queued input and output; the stage forgets what it holds before it takes the next input.
    void clear()
    {
        {
            const std::lock_guard lock(mutex_);
            inputs_.clear();
            outputs_.clear();
            inputBytes_ = 0;
            ++generation_;
        }
        wake_.notify_all();
    }

    /// Runs `use` on the output queue, which it may take from.
    template <class Use>
    auto withOutputs(Use&& use)
    {
        std::unique_lock lock(mutex_);
        struct Wake {
            std::condition_variable& wake;
            ~Wake() { wake.notify_all(); }
        } wakeAfter{wake_};
        return use(outputs_);
    }

    qsizetype inputBytes() const
    {
        const std::lock_guard lock(mutex_);
        return inputBytes_;
    }

    /// Inputs not yet done with, the one in work included.
    std::size_t inputCount() const
    {
        const std::lock_guard lock(mutex_);
        return inputs_.size() + (working_ ? 1 : 0);
    }

    /// Nothing queued, in work or waiting to be taken.
    bool empty() const
    {
        const std::lock_guard lock(mutex_);
        return inputs_.empty() && outputs_.empty() && !working_;
    }

private:
    struct Queued {
        std::variant<In, Drain> input;
        qsizetype bytes;
    };

    void run()
    {
        std::vector<Out> produced;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] {
                return stopping_ || flushedGeneration_ != generation_ ||
                       (!inputs_.empty() && outputs_.size() < capacity_);
            });
            if (stopping_)
                return;
            const quint64 generation = generation_;
            if (flushedGeneration_ != generation) {
                lock.unlock();
                stage_.flush();
                lock.lock();
                flushedGeneration_ = generation;
                continue;
            }
            Queued queued = std::move(inputs_.front());
            inputs_.pop_front();
            inputBytes_ -= queued.bytes;
            working_ = true;
            lock.unlock();

            produced.clear();
            const Publish publish = [&] {
                {
                    const std::lock_guard relock(mutex_);
                    if (generation != generation_) {
                        produced.clear();
                        return;
                    }
                    for (Out& output : produced)
                        outputs_.push_back(std::move(output));
                }
                if (!std::exchange(produced, {}).empty())
                    ready_();
            };
            if (auto* input = std::get_if<In>(&queued.input))
                stage_.process(*input, produced, publish);
            else
                stage_.drain(produced);
            publish();

            lock.lock();
            working_ = false;
        }
    }

    Stage stage_;
    const std::size_t capacity_;
    std::function<void()> ready_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Queued> inputs_;
    std::deque<Out> outputs_;
    qsizetype inputBytes_ = 0;
    quint64 generation_ = 0;
    quint64 flushedGeneration_ = 0;
    bool working_ = false;
    bool stopping_ = false;

    std::thread thread_; // last, so that it starts after everything it uses
};

} // namespace av
