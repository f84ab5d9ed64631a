#pragma once

#include <string>

namespace vantrel {

// The full path of `file` in the system folder. Libraries and programs of
// the system are started by such a path only: by a bare name, a file of the
// same name beside the program (a downloads folder) would be found first.
std::wstring SystemFilePath(const wchar_t* file);

// Starts the system's program `file` with `arguments`, by its full path.
void StartSystemProgram(const wchar_t* file, const std::wstring& arguments);

// Makes later library loads by name search the system folder only; called
// first thing at start. Where the system lacks the call, the current folder
// at least is left out of the search.
void LimitLibrarySearchToSystemFolder();

}  // namespace vantrel
