// What the leak checker must know about the libraries that a window loads.
#if __has_feature(address_sanitizer)

/// Drivers keep what they allocate in their own globals. Once they are unloaded, all of it would count as leaked.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
