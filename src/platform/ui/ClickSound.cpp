/*
 * Synthesises the click, plays it, and finds which click a tapped control should use. The search
 * starts at the control itself, then climbs the item tree and stops at the first click found, even
 * a silent one.
 */
#include "platform/ui/ClickSound.h"

#include "platform/ui/Popup.h"

#include <cmath>
#include <numbers>

namespace ui {

ClickSound::ClickSound(QObject* owner) : QObject(owner) {}

void ClickSound::follow(std::function<bool()> on)
{
    on_ = std::move(on);
    if (on_)
        setOn(on_());
}

void ClickSound::play()
{
    if (on_)
        setOn(on_());
    if (volume_ <= 0)
        return;
    const int rate = av::SoundClip::deviceRate();
    // The samples are rebuilt only when the device rate differs from the one they were made for.
    if (rate != rate_) {
        samples_ = chime(rate);
        rate_ = rate;
    }
    clip_.play(samples_, 1, volume_);
}

void ClickSound::pressed(const QObject* control)
{
    if (!control)
        return;
    if (auto* own = control->findChild<ClickSound*>(QString(), Qt::FindDirectChildrenOnly)) {
        own->play();
        return;
    }
    // Controls are plain objects, so the climb starts at the nearest parent that is a visual item;
    // with none, nothing plays.
    QObject* owner = control->parent();
    while (owner && !qobject_cast<QQuickItem*>(owner))
        owner = owner->parent();
    for (auto* item = static_cast<QQuickItem*>(owner); item;) {
        if (auto* sound = item->findChild<ClickSound*>(QString(), Qt::FindDirectChildrenOnly)) {
            sound->play();
            return;
        }
        // A pop-up lies over its owner, wherever it sits in the window.
        auto* popup = qobject_cast<Popup*>(item);
        item = popup && popup->owner() ? popup->owner() : item->parentItem();
    }
}

QByteArray ClickSound::chime(int rate)
{
    // A fifth apart, the higher one dying first; the first millisecond rises, so the start does not pop.
    struct Partial {
        double hertz, amplitude, decayMs;
    };
    constexpr Partial partials[] = {{1568.0, 0.35, 16.0}, {2349.3, 0.2, 9.0}};
    constexpr double attackMs = 1.0;
    // At 48000 Hz this is 2880 frames, or 5760 bytes at two bytes a sample.
    const auto frames = int(qint64(rate) * Length.count() / 1000);
    QByteArray samples(frames * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(samples.data());
    for (int i = 0; i < frames; ++i) {
        const double ms = i * 1000.0 / rate;
        double value = 0;
        for (const Partial& partial : partials)
            value += partial.amplitude * std::exp(-ms / partial.decayMs) *
                     std::sin(2 * std::numbers::pi * partial.hertz * ms / 1000);
        value *= std::min(1.0, ms / attackMs);
        // The amplitudes add up to at most 0.55, so the product stays within 16 bits.
        out[i] = qint16(std::lround(value * 32767));
    }
    return samples;
}

} // namespace ui
