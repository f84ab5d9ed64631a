#!/usr/bin/env bash
# The two programs are a 32-bit and a 64-bit GUI executable that need no DLL
# beyond the system's own, and that hand Windows no text in the ANSI code
# page: of the ANSI ("A") functions they import only those that the C
# runtime's start-up calls with names of its own. The 32-bit program stays
# within its size budget of 320 KB. Every DLL they import must be a known
# system DLL, which Windows loads from the system folder only: VERSION.dll,
# for one, is not, and a copy beside the program would be loaded instead.
set -u
size_budget=320000
runtime_ansi='^(GetModuleHandleA|GetStartupInfoA|LoadLibraryA)$'
system_dlls='^(KERNEL32|USER32|GDI32|SHELL32|COMCTL32|ADVAPI32|msvcrt|COMDLG32|OLE32|SHLWAPI)\.dll$'
status=0
check() {
  local exe=$1 format=$2 objdump=$3
  local header
  header=$($objdump -p "$exe")
  grep -q "file format $format" <<<"$header" || { echo "$exe: not $format"; status=1; }
  grep -q 'Subsystem.*(Windows GUI)' <<<"$header" || { echo "$exe: not a GUI program"; status=1; }
  while read -r dll; do
    grep -qiE "$system_dlls" <<<"$dll" || { echo "$exe: imports $dll"; status=1; }
  done < <(sed -n 's/^\s*DLL Name: //p' <<<"$header")
  while read -r function; do
    grep -qE "$runtime_ansi" <<<"$function" || { echo "$exe: imports $function"; status=1; }
  done < <(sed -n '/Import Tables/,/Export Tables/s/^\s*[0-9a-f]\+\s\+[0-9]\+\s\+\([A-Za-z_0-9]*[a-z0-9]A\)$/\1/p' <<<"$header")
}
check "$1" pei-i386 i686-w64-mingw32-objdump
check "$2" pei-x86-64 x86_64-w64-mingw32-objdump
size=$(stat -c %s "$1")
[ "$size" -le $size_budget ] || { echo "$1: $size bytes, over the budget of $size_budget"; status=1; }
[ $status -eq 0 ] && echo "binaries: PE32 and PE32+ GUI programs importing known system DLLs only, no ANSI text functions; 32-bit $size bytes"
exit $status
