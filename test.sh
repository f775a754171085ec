#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, with no display.
# Extra arguments go to CTest, for example: ./test.sh -R Wire
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./tools/install-packages.sh
jobs="${QUENMARIX_JOBS:-$(nproc)}"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
# The software GL driver starts a rasteriser thread per core in every test process, and CTest runs many processes
# at once; a few each are plenty. (With one a core, LeakSanitizer's exit-time thread scan also crashes now and then.)
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
# Its shader cache writes from a thread of its own, which LeakSanitizer's exit-time thread scan crashes on in some
# builds; the tests compile few shaders and need no cache.
export MESA_SHADER_CACHE_DISABLE="${MESA_SHADER_CACHE_DISABLE:-true}"
# LeakSanitizer follows dynamic thread-local storage by watching its look-ups, and the software GL driver's modules
# leave entries there that it cannot read (it crashed on them at exit). Static thread-local storage, stacks and
# registers are still scanned.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/leaks.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
if ! ctest --preset sanitize -j "$jobs" "$@"; then
    # LeakSanitizer's exit-time thread scan now and then crashes on the software GL driver's threads after a test has
    # passed. When that is all that failed, those tests run once more; any other failure stands.
    ./tools/sanitizers/scan-crashes-only.py build/sanitize/Testing/Temporary || exit 1
    echo "Running again the tests that failed only in LeakSanitizer's exit-time thread scan:"
    ctest --preset sanitize --rerun-failed
fi
