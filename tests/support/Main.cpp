#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The host's OpenGL driver is never shut down, and what it loses is not ours to mend.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL\n";
}
#endif

int main(int argc, char** argv) {
    // The console takes its language from the locale, and no result may depend on who runs the tests.
    setenv("LC_ALL", "C", true);

    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();

#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    // As in the game, static objects are never destroyed.
    std::fflush(nullptr);
    std::_Exit(status);
}
