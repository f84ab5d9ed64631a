// Reads a settings file through the profile functions as fast as it can, as
// another program watching it would, until the file named last appears:
// `reader FILE STOP`. Prints "reading" once it has read the file once.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  char full[MAX_PATH];
  if (!GetFullPathNameA(argv[1], MAX_PATH, full, nullptr)) return 1;
  char value[64];
  GetPrivateProfileStringA("System", "LastPositX", "", value, sizeof value, full);
  std::printf("reading\n");
  std::fflush(stdout);
  while (GetFileAttributesA(argv[2]) == INVALID_FILE_ATTRIBUTES) {
    GetPrivateProfileStringA("System", "LastPositX", "", value, sizeof value, full);
  }
  return 0;
}
