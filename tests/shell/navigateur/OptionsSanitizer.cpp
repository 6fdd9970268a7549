// Address-sanitizer defaults of this test binary only (read before main when the sanitizer is
// linked in; unused otherwise).
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
