#pragma once

#include <QStringList>

namespace bench {

/// `zelvo-bench --watch URL STREAM SECONDS [--sync] [--pip STREAM]`: plays a live stream in a window as the client does
/// (connection, stream, playback, video surface, the software renderer) and prints what a parent measures by:
///   first KEY-FRAME-MS PICTURE-MS PAINTED-MS   times since connecting: the first key frame's arrival, its picture,
///                                              and the first frame painted with it
///   frames RECEIVED SHOWN PAINTED SECONDS      pictures after the first 3 s: received, shown, painted, and the span
///   drops LATE QUEUE-FULL UNDECODABLE SKIPPED UNHEARD   the playback's drop counters at the end
///   sync AT-MS OFFSET-MS                       with --sync, for a stream of white flashes and beeps at the same
///                                              moments: each flash painted, and how much later its beep was heard
///                                              on the sound server's default sink
int watch(const QStringList& arguments);

} // namespace bench
