#pragma once

// The trace games' benches: the 242-fish formation with eight guns firing, and the path worker under load.

namespace fishbench {

/// Formation number 2 built in one frame, then eight guns refilled to twelve bullets each frame over it: the build at
/// most 8 ms apart from rasterising, the median frame at most 2 ms apart from it and the whole frame within 1.25
/// times the bare GL frame. Needs the window's context; true when within its limits.
bool traceFormation();

/// The path worker for a minute at twice the stand-in's busiest rate of five-point curves: its queue does not grow
/// and no list comes later than a second after its message. True when it keeps up.
bool traceWorker();

} // namespace fishbench
