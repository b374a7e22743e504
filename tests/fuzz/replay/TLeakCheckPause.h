#pragma once

// Qt 5.15's JSON parser leaks the earlier value of a repeated object member when that value is an array or an
// object ({"a": [1], "a": 2}); the leak is Qt's and cannot be mended here. Fuzz targets hold one of these around
// the call that parses outside JSON, so that the leak checker keeps reporting every other leak. Without the
// address sanitiser it does nothing.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CLIENT_FUZZ_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CLIENT_FUZZ_LEAK_CHECKS 1
#endif

#ifdef CLIENT_FUZZ_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace fuzz {

class TLeakCheckPause
{
public:
    TLeakCheckPause()
    {
#ifdef CLIENT_FUZZ_LEAK_CHECKS
        __lsan_disable();
#endif
    }
    ~TLeakCheckPause()
    {
#ifdef CLIENT_FUZZ_LEAK_CHECKS
        __lsan_enable();
#endif
    }
    TLeakCheckPause(const TLeakCheckPause&) = delete;
    TLeakCheckPause& operator=(const TLeakCheckPause&) = delete;
};

} // namespace fuzz
