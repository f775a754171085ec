// The local test server's library is built without ThreadSanitizer, which then misreads the hand-offs inside its own
// thread pool. Races with a frame of that library in neither stack are still reported.
extern "C" const char* __tsan_default_suppressions();

extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so*\n";
}
