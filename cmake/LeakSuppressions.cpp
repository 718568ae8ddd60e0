// Part of every program of the sanitizer build: leaks in system libraries that are not ours to mend.

// Fontconfig keeps its patterns for the whole run, by offsets that the leak checker cannot follow.
// D-Bus, which SDL loads along with a real window, leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
