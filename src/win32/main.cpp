// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "design/window_design.h"
#include "win32/application.h"
#include "win32/text.h"

namespace {

// Windows users choose their language in Settings, which sets no LANG or LC_* variable: the
// messages follow the language of Windows' own menus and dialogs.
kvarnely::Language userLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? kvarnely::Language::Russian
                                                                     : kvarnely::Language::English;
}

// What the command line asks to print: to the stream the program was started with, if it has
// one, as from a console; otherwise in a message box, as from the desktop. A stream that takes
// no more (a pipe whose reader has gone, as in `kvarnely --help | head -1`) ends the printing
// quietly, as a console program's would.
void say(const kvarnely::CommandLine& command) {
    const HANDLE stream =
        GetStdHandle(command.exitCode == 0 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (stream != nullptr && stream != INVALID_HANDLE_VALUE &&
        GetFileType(stream) != FILE_TYPE_UNKNOWN) {
        std::string_view rest = command.output;
        DWORD written = 0;
        while (!rest.empty() &&
               WriteFile(stream, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) !=
                   0 &&
               written > 0) {
            rest.remove_prefix(written);
        }
        return;
    }
    MessageBoxW(nullptr, kvarnely::win32::wide(command.dialog).c_str(),
                kvarnely::win32::wide(kvarnely::kProgramName).c_str(),
                MB_OK | (command.exitCode == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    std::vector<std::string> utf8;
    for (int i = 1; i < __argc; ++i) {
        utf8.push_back(kvarnely::win32::narrow(__wargv[i]));
    }
    const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
    const kvarnely::CommandLine command = kvarnely::readCommandLine(arguments, userLanguage());
    if (!command.play) {
        say(command);
        return command.exitCode;
    }

    // While it is held, the installer and the uninstaller know the game is running and ask for it
    // to be closed before they touch its files. Windows lets it go when the process ends.
    CreateMutexW(nullptr, FALSE, L"" KVARNELY_RUNNING_MUTEX);

    // The buttons and the message box in the visual style the manifest asks for (Common
    // Controls 6); without it they would keep the classic look.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    // The objects a screen reader asks the windows for reach it through COM.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    int status = 0;
    {
        kvarnely::win32::Application application(instance);
        status = application.run();
    }
    if (com) {
        CoUninitialize();
    }
    return status;
}
